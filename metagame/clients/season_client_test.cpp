/*
 * Runs SeasonClient against the fixture login's caches, a fake backend and the real request queue,
 * to pin down what changes at call time and what changes with the answer. Claims and skips are
 * checked before Deliver, which is when the queued requests go out and their replies come back.
 * Refusals are then replayed through ResumeRequests, which resends a kept request, to show that
 * milestone and reward are taken back and applied again together. The reload tests move the
 * login's clock or script getSeasons answers.
 */
#include "metagame/clients/season_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/clients_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using testing_support::FixtureLogin;
using Reply = FakeBackend::Reply;

// The fixture season's end, 2026-01-11T00:00:00Z.
constexpr int64_t kSeasonEnd = FixtureLogin::kNow + 10 * 86400;

class SeasonClientTest : public ::testing::Test {
 protected:
  SeasonClientTest() {
    backend_.Login().LoadAll();
    // Two free milestones and one premium milestone reached.
    Json seasons = FixtureLogin::Payload("season");
    // These are indexes, not counts: free 1 opens milestones 0 and 1, premium 0 opens milestone 0.
    // Nothing is claimed yet, so the claimed indexes start at -1.
    seasons["currentSeason"]["rewardsTrack"]["lastUnlockedMilestone"] = {{"free", 1}, {"premium", 0}};
    Caches().SeasonCache->UpdateCache(seasons);
  }

  const CacheCollection& Caches() const { return backend_.Caches(); }
  // Looked up on each call, because a reload may replace the season object and leave a kept
  // reference stale.
  PlayerSeason& Season() const { return *Caches().SeasonCache->CurrentSeasonToUpdate(); }
  const RewardsTrack& Track() const { return Season().RewardsTrack(); }

  FakeBackend backend_;
  // Built before the constructor body fills the caches; it refers to them, so it sees what is
  // loaded later.
  SeasonClient client_{
      backend_.Login().Player(), backend_.Client(),
      backend_.Queue(),          *Caches().SeasonCache,
      *Caches().PlayerCache,     *Caches().InventoryCache,
      *Caches().BagCache,        RewardClaimer(*Caches().PlayerCache, *Caches().BagCache, *Caches().InventoryCache)};
};

TEST_F(SeasonClientTest, AClaimNotifiesTheSeasonThenCreditsThenQueues) {
  PlayerCache& player = *Caches().PlayerCache;
  const int64_t coins = player.SoftCurrency();
  const int32_t gems = player.HardCurrency();
  const int32_t pending = Caches().BagCache->CountPendingChests();
  // What the player cache held each time the season cache notified.
  std::vector<int64_t> coins_when_notified;
  // Reads the player's coins from inside the season's notification, which exposes whether the
  // credit came before or after it.
  const core::CacheObserver<ISeasonCacheReadonly> observer = core::MakeCacheObserver<ISeasonCacheReadonly>(
      [&](const ISeasonCacheReadonly&) { coins_when_notified.push_back(player.SoftCurrency()); });
  Caches().SeasonCache->AddCacheObserverCallback(observer, true);

  int answered = 0;
  const ClaimedReward first = client_.ClaimNextFreeMilestone(
      Season(), [&] { ++answered; }, nullptr);
  EXPECT_EQ(Track().FreeTrack().LastClaimedMilestoneIndex(), 0);
  // The first free milestone pays a bag, which is pending as soon as the call returns, before
  // anything is delivered.
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), pending + 1);
  EXPECT_EQ(first.PackReward.Chests().size(), 1u);
  client_.ClaimNextFreeMilestone(Season(), nullptr, nullptr);
  client_.ClaimNextPremiumMilestone(Season(), nullptr, nullptr);
  EXPECT_EQ(Track().FreeTrack().LastClaimedMilestoneIndex(), 1);
  EXPECT_EQ(Track().PremiumTrack().LastClaimedMilestoneIndex(), 0);
  EXPECT_EQ(player.SoftCurrency(), coins + 50);
  EXPECT_EQ(player.HardCurrency(), gems + 5);
  // One entry per claim, each taken before that claim's own credit. The second claim pays the 50
  // coins, so they first show at the third notification; crediting before notifying would give
  // coins + 50 already at the second.
  EXPECT_THAT(coins_when_notified, ::testing::ElementsAre(coins, coins, coins + 50));
  // The requests are asked for during the calls; SentRequests is read after Deliver.
  ASSERT_EQ(backend_.AskedRequests().size(), 3u);
  EXPECT_FALSE(backend_.AskedRequests()[0].options.has_value());

  backend_.Deliver();
  const auto sent = backend_.SentRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].route, SeasonClient::KClaimNextMilestoneRoute);
  EXPECT_EQ(sent[0].body, (Json{{"instanceId", "S2"}, {"track", "free"}}));
  EXPECT_EQ(sent[1].body["track"], "free");
  EXPECT_EQ(sent[2].body, (Json{{"instanceId", "S2"}, {"track", "premium"}}));
  // The first claim alone passed a callback.
  EXPECT_EQ(answered, 1);
  Caches().SeasonCache->RemoveObserverCallback(observer);
}

