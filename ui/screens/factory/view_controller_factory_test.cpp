/*
 * Checks what the screen factory builds at construction, how it resolves view templates, and how
 * the popups, the replay end screen and the inbox hub behave once created. The usual path is to
 * make the factory from a fixture, create a screen, drive it, and then read its views or the
 * recorded events and counters. Error messages are compared in full, so rewording one breaks a
 * test.
 */
#include "ui/screens/factory/view_controller_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/networking/null_gameplay_client.h"
#include "testing/factory/factory_fixture.h"
#include "testing/social/recording_inbox.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// GoogleTest makes a new object of this class for each test, so every test that uses it starts
// with a fixture of its own.
class ViewControllerFactoryTest : public ::testing::Test {
 protected:
  testing_factory::FactoryFixture fixture;
};

// Premium has to be set before the factory is made, because it is read at construction; hence the
// separate fixture for each value.
TEST(ViewControllerFactory, TheSeasonPassKeeperIsBuiltOnlyWhenPremiumIsOnAtConstruction) {
  for (const bool premium : {true, false}) {
    SCOPED_TRACE(premium);
    testing_factory::FactoryFixture login;
    login.SetPremium(premium);
    const auto factory = login.MakeFactory();
    progression::BattlePassStateHandler* keeper = factory->StateHandler();
    ASSERT_EQ(keeper != nullptr, premium);
    // Read once: the switch changing during the login builds no keeper.
    login.SetPremium(!premium);
    // After the switch flips, the factory is put to work once, so a keeper built or dropped on
    // later use would show in the comparison.
    factory->CreateGenericPopupViewController()->Destroy();
    EXPECT_EQ(factory->StateHandler(), keeper);
    if (!premium) continue;
    // The keeper hears the season cache's score increases.
    metagame::SeasonCache& seasons = *login.Backend().Caches().SeasonCache;
    ASSERT_NE(seasons.CurrentSeason(), nullptr);
    EXPECT_EQ(keeper->GetScoreDelta(*seasons.CurrentSeason()), 0);
    // The score is raised through the cache and the keeper is not told directly, so a delta going
    // from 0 to 3 shows that it follows the cache.
    ASSERT_EQ(seasons.IncrementScore(3, {}), 3);
    EXPECT_EQ(keeper->GetScoreDelta(*seasons.CurrentSeason()), 3);
  }
}

TEST_F(ViewControllerFactoryTest, ConstructionBuildsTheSharedObjectsAndCallsNothing) {
  const auto factory = fixture.MakeFactory();
  // The recorders are read straight after construction, before the test itself uses the loader or
  // the monitors.
  EXPECT_EQ(fixture.Restarts(), 0);
  EXPECT_TRUE(fixture.ConnectionUI().Reports().empty());
  EXPECT_TRUE(fixture.Banners().calls.empty());
  EXPECT_TRUE(fixture.Backend().AskedRequests().empty());
  // The art loader answers from the bench's library: an empty asset completes with its default at once.
  EXPECT_TRUE(factory->Loader().LoadTournamentAssets(metagame::Asset(std::nullopt, std::nullopt))->HasCompleted());
  // Both monitors are there for the screens that take them.
  factory->FpsMonitor().Start("Shop");
  factory->FpsMonitor().Stop();
  factory->OpenViewMonitor().Start("Shop");
  factory->OpenViewMonitor().Stop();
}

TEST_F(ViewControllerFactoryTest, EveryGenericPopupCallBuildsANewPopupFromTheBasicFactory) {
  const auto factory = fixture.MakeFactory();
  const auto first = factory->CreateGenericPopupViewController();
  const auto second = factory->CreateGenericPopupViewController();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  ASSERT_NE(first->View(), nullptr);
  ASSERT_NE(second->View(), nullptr);
  EXPECT_NE(first->View(), second->View());

  // Two independent screens: the caller owns each, and destroying one leaves the other.
  first->UpdateText("first");
  // Different texts tell the popups apart: reading "second" after the first is destroyed shows
  // that the survivor kept its own message.
  second->UpdateText("second");
  first->Destroy();
  fixture.Bench().RunFrames(1);
  EXPECT_EQ(first->View(), nullptr);
  ASSERT_NE(second->View(), nullptr);
  EXPECT_EQ(fixture.Bench().TextOf("PopupMessage"), "second");
}

