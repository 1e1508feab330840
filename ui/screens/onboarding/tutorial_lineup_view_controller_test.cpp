// The tutorial lineup tab in the tutorial main hub on the hub bench over the
// fixture login, with the tutorial card added to the catalogue and owned
// (one level up on request): the Coach slot pointed at and the onboarding
// clicks in the upgrade tutorial's step 1, the slot screens by type with
// their closes, the skin screen; then the tutorial card screens over it:
// the card-to-equip, equip and upgrade highlights, the step finished by
// either order with no upgrade route, the other cards' and the strings'
// way out, and the refusal of another hub.

#include "ui/screens/onboarding/tutorial_lineup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/tutorial_utils.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/onboarding/recording_tutorial_lineup_screens.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/team/recording_team_screens.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/onboarding/tutorial_equip_card_view_controller.h"
#include "ui/screens/onboarding/tutorial_equip_consumable_view_controller.h"
#include "ui/screens/onboarding/tutorial_hub_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace onboarding {
namespace {

using gameplay_data::ItemType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Used as the catalogue key, the inventory key and the deck's coach entry, so the three must stay
// the same string.
const std::string kTutorialCard(metagame::TutorialUtils::TUTORIAL_CARD);
constexpr const char* kTabClick = "OnboardingV2_Metagame_ItemTabClick";
constexpr const char* kMenuClick = "OnboardingV2_Metagame_ItemMenuClick";
// The tutorial card's one upgrade.
constexpr int32_t kUpgradeCoins = 7;

// The constructor only prepares data and factories; no hub exists until a test calls OpenLineup.
// That leaves a test room to change the inventory first, and the hub then opens over the changed
// cache.
class TutorialLineupTest : public TutorialHubTest {
 protected:
  // Runs after the member initializers, so the catalogue change reaches services that already hold
  // a reference to it. The two makers store the screen they return, which is how a test reaches
  // the screen a slot click has just opened.
  TutorialLineupTest() {
    economy::RegisterViewBuilders(World());
    team::RegisterViewBuilders(World());
    AddTutorialCard(/*level=*/0, /*equipped=*/false);
    engine::GameObject* rig = World().CreateGameObject("HubCamera");
    camera = rig->AddComponent<main_hub::MainHubCamera>();
    camera->_camera = rig->AddComponent<engine::Camera>();
    // The assignment is also the return value: cardScreen names the latest card screen built, and
    // opening another slot of this kind replaces it.
    lineupScreens.equipCardMaker = [this](main_hub::MainHubViewController* owner) {
      return cardScreen = MakeCardScreen(owner);
    };
    lineupScreens.equipConsumableMaker = [this](main_hub::MainHubViewController* owner) {
      return stringScreen = MakeStringScreen(owner);
    };
  }

  // The screens over the hub read this fixture's wallet and camera: they go first.
  ~TutorialLineupTest() override {
    // A destructor body runs before the members are destroyed, so wallet, camera and the factories
    // still exist while the popup takes the place of what is presented.
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Gone", log),
                                              nullptr);
  }

