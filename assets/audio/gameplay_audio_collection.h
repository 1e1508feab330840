#pragma once

// GameplayAudioCollection is the editor-filled asset of the match effects
// (ball, footsteps, strokes, the ball machine) with one bank; its Player
// posts them on the source each call names, through its own
// SoundEnginePlayer. Frame-loop only.

#include <cstdint>
#include <memory>

#include "assets/audio/audio_collection.h"

namespace assets {

enum class StringSfxType : int32_t { kCommon = 0, kGladiator = 1, kFart = 2, kBats = 3 };

class GameplayAudioCollection : public BankedAudioCollection,
                                public std::enable_shared_from_this<GameplayAudioCollection> {
 public:
  using SoundEvent = SoundEngineWrappers::SoundEvent;
  using SoundSwitch = SoundEngineWrappers::SoundSwitch;
  using SoundRtcp = SoundEngineWrappers::SoundRtcp;

  class Player : public CollectionPlayer<GameplayAudioCollection> {
   public:
    using CollectionPlayer::CollectionPlayer;

    void PlayBallHitCourt(engine::GameObject& source) const { Post(c()._ballHitCourt, source); }
    void PlayFootsteps(engine::GameObject& source) const { Post(c()._footsteps, source); }
    // Sets the default stroke type whatever `type` says, then posts the stroke.
    void PlayStroke(engine::GameObject& source, StringSfxType type) const;
    void PlayStrokeCollision(engine::GameObject& source) const { Post(c()._strokeCollision, source); }
    void PlayBallMachineLaunch(engine::GameObject& source) const { Post(c()._ballMachineLaunch, source); }
  };

  // A new player. REQUIRES: this collection is held by a shared pointer.
  std::shared_ptr<Player> GetPlayer() const { return std::make_shared<Player>(shared_from_this()); }

  SoundEvent _ballHitCourt, _footsteps, _stroke, _strokeGladiator, _strokeCollision, _ballMachineLaunch;
  SoundSwitch _ballHitCourtDefault, _ballHitCourtClay, _ballHitCourtGrass, _ballHitCourtHard, _ballHitCourtNet,
      _ballHitCourtNetStripe, _footspetsDefault, _footspetsClay, _footspetsGrass, _footspetsHard,
      _strokeCollisionStrong, _strokeCollisionMedium, _strokeCollisionWeak, _strokeTypeDefault, _strokeTypeCenturion,
      _strokeTypeFart, _strokeTypeBats;
  SoundRtcp _movementSpeed, _ballSpeed, _ballHit;
};

}  // namespace assets
