#pragma once

// PlayerStatType names the statistics rows of the profile screens, one row per
// value, in this order.

namespace metagame {

enum class PlayerStatType {
  TotalGames = 0,
  GamesWon = 1,
  WinRatio = 2,
  MaxTrophies = 3,
  WinStreak = 4,
  MaxWinStreak = 5
};

}  // namespace metagame
