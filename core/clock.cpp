/*
 * Turns device milliseconds into the whole seconds that callers read. A server-based clock stores
 * device time minus server time once, then subtracts that offset on each reading, so both
 * subtractions saturate.
 */
#include "core/clock.h"

#include <cassert>
#include <chrono>
#include <limits>
#include <utility>

#include "core/date_time_extensions.h"

namespace core {
namespace {

int64_t SaturatingSubtract(int64_t a, int64_t b) {
  int64_t result = 0;
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  // Overflow with a negative b can only be upward, otherwise only downward.
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

int64_t SystemDeviceClock::UtcMilliseconds() const {
  return ToMillis(std::chrono::time_point_cast<DateTicks>(std::chrono::system_clock::now()));
}

std::shared_ptr<const IDeviceClock> SystemDeviceClock::Shared() {
  static const auto instance = std::make_shared<const SystemDeviceClock>();
  return instance;
}

// The initializers run before the assert, hence their own null check. A reference 5000 ms ahead of
// the device gives offset -5000, and subtracting that later adds the 5000 back.
SafeClock::SafeClock(int64_t safe_reference_ms, std::shared_ptr<const IDeviceClock> device_clock)
    : device_clock_(std::move(device_clock)),
      offset_ms_(device_clock_ ? SaturatingSubtract(device_clock_->UtcMilliseconds(), safe_reference_ms) : 0) {
  assert(device_clock_ != nullptr);
}

int64_t SafeClock::Now() const { return SaturatingSubtract(device_clock_->UtcMilliseconds(), offset_ms_) / 1000; }

SystemClock::SystemClock(std::shared_ptr<const IDeviceClock> device_clock) : device_clock_(std::move(device_clock)) {
  assert(device_clock_ != nullptr);
}

int64_t SystemClock::Now() const { return device_clock_->UtcMilliseconds() / 1000; }

int64_t NowInMilliseconds(const IClock& clock) { return clock.Now() * 1000; }

DateTime ToDateTime(const IClock& clock) { return FromEpoch(clock.Now()); }

}  // namespace core
