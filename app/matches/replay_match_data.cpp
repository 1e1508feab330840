/*
 * Rebuilds the server's match data in two steps: the recorded descriptor is parsed into
 * matchmaking data, which is then combined with the recorded game ids and seed.
 */
#include "app/matches/replay_match_data.h"

#include <stdexcept>

#include "match/descriptors/match_data_factory.h"
#include "match/descriptors/matchmaking_data_factory.h"

namespace matches {

std::shared_ptr<gameplay_data::ServerMatchData> CreateReplayServerMatchData(
    const gameplay_data::BasicMatchData& recorded) {
  core::Parsed<gameplay_data::ServerMatchmakingData> matchmaking =
      match_descriptors::MatchmakingDataFactory::CreateMatchmakingData(recorded);
  // The parser's error text becomes the exception's message, which the replay player's Build logs
  // before it exits.
  if (!matchmaking) throw std::invalid_argument(matchmaking.Error());
  match_descriptors::MatchDataFactory::GameIds gameIds;
  for (const auto& [playerId, gameId] : recorded.GameIds()) gameIds.Set(playerId, gameId);
  // A replay starts at once, whatever delay the recording holds.
  return match_descriptors::MatchDataFactory::CreateServerMatchData(*matchmaking, "", gameIds, recorded.seed, 0);
}

}  // namespace matches
