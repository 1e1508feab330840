/*
 * Plays a stroke by setting its switch on the source before posting the event.
 */
#include "assets/audio/gameplay_audio_collection.h"

namespace assets {

void GameplayAudioCollection::Player::PlayStroke(engine::GameObject& source, StringSfxType) const {
  _player.SetSwitch(c()._strokeTypeDefault, source);
  Post(c()._stroke, source);
}

}  // namespace assets
