#pragma once

// The builders of the tournament pieces' templates, registered with the
// world by name as every screen library does: the ranking list and its
// animation list with their rows and marker rows. The parts carry the names
// below, so that tests and the screen factory find them. Frame-loop only.

#include "platform/engine/world.h"

namespace tournaments {

inline constexpr const char* kTournamentRankingListBuilder = "tournaments.TournamentRankingList";
inline constexpr const char* kTournamentRankingScrollUpListBuilder = "tournaments.TournamentRankingScrollUpList";
inline constexpr const char* kTournamentRankingRowBuilder = "tournaments.TournamentRankingRow";
inline constexpr const char* kTournamentQualificationZoneRowBuilder = "tournaments.TournamentQualificationZoneRow";

// Why these: the list's area on the reference resolution (1125 x 2436);
// ten rows of 120 show at once.
inline constexpr float kRankingListWidth = 1125.0f;
inline constexpr float kRankingListHeight = 1200.0f;

// Registers every builder above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

}  // namespace tournaments
