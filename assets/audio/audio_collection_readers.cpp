/*
 * Turns the JSON records of the audio collections into plain collection values whose sound
 * references point at one engine. Registration wraps each reader function together with a weak
 * pointer to that engine; a call then creates the collection, stores the engine in it and fills
 * its fields through a few shared templates. Single references, lists and binding groups all end
 * in ReadReferenceObject. Nothing is woken here: banks and maps wait for Awake on the copy that
 * InstantiateAudioCollection makes. The only data that outlives a call is the constant field
 * tables.
 */
#include "assets/audio/audio_collection_readers.h"

#include <span>

namespace assets {

namespace {

namespace W = SoundEngineWrappers;
using Engine = std::weak_ptr<audio::AudioEngine>;

// A reference field: {"name": "...", "id": 1, "groupId": 2}. The wrapper is
// bound to the engine whether the field is there or not, so an unset one is
// reported as invalid where it is used.
void ReadReferenceObject(const RecordReader& reference, const Engine& engine, W::SoundReferenceWrapper& wrapper) {
  // Needed although ReadReference binds too, because list elements come here straight from
  // ReadReferenceList without that step.
  wrapper.data.engine = engine;
  reference.Read("name", wrapper.data.name);
  reference.Read("id", wrapper.data.id);
  // Read for every kind of reference, although only states and switches store it, so that one
  // function serves all the wrapper types.
  reference.Read("groupId", wrapper.data.group_id);
}

// Reads one reference field of r into wrapper. T has to be a kind of SoundReferenceWrapper, since
// the callback passes it on as one.
template <typename T>
void ReadReference(const RecordReader& r, std::string_view field, const Engine& engine, T& wrapper) {
  // Comes before ReadObject and outside its callback: when the callback does not run, this line
  // alone gives the wrapper its engine.
  wrapper.data.engine = engine;
  r.ReadObject<T>(field, wrapper,
                  [&](const RecordReader& reference, T& read) { ReadReferenceObject(reference, engine, read); });
}

// A null element reads as an unset reference, bound like the others.
template <typename T>
void ReadReferenceList(const RecordReader& r, std::string_view field, const Engine& engine, std::vector<T>& target) {
  r.ReadValues<T>(field, target,
                  [&](const RecordReader& element, T& wrapper) { ReadReferenceObject(element, engine, wrapper); });
  // Has to follow ReadValues, which gives target its elements. The list [{"id": 5}, null] ends as
  // two bound wrappers; the callback alone could not be relied on for the second, which has no
  // object to read.
  for (T& wrapper : target) wrapper.data.engine = engine;
}

// Pairs a serialized field name with the member that receives it, so that a collection is read
// from a table and not with one call per field. The rows of a table share one wrapper type T,
// which is why a collection has separate tables for its events, switches and Rtcps.
template <typename C, typename T>
struct Field {
  // Not owned: the tables point it at string literals, which live as long as the program.
  const char* name;
  // A pointer to member names no particular object; ReadFields applies it to the collection at
  // hand, so one constant table serves every read.
  T C::*member;
};

template <typename C, typename T>
void ReadFields(const RecordReader& r, const Engine& engine, C& collection, std::span<const Field<C, T>> fields) {
  // The row {"_ballSpeed", &GameplayAudioCollection::_ballSpeed} reads the field "_ballSpeed" into
  // collection._ballSpeed. The compiler checks the member but not the string, so the two columns
  // of a row have to be kept in step by hand.
  for (const Field<C, T>& field : fields) ReadReference(r, field.name, engine, collection.*field.member);
}
// Accepts a table as a plain array and deduces C, T and N from it; a span parameter could not be
// deduced from an array, and each call would have to spell out its types.
template <typename C, typename T, size_t N>
void ReadFields(const RecordReader& r, const Engine& engine, C& collection, const Field<C, T> (&fields)[N]) {
  // The span argument selects the overload above. An array parameter cannot take a span, so this
  // does not call itself.
  ReadFields<C, T>(r, engine, collection, std::span<const Field<C, T>>(fields));
}

// A binding group: {"states": [{"key": 0, "value": {reference}}]}.
template <typename Key, typename Value>
void ReadBindings(const RecordReader& group, const Engine& engine, BindingGroup<Key, Value>& target) {
  using Binding = typename BindingGroup<Key, Value>::Binding;
  // The element {"key": 0, "value": {"id": 7, "groupId": 2}} becomes one Binding with the key 0
  // and a wrapper that holds id 7 in group 2.
  group.ReadValues<Binding>("states", target.states, [&](const RecordReader& element, Binding& binding) {
    element.Read("key", binding.key);
    // Uses ReadReference and not ReadReferenceObject because the reference sits one level down,
    // under "value". A binding that lacks that field still gets its engine this way.
    ReadReference(element, "value", engine, binding.value);
  });
}

// For groups that are plain members: the group object exists whether or not the record has the
// field, so its users need no test for presence.
template <typename Key, typename Value>
void ReadGroup(const RecordReader& r, std::string_view field, const Engine& engine, BindingGroup<Key, Value>& target) {
  r.ReadObject<BindingGroup<Key, Value>>(field, target, [&](const RecordReader& group, BindingGroup<Key, Value>& read) {
    ReadBindings(group, engine, read);
  });
}

// A group that may be left unset: it exists only when the field is there.
template <typename Key, typename Value>
void ReadGroup(const RecordReader& r, std::string_view field, const Engine& engine,
               std::optional<BindingGroup<Key, Value>>& target, const char* name) {
  // Cleared first, so that a missing field leaves the group unset whatever target held before.
  target.reset();
  // A record without "_bagTypeGroup" stops here and _bagTypeGroup stays empty, so code that uses
  // such a group has to test the optional before dereferencing it.
  if (!r.Has(field)) return;
  // The name goes to the group's constructor and is independent of the field: the group read from
  // "_arenaStingerGroup" is created as "ArenaStingerSwitch".
  target.emplace(name);
  // *target is a plain BindingGroup, so this picks the overload above. It has to come after
  // emplace, because an empty optional must not be dereferenced.
  ReadGroup(r, field, engine, *target);
}

// Both groups are plain members and take the overload without a name; a record that lacks one
// still gives a collection with both group objects.
std::shared_ptr<ConfigAudioCollection> ReadConfig(const RecordReader& r, const Engine& engine) {
  auto c = std::make_shared<ConfigAudioCollection>();
  c->Engine = engine;
  ReadGroup(r, "_musicStateGroup", engine, c->_musicStateGroup);
  ReadGroup(r, "_effectsStateGroup", engine, c->_effectsStateGroup);
  return c;
}

// Holds a list of banks where the match collections hold one, so it does not start from ReadBanked
// and sets Engine itself.
std::shared_ptr<MetagameAudioCollection> ReadMetagame(const RecordReader& r, const Engine& engine) {
  using M = MetagameAudioCollection;
  auto c = std::make_shared<M>();
  c->Engine = engine;
  ReadReferenceList(r, "_banks", engine, c->_banks);
  // These groups are optional members. The last argument is the name the group is created with; it
  // is fixed here and not taken from the record.
  ReadGroup(r, "_arenaStingerGroup", engine, c->_arenaStingerGroup, "ArenaStingerSwitch");
  ReadGroup(r, "_endMatchStingerGroup", engine, c->_endMatchStingerGroup, "EndMatchStingerSwitch");
  ReadGroup(r, "_bagTypeGroup", engine, c->_bagTypeGroup, "BagTypeSwitch");
  ReadGroup(r, "_openingTypeGroup", engine, c->_openingTypeGroup, "OpeningTypeSwitch");
  ReadGroup(r, "_unlockCardsGroup", engine, c->_unlockCardsGroup, "UnlockCardSwitch");
  ReadGroup(r, "_revealCardGroup", engine, c->_revealCardGroup, "RevealCardSwitch");
  ReadGroup(r, "_musicState", engine, c->_musicState, "MusicState");
  // clang-format off
  static const Field<MetagameAudioCollection, W::SoundEvent> kEvents[] = {
      {"_playMusic", &MetagameAudioCollection::_playMusic},
      {"_stopMainMusic", &MetagameAudioCollection::_stopMainMusic},
      {"_dimMusic", &MetagameAudioCollection::_dimMusic},
      {"_unDimMusic", &MetagameAudioCollection::_unDimMusic},
      {"_playStinger", &MetagameAudioCollection::_playStinger},
      {"_stopStinger", &MetagameAudioCollection::_stopStinger},
      {"_playButtonBack", &MetagameAudioCollection::_playButtonBack},
      {"_playButtonBlocked", &MetagameAudioCollection::_playButtonBlocked},
      {"_playButtonCancel", &MetagameAudioCollection::_playButtonCancel},
      {"_playButtonConfirm", &MetagameAudioCollection::_playButtonConfirm},
      {"_playButtonDefault", &MetagameAudioCollection::_playButtonDefault},
      {"_playButtonSelect", &MetagameAudioCollection::_playButtonSelect},
      {"_playButtonPlay", &MetagameAudioCollection::_playButtonPlay},
      {"_playButtonShopConfirm", &MetagameAudioCollection::_playButtonShopConfirm},
      {"_playButtonShopSelect", &MetagameAudioCollection::_playButtonShopSelect},
      {"_playButtonEquip", &MetagameAudioCollection::_playButtonEquip},
      {"_playButtonEquipString", &MetagameAudioCollection::_playButtonEquipString},
      {"_playCameraTransition", &MetagameAudioCollection::_playCameraTransition},
      {"_playErrorMessage", &MetagameAudioCollection::_playErrorMessage},
      {"_playScrollSelection", &MetagameAudioCollection::_playScrollSelection},
      {"_playUpgradeAction", &MetagameAudioCollection::_playUpgradeAction},
      {"_playLeagueChange", &MetagameAudioCollection::_playLeagueChange},
      {"_playRankUp", &MetagameAudioCollection::_playRankUp},
      {"_playTourUnlock", &MetagameAudioCollection::_playTourUnlock},
      {"_playBagFalling", &MetagameAudioCollection::_playBagFalling},
      {"_playGoldEarn", &MetagameAudioCollection::_playGoldEarn},
      {"_playGemEarn", &MetagameAudioCollection::_playGemEarn},
      {"_playCardEarn", &MetagameAudioCollection::_playCardEarn},
      {"_playOfferPopup", &MetagameAudioCollection::_playOfferPopup},
      {"_playUpgradeSequence", &MetagameAudioCollection::_playUpgradeSequence},
      {"_stopUpgradeSequence", &MetagameAudioCollection::_stopUpgradeSequence},
      {"_playUpgradeSequenceEnd", &MetagameAudioCollection::_playUpgradeSequenceEnd},
      {"_playTourUnlockStart", &MetagameAudioCollection::_playTourUnlockStart},
      {"_playTourApplause", &MetagameAudioCollection::_playTourApplause},
      {"_playTourReveal", &MetagameAudioCollection::_playTourReveal},
      {"_stopTourUnlock", &MetagameAudioCollection::_stopTourUnlock},
      {"_stopTourApplause", &MetagameAudioCollection::_stopTourApplause},
      {"_stopTourReveal", &MetagameAudioCollection::_stopTourReveal},
      {"_playBagFallingSoundEvent", &MetagameAudioCollection::_playBagFallingSoundEvent},
      {"_playBagOpeningSoundEvent", &MetagameAudioCollection::_playBagOpeningSoundEvent},
      {"_stopBagFallingSoundEvent", &MetagameAudioCollection::_stopBagFallingSoundEvent},
      {"_stopBagOpeningSoundEvent", &MetagameAudioCollection::_stopBagOpeningSoundEvent},
      {"_playUnlockCardSoundEvent", &MetagameAudioCollection::_playUnlockCardSoundEvent},
      {"_stopUnlockCardSoundEvent", &MetagameAudioCollection::_stopUnlockCardSoundEvent},
      {"_playRevealCardSoundEvent", &MetagameAudioCollection::_playRevealCardSoundEvent},
      {"_stopRevealCardSoundEvent", &MetagameAudioCollection::_stopRevealCardSoundEvent},
      {"_playCardOpeningSoundEvent", &MetagameAudioCollection::_playCardOpeningSoundEvent},
      {"_playNewCardVFXSoundEvent", &MetagameAudioCollection::_playNewCardVFXSoundEvent},
      {"_playNewCharacterVFXSoundEvent", &MetagameAudioCollection::_playNewCharacterVFXSoundEvent},
      {"_playStringVFXSoundEvent", &MetagameAudioCollection::_playStringVFXSoundEvent},
      {"_stopCardOpeningSoundEvent", &MetagameAudioCollection::_stopCardOpeningSoundEvent},
      {"_stopNewCardVFXSoundEvent", &MetagameAudioCollection::_stopNewCardVFXSoundEvent},
      {"_stopNewCharacterVFXSoundEvent", &MetagameAudioCollection::_stopNewCharacterVFXSoundEvent},
      {"_stopStringVFXSoundEvent", &MetagameAudioCollection::_stopStringVFXSoundEvent},
      {"_playUpgradePointsSoundEvent", &MetagameAudioCollection::_playUpgradePointsSoundEvent},
      {"_playCardRerollEvent", &MetagameAudioCollection::_playCardRerollEvent},
      {"_stopCardRerollEvent", &MetagameAudioCollection::_stopCardRerollEvent},
      {"_playMaxedOutShowBagSoundEvent", &MetagameAudioCollection::_playMaxedOutShowBagSoundEvent},
      {"_stopMaxedOutShowBagSoundEvent", &MetagameAudioCollection::_stopMaxedOutShowBagSoundEvent},
      {"_playBattlePassBadges", &MetagameAudioCollection::_playBattlePassBadges},
      {"_playBattlePassLevelUnlock", &MetagameAudioCollection::_playBattlePassLevelUnlock},
      {"_playBattlePassLevelUp", &MetagameAudioCollection::_playBattlePassLevelUp},
      {"_playBattlePassToastComplete", &MetagameAudioCollection::_playBattlePassToastComplete},
      {"_playBattlePassToastInOut", &MetagameAudioCollection::_playBattlePassToastInOut},
      {"_playBattlePassToastProgress", &MetagameAudioCollection::_playBattlePassToastProgress},
      {"_playButtonCollectReward", &MetagameAudioCollection::_playButtonCollectReward},
      {"_playButtonNewChallenge", &MetagameAudioCollection::_playButtonNewChallenge},
      {"_playBattlePassCongratulations", &MetagameAudioCollection::_playBattlePassCongratulations},
      {"_stopBattlePassLevelUnlock", &MetagameAudioCollection::_stopBattlePassLevelUnlock},
      {"_stopBattlePassLevelUp", &MetagameAudioCollection::_stopBattlePassLevelUp},
      {"_stopButtonCollectReward", &MetagameAudioCollection::_stopButtonCollectReward},
      {"_stopButtonNewChallenge", &MetagameAudioCollection::_stopButtonNewChallenge},
      {"_stopBattlePassCongratulations", &MetagameAudioCollection::_stopBattlePassCongratulations}};
  // kEvents is a function-local static, set up once and shared by later calls. It holds neither an
  // engine nor a collection, so reads for different engines do not affect each other.
  ReadFields(r, engine, *c, kEvents);
  // One row still gets a table of its own: a SoundSwitch member has another type than the rows of
  // kEvents and cannot join them.
  static const Field<MetagameAudioCollection, W::SoundSwitch> kSwitches[] = {
      {"_upgradeAvailableStinger", &MetagameAudioCollection::_upgradeAvailableStinger}};
  ReadFields(r, engine, *c, kSwitches);
  static const Field<MetagameAudioCollection, W::SoundRtcp> kRtcps[] = {
      {"_musicVolume", &MetagameAudioCollection::_musicVolume}};
  ReadFields(r, engine, *c, kRtcps);
  // clang-format on
  return c;
}

// The common start of ReadGameplay, ReadGameplayVO and ReadArenaAmbience, which add their own
// fields to the result. C needs the members Engine and _bank, the pair that BankedAudioCollection
// declares.
template <typename C>
std::shared_ptr<C> ReadBanked(const RecordReader& r, const Engine& engine) {
  auto c = std::make_shared<C>();
  // CollectionPlayer builds its SoundEnginePlayer from this member, while each reference carries
  // an engine pointer of its own, so both have to be set.
  c->Engine = engine;
  // Only the reference to the bank is read. Loading belongs to Awake on the live copy, and
  // unloading to its OnDestroy.
  ReadReference(r, "_bank", engine, c->_bank);
  return c;
}

std::shared_ptr<GameplayAudioCollection> ReadGameplay(const RecordReader& r, const Engine& engine) {
  // Engine and bank are in place when this returns; the tables below only add the remaining
  // references.
  auto c = ReadBanked<GameplayAudioCollection>(r, engine);
  // clang-format off
  static const Field<GameplayAudioCollection, W::SoundEvent> kEvents[] = {
      {"_ballHitCourt", &GameplayAudioCollection::_ballHitCourt},
      {"_footsteps", &GameplayAudioCollection::_footsteps},
      {"_stroke", &GameplayAudioCollection::_stroke},
      {"_strokeGladiator", &GameplayAudioCollection::_strokeGladiator},
      {"_strokeCollision", &GameplayAudioCollection::_strokeCollision},
      {"_ballMachineLaunch", &GameplayAudioCollection::_ballMachineLaunch}};
  ReadFields(r, engine, *c, kEvents);
  // The strings have to match the records letter for letter, "_footspetsClay" included. Respelling
  // one here without changing the records would leave that switch unset, with nothing to show it
  // at compile time.
  static const Field<GameplayAudioCollection, W::SoundSwitch> kSwitches[] = {
      {"_ballHitCourtDefault", &GameplayAudioCollection::_ballHitCourtDefault},
      {"_ballHitCourtClay", &GameplayAudioCollection::_ballHitCourtClay},
      {"_ballHitCourtGrass", &GameplayAudioCollection::_ballHitCourtGrass},
      {"_ballHitCourtHard", &GameplayAudioCollection::_ballHitCourtHard},
      {"_ballHitCourtNet", &GameplayAudioCollection::_ballHitCourtNet},
      {"_ballHitCourtNetStripe", &GameplayAudioCollection::_ballHitCourtNetStripe},
      {"_footspetsDefault", &GameplayAudioCollection::_footspetsDefault},
      {"_footspetsClay", &GameplayAudioCollection::_footspetsClay},
      {"_footspetsGrass", &GameplayAudioCollection::_footspetsGrass},
      {"_footspetsHard", &GameplayAudioCollection::_footspetsHard},
      {"_strokeCollisionStrong", &GameplayAudioCollection::_strokeCollisionStrong},
      {"_strokeCollisionMedium", &GameplayAudioCollection::_strokeCollisionMedium},
      {"_strokeCollisionWeak", &GameplayAudioCollection::_strokeCollisionWeak},
      {"_strokeTypeDefault", &GameplayAudioCollection::_strokeTypeDefault},
      {"_strokeTypeCenturion", &GameplayAudioCollection::_strokeTypeCenturion},
      {"_strokeTypeFart", &GameplayAudioCollection::_strokeTypeFart},
      {"_strokeTypeBats", &GameplayAudioCollection::_strokeTypeBats}};
  ReadFields(r, engine, *c, kSwitches);
  static const Field<GameplayAudioCollection, W::SoundRtcp> kRtcps[] = {
      {"_movementSpeed", &GameplayAudioCollection::_movementSpeed},
      {"_ballSpeed", &GameplayAudioCollection::_ballSpeed},
      {"_ballHit", &GameplayAudioCollection::_ballHit}};
  ReadFields(r, engine, *c, kRtcps);
  // clang-format on
  return c;
}

std::shared_ptr<GameplayVOAudioCollection> ReadGameplayVO(const RecordReader& r, const Engine& engine) {
  auto c = ReadBanked<GameplayVOAudioCollection>(r, engine);
  // clang-format off
  static const Field<GameplayVOAudioCollection, W::SoundEvent> kEvents[] = {
      {"_playerVO", &GameplayVOAudioCollection::_playerVO},
      {"_umpireScoreSequence", &GameplayVOAudioCollection::_umpireScoreSequence},
      {"_umpireScoreOneShot", &GameplayVOAudioCollection::_umpireScoreOneShot}};
  ReadFields(r, engine, *c, kEvents);
  static const Field<GameplayVOAudioCollection, W::SoundSwitch> kSwitches[] = {
      {"_male", &GameplayVOAudioCollection::_male},
      {"_female", &GameplayVOAudioCollection::_female},
      {"_effortLight", &GameplayVOAudioCollection::_effortLight},
      {"_effortMedium", &GameplayVOAudioCollection::_effortMedium},
      {"_effortStrong", &GameplayVOAudioCollection::_effortStrong},
      {"_voTypeCongratulateSelf", &GameplayVOAudioCollection::_voTypeCongratulateSelf},
      {"_voTypeEffort", &GameplayVOAudioCollection::_voTypeEffort},
      {"_voTypeFatigue", &GameplayVOAudioCollection::_voTypeFatigue},
      {"_voTypeServe", &GameplayVOAudioCollection::_voTypeServe},
      {"_voTypeUpsetWithSelf", &GameplayVOAudioCollection::_voTypeUpsetWithSelf},
      {"_deuce", &GameplayVOAudioCollection::_deuce},
      {"_advantage", &GameplayVOAudioCollection::_advantage},
      {"_matchPoint", &GameplayVOAudioCollection::_matchPoint}};
  ReadFields(r, engine, *c, kSwitches);
  // clang-format on
  ReadReferenceList(r, "_homeScoreboardSwitches", engine, c->_homeScoreboardSwitches);
  // The length is whatever the record gives and is not compared with _homeScoreboardSwitches, so
  // code that indexes either list has to check that list's own size.
  ReadReferenceList(r, "_visitorScoreboardSwitches", engine, c->_visitorScoreboardSwitches);
  return c;
}

// One reader serves every arena size: the factory chooses among four asset names, such as
// SmallArenaAmbienceAudioCollection, and each of those records is read with this same set of
// fields.
std::shared_ptr<ArenaAmbienceAudioCollection> ReadArenaAmbience(const RecordReader& r, const Engine& engine) {
  auto c = ReadBanked<ArenaAmbienceAudioCollection>(r, engine);
  // clang-format off
  static const Field<ArenaAmbienceAudioCollection, W::SoundEvent> kEvents[] = {
      {"_playArenaAmbience", &ArenaAmbienceAudioCollection::_playArenaAmbience},
      {"_playCrowdApplause", &ArenaAmbienceAudioCollection::_playCrowdApplause},
      {"_playCrowdIdleLoop", &ArenaAmbienceAudioCollection::_playCrowdIdleLoop},
      {"_playCrowdCheer", &ArenaAmbienceAudioCollection::_playCrowdCheer},
      {"_stopArenaAmbience", &ArenaAmbienceAudioCollection::_stopArenaAmbience},
      {"_stopCrowdApplause", &ArenaAmbienceAudioCollection::_stopCrowdApplause},
      {"_stopCrowdIdleLoop", &ArenaAmbienceAudioCollection::_stopCrowdIdleLoop},
      {"_stopCrowdCheer", &ArenaAmbienceAudioCollection::_stopCrowdCheer}};
  ReadFields(r, engine, *c, kEvents);
  // The rows read references, that is a name and an id, and not levels: no value of
  // _matchProgression is taken from the record.
  static const Field<ArenaAmbienceAudioCollection, W::SoundRtcp> kRtcps[] = {
      {"_matchProgression", &ArenaAmbienceAudioCollection::_matchProgression},
      {"_crowdRallyIntensity", &ArenaAmbienceAudioCollection::_crowdRallyIntensity},
      {"_crowdOneShotIntensity", &ArenaAmbienceAudioCollection::_crowdOneShotIntensity}};
  ReadFields(r, engine, *c, kRtcps);
  // clang-format on
  return c;
}

// "_events": [{"_id": 1, "_name": "...", "_arguments": [2, 3]}].
std::shared_ptr<AudienceDialogueEventCollection> ReadAudience(const RecordReader& r, const Engine& engine) {
  // Only _events and Engine are filled. The id list and the group map stay empty until Awake
  // derives them from _events.
  auto c = std::make_shared<AudienceDialogueEventCollection>();
  // The dialogue events get no engine of their own, unlike the reference wrappers; failed look-ups
  // are reported through this one pointer.
  c->Engine = engine;
  r.ReadValues<W::SoundDialogueEvent>("_events", c->_events,
                                      [](const RecordReader& element, W::SoundDialogueEvent& event) {
                                        // The locals start from defined values, so an element that
                                        // lacks "_id" does not build its event from an
                                        // uninitialized number.
                                        uint32_t id = 0;
                                        std::string name;
                                        std::vector<uint32_t> arguments;
                                        element.Read("_id", id);
                                        element.Read("_name", name);
                                        element.Read("_arguments", arguments);
                                        // The event is built whole from its three parts and
                                        // replaces the one handed in. {"_id": 10, "_arguments":
                                        // [2, 3]} gives an event with the id 10 and the groups 2
                                        // and 3, which Awake later enters under both groups. The
                                        // name and the list are moved because the locals end here.
                                        event = W::SoundDialogueEvent(id, std::move(name), std::move(arguments));
                                      });
  return c;
}

// The groups are plain members, so a group the record lacks is still present as an object, unlike
// in the metagame collection, where it would be unset.
std::shared_ptr<SoundStateObjectsCollection> ReadSoundStates(const RecordReader& r, const Engine& engine) {
  auto c = std::make_shared<SoundStateObjectsCollection>();
  c->Engine = engine;
  // Each of these calls touches only its own field and member, so their order carries no meaning.
  // A new group needs its own call here, since groups are not read from a table.
  ReadGroup(r, "_gameStateGroup", engine, c->_gameStateGroup);
  ReadGroup(r, "_netStateGroup", engine, c->_netStateGroup);
  ReadGroup(r, "_scoreboardStateGroup", engine, c->_scoreboardStateGroup);
  ReadGroup(r, "_serviceStateGroup", engine, c->_serviceStateGroup);
  ReadGroup(r, "_trajectoryStateGroup", engine, c->_trajectoryStateGroup);
  ReadGroup(r, "_winStateGroup", engine, c->_winStateGroup);
  ReadGroup(r, "_strokerStateGroup", engine, c->_strokerStateGroup);
  ReadGroup(r, "_rallyStateGroup", engine, c->_rallyStateGroup);
  ReadGroup(r, "_arenaStateGroup", engine, c->_arenaStateGroup);
  ReadGroup(r, "_deuceStateGroup", engine, c->_deuceStateGroup);
  ReadGroup(r, "_genderStateGroup", engine, c->_genderStateGroup);
  return c;
}

}  // namespace

// Adds one reader for each collection type to the registry. The readers hold the engine weakly, so
// a registry that outlives the engine does not keep it alive.
void RegisterAudioCollectionReaders(EditorAssetReaders& readers, std::weak_ptr<audio::AudioEngine> engine) {
  // Turns a reader of two arguments into a callable that takes only the record, by fixing the
  // engine. Both captures are copies because the callables are used after this function has
  // returned; a reference to the engine parameter would dangle by then.
  const auto with = [engine](auto read) { return [engine, read](const RecordReader& r) { return read(r, engine); }; };
  // On each line the template argument, the name and the reader have to agree: the reader returns
  // a shared pointer to the type in the angle brackets.
  readers.Register<ConfigAudioCollection>("ConfigAudioCollection", with(ReadConfig));
  readers.Register<MetagameAudioCollection>("MetagameAudioCollection", with(ReadMetagame));
  readers.Register<GameplayAudioCollection>("GameplayAudioCollection", with(ReadGameplay));
  readers.Register<GameplayVOAudioCollection>("GameplayVOAudioCollection", with(ReadGameplayVO));
  readers.Register<ArenaAmbienceAudioCollection>("ArenaAmbienceAudioCollection", with(ReadArenaAmbience));
  // The string is the name of the type and not of an asset: the factory reads this type from the
  // asset "CrowdDialogueEventCollection".
  readers.Register<AudienceDialogueEventCollection>("AudienceDialogueEventCollection", with(ReadAudience));
  readers.Register<SoundStateObjectsCollection>("SoundStateObjectsCollection", with(ReadSoundStates));
}

}  // namespace assets
