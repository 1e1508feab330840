/*
 * Builds the settings from the asset's JSON, with a fallback for each member it reads, so an asset
 * holding nothing but AndroidKey still loads.
 */
#include "telemetry/analytics_module/analytics_data.h"

namespace telemetry {

AnalyticsData AnalyticsData::FromJson(const core::Json& object) {
  AnalyticsData data;
  data.AndroidKey = core::GetWithDefault<std::string>(object, "AndroidKey", "");
  data.iOSKey = core::GetWithDefault<std::string>(object, "iOSKey", "");
  // Without this check GetList would also run for an absent or null list, which here means no
  // optional sinks.
  const auto loggers = object.find("AvailableAnalyticsLoggers");
  if (loggers != object.end() && !loggers->is_null()) {
    for (const core::Json& entry : core::GetList<core::Json>(object, "AvailableAnalyticsLoggers")) {
      data.AvailableAnalyticsLoggers.push_back(
          {core::GetWithDefault<std::string>(entry, "Logger", ""), core::GetWithDefault<bool>(entry, "Enable", false)});
    }
  }
  data.iOSLogLevel = core::GetWithDefault<int32_t>(object, "iOSLogLevel", 3);
  return data;
}

}  // namespace telemetry
