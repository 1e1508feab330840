// The bags client over the fake backend and the fixture login (four slots:
// 0 a silver bag whose timer never started, 1 and 3 empty, 2 a gold bag
// unlocking until 01:00; one pending bag, one interrupted opening "op-1").
// The match-bag road from the slot to the wallet, the gem price per bag
// state at answer time, the reload flag and answers that do not read.

#include "metagame/clients/bags_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using testing_support::FixtureLogin;
using Reply = FakeBackend::Reply;

// Keeps each reroll report as one "location old new" string, so a test can compare the arguments
// and their order in a single check.
class RerollAnalytics final : public telemetry::NullAnalytics {
 public:
  void SubscriptionUseBagRerollPerk(const std::string& location, const std::string& old_card_id,
                                    const std::string& new_card_id) override {
    events.push_back(location + " " + old_card_id + " " + new_card_id);
  }
  // In call order; stays empty until a reroll is reported.
  std::vector<std::string> events;
};

// How often a cache notified.
template <typename T, typename Cache>
std::shared_ptr<int> CountNotifications(Cache& cache) {
  // The observer stays in the cache after this function returns, so the count is shared between
  // the lambda and the caller instead of being a local. It starts at 0 and registering adds
  // nothing, so only later notifications count.
  auto count = std::make_shared<int>(0);
  cache.AddCacheObserverCallback(core::MakeCacheObserver<T>([count](const T&) { ++*count; }), true);
  return count;
}

