// The skin screen on the screen bench over the fixture login and the fake
// backend, with the fake item art and a skins config of its own: which
// skins are listed and which is shown first, the state of each skin as a
// table, navigation, equipping, buying (enough gems, one short), the drag
// and the gesture system handed back; then the unavailable-status table and
// the address check of OpenUrlOnClick.

#include "ui/screens/economy/skin_selection_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/player_client.h"
#include "platform/native/url_opener.h"
#include "platform/ui/camera_mixer.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_economy_factory.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Overrides two calls and writes each as one readable string, so a test can compare the whole
// event list, order and amounts included.
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void GemsVariation(int32_t delta, const std::string& kind) override {
    events.push_back("GemsVariation " + std::to_string(delta) + " " + kind);
  }
  void ClickedSkinExtraButton(const std::string& skin) override { events.push_back("ExtraButton " + skin); }
  std::vector<std::string> events;
};

// Keeps the text of each message in order and drops the callback without running it, so nothing
// that waits for the message to be dismissed goes on here.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// char_a's skins: "skin_red" (owned and equipped in the fixture), "red"
// and "blue" (sold in the fixture's shop), "gold" (a pass skin), "old"
// (no longer sold, not owned) and "kept" (no longer sold, owned below).
core::Json Skins() {
  // Tiers run 2, 3, 1, 4, 1 in order of insertion. The list the tests expect, red, blue, gold, is
  // therefore neither sorted by tier (2, 1, 4) nor by name, and would change if the entries below
  // were reordered.
  const auto skin = [](int tier) {
    return core::Json{{"name", "skin_key"}, {"tier", tier}, {"equippableItem", "char_a"}};
  };
  core::Json content = core::Json::object();
  content["red"] = skin(2);
  content["skin_red"] = skin(3);
  content["blue"] = skin(1);
  content["gold"] = skin(4);
  // The "propass" status holds only with a valid pass. "pass_old" is not the current season's, so
  // the tests expect "gold" to read as plainly unavailable.
  content["gold"]["purchaseUnavailableMessage"] = "propass";
  content["gold"]["proPassId"] = "pass_old";
  content["old"] = skin(1);
  content["old"]["purchaseTimeExpired"] = true;
  return {{"hash", "h"}, {"content", content}};
}

