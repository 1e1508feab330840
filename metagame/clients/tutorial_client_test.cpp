/*
 * Runs the tutorial client against a fake backend and checks the request bodies, the stored steps
 * and the callbacks. Finishing a step writes the next step to the tutorial cache within the call
 * and puts a request on the queue. Deliver then sends it, and the callback follows the answer.
 * Tests script a reply before Deliver, or hold it back and answer later when time has to pass in
 * between. The last test covers the null client, which needs no backend.
 */
#include "metagame/clients/tutorial_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metagame/models/clock_test_support.h"
#include "metagame/models/metagame_utils.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using testing_support::FixtureLogin;
using Reply = FakeBackend::Reply;

class TutorialClientTest : public ::testing::Test {
 protected:
  TutorialClientTest() {
    backend_.Login().LoadAll();
    // The upgrade tutorial is current, at step 0.
    Cache().UpdateCache({{"gameplay_startup_tutorial", {{"step", 1}}}});
  }

  const CacheCollection& Caches() const { return backend_.Caches(); }
  TutorialCache& Cache() const { return *Caches().TutorialCache; }
  int32_t Step(metagame::Tutorials tutorial) const { return Cache().GetTutorialStep(tutorial); }
  // Call this only after a request has been sent, since it takes the last element of the list.
  Json LastBody() const { return backend_.SentRequests().back().body; }

  // backend_ must stay declared before client_, whose initializer takes the caches, the config and
  // the queue from it. Both members exist before the constructor body logs in and loads the data.
  FakeBackend backend_;
  TutorialClient client_{*Caches().TutorialCache, *Caches().PlayerCache, *Caches().BagCache,
                         *backend_.Configs().BagsConfig(), backend_.Queue()};
};

TEST_F(TutorialClientTest, FinishingStepNStoresAndSendsNPlusOne) {
  int answered = 0;
  client_.FinishTutorialStep(Tutorials::ChampionBadgeTutorial, 0, [&] { ++answered; });
  // Stored at call time, before any answer.
  EXPECT_EQ(Step(Tutorials::ChampionBadgeTutorial), 1);
  ASSERT_EQ(backend_.AskedRequests().size(), 1u);
  // A plain step asks without request options.
  EXPECT_FALSE(backend_.AskedRequests()[0].options.has_value());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"id", "champion_badge_tutorial"}, {"step", 1}}));
  EXPECT_EQ(answered, 1);

  std::optional<Json> answer;
  backend_.AnswerOnce(TutorialClient::kFinishTutorialStepRoute, Reply::Success({{"coins", 5}}));
  // Passing step 0 sends step 1, and the true argument appears in the body as "useGem". The
  // callback receives the scripted answer's content.
  client_.FinishTutorialStepWithReward(
      Tutorials::GameplayMatchTutorial, 0, [&](const Json& a) { answer = a; }, true, nullptr);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"id", "gameplay_match_tutorial"}, {"step", 1}, {"useGem", true}}));
  EXPECT_EQ(answer, (Json{{"coins", 5}}));

  client_.CompleteTutorial();
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"id", "finished_tutorial"}, {"step", 1}}));
  EXPECT_TRUE(Cache().HasFinishedTutorial());
}

TEST_F(TutorialClientTest, TheUpgradeCardStepCountsOnlyAtTheUpgradeTutorialsStepOne) {
  int answered = 0;
  // The upgrade tutorial is still at step 0 here, so the call sends nothing and its callback does
  // not run.
  client_.FinishTutorialUpgradeCardStep([&] { ++answered; });
  backend_.Deliver();
  EXPECT_TRUE(backend_.AskedRequests().empty());

  Cache().SetTutorialStep("metagame_upgrade_tutorial", 1);
  client_.FinishTutorialUpgradeCardStep([&] { ++answered; });
  // The first call has already stored step 2, so this repeat no longer finds step 1. That leaves
  // one request and one callback for the two calls.
  client_.FinishTutorialUpgradeCardStep([&] { ++answered; });
  backend_.Deliver();
  ASSERT_EQ(backend_.SentRequests().size(), 1u);
  EXPECT_EQ(LastBody(), (Json{{"id", "metagame_upgrade_tutorial"}, {"step", 2}}));
  EXPECT_EQ(answered, 1);
}

