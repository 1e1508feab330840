// The bag information popup on the screen bench over the fixture login:
// the real bags client on the fake backend, the game's ads wrapper over the
// desktop ads library, a clock the test moves. A locked bag, one locked
// while another unlocks, the countdown that closes the popup, the speed-up
// by a watched video (full and partial), no video, the start of an unlock,
// a tutorial bag, the panels and the league line.

#include "ui/screens/economy/bag_content_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/wrappers/ads_wrapper.h"
#include "core/config/remote_config.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/metagame_utils.h"
#include "platform/native/ads_library.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"

namespace economy {
namespace {

using metagame::MetagameUtils;
using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;
using Login = testing_support::FixtureLogin;

constexpr int64_t kNow = Login::kNow;
// One video takes 1800 s off the unlock time.
constexpr int kMinutesPerVideo = 30;

// The backend date of kNow + `seconds` (less than a day).
std::string Date(int64_t seconds) {
  char text[32];
  // The seconds are split into hours, minutes and seconds of one fixed day: 5400 gives 01:30:00. A
  // full day would print hour 24 instead of moving to the next date, hence the limit above.
  std::snprintf(text, sizeof text, "2026-01-01T%02d:%02d:%02dZ", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// A match-bag slot of the "chests" payload, unlocking until kNow + `unlockIn`; none: not started.
core::Json Slot(const std::string& type, const std::string& tour, std::optional<int64_t> unlockIn,
                int32_t speedUps = 0) {
  // The year 1 date is how the payload marks a bag whose unlock has not started. `speedUps` counts
  // the videos already used on this bag, against the limit of two set in the fixture.
  const std::string date = unlockIn ? Date(*unlockIn) : "0001-01-01T00:00:00Z";
  return {{"occupied", true},       {"tour", tour},
          {"lockedUntil", date},    {"subType", type},
          {"isNew", false},         {"speedUpCount", speedUps},
          {"todaySpeedUpCount", 0}, {"speedUpRefreshTime", "2026-01-02T00:00:00Z"}};
}

// The members are built before the constructor body runs, so the ads wrapper and the bags client
// already hold their caches when LoadAll is called. Each test then sets its slots, opens a popup
// and reads the result from the widgets, the cache, the analytics events and `log`.
class BagContentTest : public ::testing::Test {
 protected:
  BagContentTest() {
    login().LoadAll();
    RegisterViewBuilders(bench.World());
    native::InstallAdsLibrary(bench.World(), library);
    // The tests lean on these limits: with two videos per bag, a slot that starts with one used
    // has a single speed-up left. The daily limit of 10 is high enough to stay out of the way.
    login().Runtime().UpdateRemoteConfiguration(core::RemoteConfig::FromJson(
        {{"EnableAds", true},
         {"BagsSpeedUp",
          {{"Enable", true}, {"SpeedUpInMinutes", kMinutesPerVideo}, {"DailyAdsLimit", 10}, {"ChestAdsLimit", 2}}}}));
    ads.Initialize("ads-project");
    // The fixture's bags with 8 silver cards in Tour1, a tutorial bag whose
    // one tutorial gives 3 random and 2 fixed cards, and the rest.
    core::Json file = testing_support::FixtureFile("bags_match");
    // A reference into `file`, so the edits below change the document that is handed to
    // UpdateConfig.
    core::Json& types = file["content"]["match"]["subType"];
    types["silver"]["tours"]["Tour1"]["numberOfRandomItems"] = 8;
    // Copied after the 8 cards are set. Silver must keep its "tutorials" until the next line has
    // read them, so the erase comes last.
    types["tutorial"] = types["silver"];
    // The contents are filed under "Tut1", the id that the tutorial test puts on its slot; Setup
    // finds them by that key.
    types["tutorial"]["tutorials"] = {{"Tut1", types["silver"]["tutorials"]["Tour1"]}};
    types["silver"].erase("tutorials");
    // Merged in before the update, so that a single UpdateConfig call gets all the bags.
    file["content"].update(testing_support::FixtureFile("bags_rest")["content"]);
    bagsConfig.UpdateConfig(file);
    // The default pair: slot 0 has not started, slot 1 has 5400 s left and one video used. Opening
    // slot 0 therefore shows the case of another bag unlocking; a test that wants a plain locked
    // bag sets a lone slot.
    SetSlots({Slot("silver", "Tour1", std::nullopt), Slot("silver", "Tour1", 5400, 1)});
  }
  // Runs before the members are destroyed, so the ads are disposed while the world and the library
  // still exist.
  ~BagContentTest() override { ads.Dispose(); }

  Login& login() { return backend.Login(); }
  const metagame::CacheCollection& Caches() { return backend.Caches(); }
  // Replaces the whole slot list and keeps the rest of the player's chests payload. Call it before
  // Open, which reads the bag by its index in the new list.
  void SetSlots(std::vector<core::Json> slots) {
    core::Json chests = Login::Payload("player")["chests"];
    chests["matchChests"] = slots;
    Caches().BagCache->UpdateCache(chests);
  }
  // The popup of `slot` as the home tab builds it, set up and presented.
  std::shared_ptr<BagContentViewController> Open(int32_t slot) {
    const metagame::IBagsConfig& config = bagsConfig;
    const metagame::MatchBag& bag = Caches().BagCache->MatchBags()[static_cast<size_t>(slot)];
    // Must be owned by a shared_ptr: ClickedStartOpening calls shared_from_this, which throws
    // std::bad_weak_ptr on an object without one.
    auto popup = std::make_shared<BagContentViewController>(
        bench.World(), bench.Builder(kBagContentViewTemplate),
        BagContentServices{bench.Wireframe(), bags, *Caches().BagCache, *Caches().LeagueCache,
                           *backend.Configs().LeaguesConfig(), backend.Analytics(), login().Clock(), ads, texts},
        wallet.get());
    main_hub::BagContentViewInfo info;
    info.TourName = "Tour 1";
    // A point in time, while TotalTimeToOpen is a duration: for slot 1 they are kNow + 5400 and
    // 10800 s.
    info.TimeToOpen = bag.UnlockAt();
    info.TotalTimeToOpen = config.GetTotalSecondsToOpen(bag.Type());
    info.BagDisplayName = "Silver bag";
    info.TourId = bag.TourId();
    // Each callback writes its name to `log`, so a test can check which ones ran, how often and in
    // what order.
    popup->Setup(
        info, config, bag.Type(), slot, Caches().BagCache->IsAnotherAlreadyUnlocking(slot),
        [this] { log.push_back("ForceOpen"); }, [this] { log.push_back("Close"); },
        [this] { log.push_back("StartOpen"); });
    host->PresentViewController(popup);
    // Runs a little past the entry effect, so tests begin with the popup at rest. The clock does
    // not move here, and countdowns still show their full time.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    return popup;
  }
  // One second of the clock and of the frames.
  void Second() {
    // The clock and the frames advance separately. The clock goes first, so that the frames
    // already see the new second.
    login().Clock().Advance(1);
    bench.RunSeconds(1.0f);
  }
  int Events(const std::string& name) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& event : backend.AnalyticsEvents()) count += event.event_id == name;
    return count;
  }
  std::string Pretty(int64_t seconds) { return MetagameUtils::PrettyStringFromSeconds(texts, seconds); }
  // Uses the conversion of the game itself with the popup's own config, so the expected price
  // follows the fixture instead of a fixed number.
  std::string Price(int64_t seconds) {
    return std::to_string(MetagameUtils::SecondsToHardCurrency(bagsConfig, seconds));
  }
  // The video watched and the backend's answer delivered.
  void WatchVideo(int32_t minutes, int32_t chestRemaining) {
    // A failed ASSERT leaves just this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(library->Deliver("CompletedRewardedDisplay", services::AdsWrapper::BagOpenSpeedUpPlacement));
    // The minutes in this answer are what the cache takes off the bag, so a test can choose how
    // far one video reaches. The answer takes effect when Deliver runs.
    backend.Answer(
        services::AdsWrapper::kSpeedUpVideoWatchedRoute,
        Reply::Success({{"speedUpInMinutes", minutes}, {"chestRemaining", chestRemaining}, {"dailyRemaining", 5}}));
    backend.Deliver();
  }

  // The order of these members matters, as they are built from top to bottom: `bench` refers into
  // `rig`, the library needs the bench's world, and the ads wrapper and the bags client take parts
  // of the backend. Moving one above what it uses would read an object that is not built yet.
  testing_support::FakeBackend backend;
  testing::PopupRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  std::shared_ptr<WalletViewController> wallet = rig.NewWallet();
  testing_support::ArgumentLocalization texts;
  // The edited config goes to the popup alone. The bags client below works with the backend's own
  // BagsConfig, so changes made here don't reach it.
  metagame::BagsConfig bagsConfig;
  std::shared_ptr<native::DesktopAdsLibrary> library = std::make_shared<native::DesktopAdsLibrary>(bench.World());
  services::AdsWrapper ads{bench.World(),
                           bench.RoutineHost(),
                           backend.Queue(),
                           *Caches().PlayerCache,
                           *Caches().InventoryCache,
                           login().Runtime(),
                           *backend.Configs().AdsConfig()};
  std::shared_ptr<metagame::BagsClient> bags = std::make_shared<metagame::BagsClient>(
      backend.Queue(), Caches().BagCache, Caches().PlayerCache, Caches().InventoryCache, backend.Configs().BagsConfig(),
      backend.Analytics());
  std::vector<std::string> log;
};

TEST_F(BagContentTest, ALockedBagShowsItsLargestUnitItsPriceAndTheStartButton) {
  // Silver: 3 h to unlock, 8 cards of which a quarter rare, in Tour1.
  SetSlots({Slot("silver", "Tour1", std::nullopt)});
  auto popup = Open(0);
  EXPECT_EQ(wallet->TView()->Parent(), popup->View()) << "the wallet bar over the popup";
  EXPECT_EQ(bench.TextOf("BagContentName"), "Silver bag - Tour 1");
  // The full 3 h, not a time left, because the unlock has not started.
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), MetagameUtils::SimplePrettyStringFromSeconds(texts, 10800));
  EXPECT_EQ(bench.TextOf("BagContentOpenNowPrice"), Price(10800));
  EXPECT_EQ(bench.TextOf("BagContentUnlockTakes"), "bag_unlocking_takes_label:");
  EXPECT_TRUE(bench.IsVisible("BagContentStartUnlocking"));
  EXPECT_TRUE(bench.IsVisible("BagContentOpenNow"));
  EXPECT_FALSE(bench.IsVisible("BagContentAnotherInProgress"));
  EXPECT_FALSE(bench.IsVisible("BagContentSpeedUp"));
  EXPECT_FALSE(bench.IsVisible("BagContentShopBuy"));
  // The total is the 8 cards set in the fixture. A quarter of them makes 2 rare ones; the epic and
  // unique panels are hidden because this bag guarantees none.
  EXPECT_EQ(bench.TextOf("BagContentTotal"), "x8");
  EXPECT_EQ(bench.TextOf("BagContentRare"), "x2");
  EXPECT_TRUE(bench.IsVisible("BagContentRarePanel"));
  EXPECT_FALSE(bench.IsVisible("BagContentEpicPanel"));
  EXPECT_FALSE(bench.IsVisible("BagContentUniquePanel"));
  EXPECT_FALSE(bench.IsVisible("BagContentLootOnly"));
  // The fixture's gold league adds 50 %.
  EXPECT_TRUE(bench.IsVisible("BagContentLeagueBonus"));
  EXPECT_EQ(bench.TextOf("BagContentLeagueBonusText"), "league_division_perk(50,league_gold)");
}

