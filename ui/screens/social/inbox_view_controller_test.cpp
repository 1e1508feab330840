// The inbox hub and its web mailbox tabs on the screen bench, with the desktop web view playing the page's side,
// a recording main hub and the claims and bags clients over the fake backend.
#include "ui/screens/social/inbox_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/social/recording_inbox.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/social/inbox_hub_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Reply = testing_support::FakeBackend::Reply;
using TabOption = InboxHubViewController::TabOption;

// The address without its query; Loads cuts the query off, so whole addresses can be compared with
// this.
constexpr const char* kMainPage = "https://mail.example/public/soccer/html";

// Sets up a logged-in player, a world with the desktop web view, and recorders that all write to
// one log. A test opens a hub, plays the page's side through Page(), delivers backend answers when
// it chooses, and compares what Take() returns.
class InboxTest : public ::testing::Test {
 protected:
  // The body runs after all the members below are built, so the claims and bags clients exist
  // before the login and the loading.
  InboxTest() { backend_.Login().LoadAll(); }

  engine::World& World() { return bench_.World(); }
  const metagame::CacheCollection& Caches() { return backend_.Caches(); }
  // Built anew for each tab. Most entries are references into the fixture, which therefore has to
  // outlive every tab made from them.
  InboxServices Services() {
    return {wireframe_,         hub_,    analytics_, *backend_.Configs().ItemsConfig(), &art_, *Caches().PlayerCache,
            *Caches().BagCache, claims_, bags_};
  }
  // The hub as the screen factory builds it, closed by its back button as the home tab does.
  std::shared_ptr<InboxHubViewController> MakeHub(TabOption option) {
    auto hub = std::make_shared<InboxHubViewController>(World(), bench_.Builder(kInboxHubViewTemplate), mailboxes_,
                                                        option, monitor_, hub_, analytics_);
    AddInboxTabs(
        *hub,
        [this](services::Mailbox* mailbox, std::function<void()> load) {
          return std::make_shared<InboxViewController>(World(), bench_.Builder(kInboxViewTemplate), Services(), mailbox,
                                                       std::move(load));
        },
        mailboxes_, bench_.Configuration());
    // The hub keeps this closing callback, so capturing the hub itself would make it own itself
    // and never be freed.
    std::weak_ptr<InboxHubViewController> weak = hub;
    hub->Setup([this, weak] {
      if (const auto open = weak.lock()) {
        hub_.DismissViewController(open);
        open->Destroy();
      }
    });
    return hub;
  }
  std::shared_ptr<InboxHubViewController> OpenHub(TabOption option) {
    auto hub = MakeHub(option);
    hub_.PresentViewController(hub);
    return hub;
  }
  static InboxViewController& TabAt(InboxHubViewController& hub, int32_t index) {
    // The cast to a reference throws if the tab is of another type, so a wrong tab fails the test
    // at once.
    return dynamic_cast<InboxViewController&>(*hub.ViewControllerAtIndex(index));
  }
  // The newest web view. After a refresh, a tab change or a reload of the view this means another
  // page, so a test that still needs the earlier one keeps its own reference.
  native::DesktopWebView& Page() { return *plugin_->Last(); }
  // The newest page finishes loading with `status`.
  void FinishPage(int32_t status = 200) { Page().FinishPage(status); }
  // Returns the log and leaves it empty, so each expectation sees only what happened since the
  // last Take. The vector is swapped out in place, because the recorders share the pointer to it.
  std::vector<std::string> Take() { return std::exchange(*log_, {}); }
  std::vector<std::string> Loads(const native::DesktopWebView& page) {
    std::vector<std::string> loads;
    for (const std::string& call : page.calls) {
      // Skips the five characters of "load " and stops before the query: "load A/abc?player=p-1"
      // gives "A/abc". The count is the position of '?' less those five, here 10 - 5. Without a
      // '?' the rest of the call is taken.
      if (call.rfind("load ", 0) == 0) loads.push_back(call.substr(5, call.find('?') - 5));
    }
    return loads;
  }
  std::string Text(const std::string& key) { return economy::Localized(World(), key); }

