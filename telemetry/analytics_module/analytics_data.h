#pragma once

// AnalyticsData is the analytics module's settings asset ("AnalyticsData",
// the platform's variant first): the native SDK's keys and the optional
// sinks by type name with their switches.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "services/framework/module_data.h"

namespace telemetry {

struct AnalyticsLoggerEntry {
  // A sink type of the registry (AnalyticsLoggerRegistry).
  std::string Logger;
  bool Enable = false;
};

struct AnalyticsData : services::ModuleData {
  static constexpr const char* kTypeName = "AnalyticsData";

  std::string AndroidKey;
  std::string iOSKey;
  std::vector<AnalyticsLoggerEntry> AvailableAnalyticsLoggers;
  int32_t iOSLogLevel = 3;

  // Throws core::JsonError for a member of the wrong shape.
  static AnalyticsData FromJson(const core::Json& object);
};

}  // namespace telemetry
