// The banner queue and the friend-invite banner under the frame loop: the
// stays (full alone, quick with others behind), the head kept until its
// banner has left, dead or foreign banners skipped, Hide leaving at once,
// and the click run once when so asked.

#include "ui/screens/social/notification_banner_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/models/battle_request_info.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/social/friend_invite_notification_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using Banner = FriendInviteNotificationView;
// The whole run of a banner, from Show until its completion: slide in, stay, slide out. The quick
// form below differs in the stay alone, so the two constants are what the queue's leave times are
// added up from.
constexpr float kFullShow = Banner::kEnteringDuration + Banner::kShowStayDuration + Banner::kHidingDuration;
constexpr float kQuickShow = Banner::kEnteringDuration + Banner::kQuickShowStayDuration + Banner::kHidingDuration;

class BannerQueueTest : public ::testing::Test {
 protected:
  BannerQueueTest() { RegisterViewBuilders(bench.World()); }

  Banner* NewBanner(const std::string& name) {
    auto* banner = bench.World().Instantiate<Banner>(kFriendInviteNotificationViewBuilder);
    banner->texts = &texts;
    banner->GetGameObject().SetName(name);
    return banner;
  }
  // 0 is the resting place out of sight; a banner fully slid in stands at minus its height.
  float BannerY(Banner* banner) { return banner->_bannerRect->AnchoredPosition().y; }
  // The moments, from now, at which the queue shrinks, over `seconds`.
  std::vector<float> LeaveTimes(float seconds) {
    std::vector<float> times;
    size_t count = queue.Count();
    // Runs frame by frame and notes a time whenever the count differs from the last one seen, so
    // 30 seconds means 1800 frames. Several events dropped within one frame give a single entry,
    // and the times count from this call, not from the moment a banner was shown.
    for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
      bench.RunFrames(1);
      if (queue.Count() == count) continue;
      count = queue.Count();
      times.push_back(static_cast<float>(frame) * testing_screens::ScreenBench::kFrameSeconds);
    }
    return times;
  }

  testing_screens::ScreenBench bench;
  testing_support::ArgumentLocalization texts;
  engine::GameObject* parent = bench.World().CreateGameObject("Banners");
  NotificationBannerQueue queue{*parent};
};

TEST_F(BannerQueueTest, BannersShowInOrderTheLoneOneWithTheFullStayTheOthersQuick) {
  Banner* first = NewBanner("A");
  Banner* second = NewBanner("B");
  Banner* third = NewBanner("C");
  // Raised as the show behaviour does: the first starts alone, the others queue behind it.
  queue.EnqueueEvent({"a", first});
  queue.TryDequeueEvent();
  queue.EnqueueEvent({"b", second});
  queue.TryDequeueEvent();
  queue.EnqueueEvent({"c", third});
  // This call and the one for "b" do nothing, as "a" is showing. The stay is chosen when a banner
  // starts: "a" started alone and keeps the full stay although others queue up later, "b" starts
  // with "c" behind it and is quick, and "c" starts alone again.
  queue.TryDequeueEvent();
  EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), parent);
  EXPECT_EQ(queue.GetEventById("a").View.Get(), first) << "the head stays while it shows";

  bench.RunSeconds(Banner::kEnteringDuration);
  EXPECT_FLOAT_EQ(BannerY(first), -kFriendInviteBannerHeight);
  EXPECT_FLOAT_EQ(BannerY(second), 0.0f) << "the second waits its turn";

  const std::vector<float> times = LeaveTimes(30.0f);
  ASSERT_EQ(times.size(), 3u);
  // Running totals: full, then full plus quick, then full plus quick plus full. The enter time
  // already spent before LeaveTimes began is added back in the comparison.
  const std::vector<float> expected{kFullShow, kFullShow + kQuickShow, 2 * kFullShow + kQuickShow};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i] + Banner::kEnteringDuration, expected[i], 0.05f) << i;
  EXPECT_FALSE(queue.IsShowing());
}

