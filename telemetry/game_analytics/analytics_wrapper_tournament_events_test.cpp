#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::testing::kHour;
using metagame::testing::kQualification;
using testing::Joined;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// The player holds 1000 coins, 100 gems, 420 trophies and Tour2; "cup-1" has a qualification round from
// kT0 + 1 h to kT0 + 2 h, and its "pro" league costs 200.
class TournamentEventsTest : public testing::AnalyticsEventsTest {
 protected:
  TournamentEventsTest() : service(Build()) { clock.now = kQualification.start + kHour / 2; }

  const metagame::TournamentLeague& Pro() const { return *cup.GetLeague("pro"); }

  std::unique_ptr<AnalyticsWrapper> service;
  metagame::Tournament cup{metagame::testing::TournamentJson(), clock, events_config};
};

const AnalyticsParameters kSignUp = {{"TournamentId", "cup-1"},     {"TournamentLeague", "pro"},
                                     {"TournamentEntryFee", "200"}, {"PlayerTrophies", "420"},
                                     {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}};

TEST_F(TournamentEventsTest, ASignUpWhileRegistrationIsOpenCountsDownAndReportsTheFees) {
  service->EnteredTournament(cup, Pro(), 200, 5);
  ExpectEvents({
      {"EnteredTournament", Joined(kSignUp, {{"SecondsRemaining", "1800"}})},
      {"SoftCurrencyVar", {{"BalanceAfter", "1000"}, {"Delta", "-200"}, {"Kind", "TournamentEntryCost"}}},
      {"HardCurrencyVar", {{"BalanceAfter", "100"}, {"Delta", "-5"}, {"Kind", "TournamentEntryCost"}}},
  });
  service->CancelEnterTournament(cup, Pro(), "NotEnoughCurrency");
  ExpectEvents(
      {{"EnterTournamentFailed", Joined(kSignUp, {{"Reason", "NotEnoughCurrency"}, {"SecondsRemaining", "1800"}})}});
}

TEST_F(TournamentEventsTest, ClosedRegistrationAndFreeSignUpsSendTheEventAlone) {
  clock.now = kQualification.end + kHour / 2;
  service->EnteredTournament(cup, Pro(), 0, 0);
  ExpectEvents({{"EnteredTournament", kSignUp}});
}

TEST_F(TournamentEventsTest, ThePopupEventsReportTheTourNumber) {
  service->TournamentEventPopupSeen(cup, Pro());
  service->TournamentEventPopupLetsGo(cup, Pro());
  service->TournamentEventPopupClosed(cup, Pro());
  const AnalyticsParameters popup = Joined(kSignUp, {{"HighestUnlockedTour", "2"}});
  ExpectEvents({{"TournamentEventPopupSeen", popup},
                {"TournamentEventPopupLetsGo", popup},
                {"TournamentEventPopupClosed", popup}});
}

TEST_F(TournamentEventsTest, ARoundResultAndTheCollectedPrizeCarryTheBracket) {
  const auto signed_up = SignTournament(3, "pro");
  service->SeenTournamentRoundResult(*signed_up, signed_up->LastBracket(), false);
  service->OpenPendingBag({40, 2, {{"itemC", 1}}}, "TournamentBag");
  service->CollectedTournamentRewards(*signed_up, {40, 2, {{"itemC", 1}}});
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen),
            (Keys{"RoundResult", "HardCurrencyVar", "SoftCurrencyVar", "CardVar", "CollectedTournamentRewards"}));
  const AnalyticsParameters bracket = {{"BracketId", "b1"},
                                       {"BracketSize", "1"},
                                       {"TournamentId", "cup-1"},
                                       {"TournamentLeague", "pro"},
                                       {"TournamentRound", "Qualification"},
                                       {"PlayerRanking", "2"},
                                       {"PlayerScore", "0"},
                                       {"PlayerMatches", "3"},
                                       {"PlayerTrophies", "420"},
                                       {"PlayerHardCurrency", "100"},
                                       {"PlayerSoftCurrency", "1000"}};
  EXPECT_EQ(seen[0].parameters, Joined(bracket, {{"Disqualified", "False"}}));
  EXPECT_EQ(seen[1]["Kind"], "TournamentBagRewardOnChest");
  EXPECT_EQ(seen[4].parameters,
            Joined(bracket, {{"PrizeSoftCurrency", "40"}, {"PrizeHardCurrency", "2"}, {"PrizeCards", "itemC:1"}}));
}

TEST_F(TournamentEventsTest, APrizeOfAnEntryWithoutBracketsLeavesTheBracketOut) {
  const core::Json data = {{"tournament", metagame::testing::TournamentJson()}, {"league", "pro"}};
  const metagame::PlayerTournament empty(&tournament_player, data, clock, events_config);
  service->CollectedTournamentRewards(empty, {0, 0, {}});
  EXPECT_EQ(TakeOne().Keys(), (Keys{"TournamentId", "TournamentLeague", "PlayerTrophies", "PlayerHardCurrency",
                                    "PlayerSoftCurrency", "PrizeSoftCurrency", "PrizeHardCurrency", "PrizeCards"}));
}

