#pragma once

// MatchDataFactory combines a matchmaking result with game ids, seed and start delay into the match descriptor:
// the client's MatchData (from the match server's prepare-match message), the match server's ServerMatchData
// (game ids 1 and 2 and a clock-made seed when none are given) and the compact BasicMatchData that replays carry.
// Tour and friendly descriptors allow forfeits, tournament ones do not. Stateless.

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_messages.h"

namespace match_descriptors {

class MatchDataFactory {
 public:
  // Metagame id -> game id, as the prepare-match message carries it.
  using GameIds = networking::OrderedMap<std::string, int16_t>;

  // Each throws std::out_of_range when a player's id has no game id.
  static std::shared_ptr<gameplay_data::MatchData> CreateMatchData(const gameplay_data::MatchmakingData& data,
                                                                   const networking::PrepareMatchMessage& prepare);
  static std::shared_ptr<gameplay_data::MatchData> CreateMatchData(const gameplay_data::MatchmakingData& data,
                                                                   const GameIds& gameIds, int32_t seed, int32_t delay);
  static std::shared_ptr<gameplay_data::MatchData> CreateTournamentMatchData(
      const gameplay_data::MatchmakingData& data, const networking::PrepareMatchMessage& prepare);

  // `region` is the match server's own region setting.
  static std::shared_ptr<gameplay_data::ServerMatchData> CreateServerMatchData(
      const gameplay_data::ServerMatchmakingData& data, const std::string& region);
  static std::shared_ptr<gameplay_data::ServerMatchData> CreateServerMatchData(
      const gameplay_data::ServerMatchmakingData& data, const std::string& region, const GameIds& gameIds, int32_t seed,
      int32_t delay);
  static std::shared_ptr<gameplay_data::ServerMatchData> CreateTournamentServerMatchData(
      const gameplay_data::ServerMatchmakingData& data, const std::string& region);
  static std::shared_ptr<gameplay_data::ServerMatchData> CreateTournamentServerMatchData(
      const gameplay_data::ServerMatchmakingData& data, const std::string& region, const GameIds& gameIds, int32_t seed,
      int32_t delay);

  static gameplay_data::BasicMatchData CreateBasicMatchData(const gameplay_data::MatchData& data);

  // The low 32 bits of the local date and time in 100-ns ticks since year 1.
  static int32_t LocalTicksSeed();
};

}  // namespace match_descriptors