TEST_F(BagContentTest, WhileAnotherBagUnlocksTheNoticeStandsInsteadOfTheStartButton) {
  auto popup = Open(0);
  EXPECT_FALSE(bench.IsVisible("BagContentStartUnlocking"));
  EXPECT_TRUE(bench.IsVisible("BagContentAnotherInProgress"));
  EXPECT_TRUE(bench.IsVisible("BagContentOpenNow"));
  // The start button stays the active one even though the notice hides it.
  EXPECT_EQ(popup->GetActiveButton()->Name(), "BagContentStartUnlocking");
  ASSERT_TRUE(bench.Tap("BagContentOpenNow"));
  // The tap reaches the opener's action and nothing else: no "Close" follows, as the popup leaves
  // that to the opener.
  EXPECT_THAT(log, ElementsAre("ForceOpen"));
}

TEST_F(BagContentTest, AnUnlockingBagCountsDownEverySecondAndClosesItselfAtCollect) {
  // Four seconds allow two measured ticks and leave two more to reach Collect.
  SetSlots({Slot("silver", "Tour1", 4)});
  auto popup = Open(0);
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), Pretty(4));
  EXPECT_FALSE(bench.IsVisible("BagContentStartUnlocking"));
  EXPECT_EQ(popup->GetActiveButton()->Name(), "BagContentOpenNow");
  engine::Transform& hand = popup->TView()->_imageClockPointer->GetTransform();
  // The clock a second on and frames up to the popup's next tick; then the
  // hand's quarter (0 to 3 clockwise from 12) once its 0.7 s turn has settled.
  auto quarter = [&] {
    login().Clock().Advance(1);
    const std::string before = bench.TextOf("BagContentTimeRemaining");
    // Stops at the first change of the text. The limit of 70 frames makes a stalled countdown fail
    // the checks below instead of looping for ever.
    for (int frame = 0; frame < 70 && bench.TextOf("BagContentTimeRemaining") == before; ++frame) bench.RunFrames(1);
    bench.RunSeconds(BagContentView::kClockHandTurnSeconds + 0.05f);
    const float z = hand.LocalEulerAngles().z;
    EXPECT_NEAR(std::remainder(z, 90.0f), 0.0f, 0.5f) << z;
    // Turning clockwise lowers z, hence the minus sign. In C++ the result of % keeps the sign of
    // its left side, so 4 is added before the second %: z = 270 gives -3, then 1, and z = 90 gives
    // -1, then 3.
    return ((-static_cast<int>(std::lround(z / 90.0f))) % 4 + 4) % 4;
  };
  const int first = quarter();
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), Pretty(3));
  EXPECT_EQ(bench.TextOf("BagContentOpenNowPrice"), Price(3));
  // The first reading is the base, so the check doesn't depend on where the hand started; % 4
  // covers the step from quarter 3 back to 0.
  EXPECT_EQ(quarter(), (first + 1) % 4) << "a quarter turn clockwise per second";
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), Pretty(2));
  EXPECT_EQ(bench.TextOf("BagContentOpenNowPrice"), Price(2));
  // With 2 s left nothing may have closed the popup yet.
  EXPECT_TRUE(log.empty());
  Second();
  Second();
  // Collect: the reversed enter, then the close action, once.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  // One more second after the close, to show that the countdown doesn't close the popup again.
  Second();
  EXPECT_THAT(log, ElementsAre("Close"));
  EXPECT_FALSE(popup->TView()->ShouldTick());
}

