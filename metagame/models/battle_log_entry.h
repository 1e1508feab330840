#pragma once

// BattleLogEntry is one row of the player's match history: the match, its
// score, both sides and their decks, what it paid and its replay. A plain
// record with public fields; the battle-log cache fills it.

#include <cstdint>
#include <string>
#include <vector>

#include "metagame/models/asset.h"

namespace metagame {

struct BattleLogItem {
  std::string id;
  // Stored zero-based.
  int32_t level = 0;

  int32_t DisplayLevel() const { return level + 1; }
};

struct BattleLogEntry {
  std::string matchReplayUrl;
  int32_t tourNumber = 0;
  bool victory = false;
  int32_t playerTeamScore = 0;
  int32_t opponentTeamScore = 0;
  std::string playerTeamId;
  std::string playerTeamName;
  std::string opponentTeamId;
  std::string opponentTeamName;
  int32_t playerTeamTrophies = 0;
  int32_t opponentTeamTrophies = 0;
  std::vector<BattleLogItem> playerDeck;
  std::vector<BattleLogItem> opponentDeck;
  int32_t matchCoinsReward = 0;
  int32_t matchTrophiesReward = 0;
  // The date text as received.
  std::string createdAt;
  std::string gameplayVersion;
  bool isValidReplay = false;
  bool isForfeit = false;
  std::string tournamentId;
  Asset tournamentCustomization{std::nullopt, std::nullopt};

  // A set tournament id other than the all-zero identifier's text.
  bool IsTournament() const;
};

}  // namespace metagame
