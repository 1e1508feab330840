/*
 * Runs QuestsClient on a fake backend loaded with the fixture player and checks what each action
 * does to the caches, the analytics record, the callbacks and the requests. Most tests split an
 * action in two: they check the local effects right after the call, then let Deliver bring the
 * answer and check what it settled. Claims are tested with the season feature off and on, since
 * that decides where their points go, and the harder cases let the queue resend a claim that was
 * refused. Progress pushes, refreshes and rerolls make up the rest.
 */
#include "metagame/clients/quests_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/clients/clients_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

class RecordingObserver final : public IQuestProgressObserver {
 public:
  // Copies the list, so a test can look at it after the call, and records an empty list as a call
  // of its own.
  void OnQuestsProgressed(const std::vector<QuestProgressInfo>& progress) override { calls.push_back(progress); }
  std::vector<std::vector<QuestProgressInfo>> calls;
};

class QuestsClientTest : public ::testing::Test {
 protected:
  QuestsClientTest() {
    // The client has already bound its references to the caches, so loading has to fill those same
    // objects. The subscription comes last, when there are quests for a push to update.
    backend_.Login().LoadAll();
    client_.Subscribe();
  }

  const CacheCollection& Caches() const { return backend_.Caches(); }
  QuestsCache& Quests() const { return *Caches().QuestsCache; }
  void SetSeasonFeature(bool enabled) {
    // Switches the branch that ClaimQuest takes: season track when enabled, quest bag when not.
    backend_.Login().Runtime().UpdateRemoteConfiguration(
        core::RemoteConfig::FromJson({{"Premium", {{"Enabled", enabled}}}}));
  }
  // The fixture's quests with q-win's score set.
  static Json QuestsWithWinScore(int32_t score) {
    Json quests = testing_support::FixtureLogin::Payload("player")["quests"];
    quests["activeQuests"][0]["score"] = score;
    return quests;
  }
  static Json ProgressPush(int32_t win_score) {
    // The push carries this one quest and leaves out the others.
    Json quest = QuestsWithWinScore(win_score)["activeQuests"][0];
    return {{"updatedPlayerQuests", Json::array({quest})}};
  }

  FakeBackend backend_;
  testing::QuestAnalyticsRecord analytics_;
  // Declared after backend_ and analytics_, so it is built after what it refers to and destroyed
  // before it.
  QuestsClient client_{backend_.Client(),
                       backend_.Queue(),
                       *Caches().QuestsCache,
                       *Caches().PlayerCache,
                       *Caches().InventoryCache,
                       *Caches().PremiumCache,
                       *Caches().BagCache,
                       *Caches().SeasonCache,
                       *backend_.Configs().QuestsConfig(),
                       analytics_};
};

TEST_F(QuestsClientTest, WithTheSeasonFeatureOffAClaimFillsTheQuestBag) {
  SetSeasonFeature(false);
  const int32_t bag_points = Caches().BagCache->GetQuestChest()->PointsFilled();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // The pointer is kept across the claim: the check on Claimed below reads the flag through it.
  const QuestPtr quest = Quests().GetQuestById("q-goals");
  const int32_t quest_chest_points = quest->Rewards.QuestChestPoints;
  // With no points to give, the bag check below would pass even if nothing was added.
  ASSERT_GT(quest_chest_points, 0);
  // One chest has to be pending at the start for the empty list at the end to prove anything.
  ASSERT_EQ(Caches().BagCache->CountPendingChests(), 1);

  int answered = 0;
  // The return value counts season points only, so filling the bag still answers 0.
  EXPECT_EQ(client_.ClaimQuest("q-goals", "popup", [&] { ++answered; }), 0);
  // All applied before the answer.
  EXPECT_TRUE(quest->Claimed);
  EXPECT_EQ(Caches().BagCache->GetQuestChest()->PointsFilled(), bag_points + quest_chest_points);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems + 2);
  EXPECT_THAT(analytics_.Take(), ElementsAre(HasSubstr("QuestsClaimReward:q-goals hard")));
  ASSERT_EQ(backend_.AskedRequests().size(), 1u);
  // A claim is queued without request options, unlike a refresh, which sets its retries.
  EXPECT_FALSE(backend_.AskedRequests()[0].options.has_value());

  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests()[0].body, (Json{{"questId", "q-goals"}}));
  EXPECT_EQ(answered, 1);
  // The answer carried no "pendingChests".
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), 0);
}