// An opening answer whose reward is 25 coins and 3 gems plus the given items; the wallet sums
// expected below come from these two amounts.
Json PrizeAnswer(const std::string& id, Json items) {
  return {{"openingChestId", id}, {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", std::move(items)}}}};
}

// The members are built before the constructor body runs, so the client already holds the cache
// pointers when the login fills them. The tests rely on LoadAll writing into those same cache
// objects, which the accessors below also return.
class BagsClientTest : public ::testing::Test {
 protected:
  BagsClientTest() { backend_.Login().LoadAll(); }

  BagCache& Bags() { return *backend_.Caches().BagCache; }
  PlayerCache& Player() { return *backend_.Caches().PlayerCache; }
  InventoryCache& Inventory() { return *backend_.Caches().InventoryCache; }
  metagame::testing::ManualClock& Clock() { return backend_.Login().Clock(); }

  // Declared before the client because the client keeps references to the queue and the analytics:
  // members are destroyed in reverse order, so both outlive it.
  FakeBackend backend_;
  RerollAnalytics analytics_;
  BagsClient client_{backend_.Queue(),
                     backend_.Caches().BagCache,
                     backend_.Caches().PlayerCache,
                     backend_.Caches().InventoryCache,
                     backend_.Configs().BagsConfig(),
                     analytics_};
  // One log for the success and failure callbacks, so a comparison checks which ran, how often and
  // in what order.
  std::vector<std::string> calls_;
};

TEST_F(BagsClientTest, AMatchBagIsCollectedShownAndThenCredited) {
  // The balances are read before the opening, so the later checks compare differences and do not
  // depend on the fixture's amounts.
  const int64_t coins = Player().SoftCurrency();
  const int32_t gems = Player().HardCurrency();
  const int32_t copies = Inventory().GetCopiesOwned("char_b");
  const auto bag_notes = CountNotifications<IBagCacheReadonly>(Bags());
  const auto inventory_notes = CountNotifications<IInventoryCacheReadonly>(Inventory());
  // The id is that of the fixture's interrupted opening; crediting this prize must therefore also
  // drop that entry, which is checked further down.
  backend_.Answer(BagsClient::kOpenMatchChestRoute,
                  Reply::Success(PrizeAnswer("op-1", Json::array({{{"itemID", "char_b"}, {"quantity", 2}}}))));

  std::optional<BagPrize> shown;
  client_.CollectBagPrize(
      2, true,
      [&](const BagPrize& prize, int32_t spent) {
        // The callback receives only a reference, so the prize is copied to be applied after
        // delivery has finished.
        shown = prize;
        calls_.push_back("collected " + std::to_string(spent));
      },
      [&](const std::string& code) { calls_.push_back(code); }, Clock());
  EXPECT_FALSE(Bags().MatchBags()[2].IsEmpty()) << "emptied before the answer";
  backend_.Deliver();

  // Collected: the gems to open an hour early (60) debited, the slot empty, nothing credited.
  EXPECT_EQ(calls_, std::vector<std::string>{"collected 60"});
  EXPECT_EQ(Player().HardCurrency(), gems - 60);
  EXPECT_TRUE(Bags().MatchBags()[2].IsEmpty());
  // Emptying the slot tells the bag observers exactly once.
  EXPECT_EQ(*bag_notes, 1);
  EXPECT_EQ(Player().SoftCurrency(), coins);
  EXPECT_EQ(Inventory().GetCopiesOwned("char_b"), copies);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Id(), "op-1");

  // Closed: credited at once, the opening entry dropped, the confirmation queued; its failure changes nothing.
  backend_.Answer(BagsClient::kApplyOpeningChestRewardsRoute, Reply::Error("ZET-500", "down"));
  // The checks up to the next Deliver run before any answer, which shows that the credit does not
  // wait for the server.
  client_.ApplyOpeningChestRewards(*shown, [&] { calls_.push_back("applied"); });
  EXPECT_EQ(Player().SoftCurrency(), coins + 25);
  // Both gem movements show here: 60 paid to open and 3 won, a net loss of 57.
  EXPECT_EQ(Player().HardCurrency(), gems - 60 + 3);
  EXPECT_EQ(Inventory().GetCopiesOwned("char_b"), copies + 2);
  EXPECT_EQ(*inventory_notes, 2);  // the card, then once more
  EXPECT_FALSE(Bags().HasInterruptedBagToOpen());
  backend_.Deliver();
  // "applied" is missing because the success callback runs only for a confirmed request, while the
  // credited coins stay.
  EXPECT_EQ(calls_, std::vector<std::string>{"collected 60"});
  EXPECT_EQ(Player().SoftCurrency(), coins + 25);

  const auto& asked = backend_.AskedRequests();
  // Fatal on purpose: the lines below index both entries.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].route, BagsClient::kOpenMatchChestRoute);
  EXPECT_EQ(asked[0].options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Recover);
  EXPECT_EQ(asked[1].route, BagsClient::kApplyOpeningChestRewardsRoute);
  // The confirmation is queued without options, unlike the opening before it.
  EXPECT_FALSE(asked[1].options.has_value());
  const auto sent = backend_.SentRequests();
  EXPECT_EQ(sent[0].body, Json({{"position", 2}, {"forceOpen", true}}));
  EXPECT_EQ(sent[1].body, Json({{"openingChestId", "op-1"}}));
}

// Each row holds the answer back, moves the clock and then lets the answer in, so a price fixed at
// call time would fail the rows where time passes.
TEST_F(BagsClientTest, TheGemPriceFollowsTheBagsStateWhenTheAnswerArrives) {
  // Price tiers: 60 s a gem in the last hour, 120 s a gem before it.
  struct Case {
    int32_t slot;
    bool force_open;
    int64_t answer_after;  // seconds from the call
    // Slot 0 needs 3 h: the last 3600 s cost 3600 / 60 = 60 gems and the 7200 s before them 7200 /
    // 120 = 60, together 120. Slot 2 with 1800 s left costs 1800 / 60 = 30.
    int32_t gems;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, true,  0,    120},  // never started: the whole 3 h
      {0, true,  7200, 120},  // still never started
      {2, true,  0,    60},   // an hour left
      {2, true,  1800, 30},   // half an hour left by then
      {2, true,  3600, 0},    // the timer ended before the answer
      {2, false, 9000, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The previous row emptied its slot, spent gems and moved the clock, so bags, wallet and time
    // are set back before the new baseline is read.
    backend_.Login().LoadAll();
    Clock().Set(FixtureLogin::kNow);
    const int32_t gems = Player().HardCurrency();
    // Leaves the request unanswered, so the clock can move while it is in flight.
    backend_.AnswerOnce(BagsClient::kOpenMatchChestRoute, Reply::Silence());
    // 0 is a valid price, so -1 marks a success callback that never ran.
    int32_t spent = -1;
    client_.CollectBagPrize(
        c.slot, c.force_open, [&](const BagPrize&, int32_t g) { spent = g; }, nullptr, Clock());
    // Sends the request; only a sent request can be answered by index below.
    backend_.Deliver();
    Clock().Advance(c.answer_after);
    // The last index is this row's request, however many earlier rows have sent.
    backend_.AnswerSent(backend_.SentRequests().size() - 1, Reply::Success(PrizeAnswer("x", Json::array())));
    backend_.Deliver();
    const std::string row = std::to_string(c.slot) + " after " + std::to_string(c.answer_after);
    EXPECT_EQ(spent, c.gems) << row;
    EXPECT_EQ(Player().HardCurrency(), gems - c.gems) << row;
    EXPECT_TRUE(Bags().MatchBags()[static_cast<size_t>(c.slot)].IsEmpty()) << row;
  }
}

// The three answers fail in different ways: no reward at all, a currency that is text, and a
// well-formed item with an unknown card. Each goes to three routes, so one pass expects three
// failures.
TEST_F(BagsClientTest, AnAnswerThatDoesNotReadChangesNothingAndFails) {
  const Json unknown_card = PrizeAnswer("x", Json::array({{{"itemID", "no_such_card"}, {"quantity", 1}}}));
  const std::vector<Json> answers = {Json::object(), {{"reward", {{"softCurrency", "many"}}}}, unknown_card};
  for (const Json& answer : answers) {
    const int32_t gems = Player().HardCurrency();
    const int32_t pending = Bags().CountPendingChests();
    // A new observer for each pass, so its count starts at 0 whatever happened before.
    const auto bag_notes = CountNotifications<IBagCacheReadonly>(Bags());
    backend_.AnswerOnce(BagsClient::kOpenMatchChestRoute, Reply::Success(answer));
    backend_.AnswerOnce(BagsClient::kOpenPendingChestRoute, Reply::Success(answer));
    backend_.AnswerOnce(BagsClient::kOpenVictoryChestRoute, Reply::Success(answer));
    auto failed = [&](const std::string& code) { calls_.push_back(code); };
    // Without the malformed answer this call would cost 60 gems and empty the slot, so the
    // unchanged wallet and slot below prove that the prize is read first.
    client_.CollectBagPrize(2, true, nullptr, failed, Clock());
    client_.CollectPendingChest(nullptr, failed);
    client_.CollectVictoryChest(nullptr, failed);
    backend_.Deliver();
    EXPECT_EQ(calls_, std::vector<std::string>(3, BagsClient::kMalformedAnswerCode)) << answer.dump();
    EXPECT_EQ(Player().HardCurrency(), gems);
    EXPECT_FALSE(Bags().MatchBags()[2].IsEmpty());
    EXPECT_EQ(Bags().CountPendingChests(), pending);
    EXPECT_EQ(*bag_notes, 0) << answer.dump();
    // The log is shared by the passes; uncleared, the second would find six codes instead of
    // three.
    calls_.clear();
  }
  // A good prize with a date that does not read: the victory bag stays as it was.
  const int32_t victory_points = Bags().ClosestToOpenVictoryBag()->Points();
  // The prize itself reads, so only the date can cause the failure. The date must be parsed before
  // the bag's points are touched, or the points would already be spent.
  Json bad_date = PrizeAnswer("v", Json::array());
  bad_date["nextUnavailableUntil"] = "soon";
  backend_.AnswerOnce(BagsClient::kOpenVictoryChestRoute, Reply::Success(bad_date));
  client_.CollectVictoryChest(nullptr, [&](const std::string& code) { calls_.push_back(code); });
  backend_.Deliver();
  EXPECT_EQ(calls_, std::vector<std::string>{BagsClient::kMalformedAnswerCode});
  EXPECT_EQ(Bags().ClosestToOpenVictoryBag()->Points(), victory_points);
}

TEST_F(BagsClientTest, AnUnlockIsPredictedAtOnceAndTheServersTimeReplacesItSilently) {
  const auto bag_notes = CountNotifications<IBagCacheReadonly>(Bags());
  backend_.AnswerOnce(BagsClient::kStartUnlockingRoute, Reply::Success({{"lockedUntil", "2026-01-01T03:00:05Z"}}));
  client_.UnlockBag(0, [&] { calls_.push_back("unlocked"); });
  // Checked before delivery, so this is the client's own prediction: the silver bag's 3 h, 10800 s
  // from now.
  EXPECT_EQ(Bags().MatchBags()[0].UnlockAt(), FixtureLogin::kNow + 10800);
  EXPECT_EQ(*bag_notes, 1);
  backend_.Deliver();
  // The server's 03:00:05 is 5 s later than the prediction, which makes the replacement visible;
  // the notification count stays at 1.
  EXPECT_EQ(Bags().MatchBags()[0].UnlockAt(), FixtureLogin::kNow + 10805);
  EXPECT_EQ(*bag_notes, 1);
  EXPECT_EQ(calls_, std::vector<std::string>{"unlocked"});
  EXPECT_EQ(backend_.SentRequests()[0].body, Json({{"position", 0}}));

  // An offset is read as the instant it names; a date that does not read keeps the prediction.
  backend_.AnswerOnce(BagsClient::kStartUnlockingRoute, Reply::Success({{"lockedUntil", "2026-01-01T04:00:00+01:00"}}));
  client_.UnlockBag(2, nullptr);
  backend_.AnswerOnce(BagsClient::kStartUnlockingRoute, Reply::Success({{"lockedUntil", "tomorrow"}}));
  client_.UnlockBag(0, [&] { calls_.push_back("unlocked"); });
  backend_.Deliver();
  EXPECT_EQ(Bags().MatchBags()[2].UnlockAt(), FixtureLogin::kNow + 10800);
  // The slot held 10805 from the first answer, so 10800 shows that the second call predicted anew
  // and the unreadable date left that in place.
  EXPECT_EQ(Bags().MatchBags()[0].UnlockAt(), FixtureLogin::kNow + 10800);
  // Still the single entry from the first unlock: an unreadable date does not run the success
  // callback.
  EXPECT_EQ(calls_, std::vector<std::string>{"unlocked"});
}

TEST_F(BagsClientTest, TheSeenMarkStaysWhenItsRequestFails) {
  backend_.Answer(BagsClient::kMatchChestSeenRoute, Reply::Error("ZET-500", "down"));
  client_.MarkBagNotNew(0, [&] { calls_.push_back("seen"); });
  backend_.Deliver();
  EXPECT_FALSE(Bags().MatchBags()[0].IsNew());
  EXPECT_TRUE(calls_.empty());
  // The caller has no failure callback here, so the failed request is seen only in the backend's
  // record of aborts.
  EXPECT_EQ(backend_.Aborts().size(), 1u);
}

TEST_F(BagsClientTest, PendingAndQuestBagsSendFixedPositions) {
  // This reply serves both pending openings below, hence "p" twice in the log.
  backend_.Answer(BagsClient::kOpenPendingChestRoute, Reply::Success(PrizeAnswer("p", Json::array())));
  auto collected = [&](const BagPrize& prize) { calls_.push_back(prize.Id()); };
  const std::optional<MatchBag> first = client_.CollectPendingChest(collected, nullptr);
  backend_.Deliver();
  ASSERT_TRUE(first.has_value());
  // The returned bag is a copy, so it can still be read after the answer has removed the head of
  // the queue.
  EXPECT_EQ(first->Type(), "gold");
  EXPECT_FALSE(client_.HasPendingChest());
  // None left: still sent with position 0, and the empty queue stays empty.
  EXPECT_FALSE(client_.CollectPendingChest(collected, nullptr).has_value());
  // Read before the claim, which takes only the price and keeps the surplus: 12 points filled with
  // 10 to claim would leave 2.
  const int32_t quest_points = Bags().GetQuestChest()->PointsFilled() - Bags().GetQuestChest()->PointsToClaim();
  backend_.Answer(BagsClient::kOpenQuestChestRoute, Reply::Success(PrizeAnswer("q", Json::array())));
  client_.ClaimQuestChest(collected, nullptr);
  backend_.Deliver();
  EXPECT_EQ(calls_, (std::vector<std::string>{"p", "p", "q"}));
  const auto sent = backend_.SentRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].body, Json({{"position", 0}}));
  EXPECT_EQ(sent[1].body, Json({{"position", 0}}));
  EXPECT_EQ(sent[2].body, Json({{"position", 0}, {"forceOpen", false}}));
  // Index 2 is the quest claim, which asks for Abort where the free and victory openings ask for
  // Recover.
  EXPECT_EQ(backend_.AskedRequests()[2].options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Abort);
  EXPECT_EQ(Bags().GetQuestChest()->PointsFilled(), quest_points);
}

