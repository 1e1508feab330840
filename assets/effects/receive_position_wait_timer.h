#pragma once

// IReceivePositionWaitTimer measures the waits between received positions:
// StartTimer marks a moment, StopTimer appends the whole milliseconds since
// then to Samples and clears the mark. ReceivePositionWaitTimer reads an
// injected device clock; NullReceivePositionWaitTimer records nothing.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/clock.h"

namespace assets {

class IReceivePositionWaitTimer {
 public:
  virtual ~IReceivePositionWaitTimer() = default;
  virtual std::vector<int32_t> Samples() const = 0;
  virtual void StartTimer() = 0;
  // REQUIRES: HasStarted(); without a start nothing is recorded.
  virtual void StopTimer() = 0;
  virtual void Clear() = 0;
  virtual bool HasStarted() const = 0;
};

class ReceivePositionWaitTimer final : public IReceivePositionWaitTimer {
 public:
  // REQUIRES: `clock` is set.
  explicit ReceivePositionWaitTimer(std::shared_ptr<const core::IDeviceClock> clock) : clock_(std::move(clock)) {}

  std::vector<int32_t> Samples() const override { return samples_; }
  void StartTimer() override { last_stroke_ms_ = clock_->UtcMilliseconds(); }
  // Appends the elapsed milliseconds, held to the int32 range (a clock set back gives a negative wait).
  void StopTimer() override;
  void Clear() override;
  bool HasStarted() const override { return last_stroke_ms_.has_value(); }

 private:
  // Fixed after construction.
  const std::shared_ptr<const core::IDeviceClock> clock_;
  // Frame-loop state.
  std::optional<int64_t> last_stroke_ms_;
  std::vector<int32_t> samples_;
};

class NullReceivePositionWaitTimer final : public IReceivePositionWaitTimer {
 public:
  std::vector<int32_t> Samples() const override { return {}; }
  void StartTimer() override {}
  void StopTimer() override {}
  void Clear() override {}
  bool HasStarted() const override { return false; }
};

}  // namespace assets
