// The change-name popup: the name rules as a table, then on the screen bench over the fake backend the field
// cleaned as the player types with the right confirm button, the free and the paid popup (price, wallet bar,
// not-enough-gems popup), the proposal, and the outcomes of a confirm.

#include "ui/screens/social/change_player_name_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/sync_provider_test_support.h"
#include "platform/native/device_info_retriever.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;
using metagame::SyncProviderType;
using metagame::testing::ScriptedSyncProvider;

TEST(PlayerNameRules, CleanedThenCutToTenUnits) {
  struct Case {
    std::string typed, name;
  };
  for (const Case& c : std::vector<Case>{
           {"Ab cd!", "Abcd"},
           {"  José_7\t", "José7"},
           {"abcdefghijkl", "abcdefghij"},
           {"队伍Ωм٣ä", "队伍Ωм٣ä"},
           {"a\xff-b", "ab"},
           // Nine units then a letter outside the basic plane: the pair goes whole.
           {"abcdefghi\U0001D400", "abcdefghi"},
           {"abcdefgh\U0001D400x", "abcdefgh\U0001D400"},
       }) {
    // Runs the two rules in the order the view uses. In the last case eight letters and a
    // surrogate pair make exactly ten units, so the pair stays and the "x" falls off; with nine
    // letters before it the pair would need an eleventh unit and is left out.
    EXPECT_EQ(ChangePlayerNameView::CutName(ChangePlayerNameView::CleanName(c.typed)), c.name) << c.typed;
  }
}

TEST(PlayerNameField, ShowsTheKeyboardsOwnInputLineOnlyFromApiLevel30) {
  // 29 and 30 are the two sides of the boundary; 0 stands on the hidden side too.
  for (const auto& [sdk, hidden] : std::vector<std::pair<int32_t, bool>>{{0, true}, {29, true}, {30, false}}) {
    engine::World world;
    auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    // Set before the view is instantiated, because the input line is configured in Awake and not
    // looked at again.
    device->sdk_int = sdk;
    native::InstallDeviceInfoRetriever(world, device);
    RegisterViewBuilders(world);
    auto* view = world.Instantiate<ChangePlayerNameView>(kChangePlayerNameViewBuilder);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_nameInput->ShouldHideMobileInput(), hidden) << sdk;
  }
}

// Collects the shown messages for the tests to compare. The callback passed with a message is
// ignored and never run.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

// Presents the popup from a host over real player and sync clients, with the backend, the sign-in
// providers, the wallet and the gems promotion replaced by scripted or recording ones. The wallet,
// the promotion and the dismiss callback write to one log, so a test can check their order against
// each other.
class ChangePlayerNameTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  ChangePlayerNameTest() {
    // View builders are registered before anything is created from them; the wallet, the host and
    // the popup are all built in this world.
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(bench.World(), log);
    // Has to precede the clients, which are constructed from the loaded caches and configs.
    backend.Login().LoadAll();
    const metagame::CacheCollection& caches = backend.Caches();
    playerClient = std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        analytics);
    syncClient = std::make_shared<metagame::SyncClient>(backend.Queue(), backend.Login().MutablePlayer(), Cache(),
                                                        bench.Configuration(), analytics);
    syncClient->AddProviders({gameCenter, googlePlay});
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    // Written after loading so that these values stand: a known name, no changes made and 500
    // gems. Tests override them before calling Open, as the price is worked out when the popup is
    // presented.
    Cache().SetName("Keeper");
    Cache().SetNameChangeCount(0);
    Cache().SetHardCurrency(500);
  }
  metagame::PlayerCache& Cache() { return *backend.Caches().PlayerCache; }
  // Taken from the config, so the tests hold whatever price the fixture carries.
  int32_t Cost() { return backend.Configs().PacksConfig()->GetNameChangeConfig().NameChangeCost(); }
  void Open() {
    popup = std::make_shared<ChangePlayerNameViewController>(
        bench.World(), bench.Builder(kChangePlayerNameViewTemplate),
        ChangePlayerNameServices{playerClient, syncClient, Cache(),
                                 backend.Configs().PacksConfig()->GetNameChangeConfig(), wireframe,
                                 [this](shared::IWalletViewController*) {
                                   // Keeps the promotion in the fixture while returning it, so a
                                   // test can see that it was made and close it as the player
                                   // would.
                                   return promotion = std::make_shared<testing_main_hub::RecordingGemsPromotionPopup>(
                                              bench.World(), "GemsPromotion", log);
                                 },
                                 wallet.get(), analytics});
    popup->SetDismissCallback([this] { log->push_back("Dismissed"); });
    host->PresentViewController(popup);
    // Runs a little past the enter clip, so later taps meet the popup at rest.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  ui::InputField& Field() { return *bench.Driver().Get<ui::InputField>("ChangeNameInput"); }
  // Replaces the whole text the way a player would. Tapping a button may have taken the focus
  // away, so the field is tapped again when needed before typing.
  void Retype(const std::string& text) {
    if (!Field().IsFocused()) bench.Tap("ChangeNameInput");
    Field().SetText("");
    Field().TypeText(text);
  }
  // The one shown of the four confirm buttons.
  std::string ShownConfirm() {
    std::string shown;
    for (const char* name :
         {"ChangeNameConfirm", "ChangeNameConfirmDisabled", "ChangeNamePaidConfirm", "ChangeNamePaidConfirmDisabled"}) {
      // Names are joined rather than returned at the first hit, so two buttons shown at once give
      // a string that matches no expected name.
      if (bench.IsVisible(name)) shown += shown.empty() ? name : std::string(" + ") + name;
    }
    return shown;
  }
  bool IsOpen() { return host->PresentedViewController() != nullptr; }
  size_t NameRequests() {
    size_t n = 0;
    // Counts only the change-name route, so other traffic from the fixture does not disturb the
    // checks.
    for (const auto& sent : backend.SentRequests()) n += sent.route == metagame::PlayerClient::kChangeNameRoute;
    return n;
  }

  // Members are destroyed in reverse order, so the popup and host pointers are released before the
  // wallet, wireframe, analytics and backend that the popup refers to.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  telemetry::NullAnalytics analytics;
  MessageWireframe wireframe;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<testing_main_hub::RecordingGemsPromotionPopup> promotion;
  std::shared_ptr<ScriptedSyncProvider> gameCenter =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::GameCenter, "GameCenter");
  std::shared_ptr<ScriptedSyncProvider> googlePlay =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::GooglePlay, "GooglePlay");
  std::shared_ptr<metagame::PlayerClient> playerClient;
  std::shared_ptr<metagame::SyncClient> syncClient;
  std::shared_ptr<Host> host;
  std::shared_ptr<ChangePlayerNameViewController> popup;
};

