// The social and ranking hubs that the screen factory builds over the
// built-in content: the inbox tabs' counts follow the mailbox, and the league
// hub always holds the weekly league ranking, then the global ranking.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/leagues_client.h"
#include "metagame/clients/ranking_client.h"
#include "testing/factory/factory_fixture.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/social/recording_inbox.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// The count delegates are asked several times on one hub while the counters behind them change, so
// a tab that copied its count when it was built would fail here.
TEST(ViewControllerFactorySocial, TheInboxTabsCountWhatTheMailboxHoldsAtEachAsking) {
  testing_factory::FactoryFixture fixture;
  engine::World& world = fixture.Bench().World();
  const auto plugin = testing_social::PrepareInboxWorld(world);
  auto log = std::make_shared<std::vector<std::string>>();
  // The test keeps its own pointer to the mailbox it hands to the factory, which lets it change
  // the counters behind the tabs later. The log is shared with the main hub below.
  auto mailboxes = std::make_shared<testing_social::CountedMailboxes>(world, log);
  ViewControllerFactoryDependencies d = fixture.Dependencies();
  d.mailbox = mailboxes;
  ViewControllerFactory factory(world, std::move(d));
  testing_social::RecordingInboxMainHub mainHub(world, log);
  const auto hub = factory.CreateInboxHubViewController(mainHub, social::InboxHubViewController::TabOption::News);
  ASSERT_EQ(hub->GetViewControllers().size(), 2u);
  // A cast to a reference throws std::bad_cast when the tab has another type, so no null check
  // follows. News sits at index 0 and the inbox at index 1.
  auto& news = dynamic_cast<social::InboxViewController&>(*hub->ViewControllerAtIndex(0));
  auto& inbox = dynamic_cast<social::InboxViewController&>(*hub->ViewControllerAtIndex(1));
  EXPECT_EQ(news.UnreadCountDelegate(), 0);
  mailboxes->unreadNews = 4;
  mailboxes->unreadInbox = 2;
  EXPECT_EQ(news.UnreadCountDelegate(), 4);
  EXPECT_EQ(inbox.UnreadCountDelegate(), 2);
  // Reading the inbox clears one counter: 2 unread becomes 0 while the news stay at 4, which shows
  // that the two tabs do not share a count.
  mailboxes->ReadInbox();
  EXPECT_EQ(inbox.UnreadCountDelegate(), 0);
  EXPECT_EQ(news.UnreadCountDelegate(), 4);
  hub->Destroy();
}

// Every row of the table runs its creation call twice. The view's game object must carry the
// builder's name and the two calls must give two views, so a popup that was cached or built from a
// neighbour's template fails.
TEST(ViewControllerFactorySocial, TheAccountPopupsAndSocialPagesAreNewControllersOnTheirTemplates) {
  testing_factory::FactoryFixture fixture;
  social::RegisterViewBuilders(fixture.Bench().World());
  ViewControllerFactoryDependencies d = fixture.Dependencies();
  // The currency factory is made from the gems and coins factories already held in d, so this has
  // to happen before d is moved away.
  d.currencyAssetsFactory = std::make_shared<assets::CurrencyAssetsFactory>(*fixture.Backend().Caches().ShopCache,
                                                                            d.shopGemsFactory, d.shopCoinsFactory);
  const auto factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(d));
  main_hub::NullWalletViewController wallet;
  testing_social::RecordingInboxMainHub mainHub(fixture.Bench().World(), std::make_shared<std::vector<std::string>>());
  const struct {
    const char* operation;
    // The common return type lets calls with different controllers and arguments sit in one table.
    // The lambdas capture the factory, wallet and main hub by reference, so those are declared
    // first and outlive them.
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
  } popups[] = {
      {"CreateChangePlayerNameViewController", [&] { return factory->CreateChangePlayerNameViewController(&wallet); },
       social::kChangePlayerNameViewBuilder},
      {"CreateRedeemCodeViewController", [&] { return factory->CreateRedeemCodeViewController(); },
       social::kRedeemCodeViewBuilder},
      {"CreateRedeemCodeRewardViewController", [&] { return factory->CreateRedeemCodeRewardViewController(); },
       social::kRedeemCodeRewardViewBuilder},
      {"CreateGDPRPopupViewController", [&] { return factory->CreateGDPRPopupViewController(); },
       social::kGDPRPopupViewBuilder},
      {"CreateRatingViewController", [&] { return factory->CreateRatingViewController(nullptr, nullptr); },
       social::kRatingViewBuilder},
      {"CreateClubsTeaser", [&] { return factory->CreateClubsTeaser(); }, "social.ClubsTeaserView"},
      {"CreateFriendsTabViewController", [&] { return factory->CreateFriendsTabViewController(mainHub); },
       "social.FriendsTabView"},
      {"CreateFriendRequestsPopupViewController", [&] { return factory->CreateFriendRequestsPopupViewController(); },
       "social.FriendRequestsPopupView"},
  };
  for (const auto& [operation, create, builder] : popups) {
    SCOPED_TRACE(operation);
    const framework::ViewControllerPtr first = create();
    const framework::ViewControllerPtr second = create();
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(first->View()->GetGameObject().Name(), builder);
    EXPECT_NE(first->View(), second->View());
    first->Destroy();
    second->Destroy();
  }
}

