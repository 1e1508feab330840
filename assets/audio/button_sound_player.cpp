/*
 * Routes a button's sound type to one method of the metagame player kept in per-world storage.
 * Init stores the shared player there and PlaySound reads it back from the same world, so Init has
 * to run first in each world that plays button sounds.
 */
#include "assets/audio/button_sound_player.h"

#include "platform/engine/world.h"

namespace assets {

struct ButtonSoundPlayer::Instance {
  std::shared_ptr<MetagameAudioCollection::Player> _player;
};

void ButtonSoundPlayer::Init(engine::World& world, std::shared_ptr<MetagameAudioCollection::Player> player) {
  // Passing null here puts the world back in the state that PlaySound reports as not initialised.
  world.PerWorld<Instance>()._player = std::move(player);
}

void ButtonSoundPlayer::PlaySound(engine::World& world, ButtonSoundType soundType) {
  const auto& player = world.PerWorld<Instance>()._player;
  if (!player) {
    world.GetConsole().LogError("Audio error: a button sound was played before ButtonSoundPlayer.Init");
    return;
  }
  using Type = ButtonSoundType;
  // There is no default label: a number cast to the type that matches no case leaves the switch
  // and ends as silently as kNone.
  switch (soundType) {
    case Type::kDefault:
      return player->PlayButtonDefault();
    case Type::kBack:
      return player->PlayButtonBack();
    case Type::kCancel:
      return player->PlayButtonCancel();
    case Type::kConfirm:
      return player->PlayButtonConfirm();
    case Type::kBlocked:
      return player->PlayButtonBlocked();
    case Type::kPlay:
      return player->PlayButtonPlay();
    case Type::kSelect:
      return player->PlayButtonSelect();
    case Type::kShopConfirm:
      return player->PlayButtonShopConfirm();
    case Type::kShopSelect:
      return player->PlayButtonShopSelect();
    case Type::kEquip:
      return player->PlayButtonEquip();
    case Type::kEquipString:
      return player->PlayButtonEquipString();
    case Type::kNone:
      break;
  }
}

}  // namespace assets