  // The catalogue with the tutorial card, and the card owned with enough
  // copies for its upgrade, at `level`, in the Coach slot when `equipped`.
  void AddTutorialCard(int32_t level, bool equipped) {
    // UpdateConfig is given one document, so the character entries are merged into the coaches'
    // content before the tutorial card is added. An id present in both files would take the
    // character entry.
    core::Json items = testing_support::FixtureFile("coaches");
    const core::Json characterItems = testing_support::FixtureFile("characters");
    for (const auto& [id, entry] : characterItems["content"].items()) items["content"][id] = entry;
    // One upgrade entry means one possible upgrade, from level 0 to level 1. It asks for 2 copies
    // and 7 coins, and the 3 copies put in the inventory below cover it.
    items["content"][kTutorialCard] =
        core::Json{{"metagame",
                    {{"rarity", 0},
                     {"type", 1},
                     {"category", 3},
                     {"upgrades", core::Json::array({{{"quantity", 2}, {"softCost", kUpgradeCoins}}})}}},
                   {"physics", core::Json::array({core::Json::object(), core::Json::object()})}};
    // The collection is changed in place rather than replaced, because the attributes factory was
    // built over this same object. The casts strip the const read-only interface, and their result
    // is used unchecked, so the backend must really hold an ItemConfigCollection.
    std::dynamic_pointer_cast<gameplay_data::ItemConfigCollection>(
        std::const_pointer_cast<gameplay_data::IItemConfigCollection>(fx.Backend().Configs().ItemsConfig()))
        ->UpdateConfig(items);
    // Starts from the fixture file again on each call, so a later call with another level or
    // equipped value replaces the constructor's card instead of adding to it.
    core::Json inventory = testing_support::FixtureFile("player")["inventory"];
    inventory["items"][kTutorialCard] = {
        {"id", kTutorialCard}, {"quantity", 3}, {"level", level}, {"equipped", equipped}, {"new", false}};
    // The equipped state is held twice, as a flag on the item and as the deck's coach id. Both
    // change together, and coach_1 gives up its flag so that two coaches are not equipped at once.
    if (equipped) {
      inventory["items"]["coach_1"]["equipped"] = false;
      inventory["decks"][0]["coach"] = kTutorialCard;
    }
    Caches().InventoryCache->UpdateCache(inventory);
  }

  // Keeps the tab under its concrete type as well as returning it, since the tests call
  // OnItemClicked and read the view directly. Opening the hub again can replace lineup, so a
  // reference taken from it should not be kept across OpenLineup.
  std::shared_ptr<main_hub::IMainHubTabBarItemViewController> MakeLineupTab() override {
    // Several of these are references to fixture members or to the caches, so the tab must not be
    // used after the fixture is gone.
    team::LineupServices services{playerClient,
                                  teamScreens,
                                  art,
                                  viewAssets,
                                  attributes,
                                  fx.Backend().Configs().ItemsConfig(),
                                  Tours(),
                                  tourArt,
                                  *Caches().InventoryCache,
                                  *Caches().PlayerCache,
                                  fx.Backend().Analytics(),
                                  monitor,
                                  Bench().Configuration(),
                                  texts,
                                  nullptr,
                                  camera};
    return lineup = std::make_shared<TutorialLineupViewController>(
               World(), team::kLineupViewBuilder, std::move(services),
               TutorialLineupServices{tutorialClient, Tutorials(), lineupScreens});
  }
  // The owner goes through unchecked, including null: the refusal has to come from the screen's
  // own constructor, which the last test depends on.
  std::shared_ptr<TutorialEquipCardViewController> MakeCardScreen(main_hub::MainHubViewController* owner) {
    team::EquipCardServices services{wireframe,
                                     teamScreens,
                                     art,
                                     attributes,
                                     fx.Backend().Configs().ItemsConfig(),
                                     Tours(),
                                     *Caches().InventoryCache,
                                     *Caches().PlayerCache,
                                     *Caches().ShopCache,
                                     playerClient,
                                     camera,
                                     fx.Backend().Analytics(),
                                     *wallet,
                                     texts};
    return std::make_shared<TutorialEquipCardViewController>(
        World(), team::kEquipCardViewBuilder, std::move(services),
        TutorialEquipCardServices{Tutorials(), tutorialClient, *Caches().InventoryCache, *Caches().PlayerCache, owner});
  }
  // Unlike the card screen, this one takes the item catalogue by reference and the wallet as a raw
  // pointer. The fixture's shared pointer is what keeps the wallet alive.
  std::shared_ptr<TutorialEquipConsumableViewController> MakeStringScreen(main_hub::MainHubViewController* owner) {
    team::EquipConsumableViewControllerDependencies d{teamScreens,
                                                      art,
                                                      attributes,
                                                      *fx.Backend().Configs().ItemsConfig(),
                                                      *Caches().InventoryCache,
                                                      *Caches().PlayerCache,
                                                      *Caches().ShopCache,
                                                      playerClient,
                                                      shopClient,
                                                      fx.Backend().Analytics(),
                                                      camera,
                                                      wallet.get()};
    return std::make_shared<TutorialEquipConsumableViewController>(World(), team::kEquipConsumableViewBuilder,
                                                                   std::move(d), Tutorials(), owner);
  }

