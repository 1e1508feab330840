/*
 * Runs the base, tour and tournament reward handlers over the caches of a loaded fixture login,
 * then checks those caches and the recorded analytics lines. Each test gets a fresh fixture, so
 * gems, points and wins start from the same login data and add up only across the runs inside one
 * test. Recorded events pile up across runs in the same way until a test clears them. Expected
 * reports are compared as exact text, so the order of the arguments counts as much as their
 * values.
 */
#include "app/matches/match_reward_handler.h"

#include <gtest/gtest.h>

#include "app/matches/match_reward_test_support.h"
#include "app/matches/tournament_match_reward_handler.h"
#include "metagame/clients/log_capture_test_support.h"
#include "testing/fixtures/fixture_login.h"

namespace matches {
namespace {

using networking::EndMatchPlayerResult;
using networking::MatchEndedMessage;
using testing::kOpponentId;
using testing::Result;
using Events = std::vector<std::string>;

// The fixture login (Tour1 400 and Tour2 112 trophies, a level-1 Tour1 badge holding 4 of its 10 gems, the closest
// victory bag at 8 of 10 points, string_silver owned 6 times and not equipped) with every handler built over it.
class RewardHandlers : public ::testing::Test {
 protected:
  // LoadAll comes first, since the tournament is built from the login's player, clock and events
  // config.
  RewardHandlers() {
    login_.LoadAll();
    const core::Json entry = {
        {"tournament", testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"]},
        {"league", "rookie"},
        {"brackets", core::Json::array()}};
    tournament_ = std::make_shared<metagame::PlayerTournament>(&login_.Player(), entry, login_.Clock(),
                                                               *login_.Configs().EventsConfig());
  }

  const metagame::CacheCollection& caches() { return login_.Caches(); }
  metagame::PlayerCache& player() { return *caches().PlayerCache; }
  const std::string& me() { return login_.PlayerId(); }

  // Built anew on each call. The handler holds references into the login's caches, so even a
  // temporary one changes the state the test reads afterwards.
  MatchRewardHandler Base() {
    return MatchRewardHandler(player(), *caches().OneTimeOfferCache, *caches().BagCache, *caches().InventoryCache,
                              *login_.Configs().ToursConfig(), login_.Configs().BagsConfig()->GetVictoryBagConfig(),
                              analytics_);
  }
  // The tour handler keeps a reference to `base`, so `base` is declared first and outlives it. The
  // opponent's result is listed first here and second in RunTournament; the local one is found by
  // player id, not by position.
  void RunTour(const EndMatchPlayerResult& mine, const EndMatchPlayerResult& theirs) {
    MatchRewardHandler base = Base();
    TourMatchRewardHandler tour(match_, player(), *caches().SeasonCache, *caches().BagCache,
                                *caches().ChampionBadgeCache, base, analytics_, login_.Preferences());
    tour.HandleReward(MatchEndedMessage({theirs, mine}));
  }
  void RunTournament(const EndMatchPlayerResult& mine, const EndMatchPlayerResult& theirs) {
    // ASSERT macros need a function returning void, and a failure leaves only this helper: the
    // calling test goes on.
    ASSERT_NE(tournament_, nullptr);
    TournamentMatchRewardHandler handler(
        match_, *tournament_, player(), *caches().BagCache, *caches().InventoryCache, *caches().SeasonCache,
        *caches().ChampionBadgeCache, *login_.Configs().ToursConfig(),
        login_.Configs().BagsConfig()->GetVictoryBagConfig(), analytics_, login_.Preferences());
    handler.HandleReward(MatchEndedMessage({mine, theirs}));
  }
  EndMatchPlayerResult Mine(int16_t score, bool forfeited = false) { return Result(me(), score, forfeited); }
  // Needs a victory bag in progress, which the fixture login provides.
  int32_t VictoryPoints() { return caches().BagCache->ClosestToOpenVictoryBag()->Points(); }

  testing_support::FixtureLogin login_;
  // Inside this namespace `testing::` means matches::testing, so googletest's own names are
  // written with a leading `::`.
  testing::RewardAnalytics analytics_;
  // Initialized from login_, which therefore has to stay declared above it.
  gameplay_data::MatchData match_ = testing::MatchAgainstOpponent(login_.PlayerId());
  std::shared_ptr<const metagame::PlayerTournament> tournament_;
};

TEST_F(RewardHandlers, VictoryPointsOnlyFromAScoreOfOne) {
  const int32_t before = VictoryPoints();
  Base().HandleReward(MatchEndedMessage({Mine(0), Result(kOpponentId, 1)}));
  EXPECT_EQ(VictoryPoints(), before);
  EXPECT_TRUE(analytics_.Named("IncrementVictoryBag").empty());

  Base().HandleReward(MatchEndedMessage({Mine(1), Result(kOpponentId, 2)}));
  EXPECT_EQ(VictoryPoints(), before + 1);
  // From 8 points a score of 1 makes 9, which leaves 10 - 8 - 1 = 1 to go; the leading 1 is the
  // number of the bag's tour.
  EXPECT_EQ(analytics_.Named("IncrementVictoryBag"),
            Events{"IncrementVictoryBag(1, " + std::to_string(10 - before - 1) + ")"});
}

TEST_F(RewardHandlers, TrophiesOfTheTourNeverGoBelowZeroWhileTheTotalIsTheResults) {
  EndMatchPlayerResult mine = Mine(0);
  mine.TourId = "Tour2";
  // Tour2 holds 112 trophies, so 112 - 500 = -388 has to end at 0, while the total takes the
  // result's 300 whatever the delta says.
  mine.TrophiesDelta = -500;
  mine.Trophies = 300;
  mine.SoftCurrency = 99;
  mine.HardCurrency = 7;
  mine.Mu = 30;
  mine.Sigma = 5;
  Base().HandleReward(MatchEndedMessage({mine, Result(kOpponentId, 1)}));
  EXPECT_EQ(player().TrophiesInTour("Tour2"), 0);
  EXPECT_EQ(player().Trophies(), 300);
  EXPECT_EQ(player().SoftCurrency(), 99);
  EXPECT_EQ(player().HardCurrency(), 7);
  EXPECT_FLOAT_EQ(player().EloMu(), 30);
}

TEST_F(RewardHandlers, OnlyANewTourInTheResultIsReportedUnlocked) {
  EndMatchPlayerResult mine = Mine(0);
  mine.Trophies = 900;
  // Tour1 is already held, so its entry is updated without a report; Tour3 is new and is reported
  // with this result's total of 900.
  mine.TourInfo.Set("Tour1", gameplay_data::TourInfo(50, true));
  mine.TourInfo.Set("Tour3", gameplay_data::TourInfo(0, false));
  Base().HandleReward(MatchEndedMessage({mine, Result(kOpponentId, 1)}));
  EXPECT_EQ(analytics_.Named("TourUnlocked"), Events{"TourUnlocked(3, 400, 900)"});
  EXPECT_TRUE(player().InfoPerTour().at("Tour1").Relocked());
}

// The tutorial's matches play on the practice tour, which a player never has an entry for: no fault to log.
TEST_F(RewardHandlers, AMatchOnATourWithoutAnEntryLeavesTheTrophiesAndOnlyANonPracticeOneIsAFault) {
  const struct {
    const char* tour;
    bool logged;
  } cases[] = {{"Practice1", false}, {"Tour9", true}};
  // Guards the premise of the first case: the fixture's config does start with a practice tour.
  ASSERT_TRUE(login_.Configs().ToursConfig()->GetTours().front().IsPractice());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tour);
    const int32_t trophies = player().Trophies();
    EndMatchPlayerResult mine = Mine(0);
    mine.TourId = c.tour;
    // One capture per case keeps the log lines of the first case out of the second.
    const metagame::testing::LogCapture capture;
    Base().HandleReward(MatchEndedMessage({mine}));
    EXPECT_EQ(player().Trophies(), trophies);
    EXPECT_EQ(capture.All().find("without a tour entry") != std::string::npos, c.logged) << capture.All();
  }
}

TEST_F(RewardHandlers, ConsumedItemsAreEquippedWithTheAmountLeft) {
  EndMatchPlayerResult mine = Mine(0);
  // The amount is what is left, not what was used: 0 takes string_silver from 6 copies to none and
  // still equips it. The second item is not owned, so it gives no event.
  mine.ConsumedItems = {{"string_silver", 0}, {"not_owned", 3}};
  Base().HandleReward(MatchEndedMessage({mine, Result(kOpponentId, 1)}));
  const auto item = caches().InventoryCache->GetPlayerItemInfo("string_silver");
  EXPECT_TRUE(item->Equipped());
  EXPECT_EQ(item->CopiesOwned(), 0);
  EXPECT_EQ(analytics_.Named("ConsumedItem"), Events{"ConsumedItem(string_silver, 0, EndMatch)"});
}

TEST_F(RewardHandlers, AMessageWithoutTheLocalResultOrTheTourEntryChangesWhatItCannotApplyNothing) {
  const int32_t trophies = player().Trophies();
  // Neither of these two messages holds the local id, so both handlers have to stop before any
  // change or event.
  Base().HandleReward(MatchEndedMessage({Result(kOpponentId, 3)}));
  RunTour(Result("someone-else", 3), Result(kOpponentId, 1));
  EXPECT_EQ(player().Trophies(), trophies);
  EXPECT_TRUE(analytics_.events.empty());

  EndMatchPlayerResult mine = Mine(0);
  // Without a Tour9 entry the total of 1 is ignored, yet the currency of the same result is
  // applied.
  mine.TourId = "Tour9";
  mine.Trophies = 1;
  mine.SoftCurrency = 5;
  Base().HandleReward(MatchEndedMessage({mine}));
  EXPECT_EQ(player().Trophies(), trophies);
  EXPECT_EQ(player().SoftCurrency(), 5);
}

TEST_F(RewardHandlers, TourOutcomesAndTheirReports) {
  struct Case {
    int16_t mine, theirs;
    bool i_forfeit, they_forfeit;
    std::string report;
  };
  // clang-format off
  const Case cases[] = {
    {3, 1, false, false, "WonMatch(P, O, 1, false, 30, 2, 11, 12)"},
    {0, 4, false, true,  "WonMatch(P, O, 4, true, 30, 2, 11, 12)"},
    {4, 0, true,  false, "LostMatch(P, O, 4, true, 40, 2, 11, 12)"},
    {2, 2, false, false, "LostMatch(P, O, 2, false, 40, 2, 11, 12)"},
    {1, 2, false, false, "LostMatch(P, O, 1, false, 40, 2, 11, 12)"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    analytics_.events.clear();
    // The caches carry over from case to case, so the counts are read again before each run and
    // only the difference is checked.
    const int32_t wins = player().Wins(), losses = player().Losses();
    EndMatchPlayerResult mine = Mine(c.mine, c.i_forfeit), theirs = Result(kOpponentId, c.theirs, c.they_forfeit);
    // A won tour match expects both coin deltas added, 40 + (-10) = 30; a lost one expects the
    // player's own 40. The closing 11 and 12 are the opponent's Mu and Sigma in either outcome.
    mine.SoftCurrencyDelta = 40;
    mine.HardCurrencyDelta = 2;
    theirs.SoftCurrencyDelta = -10;
    theirs.Mu = 11;
    theirs.Sigma = 12;
    RunTour(mine, theirs);
    // The expected outcome is read from the start of the report, so the table needs no column for
    // it.
    const bool won = c.report.rfind("Won", 0) == 0;
    EXPECT_EQ(player().Wins(), wins + (won ? 1 : 0));
    EXPECT_EQ(player().Losses(), losses + (won ? 0 : 1));
    if (!won) {
      EXPECT_EQ(player().WinStreak(), 0);
    }
    // The local id is known only at run time, so "P, O" holds the place of both ids; 4 is the
    // length of that text.
    std::string expected = c.report;
    expected.replace(expected.find("P, O"), 4, me() + ", " + kOpponentId);
    EXPECT_EQ(analytics_.Named(won ? "WonMatch" : "LostMatch"), Events{expected});
  }
}

TEST_F(RewardHandlers, TourBagWonOrFullSlots) {
  // Result leaves the prize at its default, which counts as empty and is reported as full slots.
  RunTour(Mine(1), Result(kOpponentId, 0));
  EXPECT_EQ(analytics_.Named("BagSlotsAreFull"), Events{"BagSlotsAreFull()"});
  EXPECT_TRUE(analytics_.Named("NewBag").empty());

  analytics_.events.clear();
  EndMatchPlayerResult mine = Mine(1);
  // The bag's tour comes from the prize, not from the match, which is played on Tour1.
  mine.Prize = networking::EndMatchPrize(3, "gold", "Tour2");
  RunTour(mine, Result(kOpponentId, 0));
  EXPECT_EQ(analytics_.Named("NewBag"), Events{"NewBag(gold, Tour2)"});
  EXPECT_EQ(caches().BagCache->MatchBags().at(3).Type(), "gold");
}

TEST_F(RewardHandlers, ChampionBadgeGemsHalfMilestoneAndFull) {
  // At one gem per point, 3 points take the badge from 4 to 7. The last two numbers are the gems
  // the score is worth and the gems added.
  RunTour(Mine(3), Result(kOpponentId, 0));
  EXPECT_EQ(analytics_.Named("ChampionBadgeGemsReceived"),
            Events{"ChampionBadgeGemsReceived(1, A, Tour1, 4, 7, 3, 3, TourMatch)"});
  EXPECT_TRUE(analytics_.Named("ChampionBadgeFilled").empty());

  analytics_.events.clear();
  // 7 + 5 would make 12, but the badge stops at 10, so 5 are due and 3 are added; reaching 10 also
  // reports it filled.
  RunTour(Mine(5), Result(kOpponentId, 0));
  EXPECT_EQ(analytics_.Named("ChampionBadgeGemsReceived"),
            Events{"ChampionBadgeGemsReceived(1, A, Tour1, 7, 10, 5, 3, TourMatch)"});
  EXPECT_EQ(analytics_.Named("ChampionBadgeFilled"), Events{"ChampionBadgeFilled(1, A, Tour1, TourMatch)"});

  analytics_.events.clear();
  // A full badge still reports its gems, with 2 due and 0 added.
  RunTour(Mine(2), Result(kOpponentId, 0));
  EXPECT_EQ(analytics_.Named("ChampionBadgeGemsReceived"),
            Events{"ChampionBadgeGemsReceived(1, A, Tour1, 10, 10, 2, 0, TourMatch)"});
}

TEST_F(RewardHandlers, AFirstBadgeStoresTheThreeKeysAndIsReported) {
  core::Json store = testing_support::FixtureLogin::Payload("store");
  // Without this part of the payload the cache holds no badge, so the run below unlocks the first
  // one.
  store.erase("championBadge");
  caches().ChampionBadgeCache->UpdateCache(store);
  ASSERT_FALSE(caches().ChampionBadgeCache->HasBadge());
  const int saves = login_.Preferences().SaveCount();
  RunTournament(Mine(2), Result(kOpponentId, 1));
  EXPECT_EQ(login_.Preferences().GetInt("ChampionBadgeHasBadge"), 1);
  // The default of -1 tells a missing key from a stored one, which matters most for the refuse
  // count, whose expected value is 0.
  EXPECT_EQ(login_.Preferences().GetInt("ChampionBadgeLevel", -1), caches().ChampionBadgeCache->Level());
  EXPECT_EQ(login_.Preferences().GetInt("ChampionBadgeRefuseCount", -1), 0);
  EXPECT_GT(login_.Preferences().SaveCount(), saves);
  // Level and tour are read from the cache after the run, so the expected line follows the badge
  // that was unlocked.
  const std::string badge =
      std::to_string(caches().ChampionBadgeCache->Level()) + ", A, " + caches().ChampionBadgeCache->TourId() + ", ";
  EXPECT_EQ(analytics_.Named("ChampionBadgeReceived"), Events{"ChampionBadgeReceived(" + badge + "TournamentMatch)"});
}

TEST_F(RewardHandlers, WithoutAnOpponentResultTheOutcomeIsSkippedAndTheRestApplied) {
  const int32_t wins = player().Wins(), losses = player().Losses();
  EndMatchPlayerResult mine = Mine(1);
  mine.Trophies = 777;
  // Both results carry the local id, so there is no opponent: no win, loss or report, while the
  // trophies and the bag step still go through. The expected 777 also needs `mine`, listed last,
  // to be the result that is found.
  RunTour(mine, Result(me(), 1));
  EXPECT_EQ(player().Wins(), wins);
  EXPECT_EQ(player().Losses(), losses);
  EXPECT_EQ(player().Trophies(), 777);
  EXPECT_TRUE(analytics_.Named("WonMatch").empty() && analytics_.Named("LostMatch").empty());
  EXPECT_EQ(analytics_.Named("BagSlotsAreFull").size(), 1u);
}

TEST_F(RewardHandlers, SeasonPointsAreReportedWithEachVariantsSource) {
  login_.Runtime().UpdateRemoteConfiguration(core::RemoteConfig::FromJson(
      {{"ChampionBadge", {{"Enabled", true}, {"Group", "A"}}}, {"Premium", {{"Enabled", true}}}}));
  RunTour(Mine(1), Result(kOpponentId, 0));
  RunTournament(Mine(1), Result(kOpponentId, 0));
  // The recorder prints the source as a number, 0 for the tour run and 1 for the tournament run.
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(analytics_.Named("BattlePassProgress"), (Events{"BattlePassProgress(0)", "BattlePassProgress(1)"}));
}

TEST_F(RewardHandlers, TourReportsComeInTheirOrder) {
  EndMatchPlayerResult mine = Mine(1);
  mine.Trophies = 530;
  mine.TrophiesDelta = 18;
  RunTour(mine, Result(kOpponentId, 0));
  Events names;
  for (const std::string& event : analytics_.events) names.push_back(event.substr(0, event.find('(')));
  const Events expected = {"IncrementVictoryBag", "WonMatch", "TrophiesVariation", "BagSlotsAreFull",
                           "ChampionBadgeGemsReceived"};
  // Season progress is dropped, so the order of the other events is checked whether or not it was
  // reported.
  Events without_season;
  for (const std::string& name : names) {
    if (name != "BattlePassProgress") without_season.push_back(name);
  }
  EXPECT_EQ(without_season, expected);
  EXPECT_EQ(analytics_.Named("TrophiesVariation"), Events{"TrophiesVariation(530, 18)"});
}

TEST_F(RewardHandlers, TournamentLeavesTrophiesAndRatingAndReportsTheCoinDifference) {
  const int32_t trophies = player().Trophies(), tour1 = player().TrophiesInTour("Tour1");
  const float mu = player().EloMu();
  EndMatchPlayerResult mine = Mine(3), theirs = Result(kOpponentId, 1);
  // These values are far from the fixture's, so trophies or a rating that reached the caches would
  // fail the checks below.
  mine.Trophies = 9000;
  mine.TrophiesDelta = 100;
  mine.Mu = 99;
  mine.SoftCurrencyDelta = 100;
  mine.SoftCurrency = 12600;
  mine.ConsumedItems = {{"string_silver", 5}};
  theirs.SoftCurrencyDelta = -100;
  RunTournament(mine, theirs);
  EXPECT_EQ(player().Trophies(), trophies);
  EXPECT_EQ(player().TrophiesInTour("Tour1"), tour1);
  EXPECT_FLOAT_EQ(player().EloMu(), mu);
  EXPECT_EQ(player().SoftCurrency(), 12600);
  // The win carries the opponent's score of 1 and the difference of the coin deltas, 100 - (-100)
  // = 200.
  EXPECT_EQ(analytics_.Named("WonTournamentMatch"),
            Events{"WonTournamentMatch(" + me() + ", " + kOpponentId + ", 1, false, 200, 0)"});
  EXPECT_EQ(analytics_.Named("ConsumedItem"), Events{"ConsumedItem(string_silver, 5, TournamentEndMatch)"});
  EXPECT_TRUE(analytics_.Named("TrophiesVariation").empty());
  EXPECT_EQ(analytics_.Named("ChampionBadgeGemsReceived"),
            Events{"ChampionBadgeGemsReceived(1, A, Tour1, 4, 7, 3, 3, TournamentMatch)"});
}

TEST_F(RewardHandlers, TournamentTieIsALossAndAnEmptyPrizeStillAddsVictoryPoints) {
  const int32_t losses = player().Losses(), points = VictoryPoints();
  // At 1-1 the match is lost, and the report carries the player's own score and coin delta.
  EndMatchPlayerResult mine = Mine(1);
  mine.SoftCurrencyDelta = 15;
  RunTournament(mine, Result(kOpponentId, 1));
  EXPECT_EQ(player().Losses(), losses + 1);
  EXPECT_EQ(analytics_.Named("LostTournamentMatch"),
            Events{"LostTournamentMatch(" + me() + ", " + kOpponentId + ", 1, false, 15, 0)"});
  EXPECT_EQ(VictoryPoints(), points + 1);
  Events names;
  for (const std::string& event : analytics_.events) names.push_back(event.substr(0, event.find('(')));
  // at() throws, and so fails the test, when fewer events came. Here the bag step comes before the
  // victory points, whereas in a tour match the points come first.
  EXPECT_EQ(names.at(1), "BagSlotsAreFull");
  EXPECT_EQ(names.at(2), "IncrementVictoryBag");
}

}  // namespace
}  // namespace matches
