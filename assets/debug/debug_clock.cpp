/*
 * Adds the local zone's offset, as in force at that moment, to the UTC seconds; two hours ahead of
 * UTC adds 7200.
 */
#include "assets/debug/debug_clock.h"

#include <chrono>
#include <ctime>

namespace debug {

LocalClock DeviceLocalClock() {
  return [] {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    return utc + static_cast<double>(local.tm_gmtoff);
  };
}

}  // namespace debug
