/*
 * Checks the tournament, league standing and champion badge events from the service call to the
 * finished parameter list. One fixture holds the service and a sample tournament with the clock
 * set in the middle of the qualification round; a second one derives from it and adds the screen
 * clicks. ExpectEvents compares names and parameters in the order sent, while Take and TakeOne
 * return the events for tests that look at single values or keys only. Events are consumed as they
 * are checked, so each later check sees just what was sent since the previous one.
 */
#include <gtest/gtest.h>

#include <functional>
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
  // At this point registration is open and 1800 of the round's 3600 seconds are left. Tests that
  // need a closed registration move the clock themselves.
  TournamentEventsTest() : service(Build()) { clock.now = kQualification.start + kHour / 2; }

  // Relies on the sample JSON containing "pro"; the lookup result is dereferenced without a check.
  const metagame::TournamentLeague& Pro() const { return *cup.GetLeague("pro"); }

  std::unique_ptr<AnalyticsWrapper> service;
  // Shares the fixture's clock, so a later change to clock.now also changes whether registration
  // is open.
  metagame::Tournament cup{metagame::testing::TournamentJson(), clock, events_config};
};

// The full output of the sign-up builder in its order; the tests join their extra pairs to the end
// of it.
const AnalyticsParameters kSignUp = {{"TournamentId", "cup-1"},     {"TournamentLeague", "pro"},
                                     {"TournamentEntryFee", "200"}, {"PlayerTrophies", "420"},
                                     {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}};

// Covers a paid sign-up and a failed one while registration is open, including where the countdown
// sits in each.
TEST_F(TournamentEventsTest, ASignUpWhileRegistrationIsOpenCountsDownAndReportsTheFees) {
  service->EnteredTournament(cup, Pro(), 200, 5);
  // BalanceAfter remains 1000 and 100 although 200 and 5 were paid: the service only reports, and
  // nothing in this test takes the cost from the player.
  ExpectEvents({
      {"EnteredTournament", Joined(kSignUp, {{"SecondsRemaining", "1800"}})},
      {"SoftCurrencyVar", {{"BalanceAfter", "1000"}, {"Delta", "-200"}, {"Kind", "TournamentEntryCost"}}},
      {"HardCurrencyVar", {{"BalanceAfter", "100"}, {"Delta", "-5"}, {"Kind", "TournamentEntryCost"}}},
  });
  // The list below holds just this one event, because the first three were already taken. Reason
  // must come before SecondsRemaining.
  service->CancelEnterTournament(cup, Pro(), "NotEnoughCurrency");
  ExpectEvents(
      {{"EnterTournamentFailed", Joined(kSignUp, {{"Reason", "NotEnoughCurrency"}, {"SecondsRemaining", "1800"}})}});
}

// Two omissions in one test: past the round's end there is no countdown pair, and costs of 0
// produce no currency events.
TEST_F(TournamentEventsTest, ClosedRegistrationAndFreeSignUpsSendTheEventAlone) {
  clock.now = kQualification.end + kHour / 2;
  service->EnteredTournament(cup, Pro(), 0, 0);
  ExpectEvents({{"EnteredTournament", kSignUp}});
}

// The player's tour is Tour2, and these events must show it as "2". Registration is open here, yet
// no countdown is expected.
TEST_F(TournamentEventsTest, ThePopupEventsReportTheTourNumber) {
  service->TournamentEventPopupSeen(cup, Pro());
  service->TournamentEventPopupLetsGo(cup, Pro());
  service->TournamentEventPopupClosed(cup, Pro());
  const AnalyticsParameters popup = Joined(kSignUp, {{"HighestUnlockedTour", "2"}});
  ExpectEvents({{"TournamentEventPopupSeen", popup},
                {"TournamentEventPopupLetsGo", popup},
                {"TournamentEventPopupClosed", popup}});
}

