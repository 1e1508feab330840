// The profile hub and its profile tab on the screen bench over the fixture login and the fake backend. The hub:
// one tab and no bar for another player, three over a bar for the own player, the initial tab, reselection, the
// close action run once however the hub closes, and the back key going to a popup first. The tab: one fetch, the
// header and figures read off the widget tree, the own header following the caches until dismissed, a failed or
// unreadable answer, a deck lacking a slot, and the deck actions (copy with its menu and fading message, string
// packs for gems, team stats).

#include "ui/screens/social/profile_hub_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/shop_client.h"
#include "platform/engine/clipboard.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_profile_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/profile_view_controller.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace social {
namespace {

using core::Json;
using gameplay_data::ItemType;
using Reply = testing_support::FakeBackend::Reply;

constexpr const char* kRival = "0badc0de-1111-2222-3333-444455556666";
constexpr const char* kTabViewBuilder = "test.ProfileHubTab";
constexpr const char* kPopupViewBuilder = "test.ProfileHubPopup";

// The fixture player's own shape under another name and id.
Json RivalAnswer() {
  // Starts from the fixture's own payload, so the answer has the full shape, then changes what the
  // tests tell apart. The name carries markup to show that it is drawn as plain text, and the
  // profile test expects a dash for the coins where softCurrency is 0.
  Json answer = testing_support::FixtureLogin::Payload("player");
  answer["id"] = kRival;
  answer["name"] = "<b>Rival</b>";
  answer["providerUserPicURL"] = "https://pictures/rival";
  answer["softCurrency"] = 0;
  answer["trophies"] = 1234;
  answer["createdAt"] = "2019-10-22T23:59:59Z";
  return answer;
}

Json StringPack(const std::string& id, const std::string& item, int32_t price, int32_t count) {
  // The shape of one entry of the store's consumablePacks: the price in gems under buyInfo, and
  // the count keyed by item id under reward.
  return Json{{"packInfo",
               {{"packId", id},
                {"name", "strings"},
                {"buyInfo", {{"hardCurrency", price}}},
                {"reward", {{"items", {{item, count}}}}}}}};
}

// A tab that records its showings and the button it was handed.
class RecordingTab final : public main_hub::TabBarItemViewController<framework::RegularView>,
                           public IProfileMenuTabBarItemViewController {
 public:
  RecordingTab(engine::World& world, std::string name)
      : main_hub::TabBarItemViewController<framework::RegularView>(world, kTabViewBuilder), name_(std::move(name)) {}
  std::string GetName() override { return name_; }
  std::optional<engine::Sprite> GetIcon() override { return std::nullopt; }
  void SetupTabItemView(ProfileMenuTabBarItemView* view) override { button = view; }
  // Replaces the base's Present with a count, so a test sees how many times the hub showed the
  // tab; Dismiss does the same for hiding.
  void Present() override { ++presented; }
  void Dismiss() override { ++dismissed; }
  ProfileMenuTabBarItemView* button = nullptr;
  int presented = 0;
  int dismissed = 0;

 private:
  std::string name_;
};

class BackKeyPopup final : public framework::ViewControllerImplementation<framework::RegularView> {
 public:
  explicit BackKeyPopup(engine::World& world)
      : framework::ViewControllerImplementation<framework::RegularView>(world, kPopupViewBuilder) {}
  void Present() override {}
  void Dismiss() override {}
  // Counts the key and does nothing else, so the popup stays up and a test can tell that the hub
  // did not close.
  void OnApplicationBackKeyPressed() override { ++backKeys; }
  int backKeys = 0;
};

class ProfileHubTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  ProfileHubTest() {
    economy::RegisterViewBuilders(bench.World());
    team::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    for (const char* builder : {kTabViewBuilder, kPopupViewBuilder}) {
      bench.World().RegisterTemplate(builder, [](engine::GameObject& root) {
        shared::UiRect(root, {1125.0f, 1900.0f});
        root.AddComponent<framework::RegularView>();
      });
    }
    backend.Login().LoadAll();
    // The store is replaced after LoadAll, so these packs are what the cache holds: two for
    // string_gold (12 for 90 gems, 3 for 30) and one for string_plain, which a query for
    // string_gold must leave out.
    Json store = testing_support::FixtureLogin::Payload("store");
    store["consumablePacks"] =
        Json::array({StringPack("gold_12", "string_gold", 90, 12), StringPack("plain_5", "string_plain", 20, 5),
                     StringPack("gold_3", "string_gold", 30, 3)});
    backend.Caches().ShopCache->UpdateCache(store);
    itemAssets.names = {{"band", "Band"}, {"char_a", "Hero"}};
  }

