/*
 * Drives AdsWrapper through whole flows with a desktop ads library and a fake backend connection
 * in place of the real ones. A test sets the remote values, starts an offer, delivers bridge
 * messages or runs frames, then answers the recorded request by hand. It checks what was shown,
 * what was sent, what the callbacks received and whether the world's waiting flag is down again.
 * Ads are off and the bridge is not initialised until a test calls AdsOn or sets the values
 * itself, so many flows go straight to the request.
 */
#include "app/wrappers/ads_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/wrappers/wrappers_test_support.h"
#include "assets/effects/volatile_preferences.h"
#include "core/connection/metagame_client_queue.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/skin_config_collection.h"
#include "platform/engine/world.h"
#include "platform/native/ads_library.h"
#include "services/remote_config_test_support.h"

namespace services {
namespace {

using metagame::testing::CacheFixture;
using metagame::testing::ModelsFixture;

// What the screens were told: one line per callback, "ok:<values>" or "error:<code>:<detail>".
struct Screen {
  // The callbacks below write here through a bare `this`, so a Screen must stay alive and in place
  // for as long as a flow or request can still call it.
  std::vector<std::string> lines;
  FreeCoinsSuccess Coins() {
    return [this](int32_t added, int32_t remaining) {
      lines.push_back("ok:" + std::to_string(added) + "," + std::to_string(remaining));
    };
  }
  FreeStringsSuccess Strings() {
    return [this](const std::string& id, int32_t quantity, int32_t remaining) {
      lines.push_back("ok:" + id + "," + std::to_string(quantity) + "," + std::to_string(remaining));
    };
  }
  BagSpeedUpSuccess SpeedUp() {
    return [this](int32_t minutes, int32_t chest, int32_t daily) {
      lines.push_back("ok:" + std::to_string(minutes) + "," + std::to_string(chest) + "," + std::to_string(daily));
    };
  }
  AdsError Error() {
    return
        [this](const std::string& code, const std::string& detail) { lines.push_back("error:" + code + ":" + detail); };
  }
};

// The player of the caches' fixture (48 matches, 12500 coins, 3 videos left, Tour2 reached) with an
// ads config whose Tour2 limit is 20000, over a request queue on a fake connection and the
// desktop ads library.
class AdsWrapperTest : public ::testing::Test {
 protected:
  AdsWrapperTest() {
    // Installed before any test initialises the wrapper, so the bridge it starts talks to this
    // library.
    native::InstallAdsLibrary(world, library);
    account_.tours.UpdateConfig(ModelsFixture("tours.json"));
    player_cache_.UpdateCache(CacheFixture("player.json"));
    catalogue_->UpdateConfig(CacheFixture("items.json"));
    // The two limits differ so that a test can tell the entry of the reached tour (20000) from the
    // default (1000).
    ads_config_.UpdateConfig({{"content",
                               {{"prize",
                                 {{"default", {{"currency", {{"limit", 1000}}}}},
                                  {"perTour", {{"Tour2", {{"currency", {{"limit", 20000}}}}}}}}}}}});
  }

  // Each call builds the whole configuration from `values` alone; nothing carries over from an
  // earlier call.
  void Remote(core::Json values) { runtime_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(values)); }
  // Ads switched on with the bridge initialised.
  void AdsOn() {
    Remote({{"EnableAds", true}, {"BagsSpeedUp", {{"Enable", true}}}});
    // Without this call there is no bridge instance, and a bag speed-up would fail to start even
    // with ads switched on.
    ads_.Initialize("ads-project");
  }
  bool Waiting() { return assets::VolatilePreferences::Of(world).WaitingForVideoResponse(); }
  // Needs at least one recorded request, so tests assert the count before they use it.
  const core_testing::FakeMetagameClient::Sent& LastSent() const { return client_->sent.back(); }
  // The placement can be any text, because the wrapper's handlers take no arguments and apply an
  // outcome to whichever flow is pending.
  void Deliver(const char* message) { library->Deliver(message, "any"); }

