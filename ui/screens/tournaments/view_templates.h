#pragma once

// The builders of the tournament pieces' templates, registered with the
// world by name as every screen library does: the ranking list and its
// animation list with their rows and marker rows, the deck selection
// with its cards and the try-again popup. The parts carry the names
// below, so that tests and the screen factory find them. Frame-loop only.

#include "platform/engine/world.h"

namespace tournaments {

inline constexpr const char* kTournamentRankingListBuilder = "tournaments.TournamentRankingList";
inline constexpr const char* kTournamentRankingScrollUpListBuilder = "tournaments.TournamentRankingScrollUpList";
inline constexpr const char* kTournamentRankingRowBuilder = "tournaments.TournamentRankingRow";
inline constexpr const char* kTournamentQualificationZoneRowBuilder = "tournaments.TournamentQualificationZoneRow";
// The deck selection ("TournamentDeckSelectionView") and its card: the buttons "TournamentDeckClose" and
// "TournamentDeckOpenDeck", the badge "TournamentDeckCap", the list "TournamentDecks"; on each card the button
// "TournamentDeckCard", the texts "TournamentDeckNumber" and "TournamentDeckPower", the mark "TournamentDeckSelected"
// and the bars' holder "TournamentDeckAttributes".
inline constexpr const char* kTournamentDeckSelectionViewTemplate = "TournamentDeckSelectionView";
inline constexpr const char* kTournamentDeckSelectionViewBuilder = "tournaments.TournamentDeckSelectionView";
inline constexpr const char* kTournamentCharacterDeckCardBuilder = "tournaments.TournamentCharacterDeckCard";
// The try-again popup ("TournamentTryAgainView"): the price "TournamentTryAgainCost", the buttons
// "TournamentTryAgainClose" and "TournamentTryAgainPlay".
// The matchmaking banner ("TournamentMatchView"): the logo "TournamentBannerLogo", the counter
// "TournamentBannerCounter".
inline constexpr const char* kTournamentMatchViewTemplate = "TournamentMatchView";
inline constexpr const char* kTournamentMatchViewBuilder = "tournaments.TournamentMatchView";
inline constexpr const char* kTournamentTryAgainViewTemplate = "TournamentTryAgainView";
inline constexpr const char* kTournamentTryAgainViewBuilder = "tournaments.TournamentTryAgainView";

// Why these: the list's area on the reference resolution (1125 x 2436);
// ten rows of 120 show at once.
inline constexpr float kRankingListWidth = 1125.0f;
inline constexpr float kRankingListHeight = 1200.0f;

// Registers every builder above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

}  // namespace tournaments
