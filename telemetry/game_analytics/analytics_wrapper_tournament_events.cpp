/*
 * Turns tournament sign-ups, round results, league standings and champion badge changes into named
 * analytics events. Shared builders lay down the pairs that related events have in common, and the
 * sending methods append their own pairs and pass the list to SendEvent. The order of appending is
 * the order in the event, and the tests compare it, so a new pair must be placed with care.
 * Balances, current league and tour are read when a method is called, so the moment of the call
 * decides which values are reported. Whether a milestone was reached or a badge filled is decided
 * by the caller, not here.
 */
#include <array>
#include <stdexcept>
#include <utility>

#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Tournament, league and champion badge events.

namespace telemetry {
namespace {

// clang-format off
constexpr std::array<std::pair<metagame::TournamentRoundType, const char*>, 4> kRoundTypeNames = {{
    {metagame::TournamentRoundType::None, "None"},
    {metagame::TournamentRoundType::Qualification, "Qualification"},
    {metagame::TournamentRoundType::Final, "Final"},
    {metagame::TournamentRoundType::Intermediate, "Intermediate"},
}};
// clang-format on

}  // namespace

// Looks the type up in kRoundTypeNames. A new round type needs its own row there, and the array's
// fixed size of 4 has to grow with it.
AnalyticsEnum AnalyticsWrapper::RoundTypeValue(metagame::TournamentRoundType type) {
  return EnumValue(type, kRoundTypeNames);
}

// Builds the six pairs that open the sign-up and popup events. The fee is the league's listed
// entry cost, not what the player actually paid, and the three balances are those at the time of
// the call.
AnalyticsObjectParameters AnalyticsWrapper::SignUpParameters(const metagame::Tournament& tournament,
                                                             const metagame::TournamentLeague& league) const {
  return {
      {"TournamentId", tournament.Id()},
      {"TournamentLeague", league.Type()},
      {"TournamentEntryFee", league.EntryCost()},
      {"PlayerTrophies", Trophies()},
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
  };
}

// Appends SecondsRemaining only while registration is open; otherwise the list stays as it was and
// the event has no such key. Callers run it after their own pairs, which keeps the countdown last.
void AnalyticsWrapper::AddRegistrationCountdown(AnalyticsObjectParameters& parameters,
                                                const metagame::Tournament& tournament) {
  // Stays empty when registration is open but no closing time is known; the key is then still
  // added, with an empty value.
  AnalyticsValue remaining;
  try {
    // Both this call and the one for the closing time sit inside the try, and the list is touched
    // only after it, so an exception cannot leave a half-added pair.
    if (tournament.State() != metagame::TournamentState::OpenForRegistration) return;
    if (const auto seconds = tournament.TimeToCloseRegistration()) remaining = *seconds;
  } catch (const std::logic_error&) {
    // A tournament without a final round has no state: no countdown.
    return;
  }
  parameters.emplace_back("SecondsRemaining", std::move(remaining));
}

// Builds the common part of the events on a joined tournament: eleven pairs with a bracket, five
// without. A null bracket is allowed and drops the id, size, round, ranking, score and match
// count, while tournament, league and balances remain.
AnalyticsObjectParameters AnalyticsWrapper::BracketParameters(const metagame::PlayerTournament& tournament,
                                                              const metagame::TournamentBracket* bracket) const {
  AnalyticsObjectParameters parameters;
  // Without a bracket its own values are left out.
  if (bracket) {
    parameters.emplace_back("BracketId", bracket->BracketId());
    parameters.emplace_back("BracketSize", static_cast<int32_t>(bracket->Size()));
  }
  parameters.emplace_back("TournamentId", tournament.Id());
  const metagame::TournamentLeague* league = tournament.League();
  // A missing league keeps its key with an empty value, unlike a missing bracket, whose keys
  // vanish. Both branches are spelled as AnalyticsValue because the conditional needs one common
  // type.
  parameters.emplace_back("TournamentLeague", league ? AnalyticsValue(league->Type()) : AnalyticsValue());
  // Tested a second time because the tournament pairs must stand between the bracket's identity
  // and the player's result in it.
  if (bracket) {
    const metagame::TournamentPlayerEntry& entry = bracket->PlayerEntry();
    parameters.emplace_back("TournamentRound", RoundTypeValue(bracket->Round().RoundType()));
    parameters.emplace_back("PlayerRanking", entry.Rank);
    parameters.emplace_back("PlayerScore", entry.Score);
    parameters.emplace_back("PlayerMatches", entry.TotalMatches);
  }
  parameters.emplace_back("PlayerTrophies", Trophies());
  parameters.emplace_back("PlayerHardCurrency", Gems());
  parameters.emplace_back("PlayerSoftCurrency", Coins());
  return parameters;
}

// Sends the sign-up event first and then one currency event for each cost above zero. Costs of 200
// and 5 give deltas of -200 coins and -5 gems; with both at 0 the sign-up event goes out alone.
void AnalyticsWrapper::EnteredTournament(const metagame::Tournament& tournament,
                                         const metagame::TournamentLeague& tournament_league, int32_t soft_cost,
                                         int32_t hard_cost) {
  AnalyticsObjectParameters parameters = SignUpParameters(tournament, tournament_league);
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("EnteredTournament", parameters);
  // Costs arrive as positive amounts and are negated here because a variation is a signed change.
  // The coin cost is widened to 64 bits before the sign is flipped.
  if (soft_cost > 0) CoinsVariation(-int64_t{soft_cost}, "TournamentEntryCost");
  if (hard_cost > 0) GemsVariation(-hard_cost, "TournamentEntryCost");
}

// Reports a sign-up that did not go through, so no currency event follows. The reason goes in
// before the countdown, which may be absent.
void AnalyticsWrapper::CancelEnterTournament(const metagame::Tournament& tournament,
                                             const metagame::TournamentLeague& tournament_league,
                                             const std::string& reason) {
  AnalyticsObjectParameters parameters = SignUpParameters(tournament, tournament_league);
  parameters.emplace_back("Reason", reason);
  AddRegistrationCountdown(parameters, tournament);
  SendEvent("EnterTournamentFailed", parameters);
}

// Shared by the three popup events, which differ only in name. They carry no registration
// countdown, even while registration is open.
void AnalyticsWrapper::SendTournamentPopup(const char* event_name, const metagame::Tournament& tournament,
                                           const metagame::TournamentLeague& tournament_league) {
  AnalyticsObjectParameters parameters = SignUpParameters(tournament, tournament_league);
  // Sends the tour as a number, such as 2. RankingChangeAfterMatch uses the same key for the
  // tour's id, such as "Tour2", so the two are not interchangeable.
  parameters.emplace_back("HighestUnlockedTour", HighestUnlockedTourNumber());
  SendEvent(event_name, parameters);
}

void AnalyticsWrapper::TournamentEventPopupSeen(const metagame::Tournament& tournament,
                                                const metagame::TournamentLeague& tournament_league) {
  SendTournamentPopup("TournamentEventPopupSeen", tournament, tournament_league);
}

void AnalyticsWrapper::TournamentEventPopupLetsGo(const metagame::Tournament& tournament,
                                                  const metagame::TournamentLeague& tournament_league) {
  SendTournamentPopup("TournamentEventPopupLetsGo", tournament, tournament_league);
}

void AnalyticsWrapper::TournamentEventPopupClosed(const metagame::Tournament& tournament,
                                                  const metagame::TournamentLeague& tournament_league) {
  SendTournamentPopup("TournamentEventPopupClosed", tournament, tournament_league);
}

// Takes the bracket by reference, so the bracket pairs are always present in this event.
void AnalyticsWrapper::SeenTournamentRoundResult(const metagame::PlayerTournament& tournament,
                                                 const metagame::TournamentBracket& bracket, bool disqualified) {
  AnalyticsObjectParameters parameters = BracketParameters(tournament, &bracket);
  parameters.emplace_back("Disqualified", disqualified);
  SendEvent("RoundResult", parameters);
}

// Reports the content of the prize as plain figures. It sends no currency or card variations;
// those come from other calls, such as OpenPendingBag.
void AnalyticsWrapper::CollectedTournamentRewards(const metagame::PlayerTournament& tournament,
                                                  const metagame::BagPrize& prize) {
  // LastBracket is asked for only when there is one; an entry without brackets passes null, and
  // the event then goes out without the bracket pairs.
  const metagame::TournamentBracket* last = tournament.Brackets().empty() ? nullptr : &tournament.LastBracket();
  AnalyticsObjectParameters parameters = BracketParameters(tournament, last);
  parameters.emplace_back("PrizeSoftCurrency", prize.SoftCurrency());
  parameters.emplace_back("PrizeHardCurrency", prize.HardCurrency());
  // Packs all cards into one string, so that one itemC becomes "itemC:1".
  parameters.emplace_back("PrizeCards", AnalyticsEncodings::StringfyCards(prize.Items(), Culture()));
  SendEvent("CollectedTournamentRewards", parameters);
}

// Describes a finished league next to the one that follows. The old league is handed in by the
// caller, while the next one is whatever the wrapper sees as current, so the call belongs after
// the player's league has changed.
AnalyticsObjectParameters AnalyticsWrapper::LeagueStandingParameters(int32_t players_in_league,
                                                                     const std::string& old_league_type,
                                                                     const std::string& old_league_id,
                                                                     bool advanced) const {
  // Without a league or player cache the figure falls back to 0, so a Ranking of 0 may also mean
  // that no cache was there.
  return {
      {"Ranking", dependencies_.leagueCache ? dependencies_.leagueCache->PlayerCurrentPosition() : 0},
      {"TotalWinnings", dependencies_.playerCache ? dependencies_.playerCache->Wins() : 0},
      {"TotalPlayersInLeague", players_in_league},
      {"PlayerLeague", old_league_type},
      {"PlayerLeagueId", old_league_id},
      {"Advanced", advanced},
      {"PlayerNextLeague", CurrentLeagueType()},
      {"PlayerNextLeagueId", CurrentLeagueId()},
  };
}

// Uses the same event name as the variant without a prize; the trailing BagReward key is what
// tells them apart. Only the bag's type is sent, not its content.
void AnalyticsWrapper::ShowLeagueStandingWithPrize(int32_t players_in_league, const std::string& old_league_type,
                                                   const std::string& old_league_id, bool advanced,
                                                   const metagame::MatchBag& chest_reward) {
  AnalyticsObjectParameters parameters =
      LeagueStandingParameters(players_in_league, old_league_type, old_league_id, advanced);
  parameters.emplace_back("BagReward", chest_reward.Type());
  SendEvent("ShowLeagueStanding", parameters);
}

// Leaves BagReward out entirely instead of sending it empty.
void AnalyticsWrapper::ShowLeagueStandingWithoutPrize(int32_t players_in_league, const std::string& old_league_type,
                                                      const std::string& old_league_id, bool advanced) {
  SendEvent("ShowLeagueStanding",
            LeagueStandingParameters(players_in_league, old_league_type, old_league_id, advanced));
}

// The arguments come old position first, but the event lists the new one first: a call with (9, 4)
// sends NewRanking 4, then OldRanking 9.
void AnalyticsWrapper::RankingChangeAfterMatch(int32_t old_pos, int32_t new_pos) {
  SendEvent(
      "RankingChangeAfterMatch",
      {
          {"NewRanking", new_pos},
          {"OldRanking", old_pos},
          {"PlayerLeague", CurrentLeagueType()},
          {"PlayerLeagueId", CurrentLeagueId()},
          {"TimeUntilLeagueFinishes", dependencies_.leagueCache ? dependencies_.leagueCache->LeagueSecondsLeft() : 0},
          {"MatchCount", TotalMatches()},
          {"HighestUnlockedTour", HighestUnlockedTourId()},
          {"PlayerTrophies", Trophies()},
      });
}

// The three pairs with which each badge event starts; callers append their own values after them.
AnalyticsObjectParameters AnalyticsWrapper::BuildChampionBadgeCommonParameters(int32_t badge_level,
                                                                               const std::string& ab_test_group,
                                                                               const std::string& tour_id) {
  return {{"BadgeLevel", badge_level}, {"ABTestGroup", ab_test_group}, {"TourId", tour_id}};
}

// For the badge events whose only extra value is the place where they happened.
void AnalyticsWrapper::SendChampionBadgeAt(const char* event_name, int32_t badge_level,
                                           const std::string& ab_test_group, const std::string& tour_id,
                                           const std::string& location) {
  AnalyticsObjectParameters parameters = BuildChampionBadgeCommonParameters(badge_level, ab_test_group, tour_id);
  parameters.emplace_back("Location", location);
  SendEvent(event_name, parameters);
}

void AnalyticsWrapper::ChampionBadgeReceived(int32_t badge_level, const std::string& ab_test_group,
                                             const std::string& tour_id, const std::string& location) {
  SendChampionBadgeAt("ChampionBadgeReceived", badge_level, ab_test_group, tour_id, location);
}

// Builds its list itself instead of using SendChampionBadgeAt, because Location has to come after
// the four gem figures. The figures are passed on as given: nothing here checks that before plus
// fulfilled equals after.
void AnalyticsWrapper::ChampionBadgeGemsReceived(int32_t badge_level, const std::string& ab_test_group,
                                                 const std::string& tour_id, int32_t gems_before, int32_t gems_after,
                                                 int32_t delta_gems_intended, int32_t delta_gems_fulfilled,
                                                 const std::string& location) {
  AnalyticsObjectParameters parameters = BuildChampionBadgeCommonParameters(badge_level, ab_test_group, tour_id);
  parameters.emplace_back("GemsBefore", gems_before);
  parameters.emplace_back("GemsAfter", gems_after);
  parameters.emplace_back("DeltaGemsIntended", delta_gems_intended);
  parameters.emplace_back("DeltaGemsFulfilled", delta_gems_fulfilled);
  parameters.emplace_back("Location", location);
  SendEvent("ChampionBadgeGemsReceived", parameters);
}

// Does not look at any gem count, so the caller must detect the crossing and call this once for
// it.
void AnalyticsWrapper::ChampionBadgeHalfMilestoneReached(int32_t badge_level, const std::string& ab_test_group,
                                                         const std::string& tour_id, const std::string& location) {
  SendChampionBadgeAt("ChampionBadgeHalfMilestoneReached", badge_level, ab_test_group, tour_id, location);
}

// Like the half milestone, this relies on the caller to know that the badge is full.
void AnalyticsWrapper::ChampionBadgeFilled(int32_t badge_level, const std::string& ab_test_group,
                                           const std::string& tour_id, const std::string& location) {
  SendChampionBadgeAt("ChampionBadgeFilled", badge_level, ab_test_group, tour_id, location);
}

void AnalyticsWrapper::ChampionBadgePopupOpened(int32_t badge_level, const std::string& ab_test_group,
                                                const std::string& tour_id, const std::string& location) {
  SendChampionBadgeAt("ChampionBadgePopupOpened", badge_level, ab_test_group, tour_id, location);
}

// Carries no Location; whether the claim came at the last chance takes its place as the fourth
// pair.
void AnalyticsWrapper::ChampionBadgeClaimedFree(int32_t badge_level, const std::string& ab_test_group,
                                                const std::string& tour_id, bool was_last_chance) {
  AnalyticsObjectParameters parameters = BuildChampionBadgeCommonParameters(badge_level, ab_test_group, tour_id);
  parameters.emplace_back("WasLastChance", was_last_chance);
  SendEvent("ChampionBadgeClaimedFree", parameters);
}

// Sends the common badge pairs alone, as does the event for a lost last chance; only the name
// separates the two.
void AnalyticsWrapper::ChampionBadgeLastChanceSeen(int32_t badge_level, const std::string& ab_test_group,
                                                   const std::string& tour_id) {
  SendEvent("ChampionBadgeLastChanceSeen", BuildChampionBadgeCommonParameters(badge_level, ab_test_group, tour_id));
}

void AnalyticsWrapper::ChampionBadgeLastChanceLost(int32_t badge_level, const std::string& ab_test_group,
                                                   const std::string& tour_id) {
  SendEvent("ChampionBadgeLastChanceLost", BuildChampionBadgeCommonParameters(badge_level, ab_test_group, tour_id));
}

}  // namespace telemetry