TEST_F(QuestsClientTest, WithTheSeasonFeatureOnAClaimReturnsTheSeasonPoints) {
  SetSeasonFeature(true);
  Quests().UpdateCache(QuestsWithWinScore(3));
  const int32_t bag_points = Caches().BagCache->GetQuestChest()->PointsFilled();
  // The milestone must still be out of reach here, so that reaching it later is this claim's
  // doing.
  ASSERT_FALSE(Caches().SeasonCache->CurrentSeason()->RewardsTrack().FreeTrack().CanClaimNextMilestone());
  const Json pending = testing_support::FixtureLogin::Payload("player")["chests"]["pendingChests"][0];
  // The same chest twice gives a count of 2, which differs from the fixture's single one and so
  // shows that the list came from the answer.
  backend_.AnswerOnce(QuestsClient::kClaimQuestRoute,
                      Reply::Success({{"pendingChests", Json::array({pending, pending})}}));

  const int32_t points = client_.ClaimQuest("q-win", "season", nullptr);
  EXPECT_EQ(points, 10);
  // The season branch must not fill the bag as well.
  EXPECT_EQ(Caches().BagCache->GetQuestChest()->PointsFilled(), bag_points);
  // The track's 10 and these 10 reach the first milestone's 20.
  EXPECT_TRUE(Caches().SeasonCache->CurrentSeason()->RewardsTrack().FreeTrack().CanClaimNextMilestone());
  // The season event comes first because ClaimQuest gives the points before it reports the claim.
  EXPECT_THAT(analytics_.Take(), ElementsAre("BattlePassProgress:2 10", HasSubstr("QuestsClaimReward:q-win easy")));
  backend_.Deliver();
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), 2);
}

TEST_F(QuestsClientTest, AClaimForAnIdWithoutAClaimableQuestSendsNothing) {
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // The callback fails the test if it ever runs; null would not notice a success reported by
  // mistake.
  EXPECT_EQ(client_.ClaimQuest("nope", "popup", [] { FAIL(); }), 0);
  // Gives a request sent by mistake the chance to be answered and so to reach that callback.
  backend_.Deliver();
  EXPECT_TRUE(backend_.AskedRequests().empty());
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems);
  EXPECT_TRUE(analytics_.Take().empty());
}

TEST_F(QuestsClientTest, AQuestClaimedAlreadyOrOnItsWayIsNotClaimedAgain) {
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  client_.ClaimQuest("q-win", "popup", nullptr);
  const int64_t claimedCoins = Caches().PlayerCache->SoftCurrency();
  const int32_t claimedGems = Caches().PlayerCache->HardCurrency();
  // Empties the record of the first claim, so the last check sees only what the repeated ones
  // report.
  analytics_.Take();
  // Before the answer, then after it.
  EXPECT_EQ(client_.ClaimQuest("q-win", "popup", [] { FAIL(); }), 0);
  backend_.Deliver();
  EXPECT_EQ(client_.ClaimQuest("q-win", "popup", [] { FAIL(); }), 0);
  backend_.Deliver();
  // Three calls, one request: both repeats stopped before the queue.
  EXPECT_EQ(backend_.AskedRequests().size(), 1u);
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), claimedCoins);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), claimedGems);
  // Without this, the two comparisons above would also hold if no claim had ever paid out.
  EXPECT_TRUE(claimedCoins != coins || claimedGems != gems) << "the first claim credits the reward";
  EXPECT_TRUE(analytics_.Take().empty());
}

// One login with the quest q-win claimable (score 3) and the season feature
// on or off, and what a claim changes, as text.
struct ClaimSession {
  // The members are built before this body runs, so the client already refers to the caches that
  // are filled and configured here.
  explicit ClaimSession(bool season) {
    backend.Login().LoadAll();
    backend.Login().Runtime().UpdateRemoteConfiguration(
        core::RemoteConfig::FromJson({{"Premium", {{"Enabled", season}}}}));
    Json quests = testing_support::FixtureLogin::Payload("player")["quests"];
    quests["activeQuests"][0]["score"] = 3;
    caches.QuestsCache->UpdateCache(quests);
  }
  // Puts the wallet, the bag, the season track and the claimed flag into one string, so a single
  // comparison covers everything a claim touches and a failure prints the part that differs.
  std::string Held() const {
    const RewardsTrack& track = caches.SeasonCache->CurrentSeason()->RewardsTrack();
    return std::to_string(caches.PlayerCache->SoftCurrency()) + "/" +
           std::to_string(caches.PlayerCache->HardCurrency()) +
           " bag=" + std::to_string(caches.BagCache->GetQuestChest()->PointsFilled()) +
           " score=" + std::to_string(track.Score()) +
           " unlocked=" + std::to_string(track.FreeTrack().LastUnlockedMilestoneIndex()) +
           (caches.QuestsCache->GetQuestById("q-win")->Claimed ? " claimed" : " open");
  }