  // Members are built in this order and destroyed in reverse: the world comes first because the
  // library, the routines and the wrapper refer to it.
  engine::World world;
  std::shared_ptr<native::DesktopAdsLibrary> library = std::make_shared<native::DesktopAdsLibrary>(world);
  core::CoroutineWrapper routines_{world, "routines"};
  std::shared_ptr<core_testing::FakeMetagameClient> client_ = std::make_shared<core_testing::FakeMetagameClient>();
  core::MetagameClientQueue queue_{client_, routines_, [] { return 0.5f; }};

  testing::PlayerCacheFixture account_;
  core::ReleaseRuntimeConfiguration& runtime_ = account_.runtime;
  metagame::PlayerCache& player_cache_ = account_.player_cache;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  metagame::SkinConfigCollection skins_;
  metagame::InventoryCache inventory_cache_{catalogue_, skins_, nullptr, nullptr};
  metagame::AdsConfig ads_config_;
  // Declared after everything it holds by reference, so its destructor, which still clears a
  // pending flow's flag in the world, runs while all of that exists.
  AdsWrapper ads_{world, routines_, queue_, player_cache_, inventory_cache_, runtime_, ads_config_};
  Screen screen_;
};

TEST_F(AdsWrapperTest, WithAdsOffFreeCoinsAreAskedForAtOnceAndTheAnswerCreditsThePlayer) {
  ads_.GetFreeCoins(screen_.Coins(), screen_.Error());
  // The flag was raised and lowered again within the call, so it is down although the request is
  // still unanswered.
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(library->shown.empty());
  ASSERT_EQ(client_->sent.size(), 1u);
  EXPECT_EQ(LastSent().route, "metagame.adsHandler.videoWatched");
  EXPECT_EQ(LastSent().body,
            (core::Json{
                {"playerId", "player-1"}, {"accessToken", "secret-token"}, {"adsPlacementType", "freeCoinsVideoAds"}}));
  client_->Succeed(0, {{"softCurrencyDelta", 50}, {"remainingVideos", 2}});
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"ok:50,2"});
  // 12500 from the fixture plus the delta of 50.
  EXPECT_EQ(player_cache_.SoftCurrency(), 12550);
  EXPECT_EQ(player_cache_.RemainingAdsVideos(), 2);
}

TEST_F(AdsWrapperTest, AReadyVideoPlaysFirstAndItsCompletionEarnsTheStrings) {
  AdsOn();
  // Without this entry the reward would be requested at once and no video shown.
  library->ready.insert(AdsWrapper::FreeStringsMainMenuPlacement);
  ads_.GetFreeStrings(screen_.Strings(), screen_.Error());
  EXPECT_EQ(library->shown, std::vector<std::string>{"FreeStringsMainMenu"});
  EXPECT_TRUE(Waiting());
  // Nothing may be asked of the backend until the video has an outcome.
  EXPECT_TRUE(client_->sent.empty());

  Deliver("CompletedRewardedDisplay");
  EXPECT_FALSE(Waiting());
  ASSERT_EQ(client_->sent.size(), 1u);
  EXPECT_EQ(LastSent().body["adsPlacementType"], "freeStringsVideoAds");
  client_->Succeed(0, {{"stringId", "string_gold"}, {"stringQuantity", 3}, {"remainingVideos", 1}});
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"ok:string_gold,3,1"});
  EXPECT_EQ(inventory_cache_.GetCopiesOwned("string_gold"), 3);
  EXPECT_EQ(player_cache_.RemainingAdsVideos(), 1);
}