TEST_F(ChangePlayerNameTest, TheFreePopupCleansTheFieldAndOffersConfirmForANewNameOfThreeToTen) {
  Open();
  EXPECT_TRUE(Field().IsFocused());
  EXPECT_EQ(Field().GetText(), "Keeper");
  // The last free change: its subtitle, the plain buttons, no wallet bar.
  EXPECT_TRUE(bench.IsVisible("ChangeNameFreeSubtitle"));
  EXPECT_FALSE(bench.IsVisible("ChangeNameSubtitle"));
  EXPECT_EQ(ShownConfirm(), "ChangeNameConfirmDisabled");  // the starting name
  EXPECT_EQ(bench.TextOf("ChangeNameDescription"), economy::Localized(bench.World(), "change_name_description", 3, 10));
  struct Case {
    std::string typed, shown, confirm;
  };
  // Two letters fall below the minimum and three reach it; twelve are cut to the maximum of ten
  // and stay valid. "!!" is cleaned to nothing, which counts as too short.
  for (const Case& c : std::vector<Case>{{"Ab cd!", "Abcd", "ChangeNameConfirm"},
                                         {"ab", "ab", "ChangeNameConfirmDisabled"},
                                         {"abc", "abc", "ChangeNameConfirm"},
                                         {"abcdefghijkl", "abcdefghij", "ChangeNameConfirm"},
                                         {"!!", "", "ChangeNameConfirmDisabled"}}) {
    Retype(c.typed);
    EXPECT_EQ(Field().GetText(), c.shown) << c.typed;
    EXPECT_EQ(ShownConfirm(), c.confirm) << c.typed;
  }
  // The cost is 0 here, so Present must leave the wallet alone.
  EXPECT_THAT(*log, ::testing::Not(::testing::Contains("Wallet.AddOnView")));
}

TEST_F(ChangePlayerNameTest, APaidPopupShowsThePriceUnderTheWalletAndSendsTheShortToThePromotion) {
  // One change made uses up the single free one, so the full price applies. Thirty gems short of
  // it is the figure expected in the promotion's log line below.
  Cache().SetNameChangeCount(1);
  Cache().SetHardCurrency(Cost() - 30);
  Open();
  EXPECT_FALSE(bench.IsVisible("ChangeNameFreeSubtitle"));
  EXPECT_EQ(ShownConfirm(), "ChangeNamePaidConfirmDisabled");
  EXPECT_EQ(bench.TextOf("ChangeNamePaidDisabledGems"), std::to_string(Cost()));
  EXPECT_TRUE(bench.IsVisible("ChangeNamePaidDisabledGems"));
  Retype("Striker");
  EXPECT_EQ(ShownConfirm(), "ChangeNamePaidConfirm");
  EXPECT_EQ(bench.TextOf("ChangeNamePaidGems"), std::to_string(Cost()));
  EXPECT_THAT(*log, ElementsAre("Wallet.AddOnView"));

  ASSERT_TRUE(bench.Tap("ChangeNamePaidConfirm"));
  // Being short of gems is settled on the device: the promotion opens and nothing is sent.
  EXPECT_EQ(NameRequests(), 0u);
  ASSERT_TRUE(promotion);
  EXPECT_THAT(*log,
              ElementsAre("Wallet.AddOnView", "GemsPromotion.SetupView(30, changeName)", "GemsPromotion.Present"));
  // Runs the callback given to SetupCallbacks, which dismisses and destroys the promotion. The
  // name popup beneath must stay open with the typed name.
  promotion->close();
  EXPECT_FALSE(promotion->Shown());
  EXPECT_TRUE(IsOpen());

  // Enough gems now: the request goes out, and the bar leaves with the popup.
  Cache().SetHardCurrency(Cost());
  ASSERT_TRUE(bench.Tap("ChangeNamePaidConfirm"));
  backend.Deliver();
  // The answer only starts the exit clip; the popup leaves its host once the clip has ended.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"name", "Striker"}, {"useGems", true}}));
  // The balance equalled the price, so the charge leaves nothing.
  EXPECT_EQ(Cache().HardCurrency(), 0);
  // The log also holds the earlier promotion entries, so only the presence of these two is
  // checked.
  EXPECT_THAT(*log, ::testing::IsSupersetOf({"Wallet.RemoveFromView", "Dismissed"}));
}