  FakeBackend backend;
  // A reference into backend, used in turn to build client, so the order of these members matters.
  const CacheCollection& caches = backend.Caches();
  testing::QuestAnalyticsRecord analytics;
  QuestsClient client{backend.Client(),
                      backend.Queue(),
                      *caches.QuestsCache,
                      *caches.PlayerCache,
                      *caches.InventoryCache,
                      *caches.PremiumCache,
                      *caches.BagCache,
                      *caches.SeasonCache,
                      *backend.Configs().QuestsConfig(),
                      analytics};
};

// With the season feature off (quest-bag points) and on (season points that
// reach a milestone): a refused claim leaves the quest claimable and the
// wallet, the bag and the track as they were.
TEST_F(QuestsClientTest, ARefusedClaimIsTakenBackWholeAndTheQuestCanBeClaimedAgain) {
  // Runs once through each branch of ClaimQuest. A new session per round keeps the first round's
  // claim out of the second.
  for (const bool season : {false, true}) {
    SCOPED_TRACE(season ? "season points" : "quest-bag points");
    ClaimSession session(season);
    FakeBackend& backend = session.backend;
    QuestsClient& client = session.client;
    const auto held = [&session] { return session.Held(); };
    const std::string before = held();
    // Applies to the first send only; the resend further down is expected to succeed.
    backend.AnswerOnce(QuestsClient::kClaimQuestRoute, Reply::Error("ZET-503"));

    int answered = 0;
    client.ClaimQuest("q-win", "popup", [&answered] { ++answered; });
    const std::string claimed = held();
    // Proves that the claim changed something, without which the comparison with before would mean
    // nothing.
    EXPECT_NE(claimed, before);
    backend.Deliver();
    EXPECT_EQ(held(), before);
    // A refusal takes the change back without telling the caller's success callback.
    EXPECT_EQ(answered, 0);

    // The queue keeps the refused claim and sends it again on a resume: accepted then, it is credited once.
    backend.RealQueue().ResumeRequests();
    backend.Deliver();
    EXPECT_EQ(answered, 1);
    // The effects are applied again exactly once: the state equals the one right after the first
    // claim, not twice its reward.
    EXPECT_EQ(held(), claimed);
  }
}

// A claim refused and kept, the quest claimed again meanwhile, then the first
// accepted on the resend and the second refused as claimed already: the
// caches hold one claim, the quest closed and its points kept.
TEST_F(QuestsClientTest, AClaimAcceptedOnItsResendOutlivesTheRefusedDuplicate) {
  for (const bool season : {false, true}) {
    SCOPED_TRACE(season ? "season points" : "quest-bag points");
    ClaimSession s(season);
    const auto route = QuestsClient::kClaimQuestRoute;
    s.backend.AnswerOnce(route, Reply::Error("ZET-503"));
    s.backend.AnswerOnce(route, Reply::Success(Json::object()));
    // Answers whatever is sent after the first two replies. The 503 refuses the first claim, the
    // success goes to its resend, and this one is left for the second claim.
    s.backend.Answer(route, Reply::Error("ZET-409", "claimed already"));

    s.client.ClaimQuest("q-win", "popup", nullptr);
    const std::string claimed = s.Held();
    s.backend.Deliver();
    // Goes through only because the refusal reopened the quest; otherwise ClaimQuest would stop at
    // the claimed check.
    s.client.ClaimQuest("q-win", "popup", nullptr);
    EXPECT_EQ(s.Held(), claimed);
    for (int resume = 0; resume < 2; ++resume) {
      s.backend.RealQueue().ResumeRequests();
      s.backend.Deliver();
    }
    // With season points of 10 the track moves +10, -10, +10, +10 and -10 across the two claims,
    // which nets one claim's 10. Resetting it to a remembered score on refusal could drop the
    // accepted claim.
    EXPECT_EQ(s.Held(), claimed);
  }
}

TEST_F(QuestsClientTest, AProgressPushUpdatesTheCacheReportsAndCallsTheObserver) {
  RecordingObserver observer;
  client_.RegisterUniqueObserver(&observer);
  testing::NotificationCounter<IQuestsCacheReadonly> notified(Quests());

  // The fixture has q-win at 1, so a push with 3 is a gain of 2.
  backend_.Push(QuestsClient::kQuestsProgressPushRoute, ProgressPush(3));
  EXPECT_EQ(Quests().GetQuestById("q-win")->Score, 3);
  EXPECT_EQ(notified.Take(), 1);
  // A quest that reaches its target is reported twice, as progress and as completion, in that
  // order.
  EXPECT_THAT(analytics_.Take(), ElementsAre("QuestsProgress:q-win 1+2=3 done", "QuestCompletion:q-win"));
  ASSERT_EQ(observer.calls.size(), 1u);
  ASSERT_EQ(observer.calls[0].size(), 1u);
  EXPECT_EQ(observer.calls[0][0].OldScore(), 1);

  // Nothing grew: the observer still hears, with an empty list.
  backend_.Push(QuestsClient::kQuestsProgressPushRoute, ProgressPush(3));
  EXPECT_EQ(notified.Take(), 0);
  EXPECT_TRUE(analytics_.Take().empty());
  ASSERT_EQ(observer.calls.size(), 2u);
  EXPECT_TRUE(observer.calls[1].empty());

  // A push that does not read changes nothing and calls nobody.
  backend_.Push(QuestsClient::kQuestsProgressPushRoute, {{"updatedPlayerQuests", "x"}});
  // Even an empty list would have added a call, so the unchanged count shows that the push was
  // dropped when it did not read.
  EXPECT_EQ(observer.calls.size(), 2u);

  client_.Dispose();
  backend_.Push(QuestsClient::kQuestsProgressPushRoute, ProgressPush(3));
  // The same push without growth reached the observer earlier, so silence here means that Dispose
  // ended the subscription.
  EXPECT_EQ(observer.calls.size(), 2u);
}

