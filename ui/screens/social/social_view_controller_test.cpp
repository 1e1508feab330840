// The social hub on the screen bench: it opens on Friends whatever was shown before, hides the wallet while shown,
// carries the request count as a red badge on its hub button (none at 0), and its locked button never selects.

#include "ui/screens/social/social_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_inbox.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/clubs_teaser_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

// Answers request counts with `count` and keeps the pushed-count receiver.
class CountingFriendsClient final : public metagame::IFriendsClient {
 public:
  int32_t OnlineFriendsCount() const override { return 0; }
  int32_t LeaderboardFriendsCount() const override { return 0; }
  int32_t LeaderboardPlayerIndex() const override { return -1; }
  int32_t FriendsNum() const override { return 0; }
  int32_t FriendRequestsNum() const override { return 0; }
  bool IsFacebookConnected() const override { return true; }
  // There is no stored friend to return a reference to, so the lookups throw, and a test that
  // strays into them fails at once.
  const metagame::FriendInfo& OnlineFriendGet(int32_t) const override { throw std::out_of_range("none"); }
  const metagame::FriendInfo& LeaderboardFriendGet(int32_t) const override { throw std::out_of_range("none"); }
  const metagame::FriendInfo& LeaderboardPlayerGet() const override { throw std::out_of_range("none"); }
  const metagame::FriendInfo& FriendGet(const std::string&) const override { throw std::out_of_range("none"); }
  const metagame::FriendRequestInfo& FriendRequestGet(int32_t) const override { throw std::out_of_range("none"); }
  void FriendListLoad(bool) override {}
  int32_t LoadFriend(const std::string&, bool, FriendSuccess, Action) override { return 0; }
  void ConnectAndSyncFacebook(Action, NewLink, Recover, Action, Action) override {}
  void SubscribeToFriendInfoChanged(FriendListUpdated) override {}
  void UnsubscribeFromFriendInfoChanged() override {}
  void CreateFriendRequest(const std::string&, Action, TextFailure) override {}
  void CreateFriendRequestFromInvite(const std::string&, Action) override {}
  // The answer comes before the call returns, so tests can read the badge straight after
  // SetupTabItemView without running a frame.
  int32_t GetNumberRemoteFriendRequests(CountSuccess success) override {
    if (success) success(count);
    return 0;
  }
  int32_t ListFriendRequests(Action) override { return 0; }
  void AcceptFriendRequest(const std::string&, Action) override {}
  void AcceptAllFriendRequests() override {}
  void RefuseFriendRequest(const std::string&, Action) override {}
  void RefuseAllFriendRequests() override {}
  // One receiver is kept and a later subscription replaces it. Unsubscribing empties it, which
  // lets a test see whether the hub is still listening.
  void SubscribeToNumRemoteFriendRequestUpdate(CountSuccess update) override { pushed = std::move(update); }
  void UnsubscribeToNumFriendRequestUpdate() override { pushed = nullptr; }

  int32_t count = 0;
  CountSuccess pushed;
};

// Puts a real hub with two recording tabs on a bench, next to a real hub tab button for the badge.
// The tests drive it through the window, the fake client or the view's methods.
class SocialHubTest : public ::testing::Test {
 protected:
  using Window = framework::EmptyViewController<framework::MainCanvasView>;
  SocialHubTest() {
    // The templates must be registered before the hub, the tabs and the button below are built
    // from them by name.
    RegisterViewBuilders(bench.World());
    main_hub::RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    hub = std::make_shared<SocialViewController>(bench.World(), bench.Builder(kSocialViewTemplate), friends, mainHub);
    clubs = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Clubs", tabLog);
    friendsTab = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Friends", tabLog);
    // The order of adding gives the tabs their indexes, so Clubs must come first to match
    // kClubsTab (0) and Friends second to match kFriendsTab (1).
    hub->AddTab(clubs);
    hub->AddTab(friendsTab);
    button = bench.World().Instantiate<main_hub::MainHubTabBarItemView>(main_hub::kMainHubTabBarItemViewBuilder);
  }
  // A button without a badge image counts as showing no badge.
  bool BadgeShown() { return button->imageBadge.Get() && button->imageBadge.Get()->GetGameObject().ActiveSelf(); }
  float ButtonHeightScale(const engine::Weak<SocialTabItemView>& item) {
    return item.Get()->_imButton.Get()->GetGameObject().GetTransform().LocalScale().y;
  }

  // Members are initialized in the order they are declared: the bench comes first because the main
  // hub fake and the window take its world, and the log comes before the fake that is given it.
  testing_screens::ScreenBench bench;
  testing_social::Log log = std::make_shared<std::vector<std::string>>();
  testing_social::RecordingInboxMainHub mainHub{bench.World(), log};
  std::shared_ptr<CountingFriendsClient> friends = std::make_shared<CountingFriendsClient>();
  testing_main_hub::TabLog tabLog = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<SocialViewController> hub;
  std::shared_ptr<testing_main_hub::RecordingTab> clubs;
  std::shared_ptr<testing_main_hub::RecordingTab> friendsTab;
  std::shared_ptr<Window> window = std::make_shared<Window>(bench.World(), shared::kWindowViewBuilder);
  main_hub::MainHubTabBarItemView* button = nullptr;
};

