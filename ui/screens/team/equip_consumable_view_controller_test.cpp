// The strings screen on the screen bench over the fake backend's login with
// three string packs: which strings are listed and in what order, the info
// popup each card opens (the rookie string's own variant) with its packs,
// a purchase shown at once and reported on the answer, a purchase one gem
// short refused with the promotion over the popup, equipping that redraws
// every card, and the close sequence.

#include "ui/screens/team/equip_consumable_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/log_capture_test_support.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/economy/wallet_view_controller.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using ::testing::ElementsAre;

constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
constexpr const char* kGold = "string_gold";
constexpr const char* kSilver = "string_silver";
constexpr const char* kPlain = "string_plain";
constexpr const char* kNew = "string_new";

// Builds one store entry in the payload's shape, with a gem price and a single reward item:
// Pack("gold_3", kGold, 30, 3) sells 3 gold strings for 30 gems.
core::Json Pack(const std::string& id, const std::string& item, int32_t price, int32_t count) {
  return core::Json{{"packInfo",
                     {{"packId", id},
                      {"name", "strings"},
                      {"buyInfo", {{"hardCurrency", price}}},
                      {"reward", {{"items", {{item, count}}}}}}}};
}

// Runs the real controller and the real clients over a fake backend. Answers wait until a test
// delivers them, which lets a test look at the state before and after the server replies.
class StringsScreenTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  StringsScreenTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    // The clients below took references to the caches when the members were initialized, before
    // this body runs, so the login has to fill those same cache objects.
    backend.Login().LoadAll();
    // Fixture: the rookie string (2, in the deck), gold (4), silver (6), plain (0) owned; no record of the new one.
    SetPacks({Pack("gold_12", kGold, 90, 12), Pack("gold_3", kGold, 30, 3), Pack("plain_5", kPlain, 20, 5),
              Pack("new_5", kNew, 20, 5)});
    // Rookie and silver share order 1 on purpose, to exercise the tie. The new string has the
    // lowest order, so it would come first if it were wrongly listed.
    itemAssets.stringOrders = {{kRookie, 1}, {kGold, 3}, {kSilver, 1}, {kPlain, 2}, {kNew, 0}};
  }
  // Replaces the whole pack list and keeps the rest of the store payload. An open screen does not
  // rebuild its list from this, so tests call Open again afterwards.
  void SetPacks(std::vector<core::Json> packs) {
    core::Json store = ::testing_support::FixtureLogin::Payload("store");
    store["consumablePacks"] = core::Json(std::move(packs));
    Caches().ShopCache->UpdateCache(store);
  }
  const metagame::CacheCollection& Caches() const { return backend.Caches(); }
  // Builds a new screen on each call and leaves exactly one presented. The camera and the wallet
  // default to null, which the controller accepts.
  std::shared_ptr<EquipConsumableViewController> Open(main_hub::MainHubCamera* camera = nullptr,
                                                      shared::IWalletViewController* wallet = nullptr) {
    // Filled by position, so the order must match the fields of the dependencies struct.
    EquipConsumableViewControllerDependencies services{screens,
                                                       itemAssets,
                                                       attributes,
                                                       *backend.Configs().ItemsConfig(),
                                                       *Caches().InventoryCache,
                                                       *Caches().PlayerCache,
                                                       *Caches().ShopCache,
                                                       playerClient,
                                                       shopClient,
                                                       backend.Analytics(),
                                                       camera,
                                                       wallet};
    auto screen = std::make_shared<EquipConsumableViewController>(
        bench.World(), bench.Builder(kEquipConsumableViewTemplate), std::move(services));
    // Called before presenting, so the list is complete when the enter effect starts. The close
    // action only writes to the log and does not dismiss the screen.
    screen->Setup(gameplay_data::ItemType::String, [this] { log.push_back("Close"); });
    // A screen from an earlier Open is dismissed and destroyed first, so a test can reopen after
    // changing the caches.
    if (auto shown = host->PresentedViewController()) {
      host->DismissViewController(shown);
      shown->Destroy();
    }
    host->PresentViewController(screen);
    return screen;
  }
  // "<id>" for a listed card, with "*" when it shows the equipped tag, then its count.
  std::vector<std::string> Cards(const EquipConsumableViewController& screen) {
    std::vector<std::string> shown;
    for (const std::string& id : screen.ListedIds()) {
      economy::ConsumableCardView* card = screen.CardOf(id);
      // A card can show the mark through either of two tags, so both count as equipped.
      const bool equipped =
          card->_equippedTag->GetGameObject().ActiveSelf() || card->_equippedZeroTag->GetGameObject().ActiveSelf();
      // An equipped silver string with 6 copies gives "string_silver* x6"; without the mark it is
      // "string_silver x6".
      shown.push_back(id + (equipped ? "*" : "") + " " + card->_quantityBottomLabel->GetText());
    }
    return shown;
  }
  void TapCard(const EquipConsumableViewController& screen, const std::string& id) {
    // The id must be listed, since CardOf returns null for any other.
    screen.CardOf(id)->_button->Press();
  }
  // The string popup built last, so it may be used only after a card has been tapped.
  economy::ConsumableInfoViewController& Popup() { return *screens.stringPopup; }
  size_t Count(const std::string& eventId) {
    size_t n = 0;
    // Adds 1 for each match, as the comparison converts to 0 or 1.
    for (const auto& event : backend.AnalyticsEvents()) n += event.event_id == eventId;
    return n;
  }
  size_t Asked(const std::string& route) {
    size_t n = 0;
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }

  // Members are initialized in this order and destroyed in reverse. The bench, backend and texts
  // come first because the members after them are built from them.
  testing_screens::ScreenBench bench;
  ::testing_support::FakeBackend backend;
  ::testing_support::KeyLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  assets::testing::FakeAttributesConfig attributesConfig;
  // Takes the attributes config and the texts by name, so both must stay declared above it.
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  testing_team::RecordingTeamScreens screens{bench, backend, bench.Wireframe(), texts};
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *Caches().PlayerCache, *Caches().ShopCache,
      *Caches().OneTimeOfferCache, *Caches().InventoryCache, *Caches().BagCache, backend.Analytics(),
      backend.Login().Runtime());
  std::shared_ptr<metagame::PlayerClient> playerClient = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), Caches().PlayerCache, Caches().TutorialCache,
      Caches().InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(),
      Caches().ShopCache, backend.Analytics());
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::vector<std::string> log;
};