  // The hub open at `step` of the upgrade tutorial with the lineup tab shown.
  void OpenLineup(int32_t step) {
    // The step is set before the hub opens, so the first setup already sees it. The events read in
    // between are thrown away, which leaves the next Events() call with what showing the lineup
    // tab sent.
    Reach(metagame::Tutorials::MetagameUpgradeTutorial, step);
    Open();
    Events();
    hub->Show(hub->TabIndex("LineUp"));
    Settle();
  }
  // Advances the bench by one second, giving presentations and highlights started by the previous
  // call time to finish before they are checked.
  void Settle() { Bench().RunSeconds(1.0f); }
  // The overlay's highlight: its target, the hand and its offset.
  void ExpectHighlight(const ui::Image* target, bool tapping, const char* what,
                       engine::Vector3 handOffset = engine::Vector3{}) {
    // A fatal assertion in a helper returns from the helper only. It spares the checks below a
    // null target, but the calling test goes on.
    ASSERT_NE(target, nullptr) << what;
    EXPECT_TRUE(OverlayActive()) << what;
    EXPECT_TRUE(Overlay().Visible()) << what;
    EXPECT_EQ(Overlay().TargetImage(), target) << what;
    EXPECT_EQ(HandSprite(), tapping ? Overlay()._handTapping.name : Overlay()._handPointing.name) << what;
    // The expected offset is the caller's plus the tapping lift. A pointing hand on a popup button
    // expects exactly kPopupButtonHandOffset; a tapping hand with no offset given expects exactly
    // kTappingHandOffset. Only x and y are compared.
    const engine::Vector3 lift = tapping ? TutorialOverlayView::kTappingHandOffset : engine::Vector3{};
    EXPECT_EQ(Overlay().HandOffset().x, handOffset.x + lift.x) << what;
    EXPECT_EQ(Overlay().HandOffset().y, handOffset.y + lift.y) << what;
  }
  team::LineupView& LineupView() { return *lineup->TView(); }
  ui::Image* CoachSlot() { return LineupView().GetItemCardImage(ItemType::Coach); }
  // Throws std::out_of_range when the list has no cell for the id, so an unowned card ends the
  // test here rather than with a null cell.
  economy::ItemCardView& Cell(const std::string& id) { return *cardScreen->ItemIdToCell().at(id).Get(); }
  // Valid only while the card popup is open: the controller pointer is null once equipping has
  // closed it.
  team::UpgradeCardViewController& CardPopup() { return *cardScreen->CardInfoViewController(); }
  void TapCell(const std::string& id) {
    Cell(id)._button->Press();
    Settle();
  }
  // Finds the button by its object name, so renaming the button in the view breaks the tests that
  // use it.
  void TapPopup(const char* name) {
    Bench().Driver().Get<ui::Button>(name)->Press();
    Settle();
  }
  int32_t Step() { return Tutorials().GetTutorialStep(metagame::Tutorials::MetagameUpgradeTutorial); }
  // Adds one for each equal route: with routes a, b, a the count for a is 2. It takes its list
  // from a fresh Routes() call, so earlier reads matter to the count.
  size_t Sent(const std::string& route) {
    size_t n = 0;
    for (const std::string& sent : Routes()) n += sent == route;
    return n;
  }

