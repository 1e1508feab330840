/*
 * Checks what the two onboarding reward handlers report, in which order, and what they leave in
 * the caches. Analytics calls are recorded as text in one event list, and BaseMark adds "base" to
 * the same list when the wrapped handler starts, so a single list shows the whole sequence. Under
 * it runs the real MatchRewardHandler on the fixture's caches. Tests that run a handler more than
 * once clear the list between runs, because it only grows.
 */
#include "app/matches/onboard_match_reward_handler.h"

#include <gtest/gtest.h>

#include "app/matches/match_reward_test_support.h"
#include "testing/fixtures/fixture_login.h"

namespace matches {
namespace {

using networking::EndMatchPlayerResult;
using networking::MatchEndedMessage;
using Events = std::vector<std::string>;

// Adds the calls that the onboarding handlers make to the shared recorder, written as the call's
// name with its arguments so that tests can compare plain strings.
class OnboardAnalytics final : public testing::RewardAnalytics {
 public:
  void TutorialWinScreen() override { events.push_back("TutorialWinScreen()"); }
  void CoinsVariation(int64_t delta, const std::string& kind) override { Add("CoinsVariation", delta, kind); }
  void TutorialNewBag(const std::string& type, const std::string& tour) override { Add("TutorialNewBag", type, tour); }
};

// A base handler that records when it runs among the events.
class BaseMark final : public IMatchRewardHandler {
 public:
  BaseMark(IMatchRewardHandler& base, testing::RewardAnalytics& analytics) : base_(base), analytics_(analytics) {}
  void HandleReward(const MatchEndedMessage& message) override {
    // The mark goes in before the base handler runs, so events of its own come after "base".
    analytics_.events.push_back("base");
    base_.HandleReward(message);
  }

 private:
  IMatchRewardHandler& base_;
  testing::RewardAnalytics& analytics_;
};

// The fixture login against the tutorial bot (P1 is the bot), with the real base handler underneath.
class OnboardRewardTest : public ::testing::Test {
 protected:
  OnboardRewardTest() {
    login_.LoadAll();
    // Empties slot 1 so that the bag won has a place to go.
    caches().BagCache->CollectedPrize(kSlot);  // the fixture's slots are all held
  }

  const metagame::CacheCollection& caches() { return login_.Caches(); }
  const std::string& me() { return login_.PlayerId(); }
  // Used both to free the slot and to fill the prize, so the two cannot drift apart.
  static constexpr int16_t kSlot = 1;
  // The player won 7:3 and 500 coins, with a bag in slot 1 (none when `bag` is false).
  MatchEndedMessage Won(bool bag) {
    // The balances are arbitrary values that the base handler is expected to store: finding 1234
    // in the cache later shows that it ran on this message.
    EndMatchPlayerResult mine = testing::Result(me(), 7);
    mine.SoftCurrencyDelta = 500;
    mine.SoftCurrency = 1234;
    mine.HardCurrency = 5;
    mine.TrophiesDelta = 5;
    mine.Trophies = 405;
    mine.Sigma = 9;
    if (bag) mine.Prize = networking::EndMatchPrize(kSlot, "silver", "Tour1");
    // The bot has no coin delta, so the sum in the win report equals the player's 500.
    EndMatchPlayerResult bots = testing::Result(gameplay_data::kBotPlayerId, 3);
    return MatchEndedMessage({mine, bots});
  }

