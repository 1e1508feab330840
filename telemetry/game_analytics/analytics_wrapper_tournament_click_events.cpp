/*
 * Builds the parameters of the tournament click events and hands them to SendEvent. Methods that
 * take a Tournament append values in sending order and finish with the registration countdown.
 * Methods that take a PlayerTournament collect one common set of values, then pass it through a
 * key list that fixes the order for that event.
 */
#include <initializer_list>
#include <stdexcept>

#include "telemetry/game_analytics/analytics_wrapper.h"

// Tournament screen click events.

namespace telemetry {
namespace {

using Keys = std::initializer_list<const char*>;

// clang-format off
constexpr Keys kDeckClickKeys = {
    "BracketId", "BracketSize", "PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency", "TournamentId",
    "TournamentLeague", "TournamentRound", "SecondsRemaining", "PlayerRanking", "PlayerScore", "PlayerMatches"};
// Holds the same twelve keys as kDeckClickKeys, but trophies and balances come after the score.
constexpr Keys kTabKeys = {
    "BracketId", "BracketSize", "TournamentId", "TournamentLeague", "TournamentRound", "SecondsRemaining",
    "PlayerRanking", "PlayerScore", "PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency", "PlayerMatches"};
// Differs from kTabKeys only in placing PlayerMatches ahead of the trophies and balances. A value
// newly added to PlayerTournamentClickValues is not sent until these lists name it.
constexpr Keys kTryAgainKeys = {
    "BracketId", "BracketSize", "TournamentId", "TournamentLeague", "TournamentRound", "SecondsRemaining",
    "PlayerRanking", "PlayerScore", "PlayerMatches", "PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency"};
// clang-format on

// The values of `values` under `keys`, in that order; a key it lacks is left out.
AnalyticsObjectParameters InOrder(const AnalyticsObjectParameters& values, Keys keys) {
  AnalyticsObjectParameters ordered;
  for (const char* key : keys) {
    // Scans all values for each key, so values A, B, C under keys C, A give C, A. There is no
    // early exit: a name held twice is copied twice.
    for (const auto& [name, value] : values) {
      if (name == key) ordered.emplace_back(name, value);
    }
  }
  return ordered;
}

}  // namespace

AnalyticsObjectParameters AnalyticsWrapper::PlayerFigures() const {
  AnalyticsObjectParameters parameters;
  AddPlayerSummary(parameters, false);
  return parameters;
}

AnalyticsObjectParameters AnalyticsWrapper::PlayerTournamentClickValues(
    const metagame::PlayerTournament& tournament) const {
  // The order of appending does not matter in this method, because its callers here pass the
  // result through InOrder.
  AnalyticsObjectParameters values = PlayerFigures();
  values.emplace_back("TournamentId", tournament.Id());
  const metagame::TournamentLeague* league = tournament.League();
  // Without a league the key is still sent, with an empty value, whereas missing bracket values
  // are left out together with their keys.
  values.emplace_back("TournamentLeague", league ? AnalyticsValue(league->Type()) : AnalyticsValue());
  const metagame::TournamentBracket* bracket = nullptr;
  try {
    // If this throws, the pointer stays null and marks the case without a bracket. Exceptions not
    // derived from logic_error still reach the caller.
    bracket = &tournament.LastBracket();
  } catch (const std::logic_error&) {
    // An entry without brackets has no bracket values.
  }
  // Seven keys depend on the bracket; without one, at most five of the twelve listed keys are
  // sent.
  if (bracket) {
    const metagame::TournamentPlayerEntry& entry = bracket->PlayerEntry();
    values.emplace_back("BracketId", bracket->BracketId());
    values.emplace_back("BracketSize", static_cast<int32_t>(bracket->Size()));
    values.emplace_back("TournamentRound", RoundTypeValue(bracket->Round().RoundType()));
    values.emplace_back("SecondsRemaining", bracket->Round().RemainingActiveTime());
    values.emplace_back("PlayerRanking", entry.Rank);
    values.emplace_back("PlayerScore", entry.Score);
    values.emplace_back("PlayerMatches", entry.TotalMatches);
  }
  return values;
}

void AnalyticsWrapper::ClickedTournamentRules(const metagame::Tournament& tournament) {
  AnalyticsObjectParameters parameters = PlayerFigures();
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("ShowRulesClick", parameters);
}

void AnalyticsWrapper::ClickedTournamentReward(const metagame::Tournament& tournament,
                                               const metagame::TournamentReward& reward, const std::string& location) {
  AnalyticsObjectParameters parameters = PlayerFigures();
  parameters.emplace_back("TournamentId", tournament.Id());
  parameters.emplace_back("TournamentRewardRank", reward.Rank());
  parameters.emplace_back("Location", location);
  // Comes last, so whatever it adds follows the reward's own keys.
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("TournamentRewardClick", parameters);
}

void AnalyticsWrapper::ClickedTournamentLeague(const metagame::Tournament& tournament,
                                               const metagame::TournamentLeague& league, bool can_enroll) {
  AnalyticsObjectParameters parameters = PlayerFigures();
  parameters.emplace_back("TournamentId", tournament.Id());
  parameters.emplace_back("TournamentLeague", league.Type());
  parameters.emplace_back("EntryCost", league.EntryCost());
  parameters.emplace_back("CanEnter", can_enroll);
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("TournamentLevelClick", parameters);
}

void AnalyticsWrapper::ClickedEnterTournament(const metagame::Tournament& tournament,
                                              const metagame::TournamentLeague& tournament_league) {
  // Starts from SignUpParameters instead of PlayerFigures, so a change there changes this event
  // too.
  AnalyticsObjectParameters parameters = SignUpParameters(tournament, tournament_league);
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("EnterTournamentClicked", parameters);
}

void AnalyticsWrapper::ClickedTournamentDeck(const metagame::PlayerTournament& tournament) {
  SendEvent("SelectTournamentDeckClick", InOrder(PlayerTournamentClickValues(tournament), kDeckClickKeys));
}

void AnalyticsWrapper::ClickedTournamentPrizes(const metagame::PlayerTournament& tournament) {
  SendEvent("PrizesTabShow", InOrder(PlayerTournamentClickValues(tournament), kTabKeys));
}

void AnalyticsWrapper::ClickedTournamentRanking(const metagame::PlayerTournament& tournament) {
  // Shares kTabKeys with the prizes tab, so a reordering of that list affects both events.
  SendEvent("RankingTabShow", InOrder(PlayerTournamentClickValues(tournament), kTabKeys));
}

void AnalyticsWrapper::ClickedTournamentPlayer(const metagame::PlayerTournament& tournament,
                                               const metagame::TournamentPlayerEntry& entry) {
  AnalyticsObjectParameters parameters = InOrder(PlayerTournamentClickValues(tournament), kTryAgainKeys);
  // These describe the clicked entry, while PlayerRanking, PlayerScore and PlayerMatches describe
  // the player's own. They are appended after InOrder, which would drop them because kTryAgainKeys
  // does not name them.
  parameters.emplace_back("EntryPlayerRanking", entry.Rank);
  parameters.emplace_back("EntryPlayerScore", entry.Score);
  parameters.emplace_back("EntryPlayerMatches", entry.TotalMatches);
  SendEvent("PlayerEntryClicked", parameters);
}

void AnalyticsWrapper::ClickedTryAgain(const metagame::PlayerTournament& tournament) {
  SendEvent("TryAgainClicked", InOrder(PlayerTournamentClickValues(tournament), kTryAgainKeys));
}

}  // namespace telemetry