TEST_F(AdsWrapperTest, ASecondFlowWhileAVideoPlaysIsRefusedAndTheFirstKeepsItsCallbacks) {
  AdsOn();
  library->ready.insert(AdsWrapper::FreeCoinsMainMenuPlacement);
  Screen second;
  ads_.GetFreeCoins(screen_.Coins(), screen_.Error());
  ads_.GetFreeStrings(second.Strings(), second.Error());
  // The refusal carries an empty detail, hence the colon at the end.
  EXPECT_EQ(second.lines, std::vector<std::string>{"error:waiting_for_video_response:"});
  Deliver("CompletedRewardedDisplay");
  ASSERT_EQ(client_->sent.size(), 1u);
  EXPECT_EQ(LastSent().body["adsPlacementType"], "freeCoinsVideoAds");
  client_->Succeed(0, {{"softCurrencyDelta", 10}, {"remainingVideos", 0}});
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"ok:10,0"});
  // Still only the refusal: the outcome and the answer went to the first flow alone.
  EXPECT_EQ(second.lines.size(), 1u);
}

TEST_F(AdsWrapperTest, TheFirstVideoOutcomeEndsTheFlowAndLaterOnesAreIgnored) {
  // Each row delivers its messages in order to one flow. A click counts as completion and sends
  // the single request, so a later completion adds no second one and a later failure reports no
  // error. With the failure first, the error is reported and the late completion requests nothing.
  struct Row {
    std::vector<const char*> messages;
    size_t requests;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {{"ClickedRewarded", "CompletedRewardedDisplay"}, 1, {}},
      {{"ClickedRewarded", "FailedRewardedDisplay"}, 1, {}},
      {{"FailedRewardedDisplay", "CompletedRewardedDisplay"}, 0, {"error:failed_to_complete_video_ad:"}},
  };
  AdsOn();
  library->ready.insert(AdsWrapper::FreeCoinsMainMenuPlacement);
  for (const Row& row : rows) {
    client_->sent.clear();
    Screen screen;
    ads_.GetFreeCoins(screen.Coins(), screen.Error());
    for (const char* message : row.messages) Deliver(message);
    EXPECT_EQ(client_->sent.size(), row.requests) << row.messages[0];
    // The rows that begin with a click expect no lines, because their request is never answered
    // here.
    EXPECT_EQ(screen.lines, row.lines) << row.messages[0];
    EXPECT_FALSE(Waiting());
    // An unanswered request still holds callbacks into this row's screen, so the queue is disposed
    // before that screen goes out of scope.
    queue_.Dispose();
  }
}

TEST_F(AdsWrapperTest, ABagSpeedUpNeedsAVideoAndLeavesTheCachesAlone) {
  // Ads are still off, so the flow fails inside the call and the error is there at once.
  ads_.BagSpeedUp(2, screen_.SpeedUp(), screen_.Error());
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"error:failed_to_load_video_ad:"});
  EXPECT_TRUE(client_->sent.empty());
  EXPECT_FALSE(Waiting());

  screen_.lines.clear();
  AdsOn();
  // No placement was marked ready, yet the video is shown: this offer never puts that question to
  // the bridge.
  ads_.BagSpeedUp(2, screen_.SpeedUp(), screen_.Error());
  EXPECT_EQ(library->shown, std::vector<std::string>{"BagOpenSpeedUpPlacement"});
  EXPECT_TRUE(library->asked.empty()) << "shown without asking whether one is ready";
  Deliver("CompletedRewardedDisplay");
  ASSERT_EQ(client_->sent.size(), 1u);
  EXPECT_EQ(LastSent().route, "metagame.adsHandler.speedUpVideoWatched");
  EXPECT_EQ(LastSent().body, (core::Json{{"playerId", "player-1"},
                                         {"accessToken", "secret-token"},
                                         {"adsPlacementType", "bagSpeedUpVideoAds"},
                                         {"chestIndex", 2}}));
  client_->Succeed(0, {{"speedUpInMinutes", 15}, {"chestRemaining", 1}, {"dailyRemaining", 4}});
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"ok:15,1,4"});
  // The answer's minutes and counts only reach the callback; the balance is still the fixture's.
  EXPECT_EQ(player_cache_.SoftCurrency(), 12500);
}

