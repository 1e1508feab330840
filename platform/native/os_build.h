#pragma once

// OsBuildFacts are the device's identity as the operating system's build
// record states it (on a phone: the model, brand and device fields) plus the
// name of the graphics device the engine renders with. A desktop reports its
// model from the device-info retriever, no brand, no device and no graphics
// device; tests install their own facts. Frame-loop only.

#include <memory>
#include <string>
#include <utility>

#include "platform/native/bridge_slot.h"
#include "platform/native/device_info_retriever.h"

namespace native {

struct OsBuildFacts {
  std::string model;
  std::string brand;
  std::string device;
  std::string graphics_device_name;
};

// The world's facts: the desktop ones unless others were installed.
inline const OsBuildFacts& OsBuildFactsOf(engine::World& world) {
  return *BridgeOf<OsBuildFacts>(world, [&world] {
    auto facts = std::make_shared<OsBuildFacts>();
    facts->model = DeviceInfoRetrieverOf(world).GetDeviceModel();
    return facts;
  });
}
inline void InstallOsBuildFacts(engine::World& world, OsBuildFacts facts) {
  InstallBridge(world, std::make_shared<OsBuildFacts>(std::move(facts)));
}

}  // namespace native
