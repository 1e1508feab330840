#pragma once

// The server match data a replay is played back under, rebuilt from its recorded descriptor: the recorded
// players, teams, match id, tour, time scale, points to win, match type, game ids and seed, with a start delay of
// 0 whatever the recording holds. Throws std::invalid_argument (or what the descriptor factories throw) when the
// recorded descriptor does not build.

#include <memory>

#include "gameplay_data/match_data.h"

namespace matches {

std::shared_ptr<gameplay_data::ServerMatchData> CreateReplayServerMatchData(
    const gameplay_data::BasicMatchData& recorded);

}  // namespace matches