  testing_support::FakeBackend backend_;
  testing_screens::ScreenBench bench_;
  // Members are built in the order they are declared, so the world is prepared with its web view
  // plugin before the hub and mailboxes below are made on it.
  std::shared_ptr<native::DesktopWebViewPlugin> plugin_ = testing_social::PrepareInboxWorld(World());
  testing_screens::FakeItemAssetsFactory art_{World()};
  // Has to stay above the recorders, which copy this pointer as they are built.
  testing_social::Log log_ = std::make_shared<std::vector<std::string>>();
  testing_social::RecordingWireframe wireframe_{log_};
  testing_social::RecordingInboxMainHub hub_{World(), log_};
  testing_social::RecordingInboxAnalytics analytics_{log_};
  testing_social::RecordingMonitor monitor_{log_};
  testing_social::CountedMailboxes mailboxes_{World(), log_};
  std::shared_ptr<metagame::ClaimsClient> claims_ = std::make_shared<metagame::ClaimsClient>(
      backend_.Queue(), *Caches().PlayerCache, *Caches().BagCache, *Caches().InventoryCache);
  std::shared_ptr<metagame::BagsClient> bags_ = std::make_shared<metagame::BagsClient>(
      backend_.Queue(), Caches().BagCache, Caches().PlayerCache, Caches().InventoryCache,
      backend_.Configs().BagsConfig(), backend_.Analytics());
};

// ---- The hub ----

TEST_F(InboxTest, NoneOpensTheInboxTabWhenClaimsAreUnreadElseNewsAndAGivenTabWins) {
  // The last two rows set the unread count against the tab asked for: News with 3 unread claims,
  // Inbox with none. A hub that looked at the count alone would fail them.
  struct Case {
    TabOption option;
    int32_t unreadInbox;
    TabOption shown;
  };
  for (const Case& c : {Case{TabOption::None, 1, TabOption::Inbox}, Case{TabOption::None, 0, TabOption::News},
                        Case{TabOption::News, 3, TabOption::News}, Case{TabOption::Inbox, 0, TabOption::Inbox}}) {
    mailboxes_.unreadInbox = c.unreadInbox;
    auto hub = OpenHub(c.option);
    // No entry transition in the template: the tab shows at once.
    EXPECT_TRUE(hub->Shown());
    // The option's value doubles as the tab's index.
    EXPECT_EQ(hub->ShownIndex(), static_cast<int32_t>(c.shown)) << static_cast<int>(c.option) << c.unreadInbox;
    EXPECT_EQ(hub->Initial(), c.shown);
    // Closes the hub, so the next row starts with none presented.
    hub->TView()->BackButtonClick();
  }
}

TEST_F(InboxTest, PresentingAndDismissingSwitchTheHubAroundInThePartsOrder) {
  mailboxes_.unreadNews = 2;
  mailboxes_.unreadInbox = 3;
  auto hub = OpenHub(TabOption::News);
  EXPECT_THAT(Take(), ElementsAre("Monitor inbox", "Camera off", "Wallet hidden", "EnteredInboxPopup 5"));
  // Each badge takes its own mailbox's count: news at index 0, claims at index 1.
  EXPECT_EQ(hub->TView()->GetItemViewAtIndex(0)->badgeText->GetText(), "2");
  EXPECT_EQ(hub->TView()->GetItemViewAtIndex(1)->badgeText->GetText(), "3");

  hub->TView()->BackButtonClick();
  EXPECT_THAT(Take(), ElementsAre("Wallet shown", "Camera on", "Monitor complete"));
  // The tab's web view went with the dismissal.
  EXPECT_TRUE(Page().Destroyed());
}