// Owns all that a skin screen needs. Member order matters: `art`, `screens` and `host` take the
// bench's world and `screens` takes `log`, so those come earlier. `screen` is last and is
// therefore released before the services it refers to.
class SkinSelectionTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  SkinSelectionTest() {
    RegisterViewBuilders(bench.World());
    shared::RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    // The fixture's skin packs, selling this test's "red" and "blue".
    core::Json store = testing_support::FixtureFile("store");
    // Just the reward is swapped; the packs keep the fixture's prices, which the tests read as 150
    // for "red" and 120 for "blue".
    store["skinPacks"][0]["packInfo"]["reward"]["skins"] = core::Json::array({"red"});
    store["skinPacks"][1]["packInfo"]["reward"]["skins"] = core::Json::array({"blue"});
    backend.Caches().UpdateShopCache(store);
    skins.UpdateConfig(Skins());
    // The model name must match a template registered below, because the character is built from
    // that template.
    art.models["char_a"] = "TestCharacter";
    bench.World().RegisterTemplate("TestCharacter", testing_screens::FakeItemAssetsFactory::BuildCharacter);
    bench.World().RegisterTemplate("TestSkinned", testing_screens::FakeItemAssetsFactory::BuildCharacter);
    bench.World().RegisterTemplate("TestExtra", [](engine::GameObject& root) { shared::AddButton(root); });
    bagArt.newCharacterPresenter = kNewCharacterTimelinePlayerBuilder;
    // The camera parts are wired by hand. The world owns the components and `camera` is a plain
    // pointer to one of them, valid as long as `bench` is.
    engine::GameObject* rig = bench.World().CreateGameObject("HubCamera");
    camera = rig->AddComponent<main_hub::MainHubCamera>();
    camera->_camera = rig->AddComponent<engine::Camera>();
    camera->_skinsVirtualCamera = rig->AddComponent<ui::VirtualCamera>();
    host->Present();
  }
  ~SkinSelectionTest() override {
    // Covers a test that ends with the screen still open, while the members it refers to are
    // alive. After Close the pointer is still set, so Destroy has to bear a second call.
    if (screen) screen->Destroy();
  }

  const metagame::CacheCollection& Caches() { return backend.Caches(); }
  // Puts real player and shop clients over the fake backend's caches, so equipping and buying
  // change caches and requests that a test can read. The services refer to fixture members, so the
  // screen must not outlive the fixture.
  std::shared_ptr<SkinSelectionViewController> Make() {
    const metagame::CacheCollection& caches = Caches();
    auto player = std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        backend.Analytics());
    auto shop = std::make_shared<metagame::ShopClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), *caches.PlayerCache, *caches.ShopCache,
        *caches.OneTimeOfferCache, *caches.InventoryCache, *caches.BagCache, backend.Analytics(),
        backend.Login().Runtime());
    SkinSelectionServices services{nullptr,
                                   camera,
                                   shop,
                                   player,
                                   *caches.PlayerCache,
                                   *caches.InventoryCache,
                                   *caches.ShopCache,
                                   *caches.SeasonCache,
                                   skins,
                                   backend.Configs().ItemsConfig(),
                                   art,
                                   bagArt,
                                   bench.AudioPlayer(),
                                   wireframe,
                                   analytics,
                                   *wallet,
                                   screens,
                                   texts};
    // The exit writes to the same log as the recorded screens, so a log of just "Exit" also shows
    // that no other recorded screen was opened.
    return std::make_shared<SkinSelectionViewController>(bench.World(), kSkinSelectionViewBuilder, std::move(services),
                                                         [this] { log->push_back("Exit"); });
  }
  // Select and Preview both replace `screen` without dismissing the earlier one; a test that opens
  // a second screen calls Close first.
  void Select() {
    screen = Make();
    screen->SetupSelection("char_a");
    host->PresentViewController(screen);
  }
  void Preview(const std::string& skin, bool canBuy) {
    screen = Make();
    screen->SetupPreview(skin, canBuy);
    host->PresentViewController(screen);
  }
  // The opener dismisses it (which destroys it).
  void Close() { host->DismissViewController(screen); }
  // The default look has an empty id, which is written as "default" to keep expectations and
  // failures readable.
  std::vector<std::string> Listed() {
    std::vector<std::string> ids;
    for (const auto& skin : screen->Skins()) ids.push_back(skin->Id().empty() ? "default" : skin->Id());
    return ids;
  }
  // Needs an open screen with at least one skin, since the index is not checked.
  std::string Shown() { return Listed()[static_cast<size_t>(screen->CurrentIndex())]; }
  static bool On(const engine::Weak<framework::widgets::AnimatedButton>& button) {
    return button->GetGameObject().ActiveSelf();
  }
  // The visible controls: "equipped", "equip", "buy <price>", "locked <price>", "unavailable <text>",
  // "pass <text>", then "nav" when previous and next show.
  std::string State() {
    // Reads the active flags and labels of the view, not the controller's idea of the state. Each
    // part but "nav" ends with a space, so a preview for sale reads "buy 150 " and a screen with
    // no control showing reads "".
    SkinSelectionView& view = *screen->TView();
    std::string state;
    if (view._equippedMarker->ActiveSelf()) state += "equipped ";
    if (On(view._equipButton)) state += "equip ";
    if (On(view._buyButton)) state += "buy " + view._buyPrice->GetText() + " ";
    if (On(view._lockedBuyButton)) state += "locked " + view._lockedPrice->GetText() + " ";
    if (On(view._purchaseUnavailableButton)) state += "unavailable " + view._unavailableDescription->GetText() + " ";
    if (view._passDescription->GetGameObject().ActiveSelf()) state += "pass " + view._passDescription->GetText() + " ";
    // One arrow alone adds nothing; "nav" stands for both.
    if (On(view._previousButton) && On(view._nextButton)) state += "nav";
    return state;
  }
  // Steps forward at most once per skin, so an id that is not listed ends after a full turn
  // instead of looping forever. With five skins and "red" shown, "skin_red" takes four steps:
  // blue, gold, default, skin_red.
  void ShowSkin(const std::string& id) {
    for (size_t i = 0; i < screen->Skins().size() && Shown() != id; ++i) screen->OnNextClicked();
  }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  MessageWireframe wireframe;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory art{bench.World()};
  metagame::SkinConfigCollection skins;
  assets::BagAssetsFactory bagArt;
  RecordingAnalytics analytics;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_main_hub::RecordingEconomyFactory screens{bench.World(), log};
  std::shared_ptr<main_hub::NullWalletViewController> wallet = std::make_shared<main_hub::NullWalletViewController>();
  main_hub::MainHubCamera* camera = nullptr;
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<SkinSelectionViewController> screen;
};

