/*
 * Runs Ads against the desktop ads library, which records the ids it was started with and the
 * placements it showed, answers readiness from a set, and can deliver messages to the receiver.
 * The tests thus cover both directions, game to library and library to event, and use the console
 * lines as a second witness. Subscriptions are made after Initialize, because Initialize clears
 * the events.
 */
#include "services/ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/ads_library.h"

namespace services {
namespace {

// The library takes the world in its initialiser, so the world has to be declared before it.
class AdsTest : public ::testing::Test {
 protected:
  // Installed before any test body runs, because the binding looks the library up through the
  // world as soon as Ads::Initialize starts it.
  AdsTest() { native::InstallAdsLibrary(world, library); }

  // Warnings and errors need their type passed in; the default looks for plain log lines.
  bool Logged(const std::string& text, engine::LogType type = engine::LogType::kLog) {
    return world.GetConsole().Contains(type, text);
  }

  engine::World world;
  std::shared_ptr<native::DesktopAdsLibrary> library = std::make_shared<native::DesktopAdsLibrary>(world);
};

TEST_F(AdsTest, InitializeStartsTheLibraryAndItsMessagesRaiseTheEvents) {
  Ads::Initialize(world, "app-1");
  EXPECT_TRUE(Logged("Initializing Ads SDK"));
  EXPECT_EQ(library->started, std::vector<std::string>{"app-1"});
  ASSERT_NE(Ads::SharedInstance(world), nullptr);
  EXPECT_EQ(Ads::SharedInstance(world)->ApplicationId(), "app-1");

  // Declared before the subscriptions because their callbacks append to it by reference.
  std::string raised;
  auto subscribe = [&](engine::Event<>& event, const char* name) {
    // The name is captured by value, since the parameter is gone once the helper returns.
    return event.Subscribe([&raised, name] { raised += std::string(name) + ";"; });
  };
  auto s1 = subscribe(Ads::RewardedDisplayedEvent(world), "displayed");
  auto s2 = subscribe(Ads::RewardedStartedEvent(world), "started");
  auto s3 = subscribe(Ads::RewardedNotDisplayedEvent(world), "not_displayed");
  auto s4 = subscribe(Ads::RewardedClickedEvent(world), "clicked");
  auto s5 = subscribe(Ads::InterstitialDisplayedEvent(world), "i_displayed");
  auto s6 = subscribe(Ads::InterstitialNotDisplayedEvent(world), "i_not_displayed");
  auto s7 = subscribe(Ads::InterstitialClickedEvent(world), "i_clicked");
  // clang-format off
  const struct { const char* message; const char* receiver_line; const char* ads_line; } rows[] = {
      {"CompletedRewardedDisplay", "[AdsCallbackReceiver] Completed video display at location P",
       "[Ads] Video displayed at location P"},
      {"StartedRewardedDisplay", "[AdsCallbackReceiver] Started video display at location P",
       "[Ads] Started video at location P"},
      {"FailedRewardedDisplay", "[AdsCallbackReceiver] Failed video display at location P",
       "[Ads] Video not displayed at location P"},
      {"ClickedRewarded", "[AdsCallbackReceiver] Clicked video at location P", "[Ads] Clicked video at location P"},
      {"CompletedInterstitialDisplay", "[AdsCallbackReceiver] Completed interstitial display at location P",
       "[Ads] Interstitial displayed at location P"},
      {"FailedInterstitialDisplay", "[AdsCallbackReceiver] Failed interstitial display at location P",
       "[Ads] Interstitial not displayed at location P"},
      {"ClickedInterstitial", "[AdsCallbackReceiver] Clicked interstitial at location P",
       "[Ads] Clicked interstitial at location P"},
  };
  // clang-format on
  for (const auto& row : rows) {
    // One delivery must leave two lines, first the receiver's and then the one from Ads, which
    // shows that the message passed through both.
    EXPECT_TRUE(library->Deliver(row.message, "P")) << row.message;
    EXPECT_TRUE(Logged(row.receiver_line)) << row.message;
    EXPECT_TRUE(Logged(row.ads_line)) << row.message;
  }
  // Each name appears once and in the order of the rows, so a message wired to the wrong event, or
  // to two of them, would change this text.
  EXPECT_EQ(raised, "displayed;started;not_displayed;clicked;i_displayed;i_not_displayed;i_clicked;");
}

TEST_F(AdsTest, TheBridgeAsksAndShowsAtThePlacementThroughTheLibrary) {
  Ads::Initialize(world, "app-1");
  // Makes the library answer yes for this placement alone; "Other" is not in the set and gets no.
  library->ready.insert("Ready");
  Ads& ads = *Ads::SharedInstance(world);
  EXPECT_TRUE(ads.IsRewardedVideoReadyToShow("Ready"));
  EXPECT_FALSE(ads.IsRewardedVideoReadyToShow("Other"));
  ads.ShowVideo("Ready");
  EXPECT_EQ(library->shown, std::vector<std::string>{"Ready"});
  // The question is logged even when the answer is no.
  EXPECT_TRUE(Logged("IsRewardedVideoReadyToShow location=Other"));
  EXPECT_TRUE(Logged("Show video location=Ready"));
}

TEST_F(AdsTest, ASecondInitializeRemovesEverySubscriberAndKeepsTheFirstInstance) {
  Ads::Initialize(world, "app-1");
  Ads* first = Ads::SharedInstance(world);
  int raised = 0;
  // Subscribed between the two Initialize calls, so the second call must remove it.
  auto before = Ads::RewardedDisplayedEvent(world).Subscribe([&raised] { ++raised; });
  Ads::Initialize(world, "app-2");
  EXPECT_TRUE(Logged("Ads SDK already initialized", engine::LogType::kWarning));
  EXPECT_EQ(Ads::SharedInstance(world), first);
  EXPECT_EQ(first->ApplicationId(), "app-1");
  // The library was started for "app-1" and not a second time for "app-2".
  EXPECT_EQ(library->started.size(), 1u);

  library->Deliver("CompletedRewardedDisplay", "P");
  // The message still reaches the kept receiver, but nobody is subscribed any more.
  EXPECT_EQ(raised, 0) << "the old subscriber is gone";
  auto after = Ads::RewardedDisplayedEvent(world).Subscribe([&raised] { ++raised; });
  // Delivers the same message to a new subscriber. The count of 1 shows that the path still works,
  // so the 0 above comes from the removed subscription and not from a lost receiver.
  library->Deliver("CompletedRewardedDisplay", "P");
  EXPECT_EQ(raised, 1);
}

TEST_F(AdsTest, UnansweredCallsOnlyLogAndBadMessagesAreDropped) {
  // Has to come before Initialize, since an instance stays for the life of the world once it is
  // made.
  EXPECT_EQ(Ads::SharedInstance(world), nullptr);
  EXPECT_TRUE(Logged("You should call Ads.Initialize first", engine::LogType::kError));

  Ads::Initialize(world, "app-1");
  EXPECT_TRUE(library->Deliver("ClickedRewarded", "P")) << "no subscriber: logged only";
  EXPECT_TRUE(Logged("[Ads] Clicked video at location P"));

  // Sent straight to the object because the argument must be a number here, while Deliver is used
  // with a text placement. MessageText finds no text in 42, so the handler logs the error and
  // returns.
  world.Find(native::IAdsLibrary::kCallbackReceiverName)->SendMessage("ClickedRewarded", 42);
  EXPECT_TRUE(Logged("[AdsCallbackReceiver] ClickedRewarded without a location", engine::LogType::kError));
}

}  // namespace
}  // namespace services
