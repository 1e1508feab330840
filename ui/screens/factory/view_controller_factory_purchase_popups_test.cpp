// The purchase popups, the offer halves and the tournament deck choice that
// the screen factory builds over the fixture login and the built-in view
// bundle: their templates, what each refuses to be built without, and the
// out-of-strings popup's gems promotion presented over it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "metagame/models/remote_offer.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/team/string_picker_probe.h"
#include "ui/framework/framework.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shop/offer_view.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

// Serves both as the reward key in the store's pack and as the key of the picker card, which must
// agree for the tap to reach that pack.
constexpr const char* kPlain = "string_plain";
// The pack's price in gems. The promotion test gives the player 20 - 7 = 13, which leaves 7
// missing.
constexpr int32_t kPlainPrice = 20;

// Gives each test a fresh fixture, the view builders and an item art factory made from members of
// this class. Factories made with that art use those members, so they must not outlive the test.
class PurchasePopupsTest : public ::testing::Test {
 protected:
  // The views are instantiated from registered builders, so registration happens before a test can
  // make its first popup.
  PurchasePopupsTest() {
    match_flow::RegisterViewBuilders(world());
    testing_team::RegisterStringPicker(world());
    economy::RegisterViewBuilders(world());
    shop::RegisterViewBuilders(world());
    team::RegisterViewBuilders(world());
    tournaments::RegisterViewBuilders(world());
    // Unqualified, so this is the function of the enclosing screens namespace and not one of the
    // libraries' above.
    RegisterViewBuilders(world());
  }

  engine::World& world() { return fixture.Bench().World(); }
  // The dependencies with the item art and attribute rows the card screens show.
  ViewControllerFactoryDependencies WithItemArt() {
    // Starts from the fixture's own dependencies and adds to them. A factory from
    // fixture.MakeFactory() goes without these additions, which is what the refusal test relies
    // on.
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    d.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
        world(), *fixture.Bench().Library(), basic, repository, *fixture.Backend().Configs().ItemsConfig(), skins);
    d.itemAttributeFactory = attributes;
    return d;
  }
  // The factory has to live in a shared_ptr: its popups get weak_from_this(), which is empty for
  // an object on the stack, and the gems promotion would then never be shown.
  std::shared_ptr<ViewControllerFactory> Factory(ViewControllerFactoryDependencies d) {
    return std::make_shared<ViewControllerFactory>(world(), std::move(d));
  }
  // The loop returns on its first pass, so this is the first offer listed. An empty store throws,
  // as there is nothing to refer to.
  const metagame::RemoteOffer& AnyOffer() {
    for (const metagame::RemoteOffer& offer : fixture.Backend().Caches().ShopCache->RemoteOffers()) return offer;
    throw std::logic_error("The fixture store lists no remote offer");
  }
  // A view's game object carries the name of the builder it came from, so the name tells which
  // template was used.
  static std::string BuiltFrom(framework::IViewController& popup) { return popup.View()->GetGameObject().Name(); }

  // Declared first because the initializers of the members below call into it, and members are
  // initialized in the order of declaration. For the same reason skins, repository and texts stand
  // before basic, which refers to them.
  testing_factory::FactoryFixture fixture;
  ::testing_support::KeyLocalization texts;
  assets::SkinAssetsCollection skins;
  assets::ItemAssetRepository repository{std::make_shared<assets::BuiltinItemAssetsCollection>()};
  assets::BasicItemAssetsFactory basic{world(),
                                       *fixture.Bench().Library(),
                                       fixture.Bench().Library()->BundleItemAssets(),
                                       fixture.Bench().Library()->BundleStringSharedAssets(),
                                       repository,
                                       skins,
                                       texts};
  assets::testing::FakeAttributesConfig attributesConfig;
  std::shared_ptr<const assets::ItemAttributeFactory> attributes = std::make_shared<assets::ItemAttributeFactory>(
      *fixture.Backend().Configs().ItemsConfig(), attributesConfig, nullptr, texts);
};

