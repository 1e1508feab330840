/*
 * Reports the way into a match, from the press on the main menu to entering it, and the connection
 * changes during it. Tour and tournament matches have parallel methods, each with its own start
 * timestamp. Shared builders produce the parameter lists, so events of one stage keep the same
 * keys in the same order. The caller supplies what concerns the opponent and the search, while
 * balances, league, rating, region and pings are read when the event is sent.
 */
#include "telemetry/game_analytics/analytics_wrapper.h"

// Matchmaking and in-match connection events. Only the two presses write the matchmaking timestamps; every
// later event of the same kind measures from the last press.

namespace telemetry {

// Sends no parameters and leaves the matchmaking clock alone, so time spent in the menu before a
// tour is chosen is not counted.
void AnalyticsWrapper::PressedPlayOnMainMenu() { SendEvent("PressedPlayOnMain", {}); }

// Starts a tour search. The fee, trophies and possible gain come from the caller, while the coins
// and the highest tour are read from the player's state.
void AnalyticsWrapper::PressedEnterTour(int32_t entry_fee, int32_t tour_number, int32_t total_trophies,
                                        int32_t trophies_gain_if_win) {
  // Overwrites the previous press, so a new search starts again from zero. With a press at 10 s
  // and EnteredMatchmaking at 12 s, the event reports 2.
  float_memory_.Set(kMatchmakingTimestampKey, Now());
  SendEvent("PressedEnterTour", {
                                    {"EntryFee", entry_fee},
                                    {"CoinsInWallet", Coins()},
                                    {"Tour", tour_number},
                                    {"TotalTrophies", total_trophies},
                                    {"HighestUnlockedTour", HighestUnlockedTourNumber()},
                                    {"TrophiesGainIfWin", trophies_gain_if_win},
                                    {"PlayerLeague", CurrentLeagueType()},
                                    {"PlayerLeagueId", CurrentLeagueId()},
                                });
}

// The tournament counterpart uses a separate timestamp key, so a press here does not move the
// clock of a tour search, nor the other way round.
void AnalyticsWrapper::PressedEnterTournamentMatch(const metagame::PlayerTournament& tournament) {
  float_memory_.Set(kTournamentMatchmakingTimestampKey, Now());
  const metagame::TournamentLeague* league = tournament.League();
  // A tournament can come without a league; the fee is then sent as 0 and the event still goes
  // out.
  AnalyticsObjectParameters parameters = {{"EntryFee", league ? league->MatchRegistrationFee() : 0}};
  // Adds the tournament's keys at this position. Parameters are sent in the order they are added,
  // so moving this call changes the order of the event's keys.
  AddTournamentBlock(parameters, tournament);
  parameters.emplace_back("CoinsInWallet", Coins());
  parameters.emplace_back("Locale", RegionId());
  parameters.emplace_back("Region", MatchRegion());
  SendEvent("PressedEnterTournamentMatch", parameters);
}

// Common list of the tour matchmaking events. The caller chooses the first parameter, which is
// ElapsedTime for timed events and Error for failures; the rest is the same for each.
AnalyticsObjectParameters AnalyticsWrapper::TourMatchmakingParameters(AnalyticsParameter lead,
                                                                      int32_t tour_number) const {
  return {
      std::move(lead),       {"MatchType", std::string(kBetMatch)}, {"Locale", RegionId()},
      {"Tour", tour_number}, {"TotalTrophies", Trophies()},         {"Region", MatchRegion()},
  };
}

// Tournament version of the list above: the tournament block follows MatchType and there is no
// Tour key. The caller again supplies the leading parameter.
AnalyticsObjectParameters AnalyticsWrapper::TournamentMatchmakingParameters(
    AnalyticsParameter lead, const metagame::PlayerTournament& tournament) const {
  AnalyticsObjectParameters parameters = {std::move(lead), {"MatchType", std::string(kTournamentMatch)}};
  AddTournamentBlock(parameters, tournament);
  parameters.emplace_back("Locale", RegionId());
  parameters.emplace_back("TotalTrophies", Trophies());
  parameters.emplace_back("Region", MatchRegion());
  return parameters;
}

// Extends the common list with pings and rating. They are added here and not in the builder,
// because cancel, minimize and error events share the builder and do not carry them.
void AnalyticsWrapper::EnteredMatchmaking(int32_t tour_number) {
  AnalyticsObjectParameters parameters = TourMatchmakingParameters({"ElapsedTime", TourElapsed()}, tour_number);
  parameters.emplace_back("Ping", PingsText());
  parameters.emplace_back("Mu", RatingMean());
  parameters.emplace_back("Sigma", RatingDeviation());
  SendEvent("EnteredMatchmaking", parameters);
}

// Adds the pings but no rating, unlike the tour version.
void AnalyticsWrapper::EnteredTournamentMatchmaking(const metagame::PlayerTournament& tournament) {
  AnalyticsObjectParameters parameters =
      TournamentMatchmakingParameters({"ElapsedTime", TournamentElapsed()}, tournament);
  parameters.emplace_back("Ping", PingsText());
  // Same event name as for a tour search; MatchType and the tournament keys tell the two apart.
  SendEvent("EnteredMatchmaking", parameters);
}

// Writes its own list instead of using the tour builder, because its keys come in another order,
// with Locale and Region after the opponent's trophies. The clock keeps running from the press: 2
// s until matchmaking and 2.5 s more give 4.5.
void AnalyticsWrapper::FoundMatch(int32_t tour_number, const std::string& /*match_id*/, int32_t opponent_trophies,
                                  float max_ttl, bool against_bot, int32_t match_quality) {
  SendEvent("FoundMatchOnMatchmaking", {
                                           {"ElapsedTime", TourElapsed()},
                                           {"MatchType", std::string(kBetMatch)},
                                           {"Tour", tour_number},
                                           {"TotalTrophies", Trophies()},
                                           {"OpponentTotalTrophies", opponent_trophies},
                                           {"Locale", RegionId()},
                                           {"Region", MatchRegion()},
                                           {"MaxTTL", max_ttl},
                                           {"IsBot", against_bot},
                                           {"MatchQuality", match_quality},
                                       });
}

// Common list of the found and entered events of a tournament match. A key added here appears in
// both, and ElapsedTime is measured again at each call.
AnalyticsObjectParameters AnalyticsWrapper::TournamentMatchFoundParameters(const metagame::PlayerTournament& tournament,
                                                                           const std::string& match_id,
                                                                           int32_t opponent_trophies,
                                                                           bool opponent_is_bot) const {
  AnalyticsObjectParameters parameters = {
      {"MatchId", match_id},
      {"MatchType", std::string(kTournamentMatch)},
      {"ElapsedTime", TournamentElapsed()},
  };
  AddTournamentBlock(parameters, tournament);
  parameters.emplace_back("IsBot", opponent_is_bot);
  parameters.emplace_back("Locale", RegionId());
  parameters.emplace_back("TotalTrophies", Trophies());
  parameters.emplace_back("OpponentTotalTrophies", opponent_trophies);
  parameters.emplace_back("Region", MatchRegion());
  return parameters;
}

// The event name has "From" where the tour version has "On", so the two kinds of found match
// arrive under different names.
void AnalyticsWrapper::FoundMatchOnTournamentMatchmaking(const metagame::PlayerTournament& tournament,
                                                         const std::string& match_id, int32_t opponent_trophies,
                                                         float max_ttl, bool opponent_is_bot) {
  AnalyticsObjectParameters parameters =
      TournamentMatchFoundParameters(tournament, match_id, opponent_trophies, opponent_is_bot);
  // Added after the shared list because the entered event, which uses the same builder, has no
  // MaxTTL.
  parameters.emplace_back("MaxTTL", max_ttl);
  SendEvent("FoundMatchFromMatchmaking", parameters);
}

// The opponent's rating comes from the caller as whole numbers, with opponent_elo sent as
// OpponentMu, while the player's own rating is read from the wrapper and may have a fraction, such
// as 25.5.
void AnalyticsWrapper::EnteredMatchFromMatchmaking(int32_t tour_number, const std::string& match_id,
                                                   int32_t opponent_trophies, bool opponent_is_bot,
                                                   int32_t match_quality, int32_t opponent_elo,
                                                   int32_t opponent_sigma) {
  SendEvent("EnteredMatchFromMatchmaking", {
                                               {"MatchId", match_id},
                                               {"MatchType", std::string(kBetMatch)},
                                               {"MatchCount", TotalMatches()},
                                               {"Tour", tour_number},
                                               {"ElapsedTime", TourElapsed()},
                                               {"Locale", RegionId()},
                                               {"TotalTrophies", Trophies()},
                                               {"OpponentTotalTrophies", opponent_trophies},
                                               {"Region", MatchRegion()},
                                               {"PlayerLeague", CurrentLeagueType()},
                                               {"PlayerLeagueId", CurrentLeagueId()},
                                               {"IsBot", opponent_is_bot},
                                               {"MatchQuality", match_quality},
                                               {"PlayerMu", RatingMean()},
                                               {"PlayerSigma", RatingDeviation()},
                                               {"OpponentMu", opponent_elo},
                                               {"OpponentSigma", opponent_sigma},
                                           });
}

// Sends the shared tournament list unchanged. It has the event name of the tour version but no
// match count, league, match quality or rating keys.
void AnalyticsWrapper::EnteredMatchFromTournamentMatchmaking(const metagame::PlayerTournament& tournament,
                                                             const std::string& match_id, int32_t opponent_trophies,
                                                             bool opponent_is_bot) {
  SendEvent("EnteredMatchFromMatchmaking",
            TournamentMatchFoundParameters(tournament, match_id, opponent_trophies, opponent_is_bot));
}

// Cancelling sends the time waited so far but leaves the timestamp in place; the next press
// replaces it.
void AnalyticsWrapper::PressedCancelMatchmaking(int32_t tour_number) {
  SendEvent("PressedCancelOnMatchmaking", TourMatchmakingParameters({"ElapsedTime", TourElapsed()}, tour_number));
}

// Same parameters as a cancel, told apart by the event name alone. The search clock is not
// touched.
void AnalyticsWrapper::MinimizedMatchmaking(int32_t tour_number) {
  SendEvent("MinimizedOnMatchmaking", TourMatchmakingParameters({"ElapsedTime", TourElapsed()}, tour_number));
}

// Shares its event name with the tour cancel but measures from the tournament press.
void AnalyticsWrapper::PressedCancelTournamentMatchmaking(const metagame::PlayerTournament& tournament) {
  SendEvent("PressedCancelOnMatchmaking",
            TournamentMatchmakingParameters({"ElapsedTime", TournamentElapsed()}, tournament));
}

// Tournament version of minimizing, with the same list as the tournament cancel.
void AnalyticsWrapper::MinimizedTournamentMatchmaking(const metagame::PlayerTournament& tournament) {
  SendEvent("MinimizedOnMatchmaking",
            TournamentMatchmakingParameters({"ElapsedTime", TournamentElapsed()}, tournament));
}

// The error text takes the leading place of ElapsedTime, so a failed search does not report how
// long it had lasted.
void AnalyticsWrapper::MatchmakingError(const std::string& error, int32_t tour_number) {
  SendEvent("ErrorOnMatchmaking", TourMatchmakingParameters({"Error", error}, tour_number));
}

// The error again replaces the elapsed time, here in front of the tournament list.
void AnalyticsWrapper::TournamentMatchmakingError(const metagame::PlayerTournament& tournament,
                                                  const std::string& error) {
  SendEvent("ErrorOnMatchmaking", TournamentMatchmakingParameters({"Error", error}, tournament));
}

// The caller passes nothing, so the whole description of the match comes from AddInMatchBlock. The
// same block is used by the reconnect and minimize events, which lets a lost connection be matched
// with its return.
void AnalyticsWrapper::UserDisconnectedFromMatch() {
  AnalyticsObjectParameters parameters;
  AddInMatchBlock(parameters);
  SendEvent("UserLostConnectionToMatch", parameters);
}

// Built by the same steps as the disconnect, so the keys of both events line up.
void AnalyticsWrapper::UserReconnectedToMatch() {
  AnalyticsObjectParameters parameters;
  AddInMatchBlock(parameters);
  SendEvent("UserReconnectedToMatch", parameters);
}

// Minimizing the game during a match is sent under the name UserLeftMatch; nothing in the match
// memory is cleared by it.
void AnalyticsWrapper::UserMinimizedMatch() {
  AnalyticsObjectParameters parameters;
  AddInMatchBlock(parameters);
  SendEvent("UserLeftMatch", parameters);
}

}  // namespace telemetry