  framework::NullSceneWireframe wireframe;
  // Members are built in declaration order, and this one takes wireframe, so it has to stay below
  // it.
  testing_team::RecordingTeamScreens teamScreens{Bench(), fx.Backend(), wireframe, texts};
  testing_onboarding::RecordingTutorialLineupScreens lineupScreens;
  testing_screens::FakeItemAssetsFactory art{World()};
  shared::ViewAssetsFactory viewAssets{Bench().Views()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  // Takes references to attributesConfig and attributeTexts, so both must be declared above it;
  // they are then also destroyed after it.
  assets::ItemAttributeFactory attributes{*fx.Backend().Configs().ItemsConfig(), attributesConfig, nullptr,
                                          attributeTexts};
  assets::TourAssetsCollection tourArt{std::vector<assets::TourCourtAssetsPair>{}};
  std::shared_ptr<main_hub::NullWalletViewController> wallet = std::make_shared<main_hub::NullWalletViewController>();
  // Not owned here: the constructor adds the component to the HubCamera object, and the services
  // receive this raw pointer.
  main_hub::MainHubCamera* camera = nullptr;
  std::shared_ptr<TutorialLineupViewController> lineup;
  std::shared_ptr<TutorialEquipCardViewController> cardScreen;
  std::shared_ptr<TutorialEquipConsumableViewController> stringScreen;
};

// Opens the hub twice in one test, at step 1 and then at step 0, to show that the click depends on
// the step and not on showing the tab.
TEST_F(TutorialLineupTest, TheUpgradesCardStepPointsAtTheCoachSlotAndSendsTheTabClickOnlyThen) {
  OpenLineup(1);
  ExpectHighlight(CoachSlot(), false, "the Coach slot");
  // The overlay lights two images at once, the card as the target and its badge as the second one.
  EXPECT_EQ(Overlay().TargetImageSub(), LineupView().GetItemBadgeImage(ItemType::Coach));
  EXPECT_THAT(Events(), Contains(kTabClick));
  EXPECT_FALSE(LineupView()._deckNameButton->Interactable()) << "the deck keeps its name";
  EXPECT_FALSE(LineupView()._deckNamePencil->ActiveSelf());

  OpenLineup(0);
  EXPECT_THAT(Events(), Not(Contains(kTabClick)));
}

// Clicks slots across steps and the character deck setting, checking which screen is built, for
// which hub, and whether the menu click is sent.
TEST_F(TutorialLineupTest, EachSlotOpensItsTutorialScreenOverTheHubAndOnlyTheCoachInStepOneSendsTheMenuClick) {
  struct Case {
    int32_t step;
    ItemType slot;
    bool deckCharacter;
    const char* built;
    bool menuClick;
  };
  // The first two rows differ only in the step, so the step decides the menu click. The last two
  // differ only in deckCharacter, so that setting decides the screen of the Character slot.
  const Case cases[] = {
      {1, ItemType::Coach, false, "TutorialEquipCard", true},
      {0, ItemType::Coach, false, "TutorialEquipCard", false},
      {1, ItemType::String, false, "TutorialEquipConsumable", false},
      {1, ItemType::Character, false, "TutorialEquipCard", false},
      {1, ItemType::Character, true, "TutorialEquipCharacter", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.slot));
    SCOPED_TRACE(c.step);
    OpenLineup(c.step);
    // Changed after the hub is open and before the click, so the last row passes only if the
    // setting is read when the slot is clicked.
    Bench().ChangeRemoteConfig([&c](core::RemoteConfig& config) { config.SetEnableDeckCharacter(c.deckCharacter); });
    // ElementsAre below wants exactly one entry, so names recorded by the previous row have to go
    // first.
    lineupScreens.built.clear();
    lineup->OnItemClicked(c.slot);
    EXPECT_THAT(lineupScreens.built, ElementsAre(c.built));
    EXPECT_EQ(lineupScreens.lastHub, hub.get());
    // Comparing the count rather than looking for the event also catches a click sent twice.
    EXPECT_EQ(Events({kMenuClick}).size(), c.menuClick ? 1u : 0u);
    // The fixture sets makers for the card and string screens but none for the character deck's,
    // so the last row may leave nothing presented to close.
    if (framework::ViewControllerPtr shown = hub->PresentedViewController()) {
      EXPECT_TRUE(shown == cardScreen || shown == stringScreen);
      shown->DismissViewController();
      shown->Destroy();
    }
    StoryboardPresenter::ClearAllPresenters(World());
  }
}

