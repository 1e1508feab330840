/*
 * Turns the events file into a map of leagues plus a minimum tour, and answers enrolment questions
 * from that map. UpdateConfig parses into locals and only then replaces the members, which is how
 * an exception leaves the old state in place. Lookups go either by league name or by the name of a
 * sub-league listed inside a league.
 */
#include "metagame/models/events_config.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

LeagueInfo::LeagueInfo(const core::Json& league)
    : cap_level_(core::GetWithDefault<int32_t>(league, "capLevel", 1)),
      difficulty_(core::GetWithDefault<int32_t>(league, "difficulty", 0)),
      league_type_(core::Get<std::string>(league, "type")),
      slowdown_factor_(core::GetWithDefault<float>(league, "slowdownFactor", 1.0f)) {
  // A null "subLeagues" counts as absent here; any other kind that is not an array throws in
  // RequireArray.
  if (FindOptional(league, "subLeagues") == nullptr) return;
  for (const core::Json& name : RequireArray(league, "subLeagues")) {
    if (!name.is_null() && !name.is_string()) throw core::JsonInvalidCastError("A sub-league is not a string");
    sub_leagues_.push_back(name.is_null() ? std::string() : name.get<std::string>());
  }
}

bool LeagueInfo::Contains(const std::string& league_type) const {
  return std::find(sub_leagues_.begin(), sub_leagues_.end(), league_type) != sub_leagues_.end();
}

void EventsConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    return;
  }
  std::string min_tour = core::Get<std::string>(RequireObjectMember(*content, "tournaments"), "minTourId");
  core::OrderedMap<std::string, LeagueInfo> leagues;
  if (FindOptional(*content, "leagues") != nullptr) {
    for (const auto& [name, league] : RequireObjectMember(*content, "leagues").items()) {
      InsertOrAssign(leagues, name, LeagueInfo(RequireObjectElement(league, "leagues")));
    }
  }
  // Everything that parses the content is done by now. The hash is set before the two moves, so if
  // setting it threw, tour and leagues would still be the old pair.
  if (hash != nullptr) SetHashFrom(*hash);
  MinTournamentTourId_ = std::move(min_tour);
  _leagueInfos = std::move(leagues);
}

// Returns a copy, which outlives a later UpdateConfig. The reference from GetLeagueInfoBySubleague
// points into the map and must not be kept across an update.
LeagueInfo EventsConfig::GetLeagueInfo(const std::string& league) const {
  const auto it = _leagueInfos.find(league);
  return it == _leagueInfos.end() ? LeagueInfo() : it->second;
}

const LeagueInfo& EventsConfig::GetLeagueInfoBySubleague(const std::string& league) const {
  for (const auto& [name, info] : _leagueInfos) {
    if (info.Contains(league)) return info;
  }
  throw std::out_of_range("No tournament league holds the league " + league);
}

// The arguments are different kinds of name: the requested one is a league, the current one a
// sub-league. With "silver" held by a league of difficulty 2, a requested league of difficulty 2
// passes and one of 3 does not. An unlisted requested league counts as difficulty 0.
bool EventsConfig::CanEnrollToLeague(const std::string& requested_type, const std::string& current_league_type) const {
  return GetLeagueInfoBySubleague(current_league_type).Difficulty() >= GetLeagueInfo(requested_type).Difficulty();
}

}  // namespace metagame