// Follows a prize from the round result through opening the bag to collecting it, and checks that
// the first and last event describe the same bracket.
TEST_F(TournamentEventsTest, ARoundResultAndTheCollectedPrizeCarryTheBracket) {
  // Three matches played become PlayerMatches "3"; the league is named because the default entry
  // would be in "rookie".
  const auto signed_up = SignTournament(3, "pro");
  service->SeenTournamentRoundResult(*signed_up, signed_up->LastBracket(), false);
  // Opening the bag sends the three variation events between the two tournament events; collecting
  // the rewards adds none of its own.
  service->OpenPendingBag({40, 2, {{"itemC", 1}}}, "TournamentBag");
  service->CollectedTournamentRewards(*signed_up, {40, 2, {{"itemC", 1}}});
  const std::vector<SeenEvent> seen = Take();
  // Comparing all the names first also proves that there are five events, so the indexes 0, 1 and
  // 4 below are valid.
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
  // The source given to OpenPendingBag, "TournamentBag", comes back with "RewardOnChest" added to
  // it.
  EXPECT_EQ(seen[1]["Kind"], "TournamentBagRewardOnChest");
  EXPECT_EQ(seen[4].parameters,
            Joined(bracket, {{"PrizeSoftCurrency", "40"}, {"PrizeHardCurrency", "2"}, {"PrizeCards", "itemC:1"}}));
}

// Covers the null bracket: the six bracket keys must be gone, while the prize keys stay even for a
// prize of nothing.
TEST_F(TournamentEventsTest, APrizeOfAnEntryWithoutBracketsLeavesTheBracketOut) {
  // Has a tournament and a league but no bracket data, which makes the list of brackets empty.
  const core::Json data = {{"tournament", metagame::testing::TournamentJson()}, {"league", "pro"}};
  const metagame::PlayerTournament empty(&tournament_player, data, clock, events_config);
  service->CollectedTournamentRewards(empty, {0, 0, {}});
  EXPECT_EQ(TakeOne().Keys(), (Keys{"TournamentId", "TournamentLeague", "PlayerTrophies", "PlayerHardCurrency",
                                    "PlayerSoftCurrency", "PrizeSoftCurrency", "PrizeHardCurrency", "PrizeCards"}));
}

// Sends one standing with a bag and one without; both must have the same name and the same first
// eight pairs, apart from Advanced.
TEST_F(TournamentEventsTest, BothStandingsShareTheNameAndOnlyThePrizeHasABag) {
  service->ShowLeagueStandingWithPrize(30, "bronze", "league-6", true, {0, "league_bag", "Tour2"});
  service->ShowLeagueStandingWithoutPrize(30, "bronze", "league-6", false);
  // "bronze" and "league-6" are the arguments of the call, while "silver" and "league-7" are the
  // player's current league in the fixture.
  const AnalyticsParameters standing = {{"Ranking", "0"},
                                        {"TotalWinnings", "0"},
                                        {"TotalPlayersInLeague", "30"},
                                        {"PlayerLeague", "bronze"},
                                        {"PlayerLeagueId", "league-6"},
                                        {"Advanced", "True"},
                                        {"PlayerNextLeague", "silver"},
                                        {"PlayerNextLeagueId", "league-7"}};
  AnalyticsParameters not_advanced = standing;
  // Index 5 is the Advanced pair, counted from Ranking at 0. A pair inserted before it would shift
  // this index.
  not_advanced[5].second = "False";
  ExpectEvents(
      {{"ShowLeagueStanding", Joined(standing, {{"BagReward", "league_bag"}})}, {"ShowLeagueStanding", not_advanced}});
}

// Guards two easily confused details: the new ranking is listed before the old one, and
// HighestUnlockedTour holds the id "Tour2", not the number sent by the popups.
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
  // Gems in the badge before the match; the half milestone counts as crossed only if this is below
  // 40.
  int32_t gems_before;
  int32_t gems_after;
  // Names of the expected events, in the order in which they are sent.
  Keys events;
};