TEST(ViewControllerFactorySocial, TheLeagueHubHoldsTheLeagueRankingThenTheGlobalOneAndShowsTheInitialTab) {
  for (const int32_t initialTab : {progression::LeagueHubViewController::kLeagueRankingTab,
                                   progression::LeagueHubViewController::kGlobalRankingTab}) {
    SCOPED_TRACE(initialTab);
    // A fresh fixture per pass keeps the requests recorded for one tab from satisfying the check
    // for the other.
    testing_factory::FactoryFixture fixture;
    engine::World& world = fixture.Bench().World();
    progression::RegisterViewBuilders(world);
    testing_progression::RegisterRecordingScreenTemplate(world);
    const auto factory = fixture.MakeFactory();
    auto log = std::make_shared<std::vector<std::string>>();
    auto opener = std::make_shared<testing_progression::RecordingScreen>(world, "Opener", log);

    const auto hub = factory->CreateLeagueHubViewController(*opener, initialTab);
    ASSERT_EQ(hub->GetViewControllers().size(), 2u);
    // The pointer form of the cast gives null for a wrong type, so a swapped pair of tabs shows as
    // a failed expectation rather than as an exception.
    EXPECT_NE(dynamic_cast<progression::LeagueRankingViewController*>(hub->ViewControllerAtIndex(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<progression::RankingViewController*>(hub->ViewControllerAtIndex(1).get()), nullptr);

    fixture.Bench().Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    // The hub is presented from the opener, which is itself put on the window and presented first;
    // the shown index and the requests are read after that.
    opener->PresentViewController(hub);
    EXPECT_EQ(hub->ShownIndex(), initialTab);
    // The shown tab asks for its standings with a client of its own.
    const std::string route =
        initialTab == 0 ? metagame::LeaguesClient::kGetTopnLeagueRoute : metagame::RankingClient::kTopnGlobalRoute;
    // The flag is or-ed over the recorded requests, so others before or after the wanted route do
    // not matter. With no match it stays false and the failure prints the route.
    bool asked = false;
    for (const auto& request : fixture.Backend().AskedRequests()) asked = asked || request.route == route;
    EXPECT_TRUE(asked) << route;
    opener->DismissViewController(hub);
    hub->Destroy();
  }
}

TEST(ViewControllerFactorySocial, TheBannersAndTheInboxPopupComeFromTheirTemplates) {
  testing_factory::FactoryFixture fixture;
  engine::World& world = fixture.Bench().World();
  progression::RegisterViewBuilders(world);
  social::RegisterViewBuilders(world);
  const auto factory = fixture.MakeFactory();

  EXPECT_NE(factory->CreateQuestProgressNotificationView(), nullptr);
  social::FriendInviteNotificationView* invite = factory->CreateFriendInviteNotificationView();
  ASSERT_NE(invite, nullptr);
  invite->SetupGroup(2);
  // The check asks just that the text is not empty once the group is set up, so wording and
  // language may change without breaking it.
  EXPECT_FALSE(fixture.Bench().TextOf("FriendInviteText").empty()) << "the factory's texts";
  const auto popup = factory->CreateInboxPopupViewController();
  ASSERT_NE(popup->TView(), nullptr);
  popup->Destroy();
}

}  // namespace
}  // namespace screens