TEST_F(InboxTest, LabelsGrowWhenSelectedTheShownOneIsDeadAndBadgesHideBelowOne) {
  auto hub = OpenHub(TabOption::News);
  InboxMenuTabBarItemView& news = *hub->TView()->GetItemViewAtIndex(0);
  InboxMenuTabBarItemView& inbox = *hub->TView()->GetItemViewAtIndex(1);
  const auto height = [](InboxMenuTabBarItemView& item) {
    return ui::RectTransform::Of(item.GetGameObject())->SizeDelta().y;
  };
  EXPECT_FLOAT_EQ(news.HeightAtCreation(), kInboxLabelSize.y);
  EXPECT_FLOAT_EQ(height(news), kInboxLabelSize.y + InboxMenuTabBarItemView::kSelectedExtraHeight);
  EXPECT_FLOAT_EQ(height(inbox), kInboxLabelSize.y);
  EXPECT_FALSE(news.buttonClick->Interactable());
  EXPECT_TRUE(inbox.buttonClick->Interactable());
  EXPECT_FALSE(inbox.badgeImage->GetGameObject().ActiveSelf());

  inbox.buttonClick->Press();
  // The heights are compared after these frames, not straight after the press.
  bench_.RunSeconds(0.3f);
  EXPECT_EQ(hub->ShownIndex(), 1);
  EXPECT_FLOAT_EQ(height(news), kInboxLabelSize.y);
  EXPECT_FLOAT_EQ(height(inbox), kInboxLabelSize.y + InboxMenuTabBarItemView::kSelectedExtraHeight);
  EXPECT_TRUE(news.buttonClick->Interactable());
  EXPECT_FALSE(inbox.buttonClick->Interactable());

  mailboxes_.unreadNews = 12;
  // Changing the mailbox's count alone does not touch a label; this call makes the tabs read it
  // again.
  hub->UpdateTabItemViews();
  EXPECT_TRUE(news.badgeImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(news.badgeText->GetText(), "12");
  mailboxes_.unreadNews = 0;
  hub->UpdateTabItemViews();
  EXPECT_FALSE(news.badgeImage->GetGameObject().ActiveSelf());
}

// ---- The page ----

TEST_F(InboxTest, EachTabLoadsItsMailboxPageWithItsQueryAndGivesThePageItsTexts) {
  auto hub = OpenHub(TabOption::News);
  native::DesktopWebView& news = Page();
  EXPECT_THAT(news.Schemes(), ElementsAre("volder-back", "volder-claim", "volder-new"));
  EXPECT_TRUE(news.Switches().bounces);
  EXPECT_TRUE(news.Switches().open_links_in_external_browser);
  EXPECT_THAT(news.calls, Contains(HasSubstr(std::string("load ") + kMainPage + "?player=p-1")));
  EXPECT_THAT(news.calls, Contains(HasSubstr("template=main_template_news")));
  // The texts go to the page as a script, looked for once the page has finished loading.
  FinishPage();
  EXPECT_THAT(news.calls, Contains(HasSubstr("script main({\"langDict\":")));
  // Every catalogue item's name is in the dictionary under its id.
  const std::string& dictionary = TabAt(*hub, 0).LanguageDictionary();
  for (const auto& item : backend_.Configs().ItemsConfig()->GetAllItemsList()) {
    EXPECT_THAT(dictionary, HasSubstr("\"" + item->Id() + "\":")) << item->Id();
  }

  hub->TView()->GetItemViewAtIndex(1)->buttonClick->Press();
  // The reference still names the first page, while Page() below is already the second tab's.
  EXPECT_TRUE(news.Destroyed());
  EXPECT_THAT(Page().calls, Contains(HasSubstr("template=main_template_claims")));
}

TEST_F(InboxTest, ATabWhoseSwitchIsOffShowsItsDisabledContentAndLoadsNothing) {
  // Changed before the hub opens, because the tab reads its switch when it is presented.
  bench_.ChangeRemoteConfig([](core::RemoteConfig& record) { record.SetEnableInboxNews(false); });
  auto hub = OpenHub(TabOption::News);
  const InboxView& news = *TabAt(*hub, 0).TView();
  EXPECT_TRUE(news.disabledContent->ActiveSelf());
  EXPECT_FALSE(news.enabledContent->ActiveSelf());
  // The switch stops the web view from being built at all, not just from loading.
  EXPECT_TRUE(plugin_->views.empty());

  hub->TView()->GetItemViewAtIndex(1)->buttonClick->Press();
  const InboxView& inbox = *TabAt(*hub, 1).TView();
  EXPECT_TRUE(inbox.enabledContent->ActiveSelf());
  EXPECT_FALSE(inbox.disabledContent->ActiveSelf());
  // One web view after both tabs were shown, so it belongs to the second.
  EXPECT_EQ(plugin_->views.size(), 1u);
}

TEST_F(InboxTest, ALoadedPageShowsAndMarksItsMailsReadAFailedOneOffersRefreshAndMarksNothing) {
  mailboxes_.unreadNews = 4;
  auto hub = OpenHub(TabOption::News);
  InboxView& view = *TabAt(*hub, 0).TView();
  Take();
  // Status 500 takes the failure path: the spinner gives way to the refresh button, and the
  // controller returns before the load callback, so the count stays at 4 and the log stays empty.
  FinishPage(500);
  EXPECT_TRUE(view.refreshButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view.spinnerImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(mailboxes_.unreadNews, 4);
  EXPECT_THAT(Take(), ElementsAre());

  view.refreshButton->Press();
  native::DesktopWebView& second = Page();
  // A refresh replaces the web view instead of reloading the old one, hence a second entry.
  EXPECT_EQ(plugin_->views.size(), 2u);
  EXPECT_FALSE(view.refreshButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view.spinnerImage->GetGameObject().ActiveSelf());
  FinishPage();
  EXPECT_TRUE(second.Showing());
  // The 0.1 is kFocusFadeSeconds, passed along by UpdateFocus.
  EXPECT_THAT(second.calls, Contains("show fade=1 0.1"));
  EXPECT_FALSE(view.spinnerImage->GetGameObject().ActiveSelf());
  EXPECT_THAT(Take(), ElementsAre("ReadNews"));
  EXPECT_FALSE(hub->TView()->GetItemViewAtIndex(0)->badgeImage->GetGameObject().ActiveSelf());
  // The new web view started at depth 0 and has finished one load; the failed load added nothing.
  EXPECT_EQ(view.PageDepth(), 1);
}

TEST_F(InboxTest, PageMessagesOpenNewsGoBackOrAskNothing) {
  auto hub = OpenHub(TabOption::News);
  InboxView& view = *TabAt(*hub, 0).TView();
  FinishPage();
  Take();

  EXPECT_TRUE(Page().Navigate("volder-back://"));       // on the first page: nothing
  EXPECT_TRUE(Page().Navigate("volder-claim://../x"));  // not a plain id: nothing
  EXPECT_TRUE(Page().Navigate("volder-new://a/../b"));  // a bad segment: nothing
  EXPECT_THAT(Take(), ElementsAre());
  // Still only the first load: none of the three requests above led to another.
  EXPECT_EQ(Loads(Page()), std::vector<std::string>{kMainPage});

  EXPECT_TRUE(Page().Navigate("volder-new://abc"));
  EXPECT_THAT(Take(), ElementsAre("ClickedNews abc"));
  EXPECT_EQ(Loads(Page()), (std::vector<std::string>{kMainPage, std::string(kMainPage) + "/abc"}));
  // An article is loaded with the mailbox's query too, just like the main page.
  EXPECT_THAT(Page().calls.back(), HasSubstr("?player=p-1"));
  FinishPage();
  // The main page and the article make two loads. The request back below takes one off and goes
  // through the page's history, without a new load.
  EXPECT_EQ(view.PageDepth(), 2);

  EXPECT_TRUE(Page().Navigate("volder-back://"));
  EXPECT_EQ(view.PageDepth(), 1);
  EXPECT_EQ(Page().calls.back(), "back");
}

TEST_F(InboxTest, TheBackKeyGoesBackOnANewsPageAndHomeOnTheFirst) {
  auto hub = OpenHub(TabOption::News);
  InboxView& view = *TabAt(*hub, 0).TView();
  FinishPage();
  Page().Navigate("volder-new://abc");
  FinishPage();
  Take();

  // Any code other than kAndroidBackKey leaves the depth and the page alone.
  Page().PressKey(3);  // not the back key
  EXPECT_EQ(view.PageDepth(), 2);
  Page().PressKey(InboxView::kAndroidBackKey);
  EXPECT_EQ(view.PageDepth(), 1);
  EXPECT_EQ(Page().calls.back(), "back");
  EXPECT_THAT(Take(), ElementsAre());

  // The depth is 1 now, so the same key no longer goes back in the page. It raises OnBackHome, the
  // tab asks for the main hub's initial tab, and that closes the inbox hub.
  Page().PressKey(InboxView::kAndroidBackKey);
  EXPECT_EQ(view.PageDepth(), 0);
  EXPECT_THAT(Take(), ElementsAre("ShowInitialTab", "Wallet shown", "Camera on", "Monitor complete"));
  EXPECT_EQ(hub_.PresentedViewController(), nullptr);
}

TEST_F(InboxTest, ThePageHidesWhileAnotherScreenIsOverTheHubAndTheLoadingViewRebuildsIt) {
  auto hub = OpenHub(TabOption::News);
  FinishPage();
  native::DesktopWebView& first = Page();
  ASSERT_TRUE(first.Showing());

  // Another screen over the main hub takes the focus away: the page hides until the hub is on top again.
  hub_.cover = std::make_shared<testing_social::RecordingBagOpenScreen>(World(), log_);
  // Focus is checked only in the view's update, so covering the hub has no effect until a frame
  // has run.
  bench_.RunFrames(1);
  EXPECT_FALSE(TabAt(*hub, 0).Focused());
  EXPECT_FALSE(first.Showing());
  hub_.cover.reset();
  bench_.RunFrames(1);
  EXPECT_TRUE(TabAt(*hub, 0).Focused());
  EXPECT_TRUE(first.Showing());
  EXPECT_EQ(first.calls.back(), "show fade=1 0.1");

  // Counted before the loading view appears, so that exactly one new web view can be shown to
  // follow.
  const size_t views = plugin_->views.size();
  wireframe_.PresentedLoading().Raise();
  EXPECT_TRUE(Page().Destroyed());
  wireframe_.DismissedLoading().Raise();
  EXPECT_EQ(plugin_->views.size(), views + 1);
  // The new web view starts from the main page.
  EXPECT_EQ(Loads(Page()), std::vector<std::string>{kMainPage});
}

// ---- Claims ----

TEST_F(InboxTest, AClaimCreditsTheCachesFliesOnlyItsCurrenciesAndReloadsAfterTheMessage) {
  auto hub = OpenHub(TabOption::Inbox);
  FinishPage();
  // Read before the claim, since the cache holds the reward by the time the animation is recorded.
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  Take();
  backend_.AnswerOnce(metagame::ClaimsClient::kClaimRewardRoute, Reply::Success({{"softCurrencyDelta", 50}}));
  Page().Navigate("volder-claim://mail-1");
  // Hidden as soon as the claim is made, before the backend has answered.
  EXPECT_FALSE(Page().Showing());
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().back().body, core::Json({{"claimId", "mail-1"}}));
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins + 50);
  // The animation starts at the old balance and adds 50. The reward has no gems, so no such entry
  // may appear between the coins and the message.
  EXPECT_THAT(Take(), ElementsAre("ClickedClaim mail-1", "Coins " + std::to_string(coins) + " +50",
                                  "Message " + Text("claim_reward_claimed")));
  // The message is up but the page has not reloaded; only its fading brings the second load.
  EXPECT_EQ(Loads(Page()).size(), 1u);
  wireframe_.FadeMessages();
  EXPECT_EQ(Loads(Page()).size(), 2u);
}

