#pragma once

// ArenaAmbienceAudioCollection is the editor-filled asset of one arena
// size's ambience and crowd loops, with one bank; its Player posts them and
// sets the crowd parameters on the source each call names (or globally),
// through its own SoundEnginePlayer. Frame-loop only.

#include <memory>

#include "assets/audio/audio_collection.h"

namespace assets {

class ArenaAmbienceAudioCollection : public BankedAudioCollection,
                                     public std::enable_shared_from_this<ArenaAmbienceAudioCollection> {
 public:
  using SoundEvent = SoundEngineWrappers::SoundEvent;
  using SoundRtcp = SoundEngineWrappers::SoundRtcp;

  class Player : public CollectionPlayer<ArenaAmbienceAudioCollection> {
   public:
    using CollectionPlayer::CollectionPlayer;

    void PlayArenaAmbience(engine::GameObject& source) const { Post(c()._playArenaAmbience, source); }
    void StopArenaAmbience(engine::GameObject& source) const { Post(c()._stopArenaAmbience, source); }
    // Cheer, applause, idle loop, in this order.
    void PlayCrowdLoops(engine::GameObject& source) const;
    void StopCrowdLoops(engine::GameObject& source) const;
    void SetMatchProgressionRTCP(engine::GameObject& source, float value) const {
      _player.SetRtcpValue(c()._matchProgression, value, &source);
    }
    void SetCrowdIntensityRTCP(engine::GameObject& source, float value) const {
      _player.SetRtcpValue(c()._crowdRallyIntensity, value, &source);
    }
    void SetCrowdOneShotIntensityRTCP(engine::GameObject& source, float value) const {
      _player.SetRtcpValue(c()._crowdOneShotIntensity, value, &source);
    }
    // The three parameters' global values to 0.
    void ResetAllRTCP() const;
  };

  // A new player. REQUIRES: this collection is held by a shared pointer.
  std::shared_ptr<Player> GetPlayer() const { return std::make_shared<Player>(shared_from_this()); }

  SoundEvent _playArenaAmbience, _playCrowdApplause, _playCrowdIdleLoop, _playCrowdCheer, _stopArenaAmbience,
      _stopCrowdApplause, _stopCrowdIdleLoop, _stopCrowdCheer;
  SoundRtcp _matchProgression, _crowdRallyIntensity, _crowdOneShotIntensity;
};

}  // namespace assets
