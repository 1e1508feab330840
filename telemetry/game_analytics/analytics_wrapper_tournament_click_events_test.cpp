/*
 * Checks the events sent by clicks on the tournament screens, both before a sign-up and on a
 * tournament the player has joined. The fixture puts the clock in the middle of the qualification
 * round, a test calls the click methods on the service, and Take or TakeOne hands back the events
 * for comparison. Parameters are compared as ordered lists, so a moved key fails a test just as a
 * wrong value does. Moving clock.now between clicks is how the tests reach a closed registration
 * or an ended round.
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

// The player holds 1000 coins, 100 gems and 420 trophies; "cup-1" has a qualification round from kT0 + 1 h
// to kT0 + 2 h, and its "pro" league costs 200.
class TournamentClickEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // Half an hour into the one-hour round leaves 3600 - 1800 = 1800 seconds, the countdown the
  // tests expect. The base class is built first, so Build() and the clock are ready here.
  TournamentClickEventsTest() : service(Build()) { clock.now = kQualification.start + kHour / 2; }

  // Dereferences the lookup unchecked, so the tournament JSON has to keep a league named "pro".
  const metagame::TournamentLeague& Pro() const { return *cup.GetLeague("pro"); }
  // The four clicks before a sign-up, in the order of the table.
  std::vector<SeenEvent> ClickEverything() {
    service->ClickedTournamentRules(cup);
    service->ClickedTournamentReward(cup, reward, "Tournament Signup");
    service->ClickedTournamentLeague(cup, Pro(), false);
    service->ClickedEnterTournament(cup, Pro());
    return Take();
  }

  std::unique_ptr<AnalyticsWrapper> service;
  // Built from the fixture's clock; the tests move that clock later and expect the tournament's
  // state to follow.
  metagame::Tournament cup{metagame::testing::TournamentJson(), clock, events_config};
  // The 3 comes back as TournamentRewardRank; the reward's data is an empty object.
  metagame::TournamentReward reward{3, core::Json::object()};
};

// These three pairs keep this order in each event, but their place among the other pairs differs
// from event to event.
const AnalyticsParameters kFigures = {
    {"PlayerTrophies", "420"}, {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}};

// Runs the same four clicks twice, once with registration open and once after it has closed. The
// only difference allowed is the SecondsRemaining pair at the end.
TEST_F(TournamentClickEventsTest, ClicksBeforeSignUpCountDownWhileRegistrationIsOpen) {
  const AnalyticsParameters countdown = {{"SecondsRemaining", "1800"}};
  const AnalyticsParameters reward_click =
      Joined(kFigures, {{"TournamentId", "cup-1"}, {"TournamentRewardRank", "3"}, {"Location", "Tournament Signup"}});
  const AnalyticsParameters league_click = Joined(
      kFigures, {{"TournamentId", "cup-1"}, {"TournamentLeague", "pro"}, {"EntryCost", "200"}, {"CanEnter", "False"}});
  // Here the tournament pairs come before the player's figures, the reverse of the reward and
  // league clicks above.
  const AnalyticsParameters enter_click =
      Joined({{"TournamentId", "cup-1"}, {"TournamentLeague", "pro"}, {"TournamentEntryFee", "200"}}, kFigures);
  const std::vector<SeenEvent> open = ClickEverything();
  const std::vector<std::pair<std::string, AnalyticsParameters>> expected_open = {
      {"ShowRulesClick", Joined(kFigures, countdown)},
      {"TournamentRewardClick", Joined(reward_click, countdown)},
      {"TournamentLevelClick", Joined(league_click, countdown)},
      {"EnterTournamentClicked", Joined(enter_click, countdown)},
  };
  // Stops the test on a wrong count, since the loop indexes both lists with the same i.
  ASSERT_EQ(open.size(), expected_open.size());
  for (size_t i = 0; i < open.size(); ++i) {
    EXPECT_EQ(open[i].name, expected_open[i].first);
    EXPECT_EQ(open[i].parameters, expected_open[i].second) << expected_open[i].first;
  }

  // Half an hour after the round the countdown pair has to be missing altogether, not sent as
  // zero.
  clock.now = kQualification.end + kHour / 2;
  const std::vector<SeenEvent> closed = ClickEverything();
  ASSERT_EQ(closed.size(), expected_open.size());
  EXPECT_EQ(closed[0].parameters, kFigures);
  EXPECT_EQ(closed[1].parameters, reward_click);
  EXPECT_EQ(closed[2].parameters, league_click);
  EXPECT_EQ(closed[3].parameters, enter_click);
}

// Pins the key order of the five clicks on a joined tournament. The same keys appear in different
// sequences, so one shared order for all of them would fail here.
TEST_F(TournamentClickEventsTest, EachBracketEventKeepsItsOwnOrder) {
  // The argument is the number of matches played, seen again as PlayerMatches; with no league
  // given the entry is in "rookie".
  const auto tournament = SignTournament(2);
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
  // Chains key groups in the order given, so each expected list below reads like the layout of its
  // event.
  const auto join = [](std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // The two tabs put PlayerMatches after the figures, while try_again has it before them.
  const Keys tab = join({bracket, tournament_keys, {"PlayerRanking", "PlayerScore"}, figures, {"PlayerMatches"}});
  const Keys try_again = join({bracket, tournament_keys, {"PlayerRanking", "PlayerScore", "PlayerMatches"}, figures});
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
  // Index 3 is the player click: the Entry values come from the clicked entry (1, 9, 4), while
  // PlayerRanking stays at the player's own 2.
  EXPECT_EQ(seen[3]["EntryPlayerRanking"], "1");
  EXPECT_EQ(seen[3]["EntryPlayerScore"], "9");
  EXPECT_EQ(seen[3]["EntryPlayerMatches"], "4");
}

// Clicking the player's own entry has to give equal Entry and Player values, and the countdown
// must stop at zero.
TEST_F(TournamentClickEventsTest, AnEndedRoundReportsZeroAndTheOwnEntryTwice) {
  const auto tournament = SignTournament(5);
  // One hour past the end would be -3600 seconds; the event must report "0" and, unlike the clicks
  // before a sign-up, still carry the key.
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