TEST_F(ViewControllerFactoryTest, ViewTemplateNamesTheBuilderAndRefusesAMissingOrDamagedTemplate) {
  const auto factory = fixture.MakeFactory();
  EXPECT_EQ(factory->ViewTemplate(shared::kGenericPopupViewTemplate), shared::kGenericPopupViewBuilder);
  const struct {
    std::string literal;
    std::string error;
  } refused[] = {
      {"NoSuchView", "View template missing from its bundle: NoSuchView"},
      // A sprite and a record of the view bundle are not templates.
      {"avatarPlaceholder", "View template is not a scene-object template: avatarPlaceholder"},
      {"BagAssetsFactory", "View template is not a scene-object template: BagAssetsFactory"},
  };
  for (const auto& [literal, error] : refused) {
    SCOPED_TRACE(literal);
    try {
      factory->ViewTemplate(literal);
      // Reached when the call returns normally, so a template that is wrongly accepted fails the
      // test instead of passing silently.
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& thrown) {
      EXPECT_EQ(thrown.what(), error);
    }
  }
  // A refused template leaves the factory as it was.
  EXPECT_NE(factory->CreateGenericPopupViewController(), nullptr);
}

// HubWallet asks no more of a hub here than a Wallet() method returning a reference, so a small
// struct is enough to test it.
struct FakeHub {
  int& Wallet() { return wallet; }
  int wallet = 7;
};