TEST_F(SkinSelectionTest, OwnedSkinsComeFirstAfterTheDefaultAndAnExpiredSkinOnlyWhenOwned) {
  Select();
  // "old" is gone; owned "skin_red" moves ahead of the others, which keep their order.
  EXPECT_THAT(Listed(), ElementsAre("default", "skin_red", "red", "blue", "gold"));
  // Not everything is owned: the first skin not owned.
  EXPECT_EQ(Shown(), "red");
}

TEST_F(SkinSelectionTest, WithEverySkinOwnedTheFirstShownIsTheFirstThatIsNotEquipped) {
  core::Json only = Skins();
  // What remains is "skin_red", which the fixture owns, and the default look, so nothing is left
  // to buy and the choice falls to the equipped state.
  for (const char* id : {"red", "blue", "gold", "old"}) only["content"].erase(id);
  // The hash differs from the "h" loaded by the fixture, so the new content cannot be taken for
  // the same config.
  only["hash"] = "h2";
  skins.UpdateConfig(only);
  Select();
  EXPECT_THAT(Listed(), ElementsAre("default", "skin_red"));
  EXPECT_EQ(Shown(), "default") << "a skin is equipped";
  Close();
  // The empty id equips the default look. The first skin not equipped then moves from index 0 to
  // index 1.
  Caches().InventoryCache->EquipSkin("");
  Select();
  EXPECT_EQ(Shown(), "skin_red") << "the default look is equipped";
}

TEST_F(SkinSelectionTest, EachSkinShowsItsStateInSelectionAndPreview) {
  Select();
  // Rows follow the list order, so after the first row ShowSkin moves one step for each.
  const std::vector<std::pair<std::string, std::string>> selection = {
      {"default", "equip nav"},
      {"skin_red", "equipped nav"},
      {"red", "buy 150 nav"},
      {"blue", "buy 120 nav"},
      // A pass skin of a season that is not the current one cannot be bought.
      {"gold", "unavailable alert_outfit_unavailable nav"},
  };
  for (const auto& [id, state] : selection) {
    ShowSkin(id);
    EXPECT_EQ(State(), state) << id;
    // The text double writes a key with its arguments in brackets. "skin_key(name_char_a)" thus
    // shows both the skin's own key and that the character's name was passed to it.
    EXPECT_EQ(screen->TView()->_skinName->GetText(),
              (id == "default" ? "default_skin_name" : "skin_key") + std::string("(name_char_a)"))
        << id;
  }
  // Previews: never equip, the marker or navigation; buying only when allowed.
  Close();
  Preview("skin_red", true);
  EXPECT_EQ(State(), "unavailable alert_outfit_unavailable ") << "owned, but not sold in the shop";
  Close();
  Preview("red", false);
  // With buying not allowed, neither a price nor an unavailable text is left.
  EXPECT_EQ(State(), "");
  Close();
  Preview("red", true);
  EXPECT_EQ(State(), "buy 150 ");
}

TEST_F(SkinSelectionTest, NavigationWrapsBothWaysAndASingleSkinStaysPut) {
  Select();
  ShowSkin("gold");
  // "gold" is the last of five, index 4: next goes round to index 0, and previous from there
  // returns to 4.
  screen->OnNextClicked();
  EXPECT_EQ(Shown(), "default");
  screen->OnPreviousClicked();
  EXPECT_EQ(Shown(), "gold");
  // Each skin shown stages the character with the deck's items, the selected character last.
  EXPECT_THAT(art.menuCharacters.back(), HasSubstr("char_a|gold"));
  Close();
  Preview("blue", true);
  // The arrows are hidden in a preview, so the handlers are called directly to show that they
  // still keep the index on the one skin.
  screen->OnNextClicked();
  screen->OnPreviousClicked();
  EXPECT_EQ(Shown(), "blue");
}

