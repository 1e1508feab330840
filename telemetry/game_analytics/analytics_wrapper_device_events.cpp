/*
 * Gathers device facts at the moment of the call and sends them as battery, settings and memory
 * events. Memory events start from the provider's list, or an empty one without a provider, and
 * then set the wrapper's own keys over it. Tour and match come from the stored match memory.
 */
#include <string>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/system_info.h"
#include "platform/engine/world.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Device events: battery, device settings and memory, at start-up, around matches and on the low-memory notice.

namespace telemetry {

// The list is returned by value, so callers can add their own keys to it.
AnalyticsObjectParameters AnalyticsWrapper::DeviceMemoryInfo() const {
  return dependencies_.deviceAnalyticsInfo ? dependencies_.deviceAnalyticsInfo->GetMemoryInfo()
                                           : AnalyticsObjectParameters{};
}

bool AnalyticsWrapper::InBackground() const { return !GetWorld().GetApplication().IsFocused(); }

void AnalyticsWrapper::LogDeviceBattery(const std::string& context) {
  const engine::SystemFacts& facts = engine::SystemInfo::Of(GetWorld()).Facts();
  SendEvent("BatteryInfo", {{"Context", context},
                            {"Quality", assets::QualityWrapper::Level(GetWorld())},
                            {"Level", facts.batteryLevel},
                            {"Status", AnalyticsEnum{static_cast<int64_t>(facts.batteryStatus),
                                                     std::string(engine::BatteryStatusName(facts.batteryStatus))}}});
}

void AnalyticsWrapper::LogDeviceSettings() {
  SendEvent("DeviceSettings", dependencies_.deviceAnalyticsInfo ? dependencies_.deviceAnalyticsInfo->GetDeviceSettings()
                                                                : AnalyticsObjectParameters{});
}

void AnalyticsWrapper::LogGameplayStartDeviceMemory() {
  // With no tour stored the subcontext is "0", the same text that tour 0 would give.
  LogDeviceMemory("GameplayStart", std::to_string(int_memory_.TryGet(kTourKey, 0)));
}

// The own keys are set after the provider's, so they win: a provider's Quality of 99 becomes level
// 2 in its old place. Keys differ by case, so its "quality" stays.
void AnalyticsWrapper::LogDeviceMemory(const std::string& context, const std::string& subcontext) {
  AnalyticsObjectParameters parameters = DeviceMemoryInfo();
  SetParameter(parameters, "Context", context);
  SetParameter(parameters, "Subcontext", subcontext);
  SetParameter(parameters, "Quality", assets::QualityWrapper::Level(GetWorld()));
  SetParameter(parameters, "Background", InBackground());
  SendEvent("MemoryInfo", parameters);
}

// Whether a match is on is judged by the stored match id, separately from the tour.
void AnalyticsWrapper::LogDeviceMemoryLow() {
  const std::string match_id = string_memory_.TryGet(kMatchIdKey, "");
  // The default of -1 marks "no tour", so tour 0 is still sent and a missing one leaves TourNumber
  // out.
  const int32_t tour = int_memory_.TryGet(kTourKey, -1);
  AnalyticsObjectParameters parameters = DeviceMemoryInfo();
  SetParameter(parameters, "IsMatch", !match_id.empty());
  if (tour >= 0) SetParameter(parameters, "TourNumber", tour);
  SetParameter(parameters, "Quality", assets::QualityWrapper::Level(GetWorld()));
  SetParameter(parameters, "Background", InBackground());
  SendEvent("AndroidMemoryLow", parameters);
}

}  // namespace telemetry