TEST(HubWallet, IsTheHubsWalletAndAMissingHubIsAProgrammingError) {
  FakeHub hub;
  // Comparing addresses proves that the hub's own wallet comes back; comparing the value 7 would
  // also accept a copy.
  EXPECT_EQ(&HubWallet(&hub, "CreateTournamentViewController"), &hub.wallet);
  try {
    // The cast gives the null a pointee type; a bare nullptr would leave the template nothing to
    // deduce the hub type from.
    HubWallet(static_cast<FakeHub*>(nullptr), "CreateTournamentViewController");
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& thrown) {
    EXPECT_STREQ(thrown.what(), "CreateTournamentViewController needs the main hub's wallet: no main hub given");
  }
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

// Counts how often the client is disposed of and leaves the rest of its behaviour to the null
// client.
class CountingClient final : public networking::NullGameplayClient {
 public:
  void Dispose() override { ++disposals; }
  int disposals = 0;
};

// Just the id and the team vary between seats; the id also forms the profile's first string, so 1
// gives "p1".
std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> Seat(int16_t id, gameplay_data::Team team) {
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(
      id, std::make_shared<gameplay_data::PlayerMatchmakingProfile>("p" + std::to_string(id), "name", "", 0, team,
                                                                    nullptr, std::vector<gameplay_data::ServerItem>{},
                                                                    "", 0, "", 0, 0, 0, 0));
}

TEST_F(ViewControllerFactoryTest, TheGemsPromotionChoosesTheFixturesPacksAndReportsItsOfferOnPresenting) {
  economy::RegisterViewBuilders(fixture.Bench().World());
  const auto factory = fixture.MakeFactory();
  const auto popup = factory->CreateGemsPromotionViewController(nullptr);
  popup->SetupView(100, "Shop");
  std::vector<std::string> cells;
  for (const economy::ShopGemsViewCell* cell : popup->TView()->GetCellList()) {
    const economy::ShopGemsInfo& info = cell->CellInfo();
    // The mark folds the flag into the id, so one vector comparison checks the choice, the order
    // and the flag. The pack after the covering one carries no mark, so a single cell is flagged.
    cells.push_back(info.cellId + (info.cellIsEnough ? "!" : ""));
  }
  // 80 gems fall short of 100; the promotional 1200 is the first that covers it.
  EXPECT_EQ(cells, (std::vector<std::string>{"gems_s", "gems_promo!", "gems_l"}));
  popup->Present();
  int offers = 0;
  // The comparison adds 1 or 0 per event, so an offer reported twice would give 2 and fail.
  for (const auto& event : fixture.Backend().AnalyticsEvents()) offers += event.event_id == "CurrencyOfferPopUpShow";
  EXPECT_EQ(offers, 1);
  popup->Destroy();
}

TEST_F(ViewControllerFactoryTest, TheReplayEndScreenComesFromItsTemplateOverTheReplaysClient) {
  social::RegisterViewBuilders(fixture.Bench().World());
  const auto factory = fixture.MakeFactory();
  auto client = std::make_shared<CountingClient>();
  const auto screen = factory->CreateReplayMatchEndViewController(Seat(1, gameplay_data::Team::A),
                                                                  Seat(2, gameplay_data::Team::B), client);
  ASSERT_NE(screen->TView(), nullptr);
  int exits = 0;
  screen->SetupActions([&] { ++exits; });
  // The first seat plays for team A, which leads 2 to 1, so the screen must report a win.
  screen->ReplayEndMatch({{gameplay_data::Team::A, 2}, {gameplay_data::Team::B, 1}},
                         {{gameplay_data::Team::A, false}, {gameplay_data::Team::B, false}});
  EXPECT_TRUE(screen->HasWon());
  ASSERT_TRUE(fixture.Bench().Tap("Continue"));
  // The frames give the tap time to take effect. Expecting exactly 1 below also catches a disposal
  // or an exit that runs twice.
  fixture.Bench().RunFrames(30);
  EXPECT_EQ(client->disposals, 1);
  EXPECT_EQ(exits, 1);
  screen->Destroy();
}

TEST_F(ViewControllerFactoryTest, TheInboxHubComesWithItsNewsAndInboxTabsAndShowsNoPageWithoutMailboxes) {
  social::RegisterViewBuilders(fixture.Bench().World());
  testing_main_hub::RegisterRecordingTabTemplates(fixture.Bench().World());
  const auto factory = fixture.MakeFactory();
  auto log = std::make_shared<std::vector<std::string>>();
  testing_social::RecordingInboxMainHub mainHub(fixture.Bench().World(), log);
  // None names no tab; once the hub is presented, index 0, the news tab, is the one shown.
  const auto hub = factory->CreateInboxHubViewController(mainHub, social::InboxHubViewController::TabOption::None);
  ASSERT_EQ(hub->GetViewControllers().size(), 2u);
  EXPECT_EQ(hub->TView()->GetItemViewAtIndex(0)->labelName->GetText(),
            economy::Localized(fixture.Bench().World(), "news"));
  EXPECT_EQ(hub->TView()->GetItemViewAtIndex(1)->labelName->GetText(),
            economy::Localized(fixture.Bench().World(), "inbox"));
  mainHub.PresentViewController(hub);
  // The null mailbox service has no page mailboxes: the news tab shows its disabled content.
  EXPECT_EQ(hub->ShownIndex(), 0);
  auto* tab = dynamic_cast<social::InboxViewController*>(hub->ShownViewController().get());
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(tab->TView(), nullptr);
  const social::InboxView& news = *tab->TView();
  // The two contents are separate objects, so both are checked: one check alone would miss both
  // being active together.
  EXPECT_TRUE(news.disabledContent->ActiveSelf());
  EXPECT_FALSE(news.enabledContent->ActiveSelf());
  mainHub.DismissViewController(hub);
  hub->Destroy();
}

}  // namespace
}  // namespace screens
