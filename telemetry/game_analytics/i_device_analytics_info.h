#pragma once

// IDeviceAnalyticsInfo answers what the device supports (device settings)
// and how its memory stands now (memory information), each as a new ordered
// parameter map the caller owns and may extend. Frame-loop only.

#include "telemetry/analytics_module/analytics_value.h"

namespace telemetry {

class IDeviceAnalyticsInfo {
 public:
  virtual ~IDeviceAnalyticsInfo() = default;
  virtual AnalyticsObjectParameters GetMemoryInfo() const = 0;
  virtual AnalyticsObjectParameters GetDeviceSettings() const = 0;
};

}  // namespace telemetry
