#pragma once

// AnalyticsData is the analytics module's settings asset ("AnalyticsData",
// the platform's variant first): the native SDK's keys, the optional sinks
// by type name with their switches, and how many events and header values
// sent before the module is initialised are held for it.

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
  // Why 256: a start-up sends a handful before the first scene; a runaway sender must not grow memory.
  static constexpr int32_t kDefaultMaxHeldBeforeInitialize = 256;

  std::string AndroidKey;
  std::string iOSKey;
  std::vector<AnalyticsLoggerEntry> AvailableAnalyticsLoggers;
  int32_t iOSLogLevel = 3;
  // Events and header values kept until Initialize; the rest are counted as dropped. 0 holds none.
  int32_t MaxHeldBeforeInitialize = kDefaultMaxHeldBeforeInitialize;

  // Throws core::JsonError for a member of the wrong shape.
  static AnalyticsData FromJson(const core::Json& object);
};

}  // namespace telemetry