TEST_F(BannerQueueTest, ADestroyedOrForeignBannerIsSkipped) {
  Banner* first = NewBanner("A");
  Banner* gone = NewBanner("B");
  auto* foreign = bench.World().CreateGameObject("Foreign")->AddComponent<framework::CanvasView>();
  Banner* last = NewBanner("C");
  queue.EnqueueEvent({"a", first});
  queue.TryDequeueEvent();
  queue.EnqueueEvent({"b", gone});
  queue.EnqueueEvent({"x", foreign});
  // No TryDequeueEvent after these three: the completion of "a" moves the queue on by itself.
  queue.EnqueueEvent({"c", last});
  EXPECT_FALSE(NotificationBannerQueue::IsBannerValid(foreign));
  EXPECT_FALSE(NotificationBannerQueue::IsBannerValid(nullptr));
  gone->Destroy();
  bench.RunFrames(1);

  first->Hide();
  // When "a" has left, one run of Next drops "b" (destroyed) and "x" (a plain CanvasView) and
  // starts "c", so the count goes from 4 to 1 in one go.
  bench.RunSeconds(Banner::kHidingDuration + 0.05f);
  EXPECT_EQ(queue.Count(), 1u) << "the dead and the foreign banner are dropped";
  EXPECT_EQ(queue.GetEventById("c").View.Get(), last);
  bench.RunSeconds(Banner::kEnteringDuration);
  EXPECT_FLOAT_EQ(BannerY(last), -kFriendInviteBannerHeight);
}

TEST_F(BannerQueueTest, HideLeavesAtOnceAndTheCompletionRunsWhenItHasLeft) {
  Banner* banner = NewBanner("A");
  int completions = 0;
  banner->SetCompletion([&] { ++completions; });
  banner->Hide();  // Not showing: nothing.
  banner->Show();
  bench.RunSeconds(1.0f);
  banner->Hide();
  // Stops 0.1 s short of the end of the slide, then runs 0.15 s more to land 0.05 s past it, which
  // pins the completion to the end of the slide and not to the call of Hide.
  bench.RunSeconds(Banner::kHidingDuration - 0.1f);
  EXPECT_EQ(completions, 0);
  bench.RunSeconds(0.15f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(BannerY(banner), 0.0f);
  EXPECT_TRUE(banner->GetGameObject().ActiveSelf()) << "a friend-invite banner stays where it is";
}

TEST_F(BannerQueueTest, AClickRunsTheCallbackOnceWhenAskedAndHides) {
  for (const bool once : {true, false}) {
    Banner* banner = NewBanner("A");
    // On the window, where taps reach it.
    banner->GetTransform().SetParent(&bench.Wireframe().Window()->GetTransform(), false);
    int clicks = 0;
    int completions = 0;
    banner->SetCompletion([&] { ++completions; });
    banner->SetClickCallback([&] { ++clicks; }, once);
    banner->Show();
    bench.RunSeconds(1.0f);
    EXPECT_TRUE(bench.Tap("FriendInviteBanner"));
    // The second tap lands while the banner is sliding out from the first. It still reaches the
    // callback when once is false, giving 2 clicks, but does not start a second hiding, so there
    // is one completion in both rounds.
    EXPECT_TRUE(bench.Tap("FriendInviteBanner"));
    EXPECT_EQ(clicks, once ? 1 : 2) << once;
    bench.RunSeconds(Banner::kHidingDuration + 0.05f);
    EXPECT_EQ(completions, 1) << "hidden at the first click";
    // The callbacks hold this round's counters by reference, so the banner has to go before the
    // counters leave scope.
    banner->Destroy();
    bench.RunFrames(1);
  }
}

TEST_F(BannerQueueTest, TheTextsNameTheFriendOrTheCount) {
  Banner* banner = NewBanner("A");
  banner->SetupImage(engine::Sprite::Named("face"));
  EXPECT_TRUE(bench.IsVisible("FriendInviteImage"));
  banner->Setup(metagame::BattleTeamMemberInfo("f1", "Ana", std::nullopt, false));
  // The localization fixture writes out the key with its arguments in brackets, so the check
  // covers both the key chosen and the name passed.
  EXPECT_EQ(bench.TextOf("FriendInviteText"), "notify_single_battle_request(Ana)");
  EXPECT_FALSE(bench.IsVisible("FriendInviteImage"));
  banner->SetupGroup(3);
  EXPECT_EQ(bench.TextOf("FriendInviteText"), "notify_multiple_battle_request(3)");
  banner->SetupImage(std::nullopt);
  EXPECT_FALSE(bench.IsVisible("FriendInviteImage"));
}

}  // namespace
}  // namespace social
