#include "assets/audio/gameplay_audio_collection.h"

namespace assets {

GameplayAudioCollection::Player::Player(std::shared_ptr<const GameplayAudioCollection> collection)
    : _collection(std::move(collection)), _player(_collection->Engine) {}

void GameplayAudioCollection::Player::PlayStroke(engine::GameObject& source, StringSfxType) const {
  _player.SetSwitch(_collection->_strokeTypeDefault, source);
  _player.PostEvent(_collection->_stroke, source);
}

}  // namespace assets
