/*
 * Turns the leagues JSON into two stores: a list sorted by difficulty and a lookup by type.
 * UpdateConfig parses into locals through ReadLeague and ReadReward and assigns the members only
 * at the end, so an exception while reading leaves the old values in place. GetLeagueInfo consults
 * the lookup alone and never the list.
 */
#include "metagame/models/leagues_config.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

LeagueRewardInfo ReadReward(const core::Json& reward) {
  return LeagueRewardInfo(core::Get<int32_t>(reward, "start"), core::Get<int32_t>(reward, "end"),
                          core::Get<std::string>(reward, "tourId"),
                          core::ToDictionary<int32_t>(RequireObjectMember(reward, "chests")));
}

LeagueInfoHolder ReadLeague(const core::Json& league) {
  std::vector<LeagueRewardInfo> rewards;
  for (const core::Json& reward : RequireArray(league, "rewards")) {
    rewards.push_back(ReadReward(RequireObjectElement(reward, "rewards")));
  }
  // The plain string read lets an absent member through as empty text, so the type needs its own
  // check; without it the league would be filed under an empty key.
  if (FindOptional(league, "type") == nullptr) throw core::JsonInvalidCastError("A league has no type");
  return LeagueInfoHolder(core::Get<int32_t>(league, "total"), core::Get<int32_t>(league, "difficulty"),
                          core::Get<float>(league, "rewardMultiplier"), core::Get<std::string>(league, "type"),
                          core::Get<std::string>(league, "nameKey"), std::move(rewards));
}

}  // namespace

void LeaguesConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    _leaguesInfoByType = {};
    return;
  }
  // Absent duration text fails here too, since the parse rejects it.
  const TimeSpan duration = MetagameUtils::ParseTimeSpanText(core::Get<std::string>(*content, "duration"));
  std::vector<LeagueInfoHolder> leagues;
  core::OrderedMap<std::string, LeagueInfoHolder> by_type;
  for (const auto& [name, league] : RequireObjectMember(*content, "types").items()) {
    LeagueInfoHolder holder = ReadLeague(RequireObjectElement(league, "types"));
    // The lookup gets a copy because the holder is moved into the list on the next line. The key
    // is the league's own type, not the member name it stands under in the file.
    InsertOrAssign(by_type, holder.Type(), LeagueInfoHolder(holder));
    leagues.push_back(std::move(holder));
  }
  // Stable, so leagues of equal difficulty keep the order the loop read them in: difficulties 3,
  // 1, 3 become 1, first 3, second 3.
  std::stable_sort(leagues.begin(), leagues.end(), [](const LeagueInfoHolder& x, const LeagueInfoHolder& y) {
    return x.Difficulty() < y.Difficulty();
  });
  if (hash != nullptr) SetHashFrom(*hash);
  Duration_ = duration;
  _leaguesInfoByType = std::move(by_type);
  LeaguesInfo_ = std::move(leagues);
}

// The reference points into the lookup, so it must not be kept across an UpdateConfig, which
// replaces that map.
const LeagueInfoHolder& LeaguesConfig::GetLeagueInfo(const std::string& type) const {
  const auto it = _leaguesInfoByType.find(type);
  if (it == _leaguesInfoByType.end()) throw std::out_of_range("No league of type " + type);
  return it->second;
}

}  // namespace metagame
