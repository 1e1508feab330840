#pragma once

// MetagameAudioCollection is the editor-filled asset of every sound heard
// outside a match (menu music and its states, button clicks, stingers,
// rewards, bags, cards, tour unlocks, the season track), and Player is how
// the screens play it: every event and switch goes through the player's own
// SoundEnginePlayer on one source object. A live copy
// (InstantiateAudioCollection) loads its banks in list order when it wakes
// up (an invalid bank writes its error and the next one loads), builds the
// maps of its seven groups that are set, and unloads its banks when
// destroyed. A key without a binding, or a source object that is gone,
// writes an "Audio error: " line and plays nothing. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/audio/binding_group.h"
#include "assets/audio/sound_engine_player.h"
#include "assets/audio/sound_engine_wrappers.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
}

namespace assets {

class MetagameAudioCollection : public std::enable_shared_from_this<MetagameAudioCollection> {
 public:
  using SoundBank = SoundEngineWrappers::SoundBank;
  using SoundEvent = SoundEngineWrappers::SoundEvent;
  using SoundState = SoundEngineWrappers::SoundState;
  using SoundSwitch = SoundEngineWrappers::SoundSwitch;
  using SoundRtcp = SoundEngineWrappers::SoundRtcp;

  enum class MusicState : int32_t {
    kNone = 0,
    kDeckBuilding = 1,
    kMainMenu = 2,
    kSearchingForOpponent = 3,
    kSelectTour = 4,
    kShop = 5,
    kEvents = 6,
    kNews = 7,
  };
  enum class ArenaStingerSwitch : int32_t { kNewYork = 0, kRio = 1, kSydney = 2, kTokyo = 3 };
  enum class EndMatchStingerSwitch : int32_t { kVictory = 0, kDefeat = 1 };
  enum class BagTypeSwitch : int32_t { kCommon = 0, kSilver = 1, kGold = 2, kKing = 3, kPlatinum = 4 };
  enum class OpeningTypeSwitch : int32_t { kLong = 0, kShort = 1 };
  enum class UnlockCardSwitch : int32_t { kCommon = 0, kRare = 1, kEpic = 2, kCharacter = 3 };
  enum class RevealCardSwitch : int32_t { kCommon = 0, kRare = 1, kEpic = 2, kCharacter = 3, kString = 4 };

  template <typename Key, typename Value>
  using Group = std::optional<BindingGroup<Key, Value>>;

  class Player {
   public:
    // REQUIRES: collection is not null.
    Player(std::shared_ptr<const MetagameAudioCollection> collection, engine::GameObject& obj);

    void PlayMusic() const { Post(c()._playMusic); }
    void StopMusic() const { Post(c()._stopMainMusic); }
    void DimMusic() const { Post(c()._dimMusic); }
    void UnDimMusic() const { Post(c()._unDimMusic); }
    void SetMusicVolume(float value) const;
    // Moves the current state only when the engine took the new one.
    void SetMusicState(MusicState state);
    void SetMusicStateIfNeeded(MusicState state);
    MusicState GetMusicState() const { return _currentMusicState; }
    // Sets the stinger's switch and posts nothing.
    void PlayArenaStinger(ArenaStingerSwitch key) const;
    void PlayVictory() const;
    void PlayDefeat() const;
    void PlayUpgradeAvailable() const;

    void PlayButtonDefault() const { Post(c()._playButtonDefault); }
    void PlayButtonBack() const { Post(c()._playButtonBack); }
    void PlayButtonBlocked() const { Post(c()._playButtonBlocked); }
    void PlayButtonCancel() const { Post(c()._playButtonCancel); }
    void PlayButtonConfirm() const { Post(c()._playButtonConfirm); }
    void PlayButtonPlay() const { Post(c()._playButtonPlay); }
    void PlayButtonSelect() const { Post(c()._playButtonSelect); }
    void PlayButtonShopConfirm() const { Post(c()._playButtonShopConfirm); }
    void PlayButtonShopSelect() const { Post(c()._playButtonShopSelect); }
    void PlayButtonEquip() const { Post(c()._playButtonEquip); }
    void PlayButtonEquipString() const { Post(c()._playButtonEquipString); }

