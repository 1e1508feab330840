#pragma once

// Shared by the metagame tests: a clock whose Unix seconds the test sets.

#include <cstdint>

#include "core/clock.h"

namespace metagame::testing {

class ManualClock final : public core::IClock {
 public:
  explicit ManualClock(int64_t now = 0) : now_(now) {}
  int64_t Now() const override { return now_; }
  void Set(int64_t now) { now_ = now; }
  void Advance(int64_t seconds) { now_ += seconds; }

 private:
  int64_t now_;
};

}  // namespace metagame::testing
