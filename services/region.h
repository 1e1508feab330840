#pragma once

// Region tells the modules the device's region code, language code and time
// zone. It is an auto-created singleton without the manager step: its object
// belongs to the scene active when it was made and is made again on the next
// read after that scene is unloaded. It asks the native bridge when made and
// at every pause and resume; when the bridge fails, the error propagates to
// the caller and the three values keep their previous contents.
// Frame-loop only.

#include <string>

#include "services/framework/singleton.h"

namespace services {

class Region final : public AutoCreateSingleton<Region> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Core.Region";

  // The instance's values (made on first read); "" while the app is quitting.
  static std::string Id(engine::World& world);
  static std::string Locale(engine::World& world);
  static std::string TimeZone(engine::World& world);

  void UpdateInfo();

 protected:
  void Awake() override { UpdateInfo(); }
  void OnApplicationPause(bool /*paused*/) override { UpdateInfo(); }

 private:
  std::string id_;
  std::string locale_;
  std::string time_zone_;
};

}  // namespace services