TEST_F(BagContentTest, APartialSpeedUpUpdatesTheTimeAndHidesTheButtonAtTheBagsLimit) {
  // 1 h 30 min left, one video of two watched for this bag.
  auto popup = Open(1);
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), Pretty(5400));
  ASSERT_TRUE(bench.IsVisible("BagContentSpeedUp"));
  EXPECT_EQ(bench.TextOf("BagContentSpeedUpMinutes"), "LABEL_SPEED_UP_BUTTON(30)");
  EXPECT_EQ(Events("ShowSpeedUpButton"), 1);
  int notified = 0;
  const auto observer = core::MakeCacheObserver<metagame::IBagCacheReadonly>([&](const auto&) { ++notified; });
  Caches().BagCache->AddCacheObserverCallback(observer, true);

  ASSERT_TRUE(bench.Tap("BagContentSpeedUp"));
  EXPECT_THAT(library->shown, ElementsAre(services::AdsWrapper::BagOpenSpeedUpPlacement));
  // The bag already had one video used, so this one is its second and last.
  WatchVideo(kMinutesPerVideo, 0);
  EXPECT_EQ(backend.SentRequests().back().route, "metagame.adsHandler.speedUpVideoWatched");
  const metagame::MatchBag& bag = Caches().BagCache->MatchBags()[1];
  // 30 minutes are 1800 s, which leaves 5400 - 1800 = 3600 s.
  EXPECT_EQ(bag.UnlockAt(), kNow + 5400 - 1800);
  EXPECT_EQ(bag.SpeedUpCount(), 2);
  EXPECT_EQ(notified, 1) << "the home slot hears of the new time";
  EXPECT_EQ(bench.TextOf("BagContentTimeRemaining"), Pretty(3600));
  // The count of 2 reaches the bag's limit, so CanSpeedUp turns false on the refresh after the
  // video.
  EXPECT_FALSE(bench.IsVisible("BagContentSpeedUp"));
  EXPECT_EQ(Events("BagSpeedUp"), 1);
  EXPECT_TRUE(log.empty());
  // The observer's lambda refers to the local `notified`, so it must not stay registered after the
  // test ends.
  Caches().BagCache->RemoveObserverCallback(observer);
}