TEST_F(AdsWrapperTest, ABagSpeedUpWithAdsOnButNoBridgeFailsAtOnce) {
  // Both switches allow ads, as the module's settings default to enabled, but Initialize was never
  // called, so there is no shared bridge instance to show a video.
  Remote({{"EnableAds", true}});
  ads_.BagSpeedUp(0, screen_.SpeedUp(), screen_.Error());
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"error:failed_to_load_video_ad:"});
  EXPECT_FALSE(Waiting()) << "no outcome could ever come";
}

TEST_F(AdsWrapperTest, AVideoWithoutOutcomeTimesOutSoLaterFlowsRun) {
  AdsOn();
  ads_.BagSpeedUp(1, screen_.SpeedUp(), screen_.Error());
  // 179 frames of one second stay just below the limit of 180 s; the two further frames below
  // bring the total to 181 and pass it.
  for (int second = 0; second < 179; ++second) world.RunFrame(1.0f);
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(screen_.lines.empty());
  for (int second = 0; second < 2; ++second) world.RunFrame(1.0f);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(screen_.lines, std::vector<std::string>{"error:failed_to_complete_video_ad:timeout"});

  Screen next;
  // With the flag still raised this call would be refused; a request on the connection proves that
  // the time-out released it.
  ads_.GetFreeCoins(next.Coins(), next.Error());
  EXPECT_EQ(client_->sent.size(), 1u) << "accepted: no video ready, asked for at once";
}

TEST_F(AdsWrapperTest, FailedOrUnreadableRewardAnswersReachTheErrorCallbackAndChangeNothing) {
  // Ads are off in these rows, so each request goes out within the call and only the answer
  // differs.
  struct Row {
    const char* name;
    std::optional<core::Json> payload;  // none: the request fails with code "500"
    std::string line;
  };
  // Each row stops at a different step: the failed request never reaches the reader, the array is
  // refused before any member is read, and three rows fail on a member of the wrong type or a
  // missing one. The unknown id passes all the reads and fails in EarnItem, which runs before the
  // video count is stored.
  const Row rows[] = {
      {"request failed", std::nullopt, "error:failed_to_complete_video_ad:500"},
      {"id not a text", core::Json{{"stringId", 7}, {"stringQuantity", 1}, {"remainingVideos", 1}},
       "error:failed_to_complete_video_ad:invalid_answer"},
      {"fractional quantity", core::Json{{"stringId", "string_gold"}, {"stringQuantity", 2.5}, {"remainingVideos", 1}},
       "error:failed_to_complete_video_ad:invalid_answer"},
      {"count missing", core::Json{{"stringId", "string_gold"}, {"stringQuantity", 1}},
       "error:failed_to_complete_video_ad:invalid_answer"},
      {"unknown item", core::Json{{"stringId", "no_such_string"}, {"stringQuantity", 1}, {"remainingVideos", 1}},
       "error:failed_to_complete_video_ad:invalid_answer"},
      {"no object", core::Json::array(), "error:failed_to_complete_video_ad:invalid_answer"},
  };
  for (const Row& row : rows) {
    client_->sent.clear();
    Screen screen;
    ads_.GetFreeStrings(screen.Strings(), screen.Error());
    ASSERT_EQ(client_->sent.size(), 1u) << row.name;
    if (row.payload) {
      client_->Succeed(0, *row.payload);
    } else {
      // Only the code "500" shows up in the expected line; the message text is not passed on.
      client_->Fail(0, "server says no", "500");
    }
    EXPECT_EQ(screen.lines, std::vector<std::string>{row.line}) << row.name;
    // Still the fixture's count, although some of the rejected answers carried a readable 1.
    EXPECT_EQ(player_cache_.RemainingAdsVideos(), 3) << row.name;
    EXPECT_EQ(inventory_cache_.GetCopiesOwned("string_gold"), 0) << row.name;
    queue_.Dispose();
  }
}