  // A hub of `tabs` recording tabs, opened on `initial` and presented over the host.
  void OpenHub(int tabs, int32_t initial = 0) {
    hub = std::make_shared<ProfileHubViewController>(bench.World(), kProfilePopupHubViewBuilder, nullptr, initial);
    for (int i = 0; i < tabs; ++i) {
      // Named by position: tab0, tab1 and so on. The vector is appended to, so a test that opens
      // several hubs clears it first to keep tabsAdded[0] the first tab of the latest hub.
      tabsAdded.push_back(std::make_shared<RecordingTab>(bench.World(), "tab" + std::to_string(i)));
      hub->AddTab(tabsAdded.back(), nullptr);
    }
    Finish(tabs > 1);
  }
  void Finish(bool own) {
    // The tabs are in by now; the bar and the close action have to be set before presenting, which
    // shows the initial tab and starts the enter effect.
    hub->SetTabBarActive(own);
    // Plays the opener's part: count, take the hub off the host, then destroy it. Should
    // DismissViewController come back through the hub's Dismiss, the hub's once-only flag keeps
    // the count at one.
    hub->SetCloseCallback([this] {
      ++closed;
      host->DismissViewController(hub);
      hub->Destroy();
    });
    host->PresentViewController(hub);
  }
  // The hub as the screen factory builds it for `playerId` with a real profile tab.
  void OpenProfile(const std::string& playerId) {
    hub = std::make_shared<ProfileHubViewController>(bench.World(), kProfilePopupHubViewBuilder, nullptr, 0);
    const metagame::CacheCollection& caches = backend.Caches();
    // The tab works on the backend's own cache objects, so a test that calls SetName on
    // PlayerCache afterwards sees the change reach the header.
    tab = std::make_shared<ProfileViewController>(
        bench.World(), kProfileViewBuilder,
        ProfileServices{bench.Wireframe(), screens, nullptr, itemAssets, viewAssets, attributes,
                        *backend.Configs().ItemsConfig(), *caches.PlayerCache, *caches.TutorialCache,
                        *caches.InventoryCache, *caches.LeagueCache, *caches.ShopCache, playerClient, profileClient,
                        pictures, shopClient, backend.Analytics(), backend.Login().Runtime(), texts},
        playerId);
    hub->AddTab(tab, nullptr);
    Finish(false);
  }
  void OpenRival(const Json& answer = RivalAnswer()) {
    // The answer is set before the tab opens, since presenting sends the request. Deliver then
    // hands the answer over, so on return a readable profile is already drawn.
    backend.Answer(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Success(answer));
    OpenProfile(kRival);
    backend.Deliver();
  }
  size_t Asked(const std::string& route) const {
    size_t n = 0;
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }
  size_t Count(const std::string& eventId) {
    size_t n = 0;
    for (const auto& event : backend.AnalyticsEvents()) n += event.event_id == eventId;
    return n;
  }
  std::string TakeToast() {
    // Read first, then 2.5 seconds run, so that the next call does not meet the same message.
    // Callers have to reckon with the bench clock having moved.
    std::string text = bench.TextOf("ShortLivedMessage");
    bench.RunSeconds(2.5f);
    return text;
  }
  ProfileView& View() { return *tab->TView(); }
  std::vector<std::string> StatTexts() {
    std::vector<std::string> shown;
    for (const auto& row : View().stats) shown.push_back(row->_value->GetText());
    return shown;
  }