TEST_F(QuestsClientTest, ARefreshRaisesLoadingBeforeTheFlagAndLoadedAfterIt) {
  std::vector<std::string> seen;
  core::Subscription loading = client_.LoadingQuests().Subscribe(
      [&] { seen.push_back(std::string("loading ") + (client_.WaitingForRefresh() ? "set" : "clear")); });
  // Records the flag and the score at the moment of the event; reading them after Deliver would
  // not show the order.
  core::Subscription loaded = client_.LoadedQuests().Subscribe([&] {
    seen.push_back(std::string("loaded ") + (client_.WaitingForRefresh() ? "set" : "clear") + " " +
                   std::to_string(Quests().GetQuestById("q-win")->Score));
  });
  // A score of 2 differs from the fixture's 1, so seeing it in the event proves that the cache was
  // reloaded first.
  backend_.AnswerOnce(QuestsClient::kGetQuestsRoute, Reply::Success(QuestsWithWinScore(2)));
  client_.TryRefreshQuests();
  // The flag is set between the two events, although neither listener sees it set.
  EXPECT_TRUE(client_.WaitingForRefresh());
  EXPECT_EQ(backend_.AskedRequests().at(0).options->MaxRetries, 3);
  backend_.Deliver();
  EXPECT_THAT(seen, ElementsAre("loading clear", "loaded clear 2"));
}

TEST_F(QuestsClientTest, ARefreshThatFailsForGoodClearsTheFlag) {
  int loaded = 0;
  core::Subscription subscription = client_.LoadedQuests().Subscribe([&] { ++loaded; });
  // A standing answer, so each retry fails in the same way as the first send.
  backend_.Answer(QuestsClient::kGetQuestsRoute, Reply::Error("500", "down"));
  client_.TryRefreshQuests();
  // Time has to pass for the retries to run out; one delivery would not get to the final failure.
  backend_.RunFor(30);
  // The first send and kRefreshRetries more: 1 + 3 = 4.
  EXPECT_EQ(backend_.SentRequests().size(), 4u);
  EXPECT_FALSE(client_.WaitingForRefresh());
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(backend_.Aborts().size(), 1u);
}

TEST_F(QuestsClientTest, ARerollReportsTheQuestThatCameIn) {
  const int32_t rerolls = Quests().RerollCount();
  Json rerolled = testing_support::FixtureLogin::Payload("player")["quests"];
  // Changes one id and leaves the rest, so q-new is the only quest the client has not seen.
  rerolled["activeQuests"][0]["id"] = "q-new";
  backend_.AnswerOnce(QuestsClient::kRerollQuestRoute, Reply::Success(rerolled));
  int answered = 0;
  client_.RerollQuest("q-win", "quests_tab", [&] { ++answered; });
  EXPECT_EQ(Quests().RerollCount(), rerolls + 1);
  // Checked before Deliver, as the answer replaces q-win and the lookup would no longer find it.
  EXPECT_TRUE(Quests().GetQuestById("q-win")->Rerolled);
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests()[0].body, (Json{{"questId", "q-win"}}));
  EXPECT_THAT(analytics_.Take(), ElementsAre("SubscriptionUseQuestRerollPerk:quests_tab q-win>q-new"));

  // No id that was not there before: the empty quest.
  backend_.AnswerOnce(QuestsClient::kRerollQuestRoute, Reply::Success(rerolled));
  // The answer repeats the list the cache already holds, so no id is new and the report ends after
  // the ">".
  client_.RerollQuest("q-new", "quests_tab", [&] { ++answered; });
  backend_.Deliver();
  EXPECT_THAT(analytics_.Take(), ElementsAre("SubscriptionUseQuestRerollPerk:quests_tab q-new>"));
  // The success callback runs both times: it depends on the answer being read, not on a new quest
  // being found.
  EXPECT_EQ(answered, 2);
}

}  // namespace
}  // namespace metagame
