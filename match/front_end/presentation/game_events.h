#pragma once

// GameEvents is the hub of three scene events of one world: the match's
// objects scene has loaded, turn the scene to a playing direction (0 or 1),
// play a named sound. Each raise calls the listeners in the order they were
// added and does nothing without any; adding a handler twice calls it twice.
// A listener stays registered until its Subscription is reset or destroyed,
// so a listener object that holds its subscription leaves when it is
// destroyed. Frame-loop only.

#include <cstdint>
#include <string>

#include "core/event.h"

namespace engine {
class World;
}

namespace front_end {

class GameEvents {
 public:
  // The world's hub, made on first use.
  static GameEvents& current(engine::World& world);

  void LegacyGameplayObjectsSceneLoaded() { onLegacyGameplayObjectsSceneLoaded.Raise(); }
  void RotateSceneCall(int32_t id) { onRotateSceneCall.Raise(id); }
  void PlaySound(const std::string& name) { onPlaySound.Raise(name); }

  core::Event<> onLegacyGameplayObjectsSceneLoaded;
  core::Event<int32_t> onRotateSceneCall;
  core::Event<const std::string&> onPlaySound;
};

}  // namespace front_end
