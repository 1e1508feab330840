#pragma once

// PendingConnect holds the two callbacks of a connect under way until the
// transport ends it: at most one of them ever runs, and both are dropped as
// soon as either is taken. Frame-loop only.

#include <cstdint>
#include <functional>
#include <utility>

namespace networking {

class PendingConnect {
 public:
  void Set(std::function<void()> success, std::function<void(int32_t)> failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
  }
  void Clear() {
    success_ = nullptr;
    failure_ = nullptr;
  }
  // Runs the success callback, if a connect was pending.
  void Succeed() {
    std::function<void()> success = std::exchange(success_, nullptr);
    failure_ = nullptr;
    if (success) success();
  }
  // Runs the failure callback with `code`; false when no connect was pending.
  bool Fail(int32_t code) {
    std::function<void(int32_t)> failure = std::exchange(failure_, nullptr);
    success_ = nullptr;
    if (!failure) return false;
    failure(code);
    return true;
  }

 private:
  std::function<void()> success_;
  std::function<void(int32_t)> failure_;
};

}  // namespace networking