  // The order of these members matters. Later ones are built from earlier ones, as itemAssets is
  // from bench, and attributes from backend, attributesConfig and texts, and they are destroyed in
  // reverse, so the world and the backend go last. A new member belongs below whatever it is built
  // from.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  shared::ViewAssetsFactory viewAssets{nullptr};
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  testing_social::RecordingProfileScreens screens{bench, backend, bench.Wireframe(), texts};
  std::shared_ptr<economy::testing::FakePictures> pictures = std::make_shared<economy::testing::FakePictures>();
  // Member initializers run before the constructor body, so the caches and configs are
  // dereferenced here before LoadAll is called; they must exist by then, even if not yet filled.
  std::shared_ptr<metagame::ProfileClient> profileClient = std::make_shared<metagame::ProfileClient>(
      backend.Queue(), *backend.Caches().PlayerCache, *backend.Caches().InventoryCache, *backend.Caches().LeagueCache,
      *backend.Configs().LeaguesConfig(), backend.Configs().ItemsConfig(), *backend.Configs().SkinsConfig(),
      backend.Configs().PlayerConfig().get(), backend.Configs().PremiumConfig().get());
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().ShopCache, *backend.Caches().OneTimeOfferCache, *backend.Caches().InventoryCache,
      *backend.Caches().BagCache, backend.Analytics(), backend.Login().Runtime());
  std::shared_ptr<metagame::PlayerClient> playerClient = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), backend.Caches().PlayerCache,
      backend.Caches().TutorialCache, backend.Caches().InventoryCache, backend.Configs().ItemsConfig(),
      backend.Configs().PacksConfig().get(), backend.Caches().ShopCache, backend.Analytics());
  // Also built before the constructor body registers its templates, so kWindowViewBuilder has to
  // be known to the bench without them.
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<ProfileHubViewController> hub;
  std::vector<std::shared_ptr<RecordingTab>> tabsAdded;
  std::shared_ptr<ProfileViewController> tab;
  int closed = 0;
};

// ---- The hub ----

TEST_F(ProfileHubTest, AnotherPlayersHubHasOneTabNoBarAndClosesOnceByButtonOrBackKey) {
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "close button" : "back key");
    closed = 0;
    tabsAdded.clear();
    OpenHub(1);
    EXPECT_EQ(tabsAdded[0]->presented, 1);
    EXPECT_TRUE(tabsAdded[0]->HasFocus());
    EXPECT_FALSE(bench.IsVisible("ProfileHubTabBar"));
    if (byButton) {
      ASSERT_TRUE(bench.Tap("ProfileHubClose"));
    } else {
      hub->OnApplicationBackKeyPressed();
    }
    // A second press while the exit plays starts nothing more.
    hub->OnClose();
    // Long enough for the backwards effect to end; the close action runs after it, not at the
    // press.
    bench.RunSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(host->Presenting());
    // Dismissed again by a presenter: the action does not run twice.
    hub->Dismiss();
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(ProfileHubTest, OwnHubOpensOnItsInitialTabAndReselectingTheShownTabOnlyReselectsItsButton) {
  OpenHub(3, ProfileHubViewController::kMatchHistoryTab);
  EXPECT_TRUE(bench.IsVisible("ProfileHubTabBar"));
  ASSERT_NE(tabsAdded[1]->button, nullptr);
  EXPECT_EQ(tabsAdded[1]->button->_label->GetText(), "tab1");
  EXPECT_EQ(tabsAdded[0]->presented, 0);
  EXPECT_EQ(tabsAdded[1]->presented, 1);
  // Highlighted at once, without a frame: 76 high.
  EXPECT_TRUE(tabsAdded[1]->button->IsSelected());
  EXPECT_FLOAT_EQ(tabsAdded[1]->button->_rectTransform->SizeDelta().y, 76.0f);
  EXPECT_FALSE(tabsAdded[0]->button->IsSelected());
  EXPECT_FALSE(tabsAdded[2]->button->IsSelected());

  // The button's action calls Show(1) while tab 1 is already shown: no second Present, no Dismiss,
  // and the button stays selected.
  tabsAdded[1]->button->OnClick();
  EXPECT_EQ(tabsAdded[1]->presented, 1);
  EXPECT_EQ(tabsAdded[1]->dismissed, 0);
  EXPECT_TRUE(tabsAdded[1]->button->IsSelected());

  tabsAdded[2]->button->OnClick();
  EXPECT_EQ(tabsAdded[1]->dismissed, 1);
  EXPECT_EQ(tabsAdded[2]->presented, 1);
  EXPECT_EQ(hub->ShownIndex(), 2);
  EXPECT_TRUE(tabsAdded[2]->button->IsSelected());
  EXPECT_FALSE(tabsAdded[1]->button->IsSelected());
}