TEST_F(StringsScreenTest, ListsRecordedStringsThatAreSoldOwnedOrEquippedInArtOrder) {
  auto screen = Open();
  // Equal orders keep the catalogue's order; the new string has a pack but no record.
  EXPECT_THAT(Cards(*screen),
              ElementsAre(std::string(kRookie) + "* x2", "string_silver x6", "string_plain x0", "string_gold x4"));
  // The view remembers the equipped card on its own while adding cards; it must agree with the
  // controller's map.
  EXPECT_EQ(screen->TView()->EquippedCard(), screen->CardOf(kRookie));

  // The plain string's pack gone: with no copies it is hidden, unless the deck holds it.
  SetPacks({Pack("gold_3", kGold, 30, 3)});
  // Silver has no pack either but stays, because it has 6 copies; plain has 0 and goes.
  EXPECT_THAT(Open()->ListedIds(), ElementsAre(kRookie, kSilver, kGold));
  // No answer is delivered, so the next list depends on the client changing the deck in the cache
  // right away.
  playerClient->EquipItem(kPlain, Caches().InventoryCache->ActiveDeckId(), "test", nullptr, false);
  // Plain returns with 0 copies because the deck holds it, and takes its place by order 2, between
  // silver (1) and gold (3).
  EXPECT_THAT(Open()->ListedIds(), ElementsAre(kRookie, kSilver, kPlain, kGold));
}