// Plays the part of the caller: the comparisons in the loop choose the events, and the service
// sends what it is told. A badge already at the minimum must not report the milestone again.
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
    // The intended amount is a fixed 12, while the fulfilled one is the real difference: 10, 10
    // and 41. Differing values show that the two are not mixed up.
    service->ChampionBadgeGemsReceived(2, "B", "Tour2", match.gems_before, match.gems_after, 12,
                                       match.gems_after - match.gems_before, "TourMatch");
    if (match.gems_before < kMinimumGems && match.gems_after >= kMinimumGems) {
      service->ChampionBadgeHalfMilestoneReached(2, "B", "Tour2", "TourMatch");
    }
    if (match.gems_after == kFullGems) service->ChampionBadgeFilled(2, "B", "Tour2", "TourMatch");
    // Emptied on each pass, so that a match is compared with its own events only.
    const std::vector<SeenEvent> seen = Take();
    EXPECT_EQ(Names(seen), match.events) << match.gems_before;
    // The check of the names lets the test go on after a failure, so this one has to stop it
    // before seen[0] is read.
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

// Each event must carry the three common pairs and at most one more. The two locations differ, so
// a fixed text in the service would be noticed.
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

// The screen clicks, before a sign-up and on the player's tournament.
class TournamentClickEventsTest : public TournamentEventsTest {
 protected:
  // The four clicks before a sign-up, in the order of the table.
  std::vector<SeenEvent> ClickEverything() {
    // The order of these calls matters, because the tests match the results by position.
    service->ClickedTournamentRules(cup);
    service->ClickedTournamentReward(cup, reward, "Tournament Signup");
    service->ClickedTournamentLeague(cup, Pro(), false);
    service->ClickedEnterTournament(cup, Pro());
    return Take();
  }

  // Only the rank of 3 is checked in the event; the reward's data is an empty object.
  metagame::TournamentReward reward{3, core::Json::object()};
};

// Most click events join these pairs with others, either in front of them or behind, so the block
// is kept apart from kSignUp.
const AnalyticsParameters kFigures = {
    {"PlayerTrophies", "420"}, {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}};

// Sends the four clicks with registration open and again when it is closed. The second round must
// equal the first without its last pair.
TEST_F(TournamentClickEventsTest, ClicksBeforeSignUpCountDownWhileRegistrationIsOpen) {
  const AnalyticsParameters countdown = {{"SecondsRemaining", "1800"}};
  const AnalyticsParameters reward_click =
      Joined(kFigures, {{"TournamentId", "cup-1"}, {"TournamentRewardRank", "3"}, {"Location", "Tournament Signup"}});
  // CanEnter is the false passed in by ClickEverything, not something worked out from the player's
  // coins; 1000 would cover the cost of 200.
  const AnalyticsParameters league_click = Joined(
      kFigures, {{"TournamentId", "cup-1"}, {"TournamentLeague", "pro"}, {"EntryCost", "200"}, {"CanEnter", "False"}});
  // Has the same pairs in the same order as kSignUp, with the tournament before the figures.
  const AnalyticsParameters enter_click =
      Joined({{"TournamentId", "cup-1"}, {"TournamentLeague", "pro"}, {"TournamentEntryFee", "200"}}, kFigures);
  const std::vector<SeenEvent> open = ClickEverything();
  const std::vector<std::pair<std::string, AnalyticsParameters>> expected_open = {
      {"ShowRulesClick", Joined(kFigures, countdown)},
      {"TournamentRewardClick", Joined(reward_click, countdown)},
      {"TournamentLevelClick", Joined(league_click, countdown)},
      {"EnterTournamentClicked", Joined(enter_click, countdown)},
  };
  ASSERT_EQ(open.size(), expected_open.size());
  for (size_t i = 0; i < open.size(); ++i) {
    EXPECT_EQ(open[i].name, expected_open[i].first);
    EXPECT_EQ(open[i].parameters, expected_open[i].second) << expected_open[i].first;
  }

  // Now past the end of registration, so the bare lists without a countdown are expected.
  clock.now = kQualification.end + kHour / 2;
  const std::vector<SeenEvent> closed = ClickEverything();
  ASSERT_EQ(closed.size(), expected_open.size());
  EXPECT_EQ(closed[0].parameters, kFigures);
  EXPECT_EQ(closed[1].parameters, reward_click);
  EXPECT_EQ(closed[2].parameters, league_click);
  EXPECT_EQ(closed[3].parameters, enter_click);
}

