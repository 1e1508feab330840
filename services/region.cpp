#include "services/region.h"

#include <utility>

#include "platform/native/device_info_retriever.h"

namespace services {

void Region::UpdateInfo() {
  native::IDeviceInfoRetriever& bridge = native::DeviceInfoRetrieverOf(GetWorld());
  std::string id = bridge.GetRegionCode();
  std::string locale = bridge.GetLanguageCode();
  std::string time_zone = bridge.GetRegionTimezone();
  id_ = std::move(id);
  locale_ = std::move(locale);
  time_zone_ = std::move(time_zone);
}

std::string Region::Id(engine::World& world) {
  Region* region = Instance(world);
  return region ? region->id_ : "";
}

std::string Region::Locale(engine::World& world) {
  Region* region = Instance(world);
  return region ? region->locale_ : "";
}

std::string Region::TimeZone(engine::World& world) {
  Region* region = Instance(world);
  return region ? region->time_zone_ : "";
}

}  // namespace services