TEST_F(TournamentEventsTest, BothStandingsShareTheNameAndOnlyThePrizeHasABag) {
  service->ShowLeagueStandingWithPrize(30, "bronze", "league-6", true, {0, "league_bag", "Tour2"});
  service->ShowLeagueStandingWithoutPrize(30, "bronze", "league-6", false);
  const AnalyticsParameters standing = {{"Ranking", "0"},
                                        {"TotalWinnings", "0"},
                                        {"TotalPlayersInLeague", "30"},
                                        {"PlayerLeague", "bronze"},
                                        {"PlayerLeagueId", "league-6"},
                                        {"Advanced", "True"},
                                        {"PlayerNextLeague", "silver"},
                                        {"PlayerNextLeagueId", "league-7"}};
  AnalyticsParameters not_advanced = standing;
  not_advanced[5].second = "False";
  ExpectEvents(
      {{"ShowLeagueStanding", Joined(standing, {{"BagReward", "league_bag"}})}, {"ShowLeagueStanding", not_advanced}});
}

TEST_F(TournamentEventsTest, TheRankingChangeReportsTheTourId) {
  service->RankingChangeAfterMatch(9, 4);
  ExpectEvents({{"RankingChangeAfterMatch",
                 {{"NewRanking", "4"},
                  {"OldRanking", "9"},
                  {"PlayerLeague", "silver"},
                  {"PlayerLeagueId", "league-7"},
                  {"TimeUntilLeagueFinishes", "0"},
                  {"MatchCount", "0"},
                  {"HighestUnlockedTour", "Tour2"},
                  {"PlayerTrophies", "420"}}}});
}

// What a match reward handler reports of a badge with 40 minimum gems and room for 80.
struct BadgeMatch {
  int32_t gems_before;
  int32_t gems_after;
  Keys events;
};

TEST_F(TournamentEventsTest, BadgeUpdatesOverAMatchCrossTheMilestoneOnlyFromBelow) {
  constexpr int32_t kMinimumGems = 40;
  constexpr int32_t kFullGems = 80;
  // clang-format off
  const std::vector<BadgeMatch> matches = {
      {30, 40, {"ChampionBadgeGemsReceived", "ChampionBadgeHalfMilestoneReached"}},
      {40, 50, {"ChampionBadgeGemsReceived"}},
      {39, 80, {"ChampionBadgeGemsReceived", "ChampionBadgeHalfMilestoneReached", "ChampionBadgeFilled"}},
  };
  // clang-format on
  for (const BadgeMatch& match : matches) {
    service->ChampionBadgeGemsReceived(2, "B", "Tour2", match.gems_before, match.gems_after, 12,
                                       match.gems_after - match.gems_before, "TourMatch");
    if (match.gems_before < kMinimumGems && match.gems_after >= kMinimumGems) {
      service->ChampionBadgeHalfMilestoneReached(2, "B", "Tour2", "TourMatch");
    }
    if (match.gems_after == kFullGems) service->ChampionBadgeFilled(2, "B", "Tour2", "TourMatch");
    const std::vector<SeenEvent> seen = Take();
    EXPECT_EQ(Names(seen), match.events) << match.gems_before;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].parameters,
              (AnalyticsParameters{{"BadgeLevel", "2"},
                                   {"ABTestGroup", "B"},
                                   {"TourId", "Tour2"},
                                   {"GemsBefore", std::to_string(match.gems_before)},
                                   {"GemsAfter", std::to_string(match.gems_after)},
                                   {"DeltaGemsIntended", "12"},
                                   {"DeltaGemsFulfilled", std::to_string(match.gems_after - match.gems_before)},
                                   {"Location", "TourMatch"}}));
  }
}

TEST_F(TournamentEventsTest, TheBadgePopupEventsAddTheirOneValue) {
  service->ChampionBadgeReceived(1, "A", "Tour1", "MainMenu");
  service->ChampionBadgePopupOpened(1, "A", "Tour1", "Home");
  service->ChampionBadgeClaimedFree(1, "A", "Tour1", true);
  service->ChampionBadgeLastChanceSeen(1, "A", "Tour1");
  service->ChampionBadgeLastChanceLost(1, "A", "Tour1");
  const AnalyticsParameters badge = {{"BadgeLevel", "1"}, {"ABTestGroup", "A"}, {"TourId", "Tour1"}};
  ExpectEvents({{"ChampionBadgeReceived", Joined(badge, {{"Location", "MainMenu"}})},
                {"ChampionBadgePopupOpened", Joined(badge, {{"Location", "Home"}})},
                {"ChampionBadgeClaimedFree", Joined(badge, {{"WasLastChance", "True"}})},
                {"ChampionBadgeLastChanceSeen", badge},
                {"ChampionBadgeLastChanceLost", badge}});
}

}  // namespace
}  // namespace telemetry
