/*
 * Loads the sound banks and builds the lookup maps when the collection wakes up, and plays
 * metagame sounds through players tied to one source object. Many player methods set a switch
 * found by key in a group and then post an event on that source; a missing binding or a destroyed
 * source ends in a log line. Group lookups read the maps, so Awake must run before a keyed sound
 * is played. Each player keeps its own music state and upgrade count.
 */
#include "assets/audio/metagame_audio_collection.h"

#include <cassert>

#include "platform/engine/game_object.h"

namespace assets {

namespace {

template <typename Group>
void BuildMapIfSet(Group& group) {
  // An unset group is skipped here, and a later lookup in it is reported as a missing binding.
  if (group) group->BuildMap();
}

}  // namespace

std::shared_ptr<MetagameAudioCollection::Player> MetagameAudioCollection::CreatePlayer(engine::GameObject& obj) const {
  // shared_from_this throws std::bad_weak_ptr unless a shared pointer already owns the collection.
  return std::make_shared<Player>(shared_from_this(), obj);
}

void MetagameAudioCollection::Awake() {
  for (const SoundBank& bank : _banks) bank.Load(false, false);
  BuildMapIfSet(_arenaStingerGroup);
  BuildMapIfSet(_endMatchStingerGroup);
  BuildMapIfSet(_musicState);
  BuildMapIfSet(_bagTypeGroup);
  BuildMapIfSet(_openingTypeGroup);
  BuildMapIfSet(_unlockCardsGroup);
  BuildMapIfSet(_revealCardGroup);
}

void MetagameAudioCollection::OnDestroy() {
  for (const SoundBank& bank : _banks) bank.Unload();
}

MetagameAudioCollection::Player::Player(std::shared_ptr<const MetagameAudioCollection> collection,
                                        engine::GameObject& obj)
    : _collection(std::move(collection)), _obj(&obj), _player(obj.GetWorld()) {
  assert(_collection);
}

engine::GameObject* MetagameAudioCollection::Player::Source() const {
  // The source can be destroyed while the player lives, so it is looked up again for each call and
  // may be null.
  engine::GameObject* source = _obj.Get();
  if (!source) _player.LogAudioError("the metagame sound source was destroyed");
  return source;
}

void MetagameAudioCollection::Player::Post(const SoundEvent& event) const {
  if (engine::GameObject* source = Source()) _player.PostEvent(event, *source);
}

void MetagameAudioCollection::Player::SetSwitch(const SoundSwitch& sound_switch) const {
  if (engine::GameObject* source = Source()) _player.SetSwitch(sound_switch, *source);
}

template <typename Key>
bool MetagameAudioCollection::Player::SetGroupSwitch(const Group<Key, SoundSwitch>& group, const char* group_name,
                                                     Key key) const {
  const SoundSwitch* found = group ? group->MapFind(key) : nullptr;
  if (!found) {
    LogMissingBinding(c().Engine, group ? group->Name : group_name, static_cast<int32_t>(key));
    return false;
  }
  // True means that the binding was found. A destroyed source is logged inside SetSwitch and does
  // not change the result.
  SetSwitch(*found);
  return true;
}

void MetagameAudioCollection::Player::SetMusicVolume(float value) const {
  if (engine::GameObject* source = Source()) _player.SetRtcpValue(c()._musicVolume, value, source);
}

void MetagameAudioCollection::Player::SetMusicState(MusicState state) {
  const SoundState* found = c()._musicState ? c()._musicState->MapFind(state) : nullptr;
  if (!found) return LogMissingBinding(c().Engine, "MusicState", static_cast<int32_t>(state));
  // The state is remembered only when SetState reports success, so after a refused change
  // SetMusicStateIfNeeded tries again.
  if (_player.SetState(*found)) _currentMusicState = state;
}

void MetagameAudioCollection::Player::SetMusicStateIfNeeded(MusicState state) {
  // The comparison uses this player's own record, so a state set through another player is not
  // noticed.
  if (state != _currentMusicState) SetMusicState(state);
}

void MetagameAudioCollection::Player::PlayArenaStinger(ArenaStingerSwitch key) const {
  SetGroupSwitch(c()._arenaStingerGroup, "ArenaStingerSwitch", key);
}

void MetagameAudioCollection::Player::PlayVictory() const {
  // Victory, defeat and upgrade share the _playStinger event, and the switch set just before it
  // picks the sound. Posting without a binding would play whatever an earlier call had selected.
  if (SetGroupSwitch(c()._endMatchStingerGroup, "EndMatchStingerSwitch", EndMatchStingerSwitch::kVictory)) {
    Post(c()._playStinger);
  }
}

void MetagameAudioCollection::Player::PlayDefeat() const {
  if (SetGroupSwitch(c()._endMatchStingerGroup, "EndMatchStingerSwitch", EndMatchStingerSwitch::kDefeat)) {
    Post(c()._playStinger);
  }
}

void MetagameAudioCollection::Player::PlayUpgradeAvailable() const {
  SetSwitch(c()._upgradeAvailableStinger);
  Post(c()._playStinger);
}

void MetagameAudioCollection::Player::ResetUpgradeSequence() {
  Post(c()._stopUpgradeSequence);
  _upgradeTicks = 0;
}

void MetagameAudioCollection::Player::PlayUpgradeSequence() {
  // Why 10: the tenth step of an upgrade plays the end of the sequence.
  constexpr int32_t kSequenceEndTick = 10;
  // After a reset, calls 1 to 9 post the step event; the tenth and later ones post the end event
  // until the next reset.
  ++_upgradeTicks;
  Post(_upgradeTicks < kSequenceEndTick ? c()._playUpgradeSequence : c()._playUpgradeSequenceEnd);
}

void MetagameAudioCollection::Player::PlayBagFalling(BagTypeSwitch bagType) const {
  if (SetGroupSwitch(c()._bagTypeGroup, "BagTypeSwitch", bagType)) Post(c()._playBagFallingSoundEvent);
}

void MetagameAudioCollection::Player::PlayBagOpening(BagTypeSwitch bagType, OpeningTypeSwitch openingType) const {
  // The bag switch is set before the opening type is looked up, so a missing opening type posts
  // nothing but leaves the bag switch changed.
  if (SetGroupSwitch(c()._bagTypeGroup, "BagTypeSwitch", bagType) &&
      SetGroupSwitch(c()._openingTypeGroup, "OpeningTypeSwitch", openingType)) {
    Post(c()._playBagOpeningSoundEvent);
  }
}

void MetagameAudioCollection::Player::PlayCardReveal(RevealCardSwitch cardType) const {
  if (SetGroupSwitch(c()._revealCardGroup, "RevealCardSwitch", cardType)) {
    Post(c()._playCardOpeningSoundEvent);
    Post(c()._playRevealCardSoundEvent);
  }
}

void MetagameAudioCollection::Player::PlayCardUnlock(UnlockCardSwitch cardType) const {
  if (SetGroupSwitch(c()._unlockCardsGroup, "UnlockCardSwitch", cardType)) Post(c()._playUnlockCardSoundEvent);
}

void MetagameAudioCollection::Player::StopCardReveal() const {
  // Both events posted by PlayCardReveal have their own stop event, so both are needed here.
  Post(c()._stopCardOpeningSoundEvent);
  Post(c()._stopRevealCardSoundEvent);
}

}  // namespace assets