TEST_F(SeasonClientTest, ARefusedClaimTakesTheMilestoneAndItsRewardBackAndAResentOneAcceptedClaimsItAgain) {
  // Puts the balances, the pending bags and the claimed index into one string, such as `100/20
  // bags=1 claimed=-1`, so a single comparison covers the whole claim.
  const auto held = [this] {
    return std::to_string(Caches().PlayerCache->SoftCurrency()) + "/" +
           std::to_string(Caches().PlayerCache->HardCurrency()) +
           " bags=" + std::to_string(Caches().BagCache->CountPendingChests()) +
           " claimed=" + std::to_string(Track().FreeTrack().LastClaimedMilestoneIndex());
  };
  const std::string before = held();
  // Refuses the first send alone; the resend gets the fake backend's default answer, which
  // accepts.
  backend_.AnswerOnce(SeasonClient::KClaimNextMilestoneRoute, Reply::Error("ZET-503"));
  std::vector<std::string> codes;
  int answered = 0;
  client_.ClaimNextFreeMilestone(
      Season(), [&answered] { ++answered; }, [&codes](const std::string& code) { codes.push_back(code); });
  const std::string claimed = held();
  // Without this, a claim that changed nothing would pass the comparison with `before` below.
  EXPECT_NE(claimed, before);
  backend_.Deliver();
  EXPECT_EQ(held(), before);
  EXPECT_EQ(codes, std::vector<std::string>{"ZET-503"});
  EXPECT_TRUE(Track().FreeTrack().CanClaimNextMilestone()) << "the milestone is there to be claimed again";

  EXPECT_EQ(answered, 0);

  // The queue kept the refused request. Resuming sends it again, and its acceptance applies the
  // change a second time, so the state returns to `claimed` without another call to the client.
  backend_.RealQueue().ResumeRequests();
  backend_.Deliver();
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(held(), claimed);
}

// Refused and kept, the milestone claimed again meanwhile, then the first
// accepted on its resend and the second refused as claimed already: one claim stands.
TEST_F(SeasonClientTest, AMilestoneClaimAcceptedOnItsResendOutlivesTheRefusedDuplicate) {
  const auto held = [this] {
    return std::to_string(Caches().PlayerCache->SoftCurrency()) + "/" +
           std::to_string(Caches().PlayerCache->HardCurrency()) +
           " claimed=" + std::to_string(Track().FreeTrack().LastClaimedMilestoneIndex());
  };
  const auto route = SeasonClient::KClaimNextMilestoneRoute;
  backend_.AnswerOnce(route, Reply::Error("ZET-503"));
  backend_.AnswerOnce(route, Reply::Success(Json::object()));
  // The replies are used in order: ZET-503 for the first send, success for its resend, and this
  // one for the claim made in between.
  backend_.Answer(route, Reply::Error("ZET-409", "claimed already"));
  client_.ClaimNextFreeMilestone(Season(), nullptr, nullptr);
  const std::string claimed = held();
  backend_.Deliver();
  client_.ClaimNextFreeMilestone(Season(), nullptr, nullptr);
  // The refusal had taken the first claim back, so the second claims the same milestone and ends
  // in the same state.
  EXPECT_EQ(held(), claimed);
  for (int resume = 0; resume < 2; ++resume) {
    backend_.RealQueue().ResumeRequests();
    backend_.Deliver();
  }
  // The refused duplicate takes back its own credit and not the first claim's: the milestone stays
  // claimed and its reward is held once.
  EXPECT_EQ(held(), claimed);
}

