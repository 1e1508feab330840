/*
 * Sets the switches that choose which voice line or umpire call a post on the same source will
 * play. Scoreboard calls index a list of switches through one bounds-checked helper, while the
 * other calls pick a named switch by enumeration value. These methods post nothing, so a caller
 * sets the switches first and then posts the matching event on the same source.
 */
#include "assets/audio/gameplay_vo_audio_collection.h"

namespace assets {

namespace {

// Why 9: the tenth visitor switch is the one every "all" score call sets.
constexpr int32_t kAllScoreboardVisitorIndex = 9;

}  // namespace

bool GameplayVOAudioCollection::Player::SetScoreSwitch(const std::vector<SoundSwitch>& list, const char* list_name,
                                                       int32_t score, engine::GameObject& source) const {
  // Valid scores run from 0 to size - 1: with five switches 4 passes and 5 is refused, and an
  // empty list refuses every score. Past this test the cast to size_t cannot wrap.
  if (score < 0 || static_cast<size_t>(score) >= list.size()) {
    _player.LogAudioError("score " + std::to_string(score) + " is outside " + list_name + " (" +
                          std::to_string(list.size()) + " switches)");
    return false;
  }
  _player.SetSwitch(list[static_cast<size_t>(score)], source);
  return true;
}

void GameplayVOAudioCollection::Player::SetHomeScoreboard(engine::GameObject& source, int32_t score) const {
  SetScoreSwitch(c()._homeScoreboardSwitches, "_homeScoreboardSwitches", score, source);
}

void GameplayVOAudioCollection::Player::SetAwayScoreboard(engine::GameObject& source, int32_t score) const {
  SetScoreSwitch(c()._visitorScoreboardSwitches, "_visitorScoreboardSwitches", score, source);
}

void GameplayVOAudioCollection::Player::SetAllScoreboard(engine::GameObject& source, int32_t score) const {
  // A refused home score leaves both scoreboards as they were. The reverse does not hold: a
  // visitor list of fewer than ten switches fails only after the home switch has been set.
  if (SetScoreSwitch(c()._homeScoreboardSwitches, "_homeScoreboardSwitches", score, source)) {
    SetScoreSwitch(c()._visitorScoreboardSwitches, "_visitorScoreboardSwitches", kAllScoreboardVisitorIndex, source);
  }
}

void GameplayVOAudioCollection::Player::SwitchUmpireScoreOneShot(engine::GameObject& source,
                                                                 UmpireScoreOneShot type) const {
  // Without a default label, compilers that check enumeration switches can warn about an
  // enumerator added without a case.
  switch (type) {
    case UmpireScoreOneShot::kAdvantage:
      return _player.SetSwitch(c()._advantage, source);
    case UmpireScoreOneShot::kDeuce:
      return _player.SetSwitch(c()._deuce, source);
    case UmpireScoreOneShot::kMatchPoint:
      return _player.SetSwitch(c()._matchPoint, source);
  }
}

void GameplayVOAudioCollection::Player::SwitchEffortLevel(engine::GameObject& source, PlayerEffortLevel effort) const {
  switch (effort) {
    case PlayerEffortLevel::kLight:
      return _player.SetSwitch(c()._effortLight, source);
    case PlayerEffortLevel::kMedium:
      return _player.SetSwitch(c()._effortMedium, source);
    case PlayerEffortLevel::kStrong:
      return _player.SetSwitch(c()._effortStrong, source);
  }
}

void GameplayVOAudioCollection::Player::SwitchVOType(engine::GameObject& source, PlayerVOType type) const {
  switch (type) {
    case PlayerVOType::kCongratulateSelf:
      return _player.SetSwitch(c()._voTypeCongratulateSelf, source);
    case PlayerVOType::kEffort:
      return _player.SetSwitch(c()._voTypeEffort, source);
    case PlayerVOType::kFatigue:
      return _player.SetSwitch(c()._voTypeFatigue, source);
    case PlayerVOType::kServe:
      return _player.SetSwitch(c()._voTypeServe, source);
    case PlayerVOType::kUpsetWithSelf:
      return _player.SetSwitch(c()._voTypeUpsetWithSelf, source);
  }
}

}  // namespace assets