  testing_support::FixtureLogin login_;
  // Declared before base_ and marked_, which are built with references to it.
  OnboardAnalytics analytics_;
  MatchRewardHandler base_{*caches().PlayerCache,
                           *caches().OneTimeOfferCache,
                           *caches().BagCache,
                           *caches().InventoryCache,
                           *login_.Configs().ToursConfig(),
                           login_.Configs().BagsConfig()->GetVictoryBagConfig(),
                           analytics_};
  BaseMark marked_{base_, analytics_};
  // The player sits in P2, so the profiles in the report have to be matched by id and not by seat.
  gameplay_data::MatchData match_{
      "m-1", "eu", "Tour1",   7, 0, 1.0f, testing::Profile(1, gameplay_data::kBotPlayerId), testing::Profile(2, me()),
      5,     true, "botMatch"};
};

TEST_F(OnboardRewardTest, FullReportsTheMatchRunsTheBaseThenPutsTheTutorialBagInItsSlot) {
  // Read before the match so that the check at the end can show the count has not moved.
  const int32_t wins = caches().PlayerCache->Wins();
  OnboardFullMatchRewardHandler(match_, *caches().PlayerCache, *caches().BagCache, marked_, analytics_)
      .HandleReward(Won(true));
  const std::string bot = gameplay_data::kBotPlayerId;
  // The 3 is the bot's score and the 500 is the player's 500 plus the bot's 0. The last two zeros
  // are the bot's mu and sigma.
  EXPECT_EQ(analytics_.Named("WonMatch"), Events{"WonMatch(" + me() + ", " + bot + ", 3, false, 500, 0, 0, 0)"});
  // The report and the trophies, then the base handler, the bag last.
  EXPECT_EQ(analytics_.events[1], "TrophiesVariation(405, 5)");
  EXPECT_EQ(analytics_.events[2], "base");
  EXPECT_EQ(analytics_.events.back(), "TutorialNewBag(silver, Tour1)");
  const metagame::MatchBag& won = caches().BagCache->MatchBags()[kSlot];
  EXPECT_EQ(won.Type(), "silver");
  EXPECT_EQ(won.TutorialId(), std::optional<std::string>("gameplay_match_tutorial"));
  // This balance and the sigma below come from the message through the base handler; the
  // onboarding handler does not write them.
  EXPECT_EQ(caches().PlayerCache->SoftCurrency(), 1234);
  EXPECT_FLOAT_EQ(caches().PlayerCache->EloSigma(), 9.0f);
  EXPECT_EQ(caches().PlayerCache->Wins(), wins);  // not counted
}

TEST_F(OnboardRewardTest, ShortReportsTheWinScreenAndCoinsAndMarksTheBagForTheStartupTutorial) {
  OnboardShortMatchRewardHandler(*caches().PlayerCache, *caches().BagCache, marked_, analytics_)
      .HandleReward(Won(true));
  // Compares just the first four events, as the bag's event follows "base".
  EXPECT_EQ(Events(analytics_.events.begin(), analytics_.events.begin() + 4),
            (Events{"TutorialWinScreen()", "CoinsVariation(500, MatchWon)", "TrophiesVariation(405, 5)", "base"}));
  EXPECT_EQ(caches().BagCache->MatchBags()[kSlot].TutorialId(),
            std::optional<std::string>("gameplay_startup_tutorial"));

  analytics_.events.clear();
  MatchEndedMessage lost = Won(false);
  // 1 against the bot's 3 turns the won message into a loss. The delta has to be changed by hand
  // as well, since the handler reports it as given.
  lost.Result.Find(me())->Score = 1;
  lost.Result.Find(me())->SoftCurrencyDelta = -500;
  OnboardShortMatchRewardHandler(*caches().PlayerCache, *caches().BagCache, marked_, analytics_).HandleReward(lost);
  EXPECT_EQ(analytics_.Named("CoinsVariation"), Events{"CoinsVariation(-500, MatchLost)"});
  EXPECT_EQ(analytics_.events.back(), "BagSlotsAreFull()");  // an empty prize

  // A slot the player does not have drops the bag instead of failing the match's end.
  analytics_.events.clear();
  MatchEndedMessage beyond = Won(true);
  // AddBagAtIndex throws out_of_range for slot 40, and the handler catches it.
  beyond.Result.Find(me())->Prize.BagSlot = 40;
  OnboardShortMatchRewardHandler(*caches().PlayerCache, *caches().BagCache, marked_, analytics_).HandleReward(beyond);
  // With "base" as the last event, neither a new bag nor full slots were reported for the dropped
  // bag.
  EXPECT_EQ(analytics_.events.back(), "base");
}

TEST_F(OnboardRewardTest, ALostMatchReportsTheLossAndAMessageWithoutThePlayerChangesNothing) {
  MatchEndedMessage lost = Won(false);
  // Only the score changes, so the message still carries the 500 coins and 5 trophies of the win.
  lost.Result.Find(me())->Score = 2;
  OnboardFullMatchRewardHandler full(match_, *caches().PlayerCache, *caches().BagCache, marked_, analytics_);
  full.HandleReward(lost);
  // The 2 is the player's own score, because a loss reports the loser's. The 500 is the untouched
  // delta from Won.
  EXPECT_EQ(analytics_.Named("LostMatch"),
            Events{"LostMatch(" + me() + ", " + gameplay_data::kBotPlayerId + ", 2, false, 500, 0, 0, 0)"});
  EXPECT_EQ(analytics_.events.back(), "BagSlotsAreFull()");

  analytics_.events.clear();
  // The message holds only the bot's result, so the handler returns before the first report. The
  // empty list also shows that the base handler was not called, since that would have left "base".
  full.HandleReward(MatchEndedMessage({testing::Result(gameplay_data::kBotPlayerId, 3)}));
  EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace matches