// Runs each creator twice and checks the builder's name and that the two views differ.
TEST_F(PurchasePopupsTest, EachPopupIsANewControllerOnItsOwnTemplate) {
  const auto factory = Factory(WithItemArt());
  // The out-of-strings popup is the one the handler over the factory hands out.
  shared::OutOfAnyStringsHandler strings(*fixture.Backend().Caches().InventoryCache, *factory);
  // The creators return different controller types; the common function type lets one loop run
  // them all, and the operation's name marks the failing row.
  const struct {
    const char* operation;
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
  } popups[] = {
      {"CreateOutOfStringsPopupViewController",
       [&] { return strings.GetPopup(shared::OutOfAnyStringsHandler::kTourSelectionLocation, 1, nullptr, {}, {}); },
       match_flow::kOutOfStringsPopupViewBuilder},
      {"CreateDoubleLossOfferButtonViewController",
       [&] { return factory->CreateDoubleLossOfferButtonViewController(); },
       economy::kDoubleLossOfferButtonViewBuilder},
      {"CreateTournamentDeckSelectionViewController",
       [&] { return factory->CreateTournamentDeckSelectionViewController(); },
       tournaments::kTournamentDeckSelectionViewBuilder},
      {"CreateCapLevelViewController",
       [&] {
         return factory->CreateCapLevelViewController(fixture.Backend().Caches().InventoryCache->ActiveDeck(), 1);
       },
       kCapLevelViewBuilder},
  };
  for (const auto& [operation, create, builder] : popups) {
    SCOPED_TRACE(operation);
    const framework::ViewControllerPtr first = create();
    // Made while the first is still alive, so two different view pointers mean two views and not
    // one address used again.
    const framework::ViewControllerPtr second = create();
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(BuiltFrom(*first), builder);
    EXPECT_NE(first->View(), second->View());
    first->Destroy();
    second->Destroy();
  }
}

// Uses two factories: bare has no item art, while lacking has it but goes without the coin art.
// The expected text is the whole message, operation included.
TEST_F(PurchasePopupsTest, APopupWithoutWhatItShowsIsRefusedByName) {
  const auto bare = fixture.MakeFactory();
  ViewControllerFactoryDependencies noCoinArt = WithItemArt();
  // Only this one is taken away, so the button's refusal cannot come from missing item art.
  noCoinArt.shopCoinsFactory = nullptr;
  const auto lacking = Factory(std::move(noCoinArt));
  const std::vector<std::pair<std::string, std::function<void()>>> refused = {
      {"CreateOutOfStringsPopupViewController needs the item art: none given",
       [&] { bare->CreateOutOfStringsPopupViewController(nullptr, "Tournament"); }},
      {"CreateTournamentDeckSelectionViewController needs the item art: none given",
       [&] { bare->CreateTournamentDeckSelectionViewController(); }},
      {"CreateCapLevelViewController needs the item art: none given",
       [&] { bare->CreateCapLevelViewController(fixture.Backend().Caches().InventoryCache->ActiveDeck(), 1); }},
      {"CreateDoubleLossOfferButtonViewController needs the shop's coin art: none given",
       [&] { lacking->CreateDoubleLossOfferButtonViewController(); }},
      {"CreateDoubleLossOfferViewController needs the main hub's wallet: no main hub given",
       [&] { lacking->CreateDoubleLossOfferViewController("tour_1", nullptr); }},
      {"CreateOfferStoreDoubleLayoutViewController needs the item art: none given",
       [&] {
         bare->CreateOfferStoreDoubleLayoutViewController(AnyOffer(), shop::DoubleOfferView::DoubleOfferSide::Left);
       }},
  };
  // Counted after both factories are made, so from here on only the creators could change it.
  const size_t objects = world().ObjectCount();
  for (const auto& [message, create] : refused) {
    SCOPED_TRACE(message);
    try {
      create();
      // Reached only when create() returns. It is not fatal, so the remaining rows are still
      // tried; an exception of another type would leave the loop and fail the test.
      ADD_FAILURE() << "built";
    } catch (const std::logic_error& thrown) {
      EXPECT_EQ(thrown.what(), message);
    }
  }
  EXPECT_EQ(world().ObjectCount(), objects) << "nothing built before the refusal";
}