TEST_F(StringsScreenTest, ACardOpensItsPopupVariantWithTheShopsPacksOfThatString) {
  auto screen = Open();
  TapCard(*screen, kRookie);
  // The popup's close dismisses and destroys it.
  Popup().Close();
  // Gives the popup's closing time to finish before the next card is tapped.
  bench.RunSeconds(1.0f);
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  TapCard(*screen, kGold);
  // One popup is built per tap: the rookie variant for the first, the common one for gold.
  EXPECT_THAT(screens.built, ElementsAre("RookieConsumableInfo", "ConsumableInfo"));
  economy::ConsumableInfoView& view = *Popup().TView();
  std::vector<std::string> packs;
  for (economy::ShopConsumableInnerViewCell* cell : view.PackCells()) {
    packs.push_back(cell->Info().packId + " " + std::to_string(cell->Info().cellPrice));
  }
  // The store lists gold_12 first, yet the popup shows the cheaper gold_3 first. The packs of the
  // plain and new strings are absent.
  EXPECT_THAT(packs, ElementsAre("gold_3 30", "gold_12 90"));
  EXPECT_EQ(view._consumableQuantity->GetText(), "x4");
  // Gold is not in the deck, so the popup offers the equip button instead of the equipped state.
  EXPECT_TRUE(view._enabledEquipButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view._equippedState->ActiveSelf());
  EXPECT_EQ(screen->PresentedViewController().get(), &Popup());
}

TEST_F(StringsScreenTest, APurchaseWithExactlyThePriceShowsAtOnceAndReportsOnTheAnswer) {
  // The boundary case: 30 gems against a price of 30 must be enough and leave 0.
  Caches().PlayerCache->SetHardCurrency(30);
  auto screen = Open();
  TapCard(*screen, kGold);
  // The front cell is gold_3, as the test above shows, so 3 copies are bought.
  Popup().TView()->PackCells().front()->Clicked();
  EXPECT_EQ(Asked(metagame::ShopClient::kBuyPackRoute), 1u);
  const std::vector<::testing_support::FakeBackend::Sent> sent = backend.SentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().route, metagame::ShopClient::kBuyPackRoute);
  EXPECT_EQ(sent.back().body.value("itemID", ""), "gold_3");
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 0);
  // Before the answer: the card's count, and the flight from the first pack cell.
  EXPECT_EQ(screen->CardOf(kGold)->_quantityBottomLabel->GetText(), "x7");
  EXPECT_EQ(Popup().TView()->_animationManager->CardsInFlight(), 6);
  // Nothing is reported yet: the analytics wait for the server's answer, although the gems and the
  // card have already changed.
  EXPECT_EQ(Count("BuyItem"), 0u);
  backend.Deliver();
  EXPECT_EQ(Count("BuyItem"), 1u);
  // The purchase and the gem change are two separate events, both sent by the same answer.
  EXPECT_EQ(Count("HardCurrencyVar"), 1u);
  // The popup's own count is checked only after the flight has had time to land; the card showed 4
  // + 3 = 7 at once.
  bench.RunSeconds(1.5f);
  EXPECT_EQ(Popup().TView()->_consumableQuantity->GetText(), "x7");
}

TEST_F(StringsScreenTest, OneGemShortRefusesAndOpensThePromotionOverThePopup) {
  // One below the price of 30, so the missing amount is 1.
  Caches().PlayerCache->SetHardCurrency(29);
  auto screen = Open();
  TapCard(*screen, kGold);
  Popup().TView()->PackCells().front()->Clicked();
  EXPECT_EQ(Asked(metagame::ShopClient::kBuyPackRoute), 0u);
  // The refusal is counted under the same event id as a purchase, so 1 here does not mean that
  // anything was bought; the request count and the copies around it prove that nothing was.
  EXPECT_EQ(Count("BuyItem"), 1u);
  EXPECT_EQ(Caches().InventoryCache->GetCopiesOwned(kGold), 4);
  // An assertion, because the lines below use the promotion and make no sense without it.
  ASSERT_EQ(screens.built.back(), "GemsPromotion");
  std::shared_ptr<economy::GemsPromotionViewController> gems = screens.promotion;
  ASSERT_TRUE(gems);
  EXPECT_EQ(Popup().PresentedViewController(), gems);
  // Its close dismisses it; the string popup stays.
  gems->CloseView();
  bench.RunSeconds(1.0f);
  EXPECT_EQ(Popup().PresentedViewController(), nullptr);
  EXPECT_EQ(screen->PresentedViewController().get(), &Popup());
}