TEST_F(BagsClientTest, FreeAndVictoryBagsWaitUntilTheServersNextDate) {
  Json answer = PrizeAnswer("f", Json::array());
  answer["nextUnavailableUntil"] = "2026-01-01T04:00:00Z";
  backend_.Answer(BagsClient::kOpenFreeChestRoute, Reply::Success(answer));
  backend_.Answer(BagsClient::kOpenVictoryChestRoute, Reply::Success(answer));
  auto collected = [&](const BagPrize& prize) { calls_.push_back(prize.Id()); };
  client_.CollectFreeChest(collected, nullptr);
  client_.CollectVictoryChest(collected, nullptr);
  backend_.Deliver();
  EXPECT_EQ(calls_, (std::vector<std::string>{"f", "f"}));
  // The answer's 04:00 UTC is four hours after the fixture's midnight, so 14400 s from now.
  const int64_t next = FixtureLogin::kNow + 4 * 3600;
  EXPECT_EQ(Bags().FarthestToOpenFreeBag()->UnlockAt(), next);
  EXPECT_EQ(Bags().FarthestToOpenVictoryBag()->UnlockAt(), next);
  // Opening the victory bag also spends its points, besides setting the next date.
  EXPECT_EQ(Bags().FarthestToOpenVictoryBag()->Points(), 0);
  for (const auto& asked : backend_.AskedRequests()) {
    EXPECT_EQ(asked.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Recover);
  }
  EXPECT_EQ(backend_.SentRequests()[0].body, Json::object());
}

