/*
 * Loads the weekly league from JSON and answers questions about time left, positions and league
 * order from one state struct. UpdateCache fills a separate State, looking the league type up in
 * the leagues config on the way, and the result is committed in one go. Time left is worked out
 * from the clock at each call, so nothing stored has to tick. The position updates write the state
 * directly and notify nobody.
 */
#include "metagame/caches/league_cache.h"

#include <chrono>
#include <limits>

#include "metagame/caches/cache_load.h"

namespace metagame {

void LeagueCache::UpdateCache(const core::Json& data) {
  if (!data.is_null()) {
    LoadAside(state_, [this, &data](State& next) {
      if (!data.is_object()) throw core::JsonInvalidCastError("league: not an object");
      std::string type = core::Get<std::string>(data, "type");
      std::string name_key = leagues_config_.GetLeagueInfo(type).NameKey();
      const core::DateTime valid_until = core::Get<core::DateTime>(data, "validUntil");
      // Floor drops a fraction of a second, so an end at 10.75 s is stored as 10.
      const int64_t valid_until_seconds =
          std::chrono::floor<std::chrono::seconds>(valid_until.time_since_epoch()).count();
      const int32_t rank = core::Get<int32_t>(data, "rank");
      next.max_league_type = core::GetWithDefault<std::string>(data, "maxLeagueType", type);
      // Moves type, so the config lookup and the maxLeagueType default above have to use it first.
      next.info = PlayerLeagueInfo(core::Get<std::string>(data, "leaderboardId"), std::move(type), std::move(name_key),
                                   valid_until_seconds);
      // A load brings one rank, so both positions start equal and show no movement.
      next.current_position = rank;
      next.previous_position = rank;
    });
  }
  NotifyObservers();
}

int32_t LeagueCache::LeagueSecondsLeft() const {
  // Clamped rather than wrapped: a far date must not read as expired.
  const int64_t left = state_.info.ValidUntilUnixTimeSeconds() - clock_.Now();
  if (left > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (left < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(left);
}

void LeagueCache::UpdatePlayerPosition(int32_t current_position, int32_t previous_position) {
  state_.current_position = current_position;
  state_.previous_position = previous_position;
}

void LeagueCache::UpdatePlayerPosition(int32_t new_position) {
  // Must precede the overwrite: from 5, a move to 3 leaves previous 5 and current 3.
  state_.previous_position = state_.current_position;
  state_.current_position = new_position;
}

bool LeagueCache::HasReachedLeague(const std::string& league_type) const {
  // Measures the current league, not the highest one reached.
  return leagues_config_.GetLeagueInfo(Type()).Difficulty() >= leagues_config_.GetLeagueInfo(league_type).Difficulty();
}

}  // namespace metagame