TEST_F(SkinSelectionTest, EquipEquipsTheShownSkinOnTheActiveDeckAndLeaves) {
  Select();
  // The fixture has "skin_red" equipped, so choosing the default look is a real change, and an
  // empty skin on the deck proves it.
  ShowSkin("default");
  screen->OnEquipClicked();
  EXPECT_EQ(Caches().InventoryCache->Decks()[0].Skin(), "");
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::PlayerClient::kEquipSkinRoute);
  EXPECT_THAT(*log, ElementsAre("Exit"));
  EXPECT_EQ(host->PresentedViewController(), nullptr);
  // Leaving stages the active deck's character in its skin again.
  EXPECT_THAT(art.menuCharacters.back(), HasSubstr("char_a|"));
}

TEST_F(SkinSelectionTest, BuyingWithExactlyThePriceBuysAndOneGemShortOpensThePromotion) {
  // One gem below the price of 150. The promotion is expected to receive the missing amount, 1,
  // not the full price.
  Caches().PlayerCache->SetHardCurrency(149);
  Select();
  ShowSkin("red");
  screen->OnBuyClicked();
  ASSERT_TRUE(screens.gemsPromotion);
  EXPECT_THAT(*log, ElementsAre("GemsPromotion.SetupView(1, Skin)", "GemsPromotion.Present"));
  // An empty list is accepted first, because back() on it would be undefined; otherwise the last
  // request must not be a purchase.
  EXPECT_TRUE(backend.AskedRequests().empty() ||
              backend.AskedRequests().back().route != metagame::ShopClient::kBuyPackRoute);
  // The skin screen stays open under the promotion, so the same screen can try again once the
  // balance is enough. Clearing the log leaves just what the second click adds.
  screens.gemsPromotion->close();
  log->clear();

  Caches().PlayerCache->SetHardCurrency(150);
  screen->OnBuyClicked();
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::ShopClient::kBuyPackRoute);
  // 150 - 150 leaves 0, and this is checked before Deliver: the gems are taken and the reveal
  // exists without waiting for the backend's answer.
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 0);
  EXPECT_NE(screen->Reveal(), nullptr);
  EXPECT_THAT(*log, ElementsAre("Exit")) << "the screen closes at once";
  // The gem event is read after the answer has been delivered and two frames have run; when
  // exactly it is raised is not pinned here.
  backend.Deliver();
  bench.RunFrames(2);
  EXPECT_THAT(analytics.events, ElementsAre("GemsVariation -150 Skin-red"));
}

TEST_F(SkinSelectionTest, BuyingWhileTheSkinDownloadsAsksToWait) {
  engine::GameObject* loader = bench.World().CreateGameObject("Loader");
  // A loader handed out by the art means the model is still downloading. It is set before the
  // screen opens, so the character staged for "red" already reports it.
  art.menuLoader = loader->AddComponent<assets::ILoaderView>();
  Select();
  ShowSkin("red");
  screen->OnBuyClicked();
  EXPECT_THAT(wireframe.messages, ElementsAre("wait_for_download"));
  // The test never sets the balance, so 340 is the fixture's own and shows that nothing was spent.
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 340);
}

TEST_F(SkinSelectionTest, AnExtraButtonComesFirstAndIsCounted) {
  art.extraButtons["red"] = "TestExtra";
  Select();
  ShowSkin("red");
  engine::GameObject* extra = screen->TView()->ExtraButton();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->GetTransform().SiblingIndex(), 0);
  extra->GetComponent<ui::Button>()->OnClick.Raise();
  EXPECT_THAT(analytics.events, ElementsAre("ExtraButton red"));
  // The button belongs to "red" alone; moving on to "blue" must remove it, not just leave it in
  // place for the next skin.
  screen->OnNextClicked();
  EXPECT_EQ(screen->TView()->ExtraButton(), nullptr);
}