TEST_F(ChangePlayerNameTest, TheProposalIsTheSetNameElseASignedInProviderElseNoGuestName) {
  struct Case {
    std::string cached;
    int32_t changes;
    bool gameCenter, googlePlay;
    std::string proposed, field;
  };
  // Both are enabled throughout, so the signed-in flags alone decide which provider is picked.
  gameCenter->enabled = googlePlay->enabled = true;
  // The providers' user names are "<provider> user", cleaned and cut as typed names are.
  for (const Case& c : std::vector<Case>{{"Keeper", 0, true, true, "Keeper", "Keeper"},
                                         {"guest123", 0, true, true, "GameCenter user", "GameCenter"},
                                         {"guest123", 0, false, true, "GooglePlay user", "GooglePlay"},
                                         {"guest123", 0, false, false, "", ""},
                                         {"guest123", 2, true, true, "guest123", "guest123"}}) {
    // The cache and the providers are set before Open, since the proposal is read while the popup
    // is presented. The last row shows that a name already set is kept even if it contains "guest"
    // and both providers are signed in.
    Cache().SetName(c.cached);
    Cache().SetNameChangeCount(c.changes);
    gameCenter->logged = c.gameCenter;
    googlePlay->logged = c.googlePlay;
    Open();
    // SelectName gives the name in full and the view shortens it: "GameCenter user" has fifteen
    // units and the field keeps the first ten, "GameCenter".
    EXPECT_EQ(popup->SelectName(), c.proposed) << c.cached;
    EXPECT_EQ(Field().GetText(), c.field) << c.cached;
    if (c.field.empty()) {
      EXPECT_EQ(ShownConfirm(), "ChangeNameConfirmDisabled");
    }
    // Dismissed directly, without the exit clip, so the host is free for the next row.
    popup->DismissViewController();
  }
}

TEST_F(ChangePlayerNameTest, ARejectedOrFailedNameKeepsThePopupOpenWithConfirmLiveAgain) {
  Open();
  struct Case {
    Reply reply;
    std::string message;
  };
  // Three ways to fail against one open popup: a name refused by the server, an answer whose flag
  // is a string instead of a boolean, and an error reply. Only the first shows the invalid-name
  // text.
  for (const Case& c : std::vector<Case>{{Reply::Success({{"isvalid", false}}), "change_name_invalid"},
                                         {Reply::Success({{"isvalid", "yes"}}), "generic_error"},
                                         // Last: the queue's default strategy aborts on a failure.
                                         {Reply::Error("ZET-500"), "generic_error"}}) {
    SCOPED_TRACE(c.message + " " + c.reply.payload.dump());
    // Emptied for each case, so the check below also proves that just one message was shown.
    wireframe.messages.clear();
    // Scripted before the tap, so the answer is ready when the request goes out.
    backend.AnswerOnce(metagame::PlayerClient::kChangeNameRoute, c.reply);
    Retype("Rude");
    ASSERT_TRUE(bench.Tap("ChangeNameConfirm"));
    EXPECT_EQ(ShownConfirm(), "ChangeNameConfirmDisabled") << "while the request is out";
    backend.Deliver();
    EXPECT_THAT(wireframe.messages, ElementsAre(economy::Localized(bench.World(), c.message)));
    // Live again without retyping, which lets the player send the same name once more.
    EXPECT_EQ(ShownConfirm(), "ChangeNameConfirm");
    EXPECT_TRUE(IsOpen());
  }
  // None of the three failures may change the cached name.
  EXPECT_EQ(Cache().Name(), "Keeper");
}

TEST_F(ChangePlayerNameTest, ConfirmingTheCachedNameClosesWithoutARequest) {
  Open();
  // Set before retyping because the flag is read only when the field changes; setting it does not
  // refresh the buttons by itself.
  popup->TView()->SetAllowSameName(true);
  Retype("Keeper");
  ASSERT_TRUE(bench.Tap("ChangeNameConfirm"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(NameRequests(), 0u);
  // The dismissal is the sole entry: the popup was free, so the wallet was neither added nor
  // removed.
  EXPECT_THAT(*log, ElementsAre("Dismissed"));
}

}  // namespace
}  // namespace social
