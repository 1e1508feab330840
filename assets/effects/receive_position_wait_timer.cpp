#include "assets/effects/receive_position_wait_timer.h"

#include <algorithm>
#include <cstdint>

namespace assets {

void ReceivePositionWaitTimer::StopTimer() {
  // A stop without a start would measure from the start of time: nothing to record.
  if (!last_stroke_ms_) return;
  const int64_t elapsed = clock_->UtcMilliseconds() - *last_stroke_ms_;
  samples_.push_back(static_cast<int32_t>(std::clamp<int64_t>(elapsed, INT32_MIN, INT32_MAX)));
  last_stroke_ms_.reset();
}

void ReceivePositionWaitTimer::Clear() {
  samples_.clear();
  last_stroke_ms_.reset();
}

}  // namespace assets