TEST_F(TutorialClientTest, TheOpenBagStepPricesTheBagWhenTheAnswerComes) {
  const IBagsConfig& bags = *backend_.Configs().BagsConfig();
  const int64_t silver_seconds = bags.GetMatchBagConfigWithType("silver")->SecondsToOpen();
  // The price follows the seconds left when the answer arrives. Slot 2 has 3600 seconds to go at
  // the call: after 3540 seconds 60 are left to pay for, and after 3601 the bag is ready and costs
  // 0. Slot 0 pays for its full opening time.
  struct Case {
    int32_t slot;
    int64_t answered_after;  // seconds after the call
    int32_t gems;
  };
  // Slot 0 has not started unlocking; slot 2 unlocks until an hour after the call.
  // clang-format off
  const std::vector<Case> cases{
      {0, 0,    MetagameUtils::SecondsToHardCurrency(bags, silver_seconds)},
      {2, 3540, MetagameUtils::SecondsToHardCurrency(bags, 60)},
      {2, 3601, 0},
  };
  // clang-format on
  ASSERT_NE(MetagameUtils::SecondsToHardCurrency(bags, 60), MetagameUtils::SecondsToHardCurrency(bags, 3600));
  // A case spends gems, empties a slot and moves the clock, so each one gets its own backend and
  // client.
  for (const Case& c : cases) {
    // Slot and delay share one number in the trace: slot 2 after 3540 seconds reads 23540.
    SCOPED_TRACE(c.slot * 10000 + c.answered_after);
    FakeBackend backend;
    backend.Login().LoadAll();
    const CacheCollection& caches = backend.Caches();
    caches.TutorialCache->UpdateCache({{"gameplay_startup_tutorial", {{"step", 1}}}});
    TutorialClient client(*caches.TutorialCache, *caches.PlayerCache, *caches.BagCache, *backend.Configs().BagsConfig(),
                          backend.Queue());
    const int32_t gems = caches.PlayerCache->HardCurrency();
    // Silence leaves the sent request open, so the clock can move before AnswerSent completes it.
    backend.AnswerOnce(TutorialClient::kFinishTutorialStepRoute, Reply::Silence());
    std::vector<int32_t> prizes;
    client.FinishTutorialOpenBagStep(
        Tutorials::MetagameUpgradeTutorial, true, c.slot,
        [&](const BagPrize* prize) { prizes.push_back(prize->SoftCurrency()); }, backend.Login().Clock());
    // The step is stored before the request is delivered, as with a plain step.
    EXPECT_EQ(caches.TutorialCache->GetTutorialStep(Tutorials::MetagameUpgradeTutorial), 1);
    backend.Deliver();
    EXPECT_EQ(backend.SentRequests().at(0).body,
              (Json{{"id", "metagame_upgrade_tutorial"}, {"step", 1}, {"useGem", true}}));

    backend.Login().Clock().Advance(c.answered_after);
    // The reward holds no hard currency, so the drop in the gem balance is the price alone.
    backend.AnswerSent(
        0, Reply::Success({{"reward", {{"softCurrency", 7}, {"hardCurrency", 0}, {"items", Json::array()}}}}));
    EXPECT_EQ(gems - caches.PlayerCache->HardCurrency(), c.gems);
    EXPECT_TRUE(caches.BagCache->MatchBags().at(static_cast<size_t>(c.slot)).IsEmpty());
    // A single entry shows that the prize callback ran exactly once.
    EXPECT_EQ(prizes, std::vector<int32_t>{7});
  }
}

TEST_F(TutorialClientTest, TheOpenBagStepSendsNothingOutsideItsStateAndABadAnswerChangesNothing) {
  const auto fail = [](const BagPrize*) { FAIL(); };
  // First the wrong tutorial, then the right tutorial at the wrong step: neither may ask for
  // anything.
  client_.FinishTutorialOpenBagStep(Tutorials::GameplayMatchTutorial, false, 0, fail, backend_.Login().Clock());
  Cache().SetTutorialStep("metagame_upgrade_tutorial", 1);
  client_.FinishTutorialOpenBagStep(Tutorials::MetagameUpgradeTutorial, false, 0, fail, backend_.Login().Clock());
  EXPECT_TRUE(backend_.AskedRequests().empty());

  Cache().SetTutorialStep("metagame_upgrade_tutorial", 0);
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // Slot 0 is answered with a reward that is text instead of an object. Slot 99 gets a well-formed
  // reward, so that round can fail only over the slot.
  for (const int32_t slot : {0, 99}) {
    const Json answer = slot == 0
                            ? Json{{"reward", "none"}}
                            : Json{{"reward", {{"softCurrency", 1}, {"hardCurrency", 0}, {"items", Json::array()}}}};
    backend_.AnswerOnce(TutorialClient::kFinishTutorialStepRoute, Reply::Success(answer));
    // A call moves the step on at once, so without this reset the second round would send nothing
    // and the count of two below would fail.
    Cache().SetTutorialStep("metagame_upgrade_tutorial", 0);
    client_.FinishTutorialOpenBagStep(Tutorials::MetagameUpgradeTutorial, true, slot, fail, backend_.Login().Clock());
    backend_.Deliver();
  }
  // Both requests do go out; it is the answers that must leave the gems and the bag as they were.
  EXPECT_EQ(backend_.SentRequests().size(), 2u);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems);
  EXPECT_FALSE(Caches().BagCache->MatchBags()[0].IsEmpty());
}

TEST(NullTutorialClient, CallsBackAtOnce) {
  NullTutorialClient client;
  std::vector<std::string> calls;
  metagame::testing::ManualClock clock;
  client.FinishTutorialStep(Tutorials::ChampionBadgeTutorial, 0, [&] { calls.push_back("step"); });
  client.FinishTutorialStepWithReward(
      Tutorials::ChampionBadgeTutorial, 0, [&](const Json& answer) { calls.push_back("reward " + answer.dump()); },
      true, [&] { calls.push_back("failed"); });
  client.FinishTutorialUpgradeCardStep([&] { calls.push_back("upgrade"); });
  client.FinishTutorialOpenBagStep(
      Tutorials::MetagameUpgradeTutorial, false, 0,
      [&](const BagPrize* prize) { calls.push_back(prize == nullptr ? "no prize" : "prize"); }, clock);
  client.CompleteTutorial();
  // A null callback is accepted and adds nothing to the list.
  client.FinishTutorialStep(Tutorials::ChampionBadgeTutorial, 0, nullptr);
  // The reward callback gets an empty object and the bag callback a null prize. "failed" is absent
  // because the null client does not report failure.
  EXPECT_EQ(calls, (std::vector<std::string>{"step", "reward {}", "upgrade", "no prize"}));
}

}  // namespace
}  // namespace metagame
