/*
 * Turns a typed match situation into the id of the sound state bound to it. The enum type of the
 * argument selects the GetIdFromType overload and with it one binding group; the shared IdOf then
 * searches that group. The groups are public data that must be filled, and Engine set, before
 * look-ups can succeed or misses be reported.
 */
#pragma once

// SoundStateObjectsCollection is the editor-filled table of match
// situations to sound-engine states: eleven groups, each looked up through
// its list (the first binding of a key). GetIdFromType answers the state's
// id and sets nothing; a key without a binding writes an "Audio error: "
// line and answers 0. Frame-loop only.

#include <cstdint>
#include <memory>

#include "assets/audio/binding_group.h"
#include "assets/audio/sound_engine_player.h"
#include "assets/audio/sound_engine_wrappers.h"

namespace assets {

// The numbers are written out because a missing binding is logged by its number. Unlike the other
// enums here this one has no kNone: 0 is kPlaying, so a zero-initialised value already means a
// real situation.
enum class GameState : int32_t {
  kPlaying = 0,
  kStartRally = 1,
  kPoint = 2,
  kFault = 3,
  kLet = 4,
  kOfficialReview = 5,
  kIntermission = 6,
  kEndMatch = 7,
};
enum class NetState : int32_t { kNone = 0, kNet = 1, kNetStripe = 2 };
enum class ScoreboardState : int32_t { kNone = 0, kDeuce = 1, kMoreThan10 = 2, kMatchPoint = 3 };
enum class ServiceState : int32_t { kNone = 0, kFirstServe = 1, kSecondServe = 2 };
enum class TrajectoryState : int32_t { kNone = 0, kCloseToLine = 1, kFarAway = 2 };
enum class WinState : int32_t { kNone = 0, kHome = 1, kVisitor = 2 };
enum class StrokerState : int32_t { kNone = 0, kHome = 1, kVisitor = 2 };
enum class RallyState : int32_t { kNone = 0, kOneStroke = 1, kTwoStrokes = 2, kRallyState1 = 3, kRallyState2 = 4 };
enum class ArenaState : int32_t { kNone = 0, kSmall = 1, kMedium = 2, kLarge = 3 };
enum class DeuceState : int32_t { kNone = 0, kFirst = 1, kThird = 2 };
enum class GenderState : int32_t { kNone = 0, kMale = 1, kFemale = 2 };

class SoundStateObjectsCollection {
 public:
  // One binding table per enum type, so equal numbers never meet: WinState::kHome and
  // StrokerState::kHome are both 1 but are searched in different groups.
  template <typename Key>
  using Group = BindingGroup<Key, SoundEngineWrappers::SoundState>;

  void Awake() {}
  void OnDestroy() {}

  // The enums are scoped and do not convert to one another or to int, so a value can only reach
  // the group of its own type. A new enum needs its own group and its own overload here.
  uint32_t GetIdFromType(GameState value) const { return IdOf(_gameStateGroup, value); }
  uint32_t GetIdFromType(NetState value) const { return IdOf(_netStateGroup, value); }
  uint32_t GetIdFromType(ScoreboardState value) const { return IdOf(_scoreboardStateGroup, value); }
  uint32_t GetIdFromType(ServiceState value) const { return IdOf(_serviceStateGroup, value); }
  uint32_t GetIdFromType(TrajectoryState value) const { return IdOf(_trajectoryStateGroup, value); }
  uint32_t GetIdFromType(WinState value) const { return IdOf(_winStateGroup, value); }
  uint32_t GetIdFromType(StrokerState value) const { return IdOf(_strokerStateGroup, value); }
  uint32_t GetIdFromType(RallyState value) const { return IdOf(_rallyStateGroup, value); }
  uint32_t GetIdFromType(ArenaState value) const { return IdOf(_arenaStateGroup, value); }
  uint32_t GetIdFromType(DeuceState value) const { return IdOf(_deuceStateGroup, value); }
  uint32_t GetIdFromType(GenderState value) const { return IdOf(_genderStateGroup, value); }

  // The text given to each group is what a missing-binding report prints, so it should stay in
  // step with the enum's name.
  Group<GameState> _gameStateGroup{"GameState"};
  Group<NetState> _netStateGroup{"NetState"};
  Group<ScoreboardState> _scoreboardStateGroup{"ScoreboardState"};
  Group<ServiceState> _serviceStateGroup{"ServiceState"};
  Group<TrajectoryState> _trajectoryStateGroup{"TrajectoryState"};
  Group<WinState> _winStateGroup{"WinState"};
  Group<StrokerState> _strokerStateGroup{"StrokerState"};
  Group<RallyState> _rallyStateGroup{"RallyState"};
  Group<ArenaState> _arenaStateGroup{"ArenaState"};
  Group<DeuceState> _deuceStateGroup{"DeuceState"};
  Group<GenderState> _genderStateGroup{"GenderState"};
  // Where a missing binding is reported (set when the asset is read).
  std::weak_ptr<audio::AudioEngine> Engine;

 private:
  template <typename Key>
  uint32_t IdOf(const Group<Key>& group, Key key) const {
    // The pointer is used at once and not kept. A bound state whose own id is 0 returns 0 as well,
    // without a log line, so 0 alone does not prove that the binding is missing.
    if (const SoundEngineWrappers::SoundState* state = group.Find(key)) return state->Id();
    LogMissingBinding(Engine, group.Name, static_cast<int32_t>(key));
    return 0;
  }
};

}  // namespace assets
