/*
 * Both directions are plain arithmetic on the clock's tick count, with ToEpoch built on ToMillis
 * and FromEpoch clamping its input before it multiplies.
 */
#include "core/date_time_extensions.h"

#include <chrono>

namespace core {

int64_t ToMillis(DateTime instant) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

int64_t ToEpoch(DateTime instant) { return ToMillis(instant) / 1000; }

DateTime FromEpoch(int64_t seconds) {
  using Duration = DateTime::duration;
  constexpr int64_t kTicksPerSecond = Duration::period::den / Duration::period::num;
  static_assert(Duration::period::num == 1 && kTicksPerSecond >= 1);
  // Dividing the limits truncates them toward zero, so any count that passes both checks
  // multiplies without overflow.
  constexpr int64_t kMaxSeconds = Duration::max().count() / kTicksPerSecond;
  constexpr int64_t kMinSeconds = Duration::min().count() / kTicksPerSecond;
  if (seconds > kMaxSeconds) return DateTime::max();
  if (seconds < kMinSeconds) return DateTime::min();
  return DateTime(Duration(seconds * kTicksPerSecond));
}

}  // namespace core