TEST_F(BagContentTest, ASpeedUpThatCoversTheTimeLeftClosesThePopup) {
  // 600 s is less than the 1800 s of one video, so the write brings the bag straight to Collect.
  SetSlots({Slot("silver", "Tour1", 600)});
  Open(0);
  ASSERT_TRUE(bench.Tap("BagContentSpeedUp"));
  WatchVideo(kMinutesPerVideo, 1);
  // The close action runs at the end of the exit effect, so the log is read after that time.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Close"));
}

TEST_F(BagContentTest, WithoutAVideoTheMessageShowsAndThePopupStays) {
  auto popup = Open(1);
  ASSERT_TRUE(bench.Tap("BagContentSpeedUp"));
  ASSERT_TRUE(library->Deliver("FailedRewardedDisplay", services::AdsWrapper::BagOpenSpeedUpPlacement));
  bench.RunFrames(1);
  EXPECT_EQ(Events("BagSpeedUpNoVideo"), 1);
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "alert_no_video_available");
  // Without a completed video the unlock time must stay as it was.
  EXPECT_EQ(Caches().BagCache->MatchBags()[1].UnlockAt(), kNow + 5400);
  EXPECT_TRUE(bench.IsVisible("BagContentSpeedUp"));
  EXPECT_TRUE(log.empty());
}