// Follows the highlight from the slot to the card in the list and, after the close, back to the
// slot.
TEST_F(TutorialLineupTest, TheCoachScreenPointsAtTheTutorialCardAndItsCloseReappliesTheTabsStep) {
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::Coach);
  Settle();
  ASSERT_NE(cardScreen, nullptr);
  EXPECT_EQ(hub->PresentedViewController(), cardScreen);
  ExpectHighlight(Cell(kTutorialCard).CardHighlight(), false, "the tutorial card");
  EXPECT_EQ(Overlay().TargetImageSub(), Cell(kTutorialCard).ActiveTag());
  cardScreen->Close();
  Bench().RunSeconds(2.0f);
  EXPECT_EQ(hub->PresentedViewController(), nullptr);
  // The fixture's shared pointer still holds the controller, so the missing view is what shows
  // that the close destroyed the screen and did not merely dismiss it.
  EXPECT_EQ(cardScreen->TView(), nullptr) << "destroyed";
  ExpectHighlight(CoachSlot(), false, "back on the Coach slot");
}

// Takes the exit callback handed to the skin screen and calls it by hand, so the way back is
// tested without a real skin screen.
TEST_F(TutorialLineupTest, TheSkinScreenPointsAtItsBackAndLeavingItTurnsTheCameraAndReappliesTheStep) {
  OpenLineup(1);
  std::function<void()> exit;
  teamScreens.skinSelectionMaker = [&exit](std::function<void()> callback) {
    exit = std::move(callback);
    // Returning null means the tab must cope with having no screen to present; the captured
    // callback is all this test needs.
    return nullptr;
  };
  lineup->PresentSkinSelectionViewController();
  EXPECT_THAT(teamScreens.built, Contains("SkinSelection"));
  ASSERT_TRUE(exit);
  // Moves the highlight to another slot and the camera off the top view first. Otherwise the
  // checks after exit() could pass on state left from opening the tab.
  hub->TutorialOverlay().PrepareHighlightImage(LineupView().GetItemCardImage(ItemType::Diet)).Display();
  camera->ChangeTopHierarchy(false);
  exit();
  Settle();
  EXPECT_TRUE(camera->IsOnTopHierarchy()) << "back to the deck view";
  ExpectHighlight(CoachSlot(), false, "the step again");
}

// Equips at level 0, which must not finish the step, then upgrades, which must. The caches, the
// requests and the events are then compared.
TEST_F(TutorialLineupTest, EquipThenUpgradeFinishesStepOneInTheCachesWithoutAnUpgradeRoute) {
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::Coach);
  Settle();
  TapCell(kTutorialCard);
  ExpectHighlight(CardPopup().GetEquipButton(), false, "equip first",
                  TutorialEquipCardViewController::kPopupButtonHandOffset);
  EXPECT_THAT(Events(), Contains("OnboardingV2_Metagame_ItemClick"));
  TapPopup("UpgradeCardEquip");
  EXPECT_EQ(Step(), 1) << "equipping a card not upgraded finishes nothing";
  EXPECT_EQ(cardScreen->CardInfoViewController(), nullptr);
  ExpectHighlight(Cell(kTutorialCard).CardHighlight(), false, "the card again");

  // The same tap now leads to the other button: with the card already equipped, what remains is
  // the upgrade.
  TapCell(kTutorialCard);
  ExpectHighlight(CardPopup().GetUpgradeButton(), false, "now the upgrade",
                  TutorialEquipCardViewController::kPopupButtonHandOffset);
  EXPECT_EQ(Overlay()._coachDialog.Get()->_message.Get()->GetText(),
            TutorialEquipCardViewController::kUpgradeMessageKey);
  // Requests made by opening the hub and equipping are dropped here, so the counts below cover the
  // upgrade tap alone.
  Routes();
  fx.Backend().SentRequests().clear();
  // Read just before the tap, so the check is on the difference: a balance of 100 would have to
  // become 93.
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  TapPopup("UpgradeCardUpgrade");
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins - kUpgradeCoins);
  EXPECT_EQ(Caches().InventoryCache->GetPlayerItemInfo(kTutorialCard)->Level(), 1);
  EXPECT_EQ(Step(), 2);
  // The caches show the new level and the lower balance although no upgrade request went out; the
  // one request expected is the tutorial step's.
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
  EXPECT_EQ(StepRequests().size(), 1u);
  const std::vector<std::string> events = Events();
  EXPECT_THAT(events, Contains("TutorialUpgradeCard"));
  // Contains compares whole elements, so the TutorialUpgradeCard event does not count as an
  // UpgradeCard one.
  EXPECT_THAT(events, Not(Contains("UpgradeCard"))) << "no regular upgrade analytics";
}

