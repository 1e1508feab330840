#pragma once

// ButtonSoundPlayer is the one entry point for the click sound of every
// button: one instance per world, holding the metagame player that Init
// gave it (a later Init replaces it). PlaySound plays the player's button
// sound of the type; None and values outside ButtonSoundType are silent.
// Before Init it writes an "Audio error: " line and plays nothing.
// Frame-loop only.

#include <cstdint>
#include <memory>

#include "assets/audio/metagame_audio_collection.h"

namespace engine {
class World;
}

namespace assets {

enum class ButtonSoundType : int32_t {
  kNone = -1,
  kDefault = 0,
  kBack = 1,
  kCancel = 2,
  kConfirm = 3,
  kBlocked = 4,
  kPlay = 5,
  kSelect = 6,
  kShopConfirm = 7,
  kShopSelect = 8,
  kEquip = 9,
  kEquipString = 10,
};

class ButtonSoundPlayer {
 public:
  static void Init(engine::World& world, std::shared_ptr<MetagameAudioCollection::Player> player);
  static void PlaySound(engine::World& world, ButtonSoundType soundType);

 private:
  struct Instance;
};

}  // namespace assets
