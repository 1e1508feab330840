#pragma once

// GameplayVOAudioCollection is the editor-filled asset of the players'
// voices and the umpire's calls, with one bank; its Player posts and sets
// them on the source each call names, through its own SoundEnginePlayer. A
// score outside a scoreboard list writes an "Audio error: " line and sets
// nothing more; values outside an argument enumeration set nothing and
// write nothing. Frame-loop only.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/audio/audio_collection.h"

namespace assets {

enum class UmpireScoreOneShot : int32_t { kAdvantage = 0, kDeuce = 1, kMatchPoint = 2 };
enum class PlayerEffortLevel : int32_t { kLight = 0, kMedium = 1, kStrong = 2 };
enum class PlayerVOType : int32_t { kCongratulateSelf = 0, kEffort = 1, kFatigue = 2, kServe = 3, kUpsetWithSelf = 4 };

class GameplayVOAudioCollection : public BankedAudioCollection,
                                  public std::enable_shared_from_this<GameplayVOAudioCollection> {
 public:
  using SoundEvent = SoundEngineWrappers::SoundEvent;
  using SoundSwitch = SoundEngineWrappers::SoundSwitch;

  class Player : public CollectionPlayer<GameplayVOAudioCollection> {
   public:
    using CollectionPlayer::CollectionPlayer;

    void PlayUmpireScoreSequence(engine::GameObject& source) const { Post(c()._umpireScoreSequence, source); }
    void PlayUmpireScoreOneShot(engine::GameObject& source) const { Post(c()._umpireScoreOneShot, source); }
    void PlayPlayerVO(engine::GameObject& source) const { Post(c()._playerVO, source); }
    void SetFemaleUmpire(engine::GameObject& source) const { _player.SetSwitch(c()._female, source); }
    void SetMaleUmpire(engine::GameObject& source) const { _player.SetSwitch(c()._male, source); }
    void SetHomeScoreboard(engine::GameObject& source, int32_t score) const;
    void SetAwayScoreboard(engine::GameObject& source, int32_t score) const;
    // Home switch `score`, then visitor switch 9 (the tenth).
    void SetAllScoreboard(engine::GameObject& source, int32_t score) const;
    void SwitchUmpireScoreOneShot(engine::GameObject& source, UmpireScoreOneShot type) const;
    void SwitchEffortLevel(engine::GameObject& source, PlayerEffortLevel effort) const;
    void SwitchVOType(engine::GameObject& source, PlayerVOType type) const;

   private:
    // False (with an error line) when the list has no entry `score`.
    bool SetScoreSwitch(const std::vector<SoundSwitch>& list, const char* list_name, int32_t score,
                        engine::GameObject& source) const;
  };

  // A new player. REQUIRES: this collection is held by a shared pointer.
  std::shared_ptr<Player> GetPlayer() const { return std::make_shared<Player>(shared_from_this()); }

  SoundEvent _playerVO, _umpireScoreSequence, _umpireScoreOneShot;
  SoundSwitch _male, _female, _effortLight, _effortMedium, _effortStrong, _voTypeCongratulateSelf, _voTypeEffort,
      _voTypeFatigue, _voTypeServe, _voTypeUpsetWithSelf;
  // One switch per score value, the score being the index.
  std::vector<SoundSwitch> _homeScoreboardSwitches, _visitorScoreboardSwitches;
  SoundSwitch _deuce, _advantage, _matchPoint;
};

}  // namespace assets
