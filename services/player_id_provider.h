#pragma once

// PlayerIdProvider answers native code that asks for the player id shared by
// the modules; its start-up steps do nothing on this platform.
// PlayerIdProviderData is its settings asset (a log level for another
// platform's side), loaded once per world. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "services/framework/module_data.h"

namespace services {

struct PlayerIdProviderData : ModuleData {
  static constexpr const char* kTypeName = "PlayerIdProviderData";
  // Why 3: the settings' default log level.
  int32_t iOSLogLevel = 3;

  static PlayerIdProviderData FromJson(const core::Json& object);
  static const PlayerIdProviderData* Data(engine::World& world) {
    return ModuleSettings<PlayerIdProviderData>::Data(world);
  }
};

// What native code is handed: no arguments, answers the id.
using GetPlayerIdCallback = std::function<std::string()>;

class PlayerIdProvider {
 public:
  // PlayerProfile::PlayerId: "" while no id was ever set.
  static std::string GetPlayerId(engine::World& world);
  // The callback for native code; it reads the world at each call.
  static GetPlayerIdCallback Callback(engine::World& world) {
    return [&world] { return GetPlayerId(world); };
  }
  static void InitializeOnLoadMethod(engine::World& /*world*/) {}
  static void Initialize(engine::World& /*world*/) {}
};

}  // namespace services