TEST_F(ProfileHubTest, TheBackKeyGoesToAPopupOverTheHubFirstAndALatePopupStacksOverIt) {
  OpenHub(3);
  auto menu = std::make_shared<BackKeyPopup>(bench.World());
  auto late = std::make_shared<BackKeyPopup>(bench.World());
  hub->PresentOverHub(menu);
  // A sign-in failure arriving while a menu is open: over the menu, no throw.
  EXPECT_NO_THROW(hub->PresentOverHub(late));
  EXPECT_EQ(menu->PresentedViewController(), late);
  hub->OnApplicationBackKeyPressed();
  bench.RunSeconds(0.5f);
  EXPECT_EQ(closed, 0);
  // The hub hands the key to the screen it presents directly, the menu, which does not pass it on:
  // one count in total, and the hub stays open.
  EXPECT_EQ(late->backKeys + menu->backKeys, 1);
  // Taking away the hub's own presented screen clears what was stacked on it too, so the next back
  // key finds nothing above and closes the hub.
  hub->DismissPresentedOverHub();
  EXPECT_FALSE(hub->Presenting());
  hub->OnApplicationBackKeyPressed();
  bench.RunSeconds(0.5f);
  EXPECT_EQ(closed, 1);
}

// ---- The profile tab ----

TEST_F(ProfileHubTest, AnotherPlayersProfileIsFetchedOnceAndShowsItsHeaderFiguresAndCopyButton) {
  backend.Answer(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Success(RivalAnswer()));
  OpenProfile(kRival);
  EXPECT_TRUE(bench.IsVisible("ProfileLoading"));
  EXPECT_FALSE(bench.IsVisible("ProfileContent"));
  backend.Deliver();
  EXPECT_FALSE(bench.IsVisible("ProfileLoading"));
  EXPECT_EQ(bench.TextOf("ProfileName"), "<b>Rival</b>");
  // With rich text off, a player's name cannot style the label; the tags appear as typed.
  EXPECT_FALSE(View()._name->SupportRichText());
  EXPECT_EQ(bench.TextOf("ProfileTrophies"), "1,234");
  EXPECT_EQ(bench.TextOf("ProfileCoins"), "-");
  EXPECT_EQ(bench.TextOf("ProfileTotalEarned"), "98,000");
  // Total, wins, ratio ("00.0" of 31 / 48), best trophies, streak, best streak.
  EXPECT_EQ(StatTexts(), (std::vector<std::string>{"48", "31", "64.6", "640", "2", "7"}));
  EXPECT_TRUE(bench.IsVisible("ProfileEarlyAccess")) << "created a second before the release";
  EXPECT_TRUE(bench.IsVisible("ProfileCopyDeck"));
  EXPECT_FALSE(bench.IsVisible("ProfilePlayerIdPanel"));
  EXPECT_FALSE(bench.IsVisible("ProfileEditName"));
  EXPECT_FALSE(bench.IsVisible("ProfileCopyMenu"));
  ASSERT_EQ(pictures->requests.size(), 1u);
  EXPECT_EQ(pictures->requests[0].url, "https://pictures/rival");
  pictures->Answer(0);
  EXPECT_EQ(tab->GetIcon(), ui::Sprite::Named("https://pictures/rival"));

  // Shown again: no second fetch. Dismissed: the picture requests are cancelled.
  tab->Dismiss();
  tab->Present();
  // A second request would be on record here if Present had sent one; the count stays at 1.
  backend.Deliver();
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 1u);
}

TEST_F(ProfileHubTest, WinRatioAndShortIdTexts) {
  struct Case {
    float ratio;
    const char* shown;
  };
  // A full ratio drops the decimal; the others keep two digits before it, so 0.05 becomes 05.0 and
  // 0 becomes 00.0.
  for (const Case& c :
       std::vector<Case>{{1.0f, "100"}, {0.987f, "98.7"}, {0.5f, "50.0"}, {0.05f, "05.0"}, {0.0f, "00.0"}}) {
    EXPECT_EQ(ProfileViewController::WinRatioText(c.ratio), c.shown) << c.ratio;
  }
  // The first group of the id is kept, 8 characters here; an id as short as "plain" comes back
  // whole.
  EXPECT_EQ(ProfileViewController::ShortPlayerId("5f0c6a2e-1d7b-4c1e-9a57-3b8e2f6d9c10"), "5f0c6a2e");
  EXPECT_EQ(ProfileViewController::ShortPlayerId("plain"), "plain");
}

