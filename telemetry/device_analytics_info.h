#pragma once

// The device-information providers. DeviceAnalyticsInfo answers the engine's
// capabilities as the 27 device settings (no memory information);
// AndroidDeviceAnalyticsInfo adds "deviceModel" to the settings and builds
// the memory information from the settings (with "quality" read again) and
// the 12 memory figures of the system's probe, read afresh at every call and
// left out when the probe fails. IOSDeviceAnalyticsInfo forwards to its
// inner provider; NullDeviceAnalyticsInfo answers empty maps. Frame-loop
// only.

#include <memory>
#include <string>

#include "platform/engine/system_info.h"
#include "telemetry/game_analytics/i_device_analytics_info.h"

namespace engine {
class World;
}

namespace telemetry {

class DeviceAnalyticsInfo final : public IDeviceAnalyticsInfo {
 public:
  // The world must outlive the provider.
  explicit DeviceAnalyticsInfo(engine::World& world) : world_(world) {}

  AnalyticsObjectParameters GetMemoryInfo() const override { return {}; }
  AnalyticsObjectParameters GetDeviceSettings() const override;
  AnalyticsObjectParameters GetDeviceMemory() const { return {}; }

 private:
  engine::World& world_;
};

class AndroidDeviceAnalyticsInfo final : public IDeviceAnalyticsInfo {
 public:
  // REQUIRES: inner != nullptr. The world must outlive the provider.
  AndroidDeviceAnalyticsInfo(engine::World& world, std::unique_ptr<IDeviceAnalyticsInfo> inner)
      : world_(world), inner_(std::move(inner)) {}

  AnalyticsObjectParameters GetMemoryInfo() const override;
  AnalyticsObjectParameters GetDeviceSettings() const override;

 private:
  engine::World& world_;
  const std::unique_ptr<IDeviceAnalyticsInfo> inner_;
};

class IOSDeviceAnalyticsInfo final : public IDeviceAnalyticsInfo {
 public:
  // REQUIRES: inner != nullptr.
  explicit IOSDeviceAnalyticsInfo(std::unique_ptr<IDeviceAnalyticsInfo> inner) : inner_(std::move(inner)) {}

  AnalyticsObjectParameters GetMemoryInfo() const override { return inner_->GetMemoryInfo(); }
  AnalyticsObjectParameters GetDeviceSettings() const override { return inner_->GetDeviceSettings(); }

 private:
  const std::unique_ptr<IDeviceAnalyticsInfo> inner_;
};

class NullDeviceAnalyticsInfo final : public IDeviceAnalyticsInfo {
 public:
  AnalyticsObjectParameters GetMemoryInfo() const override { return {}; }
  AnalyticsObjectParameters GetDeviceSettings() const override { return {}; }
};

class DeviceAnalyticsFactory {
 public:
  // The Android provider over a plain one.
  static std::unique_ptr<IDeviceAnalyticsInfo> CreateDeviceAnalyticsInfo(engine::World& world);
};

// The names of the non-obsolete members that `supported` accepts, ascending by value, joined by ",".
template <typename Supported>
std::string FormatListText(const std::vector<engine::FormatMember>& members, Supported supported) {
  std::string text;
  for (const engine::FormatMember& member : members) {
    if (member.obsolete || !supported(member.value)) continue;
    if (!text.empty()) text += ',';
    text += member.name;
  }
  return text;
}

}  // namespace telemetry