TEST_F(BagsClientTest, TheOpeningQueueIsReplacedOnlyByOneThatReads) {
  // Copied from the login payload so that every other field reads; the changed id tells the new
  // queue from the old one.
  Json entry = FixtureLogin::Payload("player")["chests"]["openingChestQueue"][0];
  entry["openingChestId"] = "op-2";
  // A number where a list belongs; the replies are used in order, so the first call fails and the
  // second succeeds.
  backend_.AnswerOnce(BagsClient::kGetOpeningChestsRoute, Reply::Success({{"openingChests", 5}}));
  backend_.AnswerOnce(BagsClient::kGetOpeningChestsRoute, Reply::Success({{"openingChests", {entry}}}));
  for (int i = 0; i < 2; ++i) {
    client_.GetOpeningChests([&] { calls_.push_back("ok"); }, [&] { calls_.push_back("failed"); });
  }
  backend_.Deliver();
  EXPECT_EQ(calls_, (std::vector<std::string>{"failed", "ok"}));
  EXPECT_EQ(Bags().NextOpeningBagInQueue()->Id(), "op-2");
}

TEST_F(BagsClientTest, TheReloadFlagClearsWhenTheReloadFailsForGood) {
  int loaded = 0;
  // The subscription must be kept in a variable, since destroying it would remove the listener and
  // the count would prove nothing.
  const core::Subscription listening = client_.AddLoadedBagsListener([&] { ++loaded; });
  backend_.Answer(BagsClient::kGetPlayerChestsRoute, Reply::Transport("timeout"));
  client_.TryRefreshBags();
  // Set by the call itself, before anything is delivered.
  EXPECT_TRUE(client_.WaitingForRefresh());
  backend_.RunFor(30);
  // The first attempt plus three retries, four requests in all.
  EXPECT_EQ(backend_.SentRequests().size(), 1u + BagsClient::kRefreshMaxRetries);
  EXPECT_EQ(backend_.AskedRequests()[0].options->MaxRetries, BagsClient::kRefreshMaxRetries);
  EXPECT_FALSE(client_.WaitingForRefresh());  // a later expiry check may ask again
  EXPECT_EQ(loaded, 0);
}