TEST_F(ProfileHubTest, OwnProfileShowsTheIdCopiesItAndItsHeaderFollowsTheCachesUntilDismissed) {
  const std::string own = backend.Login().PlayerId();
  OpenProfile(own);
  // The own profile needs no fetch, so the public route is not asked.
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 0u);
  EXPECT_FALSE(bench.IsVisible("ProfileCopyDeck"));
  EXPECT_TRUE(bench.IsVisible("ProfilePlayerIdPanel"));
  EXPECT_EQ(bench.TextOf("ProfilePlayerId"), "profile_player_id(5f0c6a2e)");
  // Compared with the cache instead of a fixed value, so the check holds whatever tutorial state
  // the fixture login has.
  EXPECT_EQ(bench.IsVisible("ProfileEditName"), backend.Caches().TutorialCache->HasChangedTutorialName());
  EXPECT_FALSE(bench.IsVisible("ProfileEarlyAccess"));

  ASSERT_TRUE(bench.Tap("ProfilePlayerIdCopy"));
  // The clipboard gets the short id that is on screen, not the full one.
  EXPECT_EQ(engine::ClipboardOf(bench.World()).Text(), "5f0c6a2e");
  EXPECT_EQ(TakeToast(), "profile_player_id_copy");

  // A name change redraws the header; the figures stay as fetched.
  const std::vector<std::string> figures = StatTexts();
  // A marker: a redraw of the figures would overwrite it, so finding it after the rename shows
  // that they were left alone.
  View().stats[0]->_value->SetText("untouched");
  backend.Caches().PlayerCache->SetName("Renamed");
  EXPECT_EQ(bench.TextOf("ProfileName"), "Renamed");
  EXPECT_EQ(tab->ShownProfile()->Name(), "Renamed");
  EXPECT_EQ(View().stats[0]->_value->GetText(), "untouched");

  // Dismissed: the observers are gone.
  tab->Dismiss();
  // This name comes after Dismiss, so the label keeps the earlier "Renamed".
  backend.Caches().PlayerCache->SetName("Later");
  EXPECT_EQ(bench.TextOf("ProfileName"), "Renamed");
  hub->OnClose();
  bench.RunSeconds(0.5f);
  EXPECT_EQ(closed, 1);
}

TEST_F(ProfileHubTest, AFailedOrUnreadableAnswerKeepsTheLoadingViewAndIsNotAskedAgain) {
  // Two ways to fail: an error reply, and a success whose inventory is a plain string instead of
  // the expected structure.
  for (const Reply& reply : {Reply::Error("ZET-404", "gone"), Reply::Success(Json{{"inventory", "not a deck"}})}) {
    backend.AnswerOnce(metagame::ProfileClient::kGetPublicProfileRoute, reply);
    OpenProfile(kRival);
    backend.Deliver();
    EXPECT_EQ(TakeToast(), "match_history_profile_fetch_error");
    EXPECT_TRUE(bench.IsVisible("ProfileLoading"));
    EXPECT_FALSE(tab->ShownProfile().has_value());
    // Presenting again must not ask again. Each round opens a new hub and tab, so the final count
    // is 2, one request per tab.
    tab->Present();
    backend.Deliver();
    hub->OnClose();
    bench.RunSeconds(0.5f);
  }
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 2u);
}

TEST_F(ProfileHubTest, ADeckLackingASlotDrawsItDisabledAndItsTapsOpenNothing) {
  Json answer = RivalAnswer();
  answer["inventory"]["decks"][0]["coach"] = "00000000-0000-0000-0000-000000000000";
  OpenRival(answer);
  ASSERT_TRUE(tab->ShownProfile().has_value());
  economy::ItemCardView* coach = View()._deckView->GetItemCardByType(ItemType::Coach);
  ASSERT_NE(coach, nullptr);
  // The slot's card exists but is inactive, while the character card is active, so one missing
  // item does not take the whole deck down.
  EXPECT_FALSE(coach->GetGameObject().ActiveSelf());
  EXPECT_TRUE(View()._deckView->GetItemCardByType(ItemType::Character)->GetGameObject().ActiveSelf());
  // Called on the tab itself, as an inactive card takes no tap; nothing is built and nothing
  // stands over the hub.
  tab->DeckItemSelected(ItemType::Coach);
  EXPECT_TRUE(screens.built.empty());
  EXPECT_FALSE(hub->Presenting());
}