// A backend error code and the key of the message the player should see for it.
struct RefusedClaim {
  const char* code;
  const char* key;
};

// An aborted claim holds the queue, so each case has a session of its own.
class RefusedClaimTest : public InboxTest, public ::testing::WithParamInterface<RefusedClaim> {};

TEST_P(RefusedClaimTest, AFailedOrAlreadyClaimedClaimSaysSoAndReloads) {
  auto hub = OpenHub(TabOption::Inbox);
  FinishPage();
  Take();
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  backend_.AnswerOnce(metagame::ClaimsClient::kClaimRewardRoute, Reply::Error(GetParam().code));
  Page().Navigate("volder-claim://mail-1");
  backend_.Deliver();
  // No coins entry between the claim and the message: a refused claim flies nothing, and the
  // balance below is unchanged.
  EXPECT_THAT(Take(), ElementsAre("ClickedClaim mail-1", "Message " + Text(GetParam().key)));
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins);
  EXPECT_EQ(Loads(Page()).size(), 1u);
  wireframe_.FadeMessages();
  EXPECT_EQ(Loads(Page()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedClaimTest,
                         ::testing::Values(RefusedClaim{"ZET-427", "claim_reward_already_claimed"},
                                           RefusedClaim{"ZET-404", "claim_reward_failed"}));

TEST_F(InboxTest, AClaimsBagsOpenOneAfterAnotherOnlyOnceTheHubIsGone) {
  // The player may already own pending bags, so the later counts are relative to this.
  const int32_t pendingBefore = Caches().BagCache->CountPendingChests();
  auto hub = OpenHub(TabOption::Inbox);
  FinishPage();
  backend_.AnswerOnce(metagame::ClaimsClient::kClaimRewardRoute,
                      Reply::Success(core::Json::parse(R"({"hardCurrencyDelta": 5, "chestsReward": [
                          {"chestType": "gold", "chestTour": "Tour1"}, {"chestType": "gold", "chestTour": "Tour1"}]})")));
  const core::Json prize = {{"openingChestId", "o"},
                            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  // Answer, unlike AnswerOnce above, stays in force, so every bag in the loop gets this prize.
  backend_.Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(prize));
  Page().Navigate("volder-claim://mail-2");
  backend_.Deliver();
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), pendingBefore + 2);
  // Read after the claim, so it already includes the 5 gems; the animation is expected to start 5
  // lower.
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  EXPECT_THAT(*log_, Contains("Gems " + std::to_string(gems - 5) + " +5"));
  // Two bags were won but only one screen exists, because the next is created when the one before
  // it has closed.
  ASSERT_EQ(hub_.bagScreens.size(), 1u);
  // The screen has been handed to the main hub but waits there while the inbox hub is still
  // presented.
  EXPECT_THAT(*log_, ::testing::Not(Contains(HasSubstr("BagOpen"))));

  Take();
  hub->TView()->BackButtonClick();
  EXPECT_THAT(Take(), ElementsAre("Wallet shown", "Camera on", "Monitor complete", "BagOpen gold"));
  // The bag the player already had and the claim's two, one screen each, each after the last one closed.
  const size_t bags = static_cast<size_t>(pendingBefore) + 2;
  for (size_t i = 0; i < bags; ++i) {
    // Answers the request that opening the screen sent; the prize is shown only after that.
    backend_.Deliver();
    ASSERT_EQ(hub_.bagScreens.size(), i + 1);
    EXPECT_EQ(hub_.PresentedViewController(), hub_.bagScreens[i]);
    EXPECT_THAT(Take(), ElementsAre("BagPrize"));
    hub_.bagScreens[i]->Leave();
    // After the last bag nothing is pending, so no further screen opens.
    if (i + 1 < bags) {
      EXPECT_THAT(Take(), ElementsAre("BagOpen gold"));
    }
  }
  EXPECT_EQ(hub_.bagScreens.size(), bags);
  EXPECT_EQ(hub_.PresentedViewController(), nullptr);
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), 0);
  // Each prize has to be applied on the backend exactly once, so these requests must equal the
  // number of bags.
  const std::vector<testing_support::FakeBackend::Sent> sent = backend_.SentRequests();
  EXPECT_EQ(
      std::count_if(sent.begin(), sent.end(),
                    [](const auto& s) { return s.route == metagame::BagsClient::kApplyOpeningChestRewardsRoute; }),
      static_cast<std::ptrdiff_t>(bags));
}

}  // namespace
}  // namespace social