// Compares keys alone for the order and then spot-checks the values, because the five events share
// their keys but not their layout.
TEST_F(TournamentClickEventsTest, EachBracketEventKeepsItsOwnOrder) {
  const auto tournament = SignTournament(2);
  // Another player's entry, with values unlike the player's own, so that swapped Entry and Player
  // values would show up.
  metagame::TournamentPlayerEntry other;
  other.Rank = 1;
  other.Score = 9;
  other.TotalMatches = 4;
  service->ClickedTournamentDeck(*tournament);
  service->ClickedTournamentPrizes(*tournament);
  service->ClickedTournamentRanking(*tournament);
  service->ClickedTournamentPlayer(*tournament, other);
  service->ClickedTryAgain(*tournament);
  const Keys bracket = {"BracketId", "BracketSize"};
  const Keys tournament_keys = {"TournamentId", "TournamentLeague", "TournamentRound", "SecondsRemaining"};
  const Keys figures = {"PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency"};
  const auto join = [](std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // PlayerMatches follows the figures here but precedes them in try_again; the two lists are
  // otherwise the same.
  const Keys tab = join({bracket, tournament_keys, {"PlayerRanking", "PlayerScore"}, figures, {"PlayerMatches"}});
  const Keys try_again = join({bracket, tournament_keys, {"PlayerRanking", "PlayerScore", "PlayerMatches"}, figures});
  // The deck click is the odd one: its figures come directly after the bracket. The player click
  // is the try-again layout with three Entry keys added.
  const std::vector<std::pair<std::string, Keys>> expected = {
      {"SelectTournamentDeckClick",
       join({bracket, figures, tournament_keys, {"PlayerRanking", "PlayerScore", "PlayerMatches"}})},
      {"PrizesTabShow", tab},
      {"RankingTabShow", tab},
      {"PlayerEntryClicked", join({try_again, {"EntryPlayerRanking", "EntryPlayerScore", "EntryPlayerMatches"}})},
      {"TryAgainClicked", try_again},
  };
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].name, expected[i].first);
    EXPECT_EQ(seen[i].Keys(), expected[i].second) << expected[i].first;
    EXPECT_EQ(seen[i]["TournamentRound"], "Qualification") << expected[i].first;
    EXPECT_EQ(seen[i]["SecondsRemaining"], "1800") << expected[i].first;
    EXPECT_EQ(seen[i]["PlayerRanking"], "2");
    EXPECT_EQ(seen[i]["PlayerMatches"], "2");
    EXPECT_EQ(seen[i]["BracketId"], "b1");
    EXPECT_EQ(seen[i]["TournamentLeague"], "rookie");
  }
  // Position 3 is the click on the other entry; its 1, 9 and 4 must arrive unchanged.
  EXPECT_EQ(seen[3]["EntryPlayerRanking"], "1");
  EXPECT_EQ(seen[3]["EntryPlayerScore"], "9");
  EXPECT_EQ(seen[3]["EntryPlayerMatches"], "4");
}

// Uses the bracket's own player entry as the clicked one, so both sets of values have to agree.
TEST_F(TournamentClickEventsTest, AnEndedRoundReportsZeroAndTheOwnEntryTwice) {
  const auto tournament = SignTournament(5);
  // The round ended an hour ago. The countdown must read "0" instead of going negative, and its
  // key must still be there.
  clock.now = kQualification.end + kHour;
  service->ClickedTournamentPlayer(*tournament, tournament->LastBracket().PlayerEntry());
  const SeenEvent own = TakeOne();
  EXPECT_EQ(own["SecondsRemaining"], "0");
  EXPECT_EQ(own["EntryPlayerRanking"], own["PlayerRanking"]);
  EXPECT_EQ(own["EntryPlayerScore"], own["PlayerScore"]);
  EXPECT_EQ(own["EntryPlayerMatches"], "5");
  EXPECT_EQ(own["PlayerMatches"], "5");
}

}  // namespace
}  // namespace telemetry