TEST_F(SeasonClientTest, AClaimWithNothingToClaimChangesAndSendsNothing) {
  // Takes the one open premium milestone, so the next premium claim finds none.
  client_.ClaimNextPremiumMilestone(Season(), nullptr, nullptr);
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // Made after the first claim, so that claim's notification is not counted.
  testing::NotificationCounter<ISeasonCacheReadonly> notified(*Caches().SeasonCache);
  const ClaimedReward none = client_.ClaimNextPremiumMilestone(
      Season(), [] { FAIL(); }, nullptr);
  EXPECT_EQ(Track().PremiumTrack().LastClaimedMilestoneIndex(), 0);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems);
  EXPECT_TRUE(none.NewSkins.empty());
  EXPECT_EQ(notified.Take(), 0);
  backend_.Deliver();
  // The one request belongs to the first claim; the second queued nothing.
  EXPECT_EQ(backend_.SentRequests().size(), 1u);
}

TEST_F(SeasonClientTest, ASkipClaimsUpToTheUnlockedMilestonesAndCreditsNothing) {
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  const int32_t pending = Caches().BagCache->CountPendingChests();
  int answered = 0;
  client_.SkipPendingMilestones(Season(), [&] { ++answered; });
  // The free track jumps from -1 to 1 in one step, and premium from -1 to 0, before the request is
  // delivered.
  EXPECT_EQ(Track().FreeTrack().LastClaimedMilestoneIndex(), 1);
  EXPECT_EQ(Track().PremiumTrack().LastClaimedMilestoneIndex(), 0);
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins);
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), pending);
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().at(0).route, SeasonClient::KSkipPendingMilestonesRoute);
  EXPECT_EQ(backend_.SentRequests()[0].body, (Json{{"instanceId", "S2"}}));
  EXPECT_EQ(answered, 1);
}

TEST_F(SeasonClientTest, RefreshSeasonReloadsOnlyOnceTheSeasonHasEnded) {
  backend_.Answer(SeasonClient::KGetSeasonsRoute, Reply::Success(FixtureLogin::Payload("season")));
  testing::NotificationCounter<ISeasonCacheReadonly> notified(*Caches().SeasonCache);
  // The boundary is exclusive: at the end second itself the season has not ended, and one second
  // later it has.
  backend_.Login().Clock().Set(kSeasonEnd);
  client_.RefreshSeason();
  backend_.Deliver();
  EXPECT_TRUE(backend_.AskedRequests().empty());

  backend_.Login().Clock().Set(kSeasonEnd + 1);
  client_.RefreshSeason();
  backend_.Deliver();
  ASSERT_EQ(backend_.AskedRequests().size(), 1u);
  EXPECT_EQ(backend_.AskedRequests()[0].way, FakeBackend::Way::Direct);
  EXPECT_EQ(backend_.SentRequests()[0].body,
            (Json{{"playerId", backend_.Login().PlayerId()}, {"accessToken", "fixture-token"}}));
  // The counter was made before both refreshes, so the early one is shown to notify nobody and the
  // reload to notify once.
  EXPECT_EQ(notified.Take(), 1);
  // The reload brought the fixture's track back.
  EXPECT_EQ(Track().FreeTrack().LastUnlockedMilestoneIndex(), -1);
}

TEST_F(SeasonClientTest, TheLoadInstanceOnlyHandsTheAnswerOnAndABadAnswerChangesNoCache) {
  // Built without caches, so the empty currentSeason object goes to the caller without being read
  // as a season.
  SeasonClient load(backend_.Login().Player(), backend_.Client(), backend_.Queue());
  backend_.AnswerOnce(SeasonClient::KGetSeasonsRoute, Reply::Success({{"currentSeason", Json::object()}}));
  std::optional<Json> answer;
  load.UpdateSeasons([&](const Json& a) { answer = a; }, nullptr);
  backend_.Deliver();
  EXPECT_TRUE(answer && answer->contains("currentSeason"));
  EXPECT_EQ(Season().Id(), "S2");

  // The same answer does not read for a full instance: no cache change, no callback.
  backend_.AnswerOnce(SeasonClient::KGetSeasonsRoute, Reply::Success({{"currentSeason", Json::object()}}));
  client_.UpdateSeasons([](const Json&) { FAIL(); }, nullptr);
  backend_.Deliver();
  // The bad answer leaves the season loaded before in place, instead of emptying the cache.
  EXPECT_EQ(Season().Id(), "S2");

  std::optional<std::string> code;
  backend_.AnswerOnce(SeasonClient::KGetSeasonsRoute, Reply::Error("ZET-401"));
  // `success` may be empty; the failure callback gets the backend's code.
  load.UpdateSeasons(nullptr, [&](const std::string& c, const Json&) { code = c; });
  backend_.Deliver();
  EXPECT_EQ(code, "ZET-401");
}

}  // namespace
}  // namespace metagame