TEST_F(SkinSelectionTest, ADragTurnsTheSkinsCameraAndTheGesturesComeBackOnDestroy) {
  ui::GestureHost& gestures = ui::GestureHost::Of(bench.World());
  auto hubSwipe = std::make_shared<ui::SwipeGestureRecognizer>();
  // The hub's gesture and rule go in before the screen opens, so the test can see them set aside
  // and returned.
  gestures.AddGesture(hubSwipe);
  int captured = 0;
  // Function objects cannot be compared, so a counter identifies this rule: calling it raises
  // `captured`. The high limit keeps its answer false throughout the test.
  gestures.SetCaptureRule([&captured](const engine::Touch&) { return ++captured > 1000; });
  bench.World().GetScreen().SetSize(1080, 1920);
  Select();
  // A size of one means that the screen's pan takes the place of the hub's swipe instead of
  // joining it.
  ASSERT_EQ(gestures.Gestures().size(), 1u);
  EXPECT_EQ(gestures.Gestures().front(), screen->PanRecognizer());
  // A drag of a tenth of the screen's width on open space turns the camera 54 degrees.
  bench.World().GetInput().BeginTouch(1, {-5000.0f, -5000.0f});
  bench.RunFrames(1);
  // 108 of 1080 pixels is a tenth of the width, so 54 degrees here amounts to 540 for a drag
  // across the full width. A frame after each input step lets the recognizer see begin, move and
  // end separately.
  bench.World().GetInput().MoveTouch(1, {-5000.0f + 108.0f, -5000.0f});
  bench.RunFrames(1);
  bench.World().GetInput().EndTouch(1);
  bench.RunFrames(1);
  EXPECT_NEAR(camera->_skinsVirtualCamera->HorizontalAxisValue(), 54.0f, 0.01f);
  screen->OnBackClicked();
  // Leaving also clears the turn, so the drag does not carry over into the next visit.
  EXPECT_EQ(camera->_skinsVirtualCamera->HorizontalAxisValue(), 0.0f);
  ASSERT_EQ(gestures.Gestures().size(), 1u);
  EXPECT_EQ(gestures.Gestures().front(), hubSwipe);
  // This is the first call the hub's rule may get. A count of exactly 1 shows both that it is back
  // and that it was not asked during the drag.
  gestures.GetCaptureRule()(engine::Touch{});
  EXPECT_EQ(captured, 1) << "the hub's own capture rule is back";
}

TEST(SkinPurchaseUnavailableConfigTest, StatusAndPassDecideTheMessage) {
  struct Case {
    const char* status;
    bool passValid;
    const char* result;
    const char* key;
  };
  // "propass" without a valid pass turns into "unavailable" in status and text, while "limited"
  // keeps its status and borrows the text of "unavailable".
  const Case cases[] = {
      {"coming_soon", false, "coming_soon", "alert_outfit_coming_soon"},
      {"unavailable", true, "unavailable", "alert_outfit_unavailable"},
      {"propass", true, "propass", "alert_outfit_propass_only"},
      {"propass", false, "unavailable", "alert_outfit_unavailable"},
      {"limited", true, "limited", "alert_outfit_unavailable"},
  };
  for (const Case& c : cases) {
    const SkinPurchaseUnavailableConfig config(c.status, c.passValid);
    EXPECT_EQ(config.Status(), c.result) << c.status << c.passValid;
    EXPECT_EQ(config.MessageKey(), c.key) << c.status << c.passValid;
    // Follows the resulting status, not the one passed in, so the "propass" row without a valid
    // pass expects false.
    EXPECT_EQ(config.IsProPassSkin(), std::string(c.result) == "propass");
  }
}

TEST(OpenUrlOnClickTest, OnlyAnHttpsAddressOpens) {
  engine::World world;
  auto opener = std::make_shared<native::DesktopUrlOpener>();
  native::InstallUrlOpener(world, opener);
  auto* button = world.CreateGameObject("Button")->AddComponent<OpenUrlOnClick>();
  for (const char* url : {"https://example.invalid/skin", "http://example.invalid/", "javascript:alert(1)", "https://",
                          "file:///etc/passwd"}) {
    button->url = url;
    button->OpenUrl();
  }
  // A refused address must leave no entry, so this one comparison covers all five clicks.
  EXPECT_THAT(opener->opened, ElementsAre("https://example.invalid/skin"));
}

}  // namespace
}  // namespace economy