TEST_F(BagsClientTest, AReloadReplacesTheBagsWholeAndTellsItsListeners) {
  int loaded = 0;
  const core::Subscription listening = client_.AddLoadedBagsListener([&] { ++loaded; });
  Json chests = FixtureLogin::Payload("player")["chests"];
  // Fills the empty slot 1 with slot 0's bag, so a reload that took effect can be told from one
  // that did not.
  chests["matchChests"][1] = chests["matchChests"][0];

  backend_.AnswerOnce(BagsClient::kGetPlayerChestsRoute, Reply::Success({{"chests", {{"matchChests", 1}}}}));
  client_.TryRefreshBags();
  backend_.Deliver();
  // An unreadable answer also ends the wait, but raises no loaded event and leaves slot 1 empty.
  EXPECT_FALSE(client_.WaitingForRefresh());
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(Bags().MatchBags()[1].IsEmpty());

  backend_.AnswerOnce(BagsClient::kGetPlayerChestsRoute, Reply::Success({{"chests", chests}}));
  client_.TryRefreshBags();
  backend_.Deliver();
  EXPECT_FALSE(client_.WaitingForRefresh());
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(Bags().MatchBags()[1].IsEmpty());
}

TEST_F(BagsClientTest, ARerollHandsBackTheNewCardAndItsQuantity) {
  backend_.Answer(BagsClient::kRerollItemRoute, Reply::Success({{"itemID", "char_b"}, {"quantity", 3}}));
  client_.RerollItem(
      "op-1", "ball", "Bag Opening",
      [&](const std::string& old_id, const std::string& new_id, int32_t quantity) {
        // The old id comes from the call, the new id and the quantity from the answer.
        calls_.push_back(old_id + ">" + new_id + " x" + std::to_string(quantity));
      },
      nullptr);
  backend_.Deliver();
  EXPECT_EQ(calls_, std::vector<std::string>{"ball>char_b x3"});
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"Bag Opening ball char_b"});
  // The location goes to the analytics only and is not part of the request.
  EXPECT_EQ(backend_.SentRequests()[0].body, Json({{"openingChestId", "op-1"}, {"itemID", "ball"}}));
}

TEST_F(BagsClientTest, AnInterruptedOpeningIsCreditedWithoutARequestAndUnknownCardsSkipped) {
  // "op-1" holds 20 coins and two copies of "ball", which the catalogue lacks.
  const int64_t coins = Player().SoftCurrency();
  client_.CollectCurrentOpeningBag();
  // Gives a wrongly queued request the chance to be sent, so the empty list below means something.
  backend_.Deliver();
  // The unknown card is skipped on its own; the coins of the same reward are still credited.
  EXPECT_EQ(Player().SoftCurrency(), coins + 20);
  EXPECT_FALSE(Inventory().HasItem("ball"));
  EXPECT_TRUE(backend_.SentRequests().empty());
}

}  // namespace
}  // namespace metagame