TEST_F(SocialHubTest, ItOpensOnFriendsWithTheWalletHiddenAndShowsItAgainWhenLeft) {
  friends->count = 12;
  ASSERT_NE(button, nullptr);
  // Handing over the button already asks for the count, so the badge is up before the hub is ever
  // presented. The count must therefore be set first.
  hub->SetupTabItemView(button);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(button->textBadge.Get()->GetText(), "12");
  window->PresentViewController(hub);
  EXPECT_EQ(hub->ShownIndex(), SocialView::kFriendsTab);
  // Comparing the whole log, not just its last entry, also proves the wallet was hidden exactly
  // once and not shown in between.
  EXPECT_EQ(*log, std::vector<std::string>{"Wallet hidden"});
  EXPECT_FLOAT_EQ(ButtonHeightScale(hub->TView()->_itemFriends), SocialTabItemView::kSelectedHeightScale);
  EXPECT_FLOAT_EQ(ButtonHeightScale(hub->TView()->_itemClubs), 1.0f);

  // Calling the click handler skips the button binding but covers the rest of the round trip: the
  // callback given to Setup, Show on the hub, then the selection coming back to the view.
  hub->TView()->ClickClubs();
  EXPECT_EQ(hub->ShownIndex(), SocialView::kClubsTab);
  EXPECT_FLOAT_EQ(ButtonHeightScale(hub->TView()->_itemClubs), SocialTabItemView::kSelectedHeightScale);
  EXPECT_FLOAT_EQ(ButtonHeightScale(hub->TView()->_itemFriends), 1.0f);
  // The locked button has no action and never grows.
  hub->TView()->SelectTab(2);
  EXPECT_FLOAT_EQ(ButtonHeightScale(hub->TView()->_itemCreate), 1.0f);
  EXPECT_FLOAT_EQ(hub->TView()->_itemCreate.Get()->_pnItem.Get()->Alpha(), SocialTabItemView::kInactiveAlpha);

  window->DismissViewController(hub);
  EXPECT_EQ(log->back(), "Wallet shown");
  // The hub was left on Clubs, so landing on Friends again shows that the last tab is not
  // remembered.
  window->PresentViewController(hub);
  EXPECT_EQ(hub->ShownIndex(), SocialView::kFriendsTab);
}

TEST_F(SocialHubTest, APushedCountOfZeroRemovesTheBadgeAndPushesStopWhenLeft) {
  friends->count = 3;
  hub->SetupTabItemView(button);
  window->PresentViewController(hub);
  // The receiver is set by Present, not by SetupTabItemView. The assertion stops the test here if
  // it is empty, since calling an empty std::function throws.
  ASSERT_TRUE(friends->pushed);
  // The client would still answer a query with 3, so the badge can only vanish if the pushed value
  // itself is used.
  friends->pushed(0);
  EXPECT_FALSE(BadgeShown());
  friends->pushed(12);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(button->textBadge.Get()->GetText(), "12");
  window->DismissViewController(hub);
  // An empty receiver shows that Dismiss unsubscribed.
  EXPECT_FALSE(friends->pushed);
}

// The clubs tab tells clubs are coming, with a new random character card at every presentation.
TEST(ClubsTeaser, EachPresentationWritesTheTextsAndDrawsANewCharacterCard) {
  testing_screens::ScreenBench bench;
  RegisterViewBuilders(bench.World());
  testing_support::ArgumentLocalization texts;
  // Counts the calls of the card picker and names each sprite after its number, so the sprite name
  // tells how many draws have been made.
  int draws = 0;
  auto clubs = std::make_shared<ClubsTeaserViewController>(
      bench.World(), kClubsTeaserViewBuilder,
      [&draws] { return engine::Sprite::Named("card_" + std::to_string(++draws)); }, texts);
  clubs->Present();
  bench.RunFrames(1);
  // The expected texts are the localization keys themselves, so these checks cover which key goes
  // into which label, not any wording.
  EXPECT_EQ(bench.TextOf("ClubsTeaserHeader"), "social_clubs");
  EXPECT_EQ(bench.TextOf("ClubsTeaserTitle"), "events_coming_soon_title");
  EXPECT_EQ(bench.TextOf("ClubsTeaserMessage"), "social_clubs_coming_soon_message");
  ASSERT_TRUE(clubs->TView()->_character->HasSprite());
  EXPECT_EQ(clubs->TView()->_character->GetSprite()->name, "card_1");
  clubs->Dismiss();
  clubs->Present();
  // The name card_2 means exactly one more draw since the first check: a presentation that drew
  // twice would give card_3.
  EXPECT_EQ(clubs->TView()->_character->GetSprite()->name, "card_2");
  clubs->Destroy();
}

}  // namespace
}  // namespace social