TEST_F(PurchasePopupsTest, AHalfOfADoubleRowIsAnchoredAtItsSide) {
  const auto factory = Factory(WithItemArt());
  using Side = shop::DoubleOfferView::DoubleOfferSide;
  // Each side is paired with the horizontal anchor it should get: 0 is the left edge and 1 the
  // right. Both are exact as floats, so plain equality is enough below.
  for (const auto& [side, anchor] : {std::pair{Side::Left, 0.0f}, std::pair{Side::Right, 1.0f}}) {
    SCOPED_TRACE(static_cast<int>(side));
    const auto half = factory->CreateOfferStoreDoubleLayoutViewController(AnyOffer(), side);
    auto* view = dynamic_cast<shop::DoubleOfferView*>(half->TView());
    // Fatal, because the lines after it dereference the view.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Name(), shop::kOfferStoreLayoutDoubleViewBuilder);
    EXPECT_EQ(view->anchoredBg->AnchorMin().x, anchor);
    EXPECT_EQ(view->Contents()->GetGameObject().Name(), "shop.FallbackSmallOfferContents");
  }
}

// A new popup is made for each button, as the tap closes the one it is on.
TEST_F(PurchasePopupsTest, TheCapLevelPopupRunsTheOpenersCallbackOfEachWayOutOnceItsExitHasPlayed) {
  const auto factory = Factory(WithItemArt());
  for (const char* button : {"CapLevelClose", "CapLevelContinue", "CapLevelLineUp"}) {
    SCOPED_TRACE(button);
    const auto popup =
        factory->CreateCapLevelViewController(fixture.Backend().Caches().InventoryCache->ActiveDeck(), 1);
    // Each callback adds its own button's name, so comparing with a list of that one name shows
    // that the right callback ran, ran once, and that the other two stayed silent.
    std::vector<std::string> ran;
    main_hub::ICapLevelPopupViewController& opened = *popup;
    opened.SetupCallbacks([&] { ran.push_back("CapLevelClose"); }, [&] { ran.push_back("CapLevelContinue"); },
                          [&] { ran.push_back("CapLevelLineUp"); });
    fixture.Bench().Wireframe().ShowOnWindow(*popup);
    popup->Present();
    // Lets the popup finish appearing before the tap. The second run of 60 frames, after the tap,
    // gives the exit time to play and the callback time to run.
    fixture.Bench().RunFrames(60);
    ASSERT_TRUE(fixture.Bench().Tap(button));
    fixture.Bench().RunFrames(60);
    EXPECT_EQ(ran, std::vector<std::string>{button});
    popup->Destroy();
  }
}