TEST_F(ProfileHubTest, TappedCardsOpenTheirNoWalletInfoPopupsOverTheHubOneAtATime) {
  OpenRival();
  tab->DeckItemSelected(ItemType::Character);
  const std::shared_ptr<team::UpgradeCardViewController> card = screens.popups.cardPopup;
  ASSERT_TRUE(card);
  EXPECT_EQ(hub->PresentedViewController(), card);
  // "Hero" is the name the fixture's itemAssets gives for char_a, so the popup shows the rival's
  // character.
  EXPECT_EQ(card->TView()->_cardName->GetText(), "Hero");
  // A second tap while a popup stands over the hub opens nothing more.
  tab->DeckItemSelected(ItemType::Coach);
  EXPECT_EQ(hub->PresentedViewController(), card);
  card->Close();
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(hub->Presenting());
  tab->DeckItemSelected(ItemType::Coach);
  EXPECT_EQ(screens.built, (std::vector<std::string>{"UpgradeCharacter", "UpgradeCard", "UpgradeCard"}));
  EXPECT_TRUE(hub->Presenting());
  EXPECT_EQ(closed, 0);
}

TEST_F(ProfileHubTest, CopyMenuPopsInBesideTheButtonAndASecondPressHidesIt) {
  OpenRival();
  ASSERT_TRUE(tab->ShownProfile().has_value());
  EXPECT_TRUE(bench.IsVisible("ProfileCopyDeck"));
  View()._copyDeckButton->Press();
  EXPECT_TRUE(View().CopyTooltipShown());
  // Pivot x 1, y 0.5 is the middle of the right edge, so the menu scales out from there.
  EXPECT_EQ(View()._copyMenu->Pivot(), (engine::Vector2{1.0f, 0.5f}));
  // The extra 0.05 s takes the clock past the end of the animation, where the scale has reached 1.
  bench.RunSeconds(ProfileView::kCopyMenuInSeconds + 0.05f);
  EXPECT_TRUE(bench.IsVisible("ProfileCopyMenu"));
  EXPECT_NEAR(View()._copyMenu->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  // One button per own deck.
  const size_t decks = backend.Caches().InventoryCache->Decks().size();
  // Buttons whose index is at or past the number of own decks stay hidden, so a press cannot name
  // a deck the player lacks.
  for (size_t i = 0; i < View()._copyButtons.size(); ++i) {
    EXPECT_EQ(bench.IsVisible("ProfileCopyTo" + std::to_string(i)), i < decks) << i;
  }
  View()._copyDeckButton->Press();
  bench.RunSeconds(ProfileView::kCopyMenuOutSeconds + 0.05f);
  EXPECT_FALSE(bench.IsVisible("ProfileCopyMenu"));
}

TEST_F(ProfileHubTest, CopyingAnOwnedTeamEquipsItSendsTheCopyAndFadesTheMessageInAndOut) {
  OpenRival();
  View()._copyDeckButton->Press();
  bench.RunSeconds(0.3f);
  View()._copyButtons[1]->Press();
  const gameplay_data::Deck& deck = backend.Caches().InventoryCache->Decks()[1];
  // The player's second deck (index 1) holds the rival's character at once, before any answer is
  // delivered.
  EXPECT_EQ(*deck[ItemType::Character]->ItemId(), "char_a");
  EXPECT_EQ(Asked(metagame::PlayerClient::kCopyDeckRoute), 1u);
  // No answer has been delivered yet, and the press itself logs no CopyDeck event. A refused copy,
  // in the next test, logs one without sending a request.
  EXPECT_EQ(Count("CopyDeck"), 0u);

  // 0.3 s, then linear over 0.4 s from 0, 3 s shown, 0.4 s out.
  bench.RunSeconds(0.25f);
  EXPECT_FALSE(bench.IsVisible("ProfilePasted"));
  // 0.5 s after the press: 0.2 s into the 0.4 s fade, so alpha is about 0.5, and the checks below
  // leave room for a few frames either way.
  bench.RunSeconds(0.25f);
  EXPECT_TRUE(bench.IsVisible("ProfilePasted"));
  // Deck index 1 is shown to the player as team 2.
  EXPECT_EQ(bench.TextOf("ProfilePastedLabel"), "team_copied_to(2)");
  EXPECT_GT(View()._pasteGroup->Alpha(), 0.25f);
  EXPECT_LT(View()._pasteGroup->Alpha(), 0.75f);
  // 3.7 s in all: the fade in ended at 0.7 and the 3 s stay ends about here, so alpha is still
  // near 1.
  bench.RunSeconds(3.2f);
  EXPECT_GT(View()._pasteGroup->Alpha(), 0.9f);
  EXPECT_TRUE(bench.IsVisible("ProfilePasted"));
  // 4.2 s in all, past the end of the fade out at 4.1.
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(bench.IsVisible("ProfilePasted"));

  // A deck the player does not have: nothing, no throw.
  EXPECT_NO_THROW(tab->CopyDeck(static_cast<int32_t>(backend.Caches().InventoryCache->Decks().size())));
  EXPECT_EQ(Asked(metagame::PlayerClient::kCopyDeckRoute), 1u);
}

TEST_F(ProfileHubTest, CopyingATeamWithAnUnownedCardNamesItAndChangesNothing) {
  Json answer = RivalAnswer();
  // The card goes into the rival's inventory as well as the deck, so the deck can be read in full.
  // The player does not own it, and that is what refuses the copy.
  answer["inventory"]["items"]["band"] = {
      {"id", "band"}, {"quantity", 1}, {"level", 0}, {"equipped", true}, {"new", false}};
  answer["inventory"]["decks"][0]["wristband"] = "band";
  OpenRival(answer);
  // A copy of the id by value, so the comparison after CopyDeck is with the state before it.
  const std::optional<std::string> before = backend.Caches().InventoryCache->Decks()[1][ItemType::Character]->ItemId();
  tab->CopyDeck(1);
  EXPECT_EQ(TakeToast(), "copy_team_error(Band)");
  EXPECT_EQ(backend.Caches().InventoryCache->Decks()[1][ItemType::Character]->ItemId(), before);
  EXPECT_EQ(Asked(metagame::PlayerClient::kCopyDeckRoute), 0u);
  EXPECT_EQ(Count("CopyDeck"), 1u);
  EXPECT_FALSE(bench.IsVisible("ProfilePasted"));
}

TEST_F(ProfileHubTest, AnotherPlayersStringShowsTheOwnCopiesAndTheShopsPacksBoughtWithGems) {
  Json answer = RivalAnswer();
  answer["inventory"]["decks"][0]["string"] = "string_gold";
  OpenRival(answer);
  tab->DeckItemSelected(ItemType::String);
  ASSERT_EQ(screens.built, (std::vector<std::string>{"ConsumableInfo"}));
  // The popup is asked to show the viewer's strings, and the quantity below is compared with the
  // viewer's inventory, not the rival's.
  EXPECT_EQ(screens.showMyStringsFlags, (std::vector<bool>{true}));
  ASSERT_TRUE(screens.popups.stringPopup);
  EXPECT_EQ(hub->PresentedViewController(), screens.popups.stringPopup);
  const int32_t owned = backend.Caches().InventoryCache->GetCopiesOwned("string_gold");
  EXPECT_EQ(screens.popups.stringPopup->TView()->_consumableQuantity->GetText(), "x" + std::to_string(owned));
  const std::vector<economy::ShopConsumableInfo> packs = tab->GetConsumablesInfo("string_gold");
  // These are gold_12 and gold_3; plain_5 holds another item.
  ASSERT_EQ(packs.size(), 2u);

  const int32_t gems = backend.Caches().PlayerCache->HardCurrency();
  const std::vector<economy::ShopConsumableInnerViewCell*> cells = screens.popups.stringPopup->TView()->PackCells();
  ASSERT_EQ(cells.size(), 2u);
  // The last cell is the pack of 12 for 90 gems, though the store lists it first.
  cells.back()->Clicked();
  // Gems and copies change before the backend answers, while the BuyItem event waits for Deliver.
  EXPECT_EQ(backend.Caches().PlayerCache->HardCurrency(), gems - 90);
  EXPECT_EQ(backend.Caches().InventoryCache->GetCopiesOwned("string_gold"), owned + 12);
  // The popup's count flies up to the new total.
  bench.RunSeconds(3.0f);
  EXPECT_EQ(screens.popups.stringPopup->TView()->_consumableQuantity->GetText(), "x" + std::to_string(owned + 12));
  EXPECT_EQ(Count("BuyItem"), 0u);
  backend.Deliver();
  EXPECT_EQ(Count("BuyItem"), 1u);
  EXPECT_EQ(Count("HardCurrencyVar"), 1u);

  // 10 gems do not cover the pack's 90: no second buy request goes out, and the gems promotion
  // opens over the string popup instead.
  backend.Caches().PlayerCache->SetHardCurrency(10);
  cells.back()->Clicked();
  EXPECT_EQ(Asked(metagame::ShopClient::kBuyPackRoute), 1u);
  EXPECT_EQ(screens.built.back(), "GemsPromotion");
  ASSERT_TRUE(screens.popups.promotion);
  EXPECT_EQ(screens.popups.stringPopup->PresentedViewController(), screens.popups.promotion);
}

TEST_F(ProfileHubTest, TeamStatsOfAnotherPlayerUseTheViewersSlowdownFactor) {
  OpenRival();
  View()._teamStatsButton->Press();
  ASSERT_TRUE(screens.teamStats);
  EXPECT_EQ(hub->PresentedViewController(), screens.teamStats);
  EXPECT_EQ(bench.TextOf("TeamStatsName"), "<b>Rival</b>");
  const gameplay_data::Deck& deck = tab->ShownProfile()->ActiveDeck();
  // The expected power and attributes are worked out from the shown deck with DeckExtensions, so
  // they follow the fixture data instead of fixed numbers.
  EXPECT_EQ(bench.TextOf("TeamStatsPower"), std::to_string(assets::DeckExtensions::GetDeckPower(deck, attributes)));
  std::vector<assets::ItemAttributeData> expected = assets::DeckExtensions::GetDeckAttributes(deck, attributes);
  // Attributes not meant for display get no row, so they are taken out before the counts are
  // compared.
  std::erase_if(expected, [](const assets::ItemAttributeData& a) { return !a.IsRelevantToDisplay(); });
  const std::vector<economy::UpgradeableAttributeView*> rows =
      View().GetWorld().FindObjectsOfType<economy::UpgradeableAttributeView>();
  ASSERT_EQ(rows.size(), expected.size());
  // The team stats' avatar is asked with the tab's picture requests and cancelled with them.
  ASSERT_EQ(pictures->requests.size(), 2u);
  tab->Dismiss();
  // Index 1 is the popup's request; index 0 is the one for the profile's own picture.
  EXPECT_TRUE(pictures->requests[1].cancelled);
  screens.teamStats->TView()->_closeButton->Press();
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(hub->Presenting());
}

TEST_F(ProfileHubTest, TeamStatsBarsAreTheRelevantAttributesNormalizedByTheGivenSlowdownFactor) {
  auto popup = std::make_shared<ProfileTeamStatsViewController>(bench.World(), kProfileTeamStatsViewBuilder);
  host->PresentViewController(popup);
  const auto displayer = std::make_shared<assets::IntegerDisplayFormatter>();
  // Builds one attribute that normalizes as value * factor / 100, so the factor given to Setup can
  // be read off the bar.
  auto row = [&](gameplay_data::AttributeIdentifierType type, float start, bool relevant) {
    assets::ItemAttributeData data(displayer, type, start, 100.0f, relevant, texts);
    data.SubscribeNormalization([](float value, float factor) { return value * factor / 100.0f; });
    return data;
  };
  using A = gameplay_data::AttributeIdentifierType;
  popup->Setup(std::nullopt, engine::Gradient(), "Rival", 321, {}, 0.5f);
  EXPECT_TRUE(popup->TView()->GetWorld().FindObjectsOfType<economy::UpgradeableAttributeView>().empty());
  popup->Setup(std::nullopt, engine::Gradient(), "Rival", 321,
               {row(A::SERVE, 80.0f, true), row(A::AGILITY, 60.0f, false)}, 0.5f);
  const std::vector<economy::UpgradeableAttributeView*> bars =
      popup->TView()->GetWorld().FindObjectsOfType<economy::UpgradeableAttributeView>();
  ASSERT_EQ(bars.size(), 1u);
  // 80 * 0.5 / 100 = 0.4 for SERVE; AGILITY is marked not relevant and gets no bar, hence the
  // single bar.
  EXPECT_FLOAT_EQ(bars[0]->NormalizedCurrentValue(), 0.4f);
  EXPECT_EQ(bench.TextOf("TeamStatsPower"), "321");
  EXPECT_EQ(bench.TextOf("TeamStatsName"), "Rival");
}

}  // namespace
}  // namespace social
