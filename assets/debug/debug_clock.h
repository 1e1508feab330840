#pragma once
// The local date and time the developer tools read, in seconds; the default
// reads the device's clock, tests inject their own.
#include <functional>

namespace debug {

using LocalClock = std::function<double()>;

// Local wall-clock seconds since the epoch.
LocalClock DeviceLocalClock();

}  // namespace debug