TEST_F(BagContentTest, StartingTheUnlockRunsTheStartActionUnlocksAndClosesAtOnce) {
  SetSlots({Slot("silver", "Tour1", std::nullopt)});
  Open(0);
  ASSERT_TRUE(bench.Tap("BagContentStartUnlocking"));
  // No frames are run between the tap and this check, because this path skips the exit effect that
  // the other closes play.
  EXPECT_THAT(log, ElementsAre("StartOpen", "Close"));
  // The test has delivered no backend answer at this point, so the new time shows that UnlockBag
  // changes the cache ahead of the reply.
  EXPECT_EQ(Caches().BagCache->MatchBags()[0].UnlockAt(), kNow + 10800);
  EXPECT_EQ(Events("StartOpeningBag"), 1);
  ASSERT_FALSE(backend.AskedRequests().empty());
  EXPECT_EQ(backend.AskedRequests().back().route, "metagame.chestHandler.startUnlockingMatchChest");
}

TEST_F(BagContentTest, ATutorialBagShowsOnlyTheTotalOfItsRandomFixedRandomAndFixedCards) {
  core::Json slot = Slot("tutorial", "Tour1", std::nullopt);
  // Setup reads this id from the slot and looks it up in the config; it has to match the key filed
  // in the fixture.
  slot["tutorialId"] = "Tut1";
  SetSlots({slot});
  Open(0);
  // The tutorial's last step: 3 random cards and 2 fixed balls.
  EXPECT_TRUE(bench.IsVisible("BagContentLootOnly"));
  EXPECT_FALSE(bench.IsVisible("BagContentGuaranteed"));
  // 3 random and 2 fixed make 5, although Tour1 of the same bag type holds 8: the tutorial's
  // contents are used, not the tour's.
  EXPECT_EQ(bench.TextOf("BagContentLootOnlyTotal"), "x5");
}

TEST_F(BagContentTest, TheCloseButtonAndTheBackKeyCloseAfterTheReversedEnter) {
  // The back key and the close button both end in ClickedClose, so each pass expects the same
  // result.
  for (bool backKey : {false, true}) {
    log.clear();
    auto popup = Open(0);
    if (backKey) {
      popup->Back();
    } else {
      ASSERT_TRUE(bench.Tap("BagContentClose"));
    }
    // A second close while the reverse plays adds nothing.
    popup->Back();
    // Still empty, because the close action waits for the reversed effect to end.
    EXPECT_TRUE(log.empty());
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    EXPECT_THAT(log, ElementsAre("Close")) << backKey;
    // Takes the first popup down completely, so the second pass starts without it.
    host->DismissViewController(popup);
    popup->Destroy();
    bench.RunFrames(1);
  }
}

}  // namespace
}  // namespace economy