TEST_F(AdsWrapperTest, TheOffersAreShownByTheirSwitchesLimitsAndMatchCounts) {
  // Each row after the first breaks one condition. The fixture's 48 matches fail a minimum of 49,
  // and -1 closes both offers whatever the count. A balance of 20000 is no longer below the Tour2
  // limit, which closes the coins offer and leaves the strings offer open.
  struct Row {
    const char* name;
    core::Json remote;
    int32_t remaining_videos;
    int64_t coins;
    bool coins_offer;
    bool strings_offer;
  };
  // clang-format off
  const Row rows[] = {
      {"all met",                 core::Json::object(),                               3, 19999, true,  true},
      {"no videos left",          core::Json::object(),                               0, 100,   false, false},
      {"coins at the tour limit", core::Json::object(),                               3, 20000, false, true},
      {"ads matches off",         {{"MinimumMatchesToShowAds", -1}},                  3, 100,   false, false},
      {"too few matches",         {{"MinimumMatchesToShowAds", 49}},                  3, 100,   false, false},
      {"coins reward off",        {{"EnableFreeCoinsVideoReward", false}},            3, 100,   false, true},
      {"strings above threshold", {{"TotalStringsThreshold", 4}},                     3, 100,   true,  false},
  };
  // clang-format on
  for (const Row& row : rows) {
    Remote(row.remote);
    // Set again for each row, since the cache keeps the value of the row before.
    player_cache_.SetRemainingAdsVideos(row.remaining_videos);
    EXPECT_EQ(ads_.CanGetFreeCoins(row.coins), row.coins_offer) << row.name;
    // The count of 4 is fixed, so a threshold of 4 closes the offer: the comparison is strict.
    EXPECT_EQ(ads_.CanGetFreeStrings(4), row.strings_offer) << row.name;
    EXPECT_FALSE(ads_.CanSpeedUpBags()) << row.name << ": ads are off";
  }
}

TEST_F(AdsWrapperTest, BagSpeedUpsNeedAdsOnInBothConfigurations) {
  Remote({{"EnableAds", true}, {"BagsSpeedUp", {{"Enable", true}, {"SpeedUpInMinutes", 30}}}});
  // No remote-config module exists yet, so its settings take their default of enabled and the
  // runtime configuration alone decides.
  EXPECT_TRUE(ads_.CanSpeedUpBags());
  EXPECT_EQ(ads_.GetSpeedUpMinutes(), 30);

  testing::ScriptedRemoteConfigService service(world);
  world.RunFrame(1.0f / 60);
  // The module's document now switches ads off while EnableAds in the runtime configuration stays
  // true, which shows that both must agree.
  service.Answer(true, R"({"OrvoAds": {"enable": false}})");
  EXPECT_FALSE(ads_.AdsEnabled());
  EXPECT_FALSE(ads_.CanSpeedUpBags());
  EXPECT_TRUE(ads_.CanGetFreeCoins(100)) << "the coins offer does not look at the switch";
}

TEST_F(AdsWrapperTest, DisposingDuringAVideoDropsTheFlowAndFreesTheFlag) {
  AdsOn();
  ads_.BagSpeedUp(1, screen_.SpeedUp(), screen_.Error());
  // Called while the video is pending: this clears the flag, drops both callbacks, stops the timer
  // and ends the subscriptions.
  ads_.Dispose();
  EXPECT_FALSE(Waiting());
  Deliver("CompletedRewardedDisplay");
  // 200 s go past the time-out of 180 s, so a timer left running would have had time to report an
  // error.
  for (int second = 0; second < 200; ++second) world.RunFrame(1.0f);
  EXPECT_TRUE(client_->sent.empty());
  EXPECT_TRUE(screen_.lines.empty());
}

}  // namespace
}  // namespace services