TEST_F(StringsScreenTest, APackGivingNoItemIsLeftOutAndLogged) {
  core::Json empty = Pack("empty", kGold, 10, 1);
  // An empty reward object leaves no first item to match with a string, although the pack was made
  // for gold.
  empty["packInfo"]["reward"] = core::Json::object();
  SetPacks({empty, Pack("gold_3", kGold, 30, 3)});
  // Starts before the screen opens, so a message logged while opening or while reading the offers
  // is caught.
  metagame::testing::LogCapture captured;
  auto screen = Open();
  const std::vector<economy::ShopConsumableInfo> offers = screen->GetConsumablesInfo(kGold);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].packId, "gold_3");
  // Looks for the pack's id in the log, which shows that the message names the pack left out.
  EXPECT_NE(captured.All().find("empty"), std::string::npos);
}

TEST_F(StringsScreenTest, EquippingMovesTheMarkOnEveryCardAndClosesThePopup) {
  auto screen = Open();
  TapCard(*screen, kSilver);
  Popup().TView()->_enabledEquipButton->Press();
  // Exactly one request for one press, seen without delivering an answer.
  EXPECT_EQ(Asked(metagame::PlayerClient::kEquipItemRoute), 1u);
  EXPECT_EQ(Caches().InventoryCache->ActiveString()->ItemId(), kSilver);
  // Both ends of the change show on cards that already existed: rookie loses its mark and silver
  // gains it. The counts stay the same, since equipping uses up no copies.
  EXPECT_THAT(Cards(*screen),
              ElementsAre(std::string(kRookie) + " x2", "string_silver* x6", "string_plain x0", "string_gold x4"));
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  // Dismissal shows at once, but the view is gone only after a frame has run. The controller can
  // still be asked, because the recording screens keep it.
  bench.RunFrames(1);
  EXPECT_EQ(Popup().View(), nullptr);
}

TEST_F(StringsScreenTest, TheCameraGoesOffOnceTheContentIsInAndBackOnAtCloseAndTheWalletFollows) {
  engine::GameObject* rig = bench.World().CreateGameObject("HubCameraRig");
  auto* camera = rig->AddComponent<engine::Camera>();
  auto* hubCamera = rig->AddComponent<main_hub::MainHubCamera>();
  // The rig switches the camera assigned here, so the checks below read the `camera` component
  // directly.
  hubCamera->_camera = camera;
  auto pictures = std::make_shared<economy::testing::FakePictures>();
  auto wallet = std::make_shared<economy::WalletViewController>(
      bench.World(), bench.Builder(economy::kWalletViewTemplate), *Caches().PlayerCache, pictures, bench.AudioPlayer());
  auto screen = Open(hubCamera, wallet.get());
  // The wallet joins during presentation, before any time has run.
  EXPECT_EQ(wallet->Usages().size(), 1u);
  // The content starts at half of the enter effect and then plays its own length.
  bench.RunSeconds(static_cast<float>(kEquipConsumableEnterSeconds / 2.0 + kEquipConsumableContentSeconds) - 0.1f);
  // Still on 0.1 seconds before the content is due to finish; the next step goes 0.1 seconds past
  // that point.
  EXPECT_TRUE(camera->Enabled());
  bench.RunSeconds(0.2f);
  EXPECT_FALSE(camera->Enabled());

  screen->TView()->_closeButtonControl->Press();
  // On again in the same call as the press, while the log stays empty until the reversed effect
  // has ended.
  EXPECT_TRUE(camera->Enabled());
  EXPECT_TRUE(log.empty());
  bench.RunSeconds(1.0f);
  EXPECT_THAT(log, ElementsAre("Close"));
  // The logged close action dismisses nothing, so the test does it here; this is what runs the
  // screen's Dismiss and takes the wallet off the view.
  host->DismissViewController(screen);
  EXPECT_TRUE(wallet->Usages().empty());
}

}  // namespace
}  // namespace team
