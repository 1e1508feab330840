#pragma once

// GameInitializer is the standalone match-scene loader of a scene opened on
// its own, outside the metagame: when it starts it puts the tuning store in
// its production settings and loads the current arena's scene ("<arena>Scene",
// replacing every loaded scene), then additively "<arena>Physics", then
// "LegacyGameplayScene". The chain holds only the world, so it goes on after
// the first load has destroyed the loader's own scene; a scene that is not
// registered ends the chain with a logged error. Distinct from the client's
// start-up GameInitializer. Frame-loop only.

#include <string>

#include "platform/engine/component.h"

namespace front_end {

class GameInitializer final : public engine::Component {
 public:
  static constexpr const char* GAMEPLAY_SCENE = "LegacyGameplayScene";

  // Loads the current arena's three scenes, chained by their completions.
  void PlayGame();
  // Loads "<arena>Scene" additively and the arena's pitch bounds.
  void ChangeArena();

 protected:
  void Start() override;
};

}  // namespace front_end
