/*
 * Posts the crowd loop events to the source given by the caller and sets the crowd parameters back
 * globally.
 */
#include "assets/audio/arena_ambience_audio_collection.h"

namespace assets {

void ArenaAmbienceAudioCollection::Player::PlayCrowdLoops(engine::GameObject& source) const {
  Post(c()._playCrowdCheer, source);
  Post(c()._playCrowdApplause, source);
  Post(c()._playCrowdIdleLoop, source);
}

void ArenaAmbienceAudioCollection::Player::StopCrowdLoops(engine::GameObject& source) const {
  // Each loop has its own stop event, so all three are needed to silence the crowd.
  Post(c()._stopCrowdCheer, source);
  Post(c()._stopCrowdApplause, source);
  Post(c()._stopCrowdIdleLoop, source);
}

void ArenaAmbienceAudioCollection::Player::ResetAllRTCP() const {
  // A null source makes the value global, unlike the setters that name one.
  _player.SetRtcpValue(c()._matchProgression, 0.0f, nullptr);
  _player.SetRtcpValue(c()._crowdRallyIntensity, 0.0f, nullptr);
  _player.SetRtcpValue(c()._crowdOneShotIntensity, 0.0f, nullptr);
}

}  // namespace assets
