/*
 * Answers device questions from one per-world record, which the first question of any kind fills
 * completely through the native bridge. Later calls return the stored values, so a change in the
 * bridge is not seen.
 */
#include "services/device_info.h"

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"

namespace services {

namespace {

struct DeviceFacts {
  bool filled = false;
  std::string model;
  std::string system_version;
  int32_t sdk_int = 0;
};

const DeviceFacts& Facts(engine::World& world) {
  DeviceFacts& facts = world.PerWorld<DeviceFacts>();
  if (!facts.filled) {
    native::IDeviceInfoRetriever& bridge = native::DeviceInfoRetrieverOf(world);
    facts.model = bridge.GetDeviceModel();
    facts.system_version = bridge.GetSystemVersion();
    facts.sdk_int = bridge.GetSystemSdkInt();
    // Set last: if a bridge call throws, the record stays unfilled and the next question asks for
    // all three facts again.
    facts.filled = true;
  }
  return facts;
}

}  // namespace

const std::string& DeviceInfo::Model(engine::World& world) { return Facts(world).model; }
const std::string& DeviceInfo::SystemVersion(engine::World& world) { return Facts(world).system_version; }
int32_t DeviceInfo::SystemSdkInt(engine::World& world) { return Facts(world).sdk_int; }

}  // namespace services