// Follows the whole way from a purchase the player cannot pay for, through PopupGemsPromotion, to
// the promotion's closing and back to a usable popup.
TEST_F(PurchasePopupsTest, ShortOfGemsTheOutOfStringsPopupPresentsThePromotionOverItselfUntilItIsClosed) {
  // The store sells the plain string for more gems than the player holds.
  core::Json store = ::testing_support::FixtureLogin::Payload("store");
  store["consumablePacks"] = core::Json::array({core::Json{{"packInfo",
                                                            {{"packId", "pack_plain"},
                                                             {"name", "strings"},
                                                             {"buyInfo", {{"hardCurrency", kPlainPrice}}},
                                                             {"reward", {{"items", {{kPlain, 5}}}}}}}}});
  fixture.Backend().Caches().ShopCache->UpdateCache(store);
  fixture.Backend().Caches().PlayerCache->SetHardCurrency(kPlainPrice - 7);
  const auto factory = Factory(WithItemArt());
  shared::OutOfAnyStringsHandler strings(*fixture.Backend().Caches().InventoryCache, *factory);
  // Counts the popup's own closing, which closing the promotion must not set off; it is still 0 at
  // the end.
  int closes = 0;
  const shared::OutOfStringsPopupPtr popup =
      strings.GetPopup(shared::OutOfAnyStringsHandler::kTourSelectionLocation, 1, nullptr, {}, [&] { ++closes; });
  // The handler returns the popup by its interface, while the test needs the concrete controller
  // for its view and for what it presents.
  const auto shown = std::dynamic_pointer_cast<match_flow::OutOfStringsPopupViewController>(popup);
  ASSERT_NE(shown, nullptr);
  fixture.Bench().Wireframe().ShowOnWindow(*shown);
  match_flow::OutOfStringsPopupView& view = *shown->TView();
  view._showAllButton.Get()->Press();
  // Looks the card up anew at each use, rather than keeping a reference across taps and frames.
  const auto card = [&] { return testing_team::PickerCard(*view.ConsumableEquipView()->CardsList().at(kPlain)); };
  card().Tap();
  card().Tap();

  // Being found here shows that Over was given this very popup. The strong pointer also keeps the
  // controller alive past its closing, so it can still be asked for its view.
  const auto promotion =
      std::dynamic_pointer_cast<economy::GemsPromotionViewController>(shown->PresentedViewController());
  ASSERT_NE(promotion, nullptr) << "the promotion is presented over the popup";
  EXPECT_EQ(BuiltFrom(*promotion), economy::kGemsPromotionViewBuilder);

  promotion->TView()->ClosePopup();
  // Time for the dismissal to play out before the results are checked.
  fixture.Bench().RunFrames(120);
  EXPECT_EQ(promotion->View(), nullptr) << "dismissed and destroyed";
  EXPECT_EQ(shown->PresentedViewController(), nullptr);
  // The card stops loading only if closed found its way back to the popup.
  EXPECT_FALSE(card().Loading()) << "the popup is usable again";
  EXPECT_NE(shown->View(), nullptr) << "and still shown";
  EXPECT_EQ(closes, 0);
}

// Uses a fixture of its own, since it needs other view builders than the popup tests and no item
// art.
TEST(FactoryBareViews, TheBannersStandInTheRootSceneAndTheOtherBareViewsWhereTheyWereCopied) {
  testing_factory::FactoryFixture fixture;
  engine::World& world = fixture.Bench().World();
  main_hub::RegisterViewBuilders(world);
  progression::RegisterViewBuilders(world);
  social::RegisterViewBuilders(world);
  RegisterViewBuilders(world);
  const auto factory = fixture.MakeFactory();
  engine::Scene* root = world.ActiveScene();
  // The scene active at the start is recorded as the root, and Arena is then made the active one.
  // With a single scene the two expectations below could not be told apart.
  framework::Framework::SetRootScene(world, root);
  engine::Scene* arena = world.CreateScene("Arena");
  ASSERT_TRUE(world.SetActiveScene(arena));

  // The two banners must land in the root scene even though Arena is active when they are made.
  EXPECT_EQ(factory->CreateQuestProgressNotificationView()->GetGameObject().GetScene(), root);
  EXPECT_EQ(factory->CreateFriendInviteNotificationView()->GetGameObject().GetScene(), root);
  EXPECT_EQ(factory->CreateBackgroundSceneView()->GetGameObject().GetScene(), arena);
  // The equipment rig moves itself to the root scene when it wakes: the factory leaves it where it was copied.
  EXPECT_NE(factory->CreateEquipViewCamera(), nullptr);
  EXPECT_EQ(factory->CreateConsumableSuggestionViewCell()->GetGameObject().GetScene(), arena);
}

}  // namespace
}  // namespace screens