// The reverse order of the previous test: the card is at level 1 before the hub opens, so
// equipping is the last thing left and moves the step from 1 to 2.
TEST_F(TutorialLineupTest, EquippingTheUpgradedTutorialCardFinishesStepOne) {
  AddTutorialCard(/*level=*/1, /*equipped=*/false);
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::Coach);
  Settle();
  TapCell(kTutorialCard);
  TapPopup("UpgradeCardEquip");
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(StepRequests().size(), 1u);
  EXPECT_THAT(Events(), Contains("TutorialEquippedCard"));
}

// Covers the two ways out when the player strays: a popup of the wrong card points at its own
// close, and a list without the tutorial card points at the list's close.
TEST_F(TutorialLineupTest, AnotherCardPointsAtThePopupCloseAndACategoryWithNothingToDoAtTheListClose) {
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::Coach);
  Settle();
  TapCell("coach_2");
  ExpectHighlight(CardPopup().GetCloseButton(), false, "another card",
                  TutorialEquipCardViewController::kPopupCloseHandOffset);
  cardScreen->CloseCardInfoViewIfAlive();
  Settle();
  ExpectHighlight(Cell(kTutorialCard).CardHighlight(), false, "the tutorial card again");
  cardScreen->DismissViewController();
  cardScreen->Destroy();

  // Relies on the character deck setting being off. With it on, the slot would open the character
  // deck's screen and cardScreen would still name the destroyed coach list.
  lineup->OnItemClicked(ItemType::Character);
  Settle();
  ExpectHighlight(cardScreen->TView()->CloseButton(), true, "another category");
}

TEST_F(TutorialLineupTest, WithoutTheTutorialCardOwnedTheCoachListPointsAtItsClose) {
  // Puts back the plain fixture inventory over the constructor's. The catalogue still knows the
  // tutorial card, so this is the case of a card that exists but is not owned.
  Caches().InventoryCache->UpdateCache(testing_support::FixtureFile("player")["inventory"]);
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::Coach);
  Settle();
  ExpectHighlight(cardScreen->TView()->CloseButton(), true, "no cell to point at");
}

// Goes through the list, a card's popup and back. The hand taps on the list's close and merely
// points on the popup's.
TEST_F(TutorialLineupTest, AStringCardEndsWithItsPopupsCloseAndClosingItWithTheListsClose) {
  OpenLineup(1);
  lineup->OnItemClicked(ItemType::String);
  Settle();
  ASSERT_NE(stringScreen, nullptr);
  ExpectHighlight(stringScreen->TView()->CloseButton(), true, "the list's close");
  stringScreen->CardOf("string_gold")->_button->Press();
  Settle();
  // Holding its own reference keeps the popup valid through Close, whatever the screens release
  // meanwhile.
  const std::shared_ptr<economy::ConsumableInfoViewController> popup = teamScreens.stringPopup;
  ASSERT_NE(popup, nullptr);
  ExpectHighlight(popup->GetCloseButton(), false, "the popup's close");
  popup->Close();
  Settle();
  ExpectHighlight(stringScreen->TView()->CloseButton(), true, "the list's close again");
}

// A null owner is the case tried. The exception comes from the constructors, so no hub has to be
// opened.
TEST_F(TutorialLineupTest, BothCardScreensRefuseAnotherHub) {
  EXPECT_THROW(MakeCardScreen(nullptr), std::invalid_argument);
  EXPECT_THROW(MakeStringScreen(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace onboarding