    void PlayCameraTransition() const { Post(c()._playCameraTransition); }
    void PlayErrorMessage() const { Post(c()._playErrorMessage); }
    void PlayScrollSelection() const { Post(c()._playScrollSelection); }
    void PlayUpgradePoint() const { Post(c()._playUpgradeAction); }
    void PlayLeagueChange() const { Post(c()._playLeagueChange); }
    void PlayRankUp() const { Post(c()._playRankUp); }
    void PlayTourUnlock() const { Post(c()._playTourUnlock); }
    void PlayBagFalling() const { Post(c()._playBagFalling); }
    void PlayGoldEarn() const { Post(c()._playGoldEarn); }
    void PlayGemEarn() const { Post(c()._playGemEarn); }
    void PlayCardEarn() const { Post(c()._playCardEarn); }
    void PlayOfferPopup() const { Post(c()._playOfferPopup); }

    void ResetUpgradeSequence();
    // The sequence event while the count is below 10, the end event from 10 on.
    void PlayUpgradeSequence();

    void PlayTourUnlockStart() const { Post(c()._playTourUnlockStart); }
    void PlayTourUnlockApplause() const { Post(c()._playTourApplause); }
    void StopTourUnlockApplause() const { Post(c()._stopTourApplause); }
    void PlayTourUnlockReveal() const { Post(c()._playTourReveal); }

    void PlayBagFalling(BagTypeSwitch bagType) const;
    void PlayBagOpening(BagTypeSwitch bagType, OpeningTypeSwitch openingType) const;
    void PlayCardReveal(RevealCardSwitch cardType) const;
    void PlayCardUnlock(UnlockCardSwitch cardType) const;
    void PlayNewCardVFX() const { Post(c()._playNewCardVFXSoundEvent); }
    void PlayNewCharacterVFX() const { Post(c()._playNewCharacterVFXSoundEvent); }
    void PlayStringVFX() const { Post(c()._playStringVFXSoundEvent); }
    void PlayUpgradePointTick() const { Post(c()._playUpgradePointsSoundEvent); }
    void PlayCardRerollEvent() const { Post(c()._playCardRerollEvent); }
    void PlayMaxedOutShowBag() const { Post(c()._playMaxedOutShowBagSoundEvent); }
    void StopBagOpening() const { Post(c()._stopBagOpeningSoundEvent); }
    void StopNewCardVFX() const { Post(c()._stopNewCardVFXSoundEvent); }
    void StopNewCharacterVFX() const { Post(c()._stopNewCharacterVFXSoundEvent); }
    void StopStringVFX() const { Post(c()._stopStringVFXSoundEvent); }
    void StopCardRerollEvent() const { Post(c()._stopCardRerollEvent); }
    void StopMaxedOutShowBag() const { Post(c()._stopMaxedOutShowBagSoundEvent); }
    void StopBagFalling() const { Post(c()._stopBagFallingSoundEvent); }
    void StopCardUnlock() const { Post(c()._stopUnlockCardSoundEvent); }
    void StopCardReveal() const;

    void PlayBattlePassBadges() const { Post(c()._playBattlePassBadges); }
    void PlayBattlePassLevelUnlock() const { Post(c()._playBattlePassLevelUnlock); }
    void PlayBattlePassLevelUp() const { Post(c()._playBattlePassLevelUp); }
    void PlayBattlePassToastComplete() const { Post(c()._playBattlePassToastComplete); }
    void PlayBattlePassToastInOut() const { Post(c()._playBattlePassToastInOut); }
    void PlayBattlePassToastProgress() const { Post(c()._playBattlePassToastProgress); }
    void PlayBattlePassCongratulations() const { Post(c()._playBattlePassCongratulations); }
    void PlayButtonCollectReward() const { Post(c()._playButtonCollectReward); }
    void PlayButtonNewChallenge() const { Post(c()._playButtonNewChallenge); }
    void StopBattlePassLevelUnlock() const { Post(c()._stopBattlePassLevelUnlock); }
    void StopBattlePassLevelUp() const { Post(c()._stopBattlePassLevelUp); }
    void StopBattlePassCongratulations() const { Post(c()._stopBattlePassCongratulations); }
    void StopButtonCollectReward() const { Post(c()._stopButtonCollectReward); }
    void StopButtonNewChallenge() const { Post(c()._stopButtonNewChallenge); }

