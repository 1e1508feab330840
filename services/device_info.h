#pragma once

// DeviceInfo tells the modules what device they run on: model, OS version
// and the platform's API level. The native bridge is asked once per world, on
// first use, and the answers kept. Frame-loop only.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace services {

class DeviceInfo {
 public:
  static const std::string& Model(engine::World& world);
  static const std::string& SystemVersion(engine::World& world);
  static int32_t SystemSdkInt(engine::World& world);
};

}  // namespace services