   private:
    const MetagameAudioCollection& c() const { return *_collection; }
    // The source, or null (with an error line) once its object is gone.
    engine::GameObject* Source() const;
    void Post(const SoundEvent& event) const;
    void SetSwitch(const SoundSwitch& sound_switch) const;
    // Sets the group's map switch of `key`; false (with an error line) when
    // the group is not set or has no binding for it.
    template <typename Key>
    bool SetGroupSwitch(const Group<Key, SoundSwitch>& group, const char* group_name, Key key) const;

    std::shared_ptr<const MetagameAudioCollection> _collection;
    engine::Weak<engine::GameObject> _obj;
    SoundEnginePlayer _player;
    MusicState _currentMusicState = MusicState::kNone;
    int32_t _upgradeTicks = 0;
  };

  // A player posting on `obj`. REQUIRES: this collection is held by a shared pointer.
  std::shared_ptr<Player> CreatePlayer(engine::GameObject& obj) const;

  void Awake();
  void OnDestroy();

  // Fields in declaration order.
  std::vector<SoundBank> _banks;
  Group<ArenaStingerSwitch, SoundSwitch> _arenaStingerGroup;
  Group<EndMatchStingerSwitch, SoundSwitch> _endMatchStingerGroup;
  SoundSwitch _upgradeAvailableStinger;
  SoundEvent _playMusic, _stopMainMusic, _dimMusic, _unDimMusic, _playStinger, _stopStinger, _playButtonBack,
      _playButtonBlocked, _playButtonCancel, _playButtonConfirm, _playButtonDefault, _playButtonSelect, _playButtonPlay,
      _playButtonShopConfirm, _playButtonShopSelect, _playButtonEquip, _playButtonEquipString, _playCameraTransition,
      _playErrorMessage, _playScrollSelection, _playUpgradeAction, _playLeagueChange, _playRankUp, _playTourUnlock,
      _playBagFalling, _playGoldEarn, _playGemEarn, _playCardEarn, _playOfferPopup, _playUpgradeSequence,
      _stopUpgradeSequence, _playUpgradeSequenceEnd, _playTourUnlockStart, _playTourApplause, _playTourReveal,
      _stopTourUnlock, _stopTourApplause, _stopTourReveal, _playBagFallingSoundEvent, _playBagOpeningSoundEvent,
      _stopBagFallingSoundEvent, _stopBagOpeningSoundEvent, _playUnlockCardSoundEvent, _stopUnlockCardSoundEvent,
      _playRevealCardSoundEvent, _stopRevealCardSoundEvent, _playCardOpeningSoundEvent, _playNewCardVFXSoundEvent,
      _playNewCharacterVFXSoundEvent, _playStringVFXSoundEvent, _stopCardOpeningSoundEvent, _stopNewCardVFXSoundEvent,
      _stopNewCharacterVFXSoundEvent, _stopStringVFXSoundEvent, _playUpgradePointsSoundEvent, _playCardRerollEvent,
      _stopCardRerollEvent;
  Group<BagTypeSwitch, SoundSwitch> _bagTypeGroup;
  Group<OpeningTypeSwitch, SoundSwitch> _openingTypeGroup;
  Group<UnlockCardSwitch, SoundSwitch> _unlockCardsGroup;
  Group<RevealCardSwitch, SoundSwitch> _revealCardGroup;
  SoundEvent _playMaxedOutShowBagSoundEvent, _stopMaxedOutShowBagSoundEvent, _playBattlePassBadges,
      _playBattlePassLevelUnlock, _playBattlePassLevelUp, _playBattlePassToastComplete, _playBattlePassToastInOut,
      _playBattlePassToastProgress, _playButtonCollectReward, _playButtonNewChallenge, _playBattlePassCongratulations,
      _stopBattlePassLevelUnlock, _stopBattlePassLevelUp, _stopButtonCollectReward, _stopButtonNewChallenge,
      _stopBattlePassCongratulations;
  Group<MusicState, SoundState> _musicState;
  SoundRtcp _musicVolume;
  // Where a missing binding is reported (set when the asset is read).
  std::weak_ptr<audio::AudioEngine> Engine;
};

}  // namespace assets
