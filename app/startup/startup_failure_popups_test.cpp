/*
 * Drives StartupFailurePopups over fakes and compares whole sequences of calls, so a step that is
 * added, lost or moved fails a test. The popup factory, the wireframe, the analytics, the
 * connection and the callbacks write to one shared journal. A typical test presents a failure,
 * takes the journal, presses a recorded button by its index and takes the journal again to see
 * what that press caused. Time stands still unless a test moves it, which moves the server clock
 * and the frame loop together. Account recovery runs through a real sync client, so those tests
 * also read the stored player afterwards.
 */
#include "app/startup/startup_failure_popups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/startup/startup_test_support.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/log_capture_test_support.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "metagame/models/clock_test_support.h"
#include "metagame/models/player.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "platform/native/protected_store.h"
#include "platform/native/url_opener.h"
#include "services/localization_format.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "testing/startup/recording_generic_popup.h"
#include "testing/startup/recording_native_popup_handler.h"

namespace startup {
namespace {

using framework::GenericPopupButtonStyle;
using metagame::PlayerRecoveryInfo;
using metagame::SyncProviderType;
using metagame::testing::ScriptedSyncProvider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using Sound = assets::ButtonSoundType;
using Kind = testing_startup::RecordingConnectionUIHandler::Kind;
using Report = testing_startup::RecordingConnectionUIHandler::Report;
using testing_startup::RecordingGenericPopup;

// The fixture's clock starts here and the tests write end times as offsets from it, so kNow + 90
// means 90 seconds left whatever the real time is.
constexpr int64_t kNow = 1'800'000'000;

// ---- Fakes

// Texts by key, formatted with their arguments; a key without a text reads as itself.
class TableLocalization final : public metagame::IMetagameLocalization {
 public:
  // A key without a text goes through the formatter as well and, having no placeholders, comes
  // back unchanged. That is why many expectations are bare keys such as
  // "build_popup_banned_title". Both branches of the conditional must be string_view, hence the
  // explicit conversion of the stored text.
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    auto found = texts.find(std::string(key));
    return services::FormatLocalizedText(found == texts.end() ? key : std::string_view(found->second), arguments);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }

  // Several texts are shaped for one check. The sync message has a second line so that a test can
  // see it cut off, "Connect with {0}" is in mixed case because the buttons are expected in
  // capitals, and "server_maintenance_key" shows that the server's message is itself looked up as
  // a key.
  std::map<std::string, std::string> texts{
      {"day_abbreviation", "{0}d"},
      {"hour_abbreviation", "{0}h"},
      {"min_abbreviation", "{0}m"},
      {"second_abbreviation", "{0}s"},
      {"build_popup_banned_description", "Banned for {0}"},
      {"build_popup_banned_description_forever", "Banned for ever"},
      {"build_popup_timed_maintenance_estimated_time", "Back in {0}"},
      {"build_popup_unauthorized_connect_button", "Connect with {0}"},
      {"build_popup_unauthorized_error", "{0} failed"},
      {"overlay_login_message", "Log in to {0}"},
      {"popup_sync_account_title", "{0} account"},
      {"popup_sync_account_message", "{0} with {1} trophies\nIs it yours?"},
      {"server_maintenance_key", "The server says hello"},
  };
};

// Events not overridden here stay silent through NullAnalytics, so they would not show up in a
// journal comparison.
class PopupAnalytics final : public telemetry::NullAnalytics {
 public:
  explicit PopupAnalytics(Journal& journal) : journal_(journal) {}
  void ServerError(const std::string& code) override { journal_.push_back("analytics ServerError " + code); }
  // The interface passes a pointer, so a null error is written as "none" instead of being
  // dereferenced.
  void FailedToConnectToMetagame(const veskel::NetworkError* error) override {
    journal_.push_back("analytics FailedToConnectToMetagame " + (error ? error->Error : "none"));
  }
  void KickedFromMetagame() override { journal_.push_back("analytics KickedFromMetagame"); }
  void FailedToLoadAssetBundle() override { journal_.push_back("analytics FailedToLoadAssetBundle"); }
  void MaintenanceBreak() override { journal_.push_back("analytics MaintenanceBreak"); }
  void Banned() override { journal_.push_back("analytics Banned"); }
  void Unauthorized() override { journal_.push_back("analytics Unauthorized"); }
  void AskedToUpdate() override { journal_.push_back("analytics AskedToUpdate"); }

 private:
  // Held by reference: the journal has to be constructed before this object and outlive it.
  Journal& journal_;
};

// ---- Fixture

// The popups over recording fakes; the resync's sync client is the real one over scripted providers, so a
// recovered account lands in the stored player.
struct Popups {
  // Fills the dependencies but does not build the popups, so a test can still change `deps` or
  // script a provider before it calls Make().
  Popups() {
    // Tests recognise this handler by identity: while the connection holds it, events are on; any
    // other handler means that a resync popup has switched them off.
    connection->SetHandler(handler);
    deps.routineHost = routine_host;
    deps.viewControllerFactory = factory;
    deps.wireframe = wireframe;
    deps.connectionUIHandler = connection_ui;
    deps.localization = localization;
    deps.analytics = analytics;
    // Each call builds a new client over the same player, queue and cache, so a recovered account
    // is visible in `player`. The order of the providers sets the order of the resync buttons. The
    // lambdas capture `this`, so the fixture must stay at one address.
    deps.createSyncClient = [this] {
      journal.push_back("sync client");
      auto client = std::make_shared<metagame::SyncClient>(queue, player, player_cache, runtime, *analytics);
      client->AddProviders({facebook, google, apple});
      return client;
    };
    // Looks at the handler at the moment of the reconnect. A retry that reconnected first and put
    // the handler back later would write the other text and fail the journal comparison.
    deps.reconnect = [this](core::IMetagameClient& client) {
      journal.push_back(client.Handler() == handler ? "reconnect" : "reconnect without its handler");
    };
    deps.restart = [this] { journal.push_back("restart"); };
    deps.nativePopups = native_popups;
    deps.showCustomerSupport = [this](const std::string& placement) { journal.push_back("support " + placement); };
    // One disabled provider shows that it gets no button. With Apple left out, the resync popup
    // has Facebook at index 0, Google at 1 and support at 2, and the tests press by these numbers.
    apple->enabled = false;
  }

  // Passes a copy of `deps`, so changes to the struct after this call do not reach the popups. The
  // fakes behind its shared pointers are still shared and can be scripted later.
  StartupFailurePopups& Make() {
    popups = std::make_unique<StartupFailurePopups>(world, deps);
    return *popups;
  }
  // Hands out the same clock that Second() advances, so a popup that keeps it sees the time move.
  std::shared_ptr<const core::IClock> Clock() { return clock; }
  // The index is the order of creation, not of showing: a resync creates two popups at once, the
  // provider menu and then the account choice. An index that was never created throws from at().
  RecordingGenericPopup& Popup(size_t index) { return *factory->popups.at(index); }
  // One second of frames, the server clock moved on with them.
  void Second() {
    // The clock moves before the frames so that a refresh running in them reads the new time. Ten
    // frames of 0.1 seconds make up one kRefreshPeriodSeconds, so a running countdown updates once
    // per call.
    clock->Advance(1);
    for (int i = 0; i < 10; ++i) world.RunFrame(0.1f);
  }
  // Empties the journal as it returns it, so the next comparison covers only what happened since.
  // A bare call discards the entries of the setup.
  Journal Take() { return std::exchange(journal, {}); }

  // Stays the first member: the fakes below keep references to it, and the popups' destructor
  // still writes to it while the fixture is torn down.
  Journal journal;
  engine::World world;
  std::shared_ptr<core::CoroutineWrapper> routine_host = std::make_shared<core::CoroutineWrapper>(world, "Host");
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> factory =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>(&journal);
  std::shared_ptr<testing::RecordingWireframe> wireframe = std::make_shared<testing::RecordingWireframe>(journal);
  std::shared_ptr<testing_startup::RecordingConnectionUIHandler> connection_ui =
      std::make_shared<testing_startup::RecordingConnectionUIHandler>();
  std::shared_ptr<TableLocalization> localization = std::make_shared<TableLocalization>();
  std::shared_ptr<PopupAnalytics> analytics = std::make_shared<PopupAnalytics>(journal);
  std::shared_ptr<testing_startup::RecordingNativePopupHandler> native_popups =
      std::make_shared<testing_startup::RecordingNativePopupHandler>();
  std::shared_ptr<metagame::testing::ManualClock> clock = std::make_shared<metagame::testing::ManualClock>(kNow);

  std::shared_ptr<testing::ScriptedConnection> connection = std::make_shared<testing::ScriptedConnection>(journal);
  // Used for its address; the tests compare it with what the connection currently holds.
  std::shared_ptr<core::IMetagameClientHandler> handler = std::make_shared<core::NullMetagameClientHandler>();
  // Member order matters from here on, since initialisers use earlier members: the queue needs the
  // connection and the routine host, the player needs the world and the store, and the cache needs
  // the player, lifetime, tours, runtime and localization.
  core::MetagameClientQueue queue{connection, *routine_host};
  native::MemoryProtectedStore store;
  // Starts with "old-player" and "old-token", so reading the id after a resync tells whether a
  // recovered account replaced the stored one.
  metagame::Player player{{world.GetPreferences(), store}, "prod", "old-token", "old-player"};
  metagame::PlayerLifetimeEvents lifetime{player, world.GetPreferences()};
  metagame::ToursConfigs tours;
  core::ReleaseRuntimeConfiguration runtime;
  metagame::PlayerCache player_cache{&player, lifetime, tours, runtime, *localization};
  std::shared_ptr<ScriptedSyncProvider> facebook =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::Facebook, "Facebook");
  std::shared_ptr<ScriptedSyncProvider> google =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::GooglePlay, "Google");
  std::shared_ptr<ScriptedSyncProvider> apple =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::AppleId, "Apple");

  StartupFailurePopupsDependencies deps;
  // Stays the last member so that it is destroyed first. Its destructor closes popups and gives
  // the connection its handler back, so the connection, the world and the factory must still exist
  // then.
  std::unique_ptr<StartupFailurePopups> popups;
};

// The parts of a recorded button that can be compared by value; what the button does is checked by
// pressing it instead. The defaulted operator lets ElementsAre compare whole rows.
struct ButtonLook {
  std::string text;
  GenericPopupButtonStyle style;
  Sound sound;
  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// Keeps the popup's button order, so a position in an expected list is also the index to press.
// The close button is not part of the list and is checked on its own.
std::vector<ButtonLook> Looks(const RecordingGenericPopup& popup) {
  std::vector<ButtonLook> looks;
  for (const auto& button : popup.buttons) looks.push_back({button.text, button.style, button.sound});
  return looks;
}

// ---- The connection-error family

TEST(StartupFailurePopups, ConnectionErrorsGoToTheHandlerAndTheirRetryReconnectsOrRestarts) {
  // One row per kind of failure: the call, the report expected at the handler, the analytics
  // event, and the journal entry the retry must leave. The asset-bundle row ignores the connection
  // and ends in "restart".
  struct Case {
    const char* name;
    std::function<void(StartupFailurePopups&, core::IMetagameClient&)> present;
    Report report;
    const char* event;
    const char* retry;
  };
  // Declared before the table because one row's lambda captures it by reference and reads it when
  // the loop runs.
  const veskel::NetworkError error{"ECONNREFUSED", "refused"};
  // clang-format off
  const std::vector<Case> cases = {
      {"server error", [](auto& p, auto& c) { p.PresentServerErrorPopup("ZET-500", c); },
       {Kind::ServerError, "metagame"}, "analytics ServerError ZET-500", "reconnect"},
      {"connection failure", [&](auto& p, auto& c) { p.PresentConnectionFailurePopup(c, error); },
       {Kind::ConnectionError, "metagame"}, "analytics FailedToConnectToMetagame ECONNREFUSED", "reconnect"},
      {"kicked", [](auto& p, auto& c) { p.PresentKickedPopup(c); },
       {Kind::ConnectionError, "metagame"}, "analytics KickedFromMetagame", "reconnect"},
      {"asset bundles", [](auto& p, auto&) { p.PresentLoadAssetBundleError(); },
       {Kind::ConnectionError, "assetbundle"}, "analytics FailedToLoadAssetBundle", "restart"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture per row, so no report or queued retry carries over from the row before.
    Popups fixture;
    c.present(fixture.Make(), *fixture.connection);
    EXPECT_THAT(fixture.connection_ui->Reports(), ElementsAre(c.report));
    // Nothing runs before the player presses.
    EXPECT_THAT(fixture.Take(), ElementsAre(c.event));
    // A failed ASSERT leaves the whole test function, so the rows after it would not run either.
    ASSERT_TRUE(fixture.connection_ui->PressButton());
    EXPECT_THAT(fixture.Take(), ElementsAre(c.retry));
  }
}

TEST(StartupFailurePopups, TheAssetBundleErrorIsLoggedFirst) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  // Capturing starts after Make(), so the log holds only what the presentation writes, and
  // comparing the whole text rejects any extra line.
  metagame::testing::LogCapture log;
  popups.PresentLoadAssetBundleError();
  EXPECT_EQ(log.All(), "GameInitializer::PresentLoadAssetBundleError\n");
}

TEST(StartupFailurePopups, SecondFailuresWhileTheHandlerIsUpQueueTheirRetriesOnOnePopup) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  popups.PresentKickedPopup(*fixture.connection);
  popups.PresentServerErrorPopup("ZET-400", *fixture.connection);
  fixture.Take();
  // The two failures are of different kinds and still share one popup. Each leaves its own retry,
  // so the single press below reconnects twice.
  EXPECT_EQ(fixture.connection_ui->QueuedActions(), 2u);
  fixture.connection_ui->PressButton();
  EXPECT_THAT(fixture.Take(), ElementsAre("reconnect", "reconnect"));
}

// ---- Ban

TEST(StartupFailurePopups, TheBanPopupShowsItsTextsAndButtonsAndCountsDownEverySecond) {
  Popups fixture;
  // 3661 seconds are 3600 + 60 + 1, which gives every unit from hours down a value of one.
  fixture.Make().PresentBannedUntilPopup(*fixture.connection, kNow + 3661, fixture.Clock());
  // The text is set before the popup is put on the window, so the player does not see it without
  // one. The analytics event comes last.
  EXPECT_THAT(fixture.Take(), ElementsAre("factory.CreateGenericPopupViewController", "popup0.UpdateText",
                                          "popup0.SetupTwoButtons", "show on window", "analytics Banned"));
  RecordingGenericPopup& popup = fixture.Popup(0);
  EXPECT_EQ(fixture.wireframe->on_window, std::vector<framework::IViewController*>{&popup});
  EXPECT_EQ(popup.title, "build_popup_banned_title");
  EXPECT_EQ(popup.text, "Banned for 1h 1m 1s");
  EXPECT_FALSE(popup.errorStyle);
  EXPECT_THAT(Looks(popup),
              ElementsAre(ButtonLook{"build_popup_try_again_button", GenericPopupButtonStyle::kBlue, Sound::kConfirm},
                          ButtonLook{"build_popup_support_button", GenericPopupButtonStyle::kOrange, Sound::kConfirm}));
  EXPECT_FALSE(popup.closeButton);

  // The seconds left go from 3661 to 3660 and 3659. Smaller units that reach zero stay in the text
  // after a larger one, as in "1h 1m 0s" and "1h 0m 59s". The first recorded update comes from the
  // presentation itself.
  fixture.Second();
  fixture.Second();
  EXPECT_THAT(popup.updates, ElementsAre("Banned for 1h 1m 1s", "Banned for 1h 1m 0s", "Banned for 1h 0m 59s"));
}

TEST(StartupFailurePopups, BanTextsAtTheirBoundaries) {
  // clang-format off
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {315'360'000, "Banned for 3650d 0h 0m 0s"},  // exactly ten 365-day years
      {315'360'001, "Banned for ever"},
      {0, "Banned for 0s"},
      {-5, "Banned for 0s"},
  };
  // clang-format on
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  // The limit itself still counts as a dated ban: 10 * 365 * 86400 is 315,360,000 seconds, or 3650
  // days. One second more switches to the "forever" text, and negative values read as zero.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(popups.FormatBannedUntilDescription(seconds), text) << seconds;
}

TEST(StartupFailurePopups, APassedBanShowsZeroUntilThePlayerRetries) {
  Popups fixture;
  fixture.Make().PresentBannedUntilPopup(*fixture.connection, kNow - 10, fixture.Clock());
  // The time left goes from -10 to -11 and both read as zero. The second update shows that the
  // refresh keeps running after the end, and that a passed ban does not close the popup by itself.
  fixture.Second();
  EXPECT_THAT(fixture.Popup(0).updates, ElementsAre("Banned for 0s", "Banned for 0s"));
}

TEST(StartupFailurePopups, BanTryAgainStopsTheCountdownClosesAndReconnectsAndSupportAddsItsScreen) {
  for (const size_t button : {0u, 1u}) {
    SCOPED_TRACE(button);
    Popups fixture;
    StartupFailurePopups& popups = fixture.Make();
    popups.PresentBannedUntilPopup(*fixture.connection, kNow + 100, fixture.Clock());
    fixture.Take();
    fixture.Popup(0).Press(button);
    // Support does everything try again does and then opens its screen, so the reconnect has
    // already been asked for when the support screen appears.
    if (button == 0) {
      EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "reconnect"));
    } else {
      EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "reconnect", "support banned"));
    }
    EXPECT_EQ(popups.RefreshingPopups(), 0u);
    // An update of the closed popup would be written to the journal, so an empty journal after
    // another second shows that the refresh has stopped.
    fixture.Second();
    EXPECT_THAT(fixture.Take(), IsEmpty());
  }
}

TEST(StartupFailurePopups, EndTimesAtTheEdgesOfTheRangeReadAsPassedOrForever) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  // Taking kNow from kMin leaves the int64_t range, which is undefined for signed integers, so the
  // time left cannot come from a plain subtraction here. kMax - kNow does fit and is far above
  // kForeverBanSeconds.
  popups.PresentBannedUntilPopup(*fixture.connection, kMin, fixture.Clock());
  popups.PresentBannedUntilPopup(*fixture.connection, kMax, fixture.Clock());
  popups.PresentMaintenanceBreakPopup(*fixture.connection, "", kMin, fixture.Clock());
  EXPECT_EQ(fixture.Popup(0).text, "Banned for 0s");
  EXPECT_EQ(fixture.Popup(1).text, "Banned for ever");
  EXPECT_EQ(fixture.Popup(2).text, "build_popup_maintenance_description");
}

// ---- Maintenance

TEST(StartupFailurePopups, MaintenanceTextsFollowTheEndTimeAndTheServerMessage) {
  // An empty message selects a built-in text: the timed one while seconds remain, the plain one
  // otherwise, with an end time equal to now counting as ended. A server message replaces both,
  // and the estimate is added to it only while seconds remain.
  struct Case {
    const char* name;
    std::string message;
    int64_t until;
    std::string text;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"ended", "", kNow - 1, "build_popup_maintenance_description"},
      {"ending now", "", kNow, "build_popup_maintenance_description"},
      {"running", "", kNow + 90, "build_popup_timed_maintenance_description\n\nBack in 1m 30s"},
      {"server message, running", "server_maintenance_key", kNow + 5, "The server says hello\n\nBack in 5s"},
      {"server message, ended", "server_maintenance_key", kNow - 1, "The server says hello"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popups fixture;
    fixture.Make().PresentMaintenanceBreakPopup(*fixture.connection, c.message, c.until, fixture.Clock());
    const RecordingGenericPopup& popup = fixture.Popup(0);
    EXPECT_EQ(popup.setup, "single");
    EXPECT_TRUE(popup.errorStyle);
    EXPECT_EQ(popup.title, "build_popup_maintenance_title");
    EXPECT_EQ(popup.text, c.text);
    EXPECT_THAT(Looks(popup), ElementsAre(ButtonLook{"build_popup_try_again_button", GenericPopupButtonStyle::kBlue,
                                                     Sound::kConfirm}));
    EXPECT_FALSE(popup.closeButton);
  }
}

TEST(StartupFailurePopups, TheMaintenanceEstimateCountsDownAndGoesAtTheEndAndTryAgainReconnects) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  popups.PresentMaintenanceBreakPopup(*fixture.connection, "", kNow + 2, fixture.Clock());
  EXPECT_THAT(fixture.Take(), ElementsAre("factory.CreateGenericPopupViewController", "popup0.UpdateText",
                                          "popup0.SetupSingleButton", "show on window", "analytics MaintenanceBreak"));
  fixture.Second();
  fixture.Second();
  const std::string base = "build_popup_timed_maintenance_description";
  // The base text is chosen when the popup is presented. When the countdown reaches zero only the
  // estimate goes: the timed description stays and is not swapped for the plain one, which a popup
  // presented after the end would show.
  EXPECT_THAT(fixture.Popup(0).updates, ElementsAre(base + "\n\nBack in 2s", base + "\n\nBack in 1s", base));
  fixture.Take();
  fixture.Popup(0).Press(0);
  EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "reconnect"));
  EXPECT_EQ(popups.RefreshingPopups(), 0u);
}

// ---- Update

TEST(StartupFailurePopups, TheUpdatePopupOpensTheStoreClosesAndLeavesTheConnectionDown) {
  // The loop variable is a std::string built from each literal, so the comparison with "ios" below
  // compares characters and not pointers.
  for (const std::string platform : {"android", "ios"}) {
    SCOPED_TRACE(platform);
    Popups fixture;
    // Must be set before Make(), which copies the dependencies. Both values are given because an
    // empty one would be replaced by the build's own.
    fixture.deps.platform = platform;
    fixture.deps.storeUrl = "https://store.example/app";
    fixture.Make().PresentUpdateRequiredPopup(*fixture.connection);
    EXPECT_THAT(fixture.Take(), ElementsAre("factory.CreateGenericPopupViewController", "popup0.SetupSingleButton",
                                            "show on window", "analytics AskedToUpdate"));
    RecordingGenericPopup& popup = fixture.Popup(0);
    EXPECT_FALSE(popup.errorStyle);
    EXPECT_EQ(popup.title, "build_popup_update_title");
    EXPECT_EQ(popup.text, platform == "ios" ? "build_popup_update_description_ios" : "build_popup_update_description");
    EXPECT_THAT(Looks(popup),
                ElementsAre(ButtonLook{"build_popup_update_button", GenericPopupButtonStyle::kBlue, Sound::kConfirm}));
    EXPECT_FALSE(popup.closeButton);
    // Unlike the other popups' buttons, this one leads to no reconnect: the journal ends with the
    // forced disconnect.
    popup.Press(0);
    EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "force disconnect"));
    // Casting a reference throws if the world uses another kind of opener, which fails the test at
    // this point.
    auto& opener = dynamic_cast<native::DesktopUrlOpener&>(native::UrlOpenerOf(fixture.world));
    EXPECT_THAT(opener.opened, ElementsAre("https://store.example/app"));
  }
}

// ---- Account resync

TEST(StartupFailurePopups, TheResyncPopupSilencesTheConnectionAndOffersEachEnabledProviderThenSupport) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  popups.PresentResyncAccountPopup(*fixture.connection);
  // Both popups are created up front, but only the provider menu is set up and shown. The second
  // one waits for the case where a provider finds more than one account.
  EXPECT_THAT(fixture.Take(),
              ElementsAre("factory.CreateGenericPopupViewController", "factory.CreateGenericPopupViewController",
                          "sync client", "popup0.SetupMultipleButtons", "show on window", "analytics Unauthorized"));
  // Events are switched off by swapping in another handler, not by clearing it, so the connection
  // holds a non-null handler throughout.
  EXPECT_NE(fixture.connection->Handler(), fixture.handler);
  ASSERT_NE(fixture.connection->Handler(), nullptr);
  const RecordingGenericPopup& popup = fixture.Popup(0);
  EXPECT_TRUE(popup.errorStyle);
  EXPECT_EQ(popup.title, "popup_old_account_title");
  EXPECT_EQ(popup.text, "build_popup_unauthorized_description");
  EXPECT_THAT(Looks(popup),
              ElementsAre(ButtonLook{"CONNECT WITH FACEBOOK", GenericPopupButtonStyle::kBlue, Sound::kConfirm},
                          ButtonLook{"CONNECT WITH GOOGLE", GenericPopupButtonStyle::kBlue, Sound::kConfirm},
                          ButtonLook{"build_popup_support_button", GenericPopupButtonStyle::kOrange, Sound::kConfirm}));
  EXPECT_FALSE(popup.closeButton);
}

TEST(StartupFailurePopups, EachResyncOutcomeEndsInARetryWithTheHandlerBack) {
  using Shown = testing_startup::RecordingNativePopupHandler::Shown;
  // `script` sets how the Google provider behaves, `native` lists the message boxes expected, and
  // `stored` is the player id afterwards. Cancelling is the player's own choice and shows no
  // message; a failed login and an empty lookup share one text, while being unable to log in has
  // its own.
  struct Case {
    const char* name;
    std::function<void(ScriptedSyncProvider&)> script;
    std::vector<Shown> native;
    std::string stored;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"one account", [](auto& p) { p.found = {PlayerRecoveryInfo("found", "found-token", "Found", 7)}; },
       {}, "found"},
      {"cancelled", [](auto& p) { p.login = "cancel"; }, {}, "old-player"},
      {"login failed", [](auto& p) { p.login = "failure"; },
       {{"", "Google failed", {"button_ok_label"}}}, "old-player"},
      {"lookup failed", [](auto& p) { p.found = {}; },
       {{"", "Google failed", {"button_ok_label"}}}, "old-player"},
      {"unable to log in", [](auto& p) { p.logged = false; p.can_login = false; },
       {{"", "Log in to Google", {"button_ok_label"}}}, "old-player"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popups fixture;
    StartupFailurePopups& popups = fixture.Make();
    // Runs after Make() and still takes effect, because the provider is shared by pointer and is
    // asked only when its button is pressed.
    c.script(*fixture.google);
    popups.PresentResyncAccountPopup(*fixture.connection);
    fixture.Take();
    fixture.Popup(0).Press(1);
    // The account-choice popup is destroyed too, although it was never shown. The old connection
    // is dropped before the reconnect, and the plain "reconnect" entry proves that the handler was
    // back by then.
    EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "popup1.Destroy", "disconnect", "reconnect"));
    EXPECT_EQ(fixture.native_popups->shown, c.native);
    EXPECT_EQ(fixture.player.Id(), c.stored);
    EXPECT_FALSE(popups.ResyncPopupShown());
  }
}

TEST(StartupFailurePopups, ResyncSupportDismissesRetriesAndOpensSupport) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  popups.PresentResyncAccountPopup(*fixture.connection);
  fixture.Take();
  // Index 2 is support because the disabled Apple provider has no button. The retry runs first, so
  // the handler is back before the support screen opens.
  fixture.Popup(0).Press(2);
  EXPECT_THAT(fixture.Take(),
              ElementsAre("popup0.Destroy", "popup1.Destroy", "disconnect", "reconnect", "support unauthorized"));
}

// Starts its tests with the choice of the first account on screen and an empty journal. The base
// constructor has already wired the fakes, so the popups can be made and pressed here.
struct TwoAccounts : Popups {
  TwoAccounts() {
    google->found = {PlayerRecoveryInfo("first", "first-token", "Ann", 120),
                     PlayerRecoveryInfo("second", "second-token", "Bob", 80)};
    Make().PresentResyncAccountPopup(*connection);
    Popup(0).Press(1);
    Take();
  }
};

TEST(StartupFailurePopups, SeveralAccountsOfferTheFirstThenTheSecond) {
  TwoAccounts fixture;
  RecordingGenericPopup& first = fixture.Popup(1);
  // Popup 1 was created together with the menu and is shown only now.
  EXPECT_EQ(fixture.wireframe->on_window.back(), &first);
  EXPECT_EQ(first.setup, "two");
  EXPECT_TRUE(first.errorStyle);
  EXPECT_EQ(first.title, "Google account");
  // Only the first line of the text.
  EXPECT_EQ(first.text, "Ann with 120 trophies");
  EXPECT_THAT(Looks(first),
              ElementsAre(ButtonLook{"button_cancel_label", GenericPopupButtonStyle::kRed, Sound::kCancel},
                          ButtonLook{"popup_button_yes", GenericPopupButtonStyle::kBlue, Sound::kConfirm}));
  // An assertion that stops the test, because the next lines dereference the close button.
  ASSERT_TRUE(first.closeButton);
  EXPECT_EQ(first.closeButton->sound, Sound::kBack);
  EXPECT_EQ(first.closeButton->style, GenericPopupButtonStyle::kNone);
  // The connection stays silent while the choice is up.
  EXPECT_NE(fixture.connection->Handler(), fixture.handler);

  // Closing counts as cancelling this account. The second one is offered in a newly created popup,
  // and there is no disconnect or reconnect in between, since the choice is not over.
  first.PressClose();
  EXPECT_THAT(fixture.Take(), ElementsAre("popup1.Destroy", "factory.CreateGenericPopupViewController",
                                          "popup2.SetupTwoButtons", "show on window"));
  EXPECT_EQ(fixture.Popup(2).text, "Bob with 80 trophies");
}

TEST(StartupFailurePopups, TheSecondAccountChosenIsStoredAndCancelledKeepsTheOldOneBothReconnectWithTheEventsOn) {
  // Button 1 is yes, button 0 cancel.
  for (const auto& [button, id, token] :
       {std::tuple<size_t, std::string, std::string>{1, "second", "second-token"}, {0, "old-player", "old-token"}}) {
    SCOPED_TRACE(id);
    TwoAccounts fixture;
    // Declines the first account, so popup 2 now offers the second one.
    fixture.Popup(1).Press(0);
    fixture.Take();
    fixture.Popup(2).Press(button);
    // Both answers end in the same retry. Declining both accounts leaves the stored id and token
    // as they were and still reconnects with them.
    EXPECT_THAT(fixture.Take(), ElementsAre("popup2.Destroy", "disconnect", "reconnect"));
    EXPECT_EQ(fixture.player.Id(), id);
    EXPECT_EQ(fixture.player.AccessToken(), token);
    EXPECT_EQ(fixture.connection->Handler(), fixture.handler);
  }
}

TEST(StartupFailurePopups, ChoosingTheFirstAccountStoresIt) {
  TwoAccounts fixture;
  fixture.Popup(1).Press(1);
  // Accepting the first account ends the choice at once: no popup is created for the second.
  EXPECT_THAT(fixture.Take(), ElementsAre("popup1.Destroy", "disconnect", "reconnect"));
  EXPECT_EQ(fixture.player.Id(), "first");
}

TEST(StartupFailurePopups, ASecondResyncWhileOneIsUpKeepsTheSavedHandler) {
  Popups fixture;
  StartupFailurePopups& popups = fixture.Make();
  popups.PresentResyncAccountPopup(*fixture.connection);
  // If this call opened another popup, it would save the silencing handler as the one to restore,
  // and the connection would stay silent after the retry.
  popups.PresentResyncAccountPopup(*fixture.connection);
  // Two popups are the menu and the choice of the first presentation; the second call created
  // none.
  EXPECT_EQ(fixture.factory->popups.size(), 2u);
  fixture.Take();
  fixture.Popup(0).Press(2);
  EXPECT_EQ(fixture.connection->Handler(), fixture.handler);
}

// ---- Destroy

TEST(StartupFailurePopups, DestroyStopsEveryRefreshClosesThePopupsAndPutsTheHandlerBack) {
  for (const bool by_destructor : {false, true}) {
    SCOPED_TRACE(by_destructor ? "destructor" : "Destroy");
    Popups fixture;
    StartupFailurePopups& popups = fixture.Make();
    // The ban takes popup 0, the maintenance break popup 1, and the resync popups 2 and 3, which
    // explains the numbers expected below.
    popups.PresentBannedUntilPopup(*fixture.connection, kNow + 100, fixture.Clock());
    popups.PresentMaintenanceBreakPopup(*fixture.connection, "", kNow + 100, fixture.Clock());
    popups.PresentResyncAccountPopup(*fixture.connection);
    fixture.Take();
    if (by_destructor) {
      // The local reference `popups` dangles after this, so the checks below go through the
      // fixture.
      fixture.popups.reset();
    } else {
      popups.Destroy();
    }
    // The timed popups close in the order they were presented, followed by the resync pair. There
    // is no "reconnect" entry: destroying is not a retry.
    EXPECT_THAT(fixture.Take(), ElementsAre("popup0.Destroy", "popup1.Destroy", "popup2.Destroy", "popup3.Destroy"));
    EXPECT_EQ(fixture.connection->Handler(), fixture.handler);
    fixture.Second();
    // 100 seconds read as "1m 40s". That text from the presentation stays the only update,
    // although a second has passed since.
    EXPECT_THAT(fixture.Popup(0).updates, ElementsAre("Banned for 1m 40s"));
    EXPECT_THAT(fixture.Take(), IsEmpty());
  }
}

TEST(StartupFailurePopups, ARetryLeftOnTheHandlerDoesNothingOnceThePopupsAreGone) {
  Popups fixture;
  fixture.Make().PresentKickedPopup(*fixture.connection);
  // The connection-error handler still holds the retry after this, so the stored action has to
  // notice that its owner is gone before it uses it.
  fixture.popups.reset();
  fixture.Take();
  fixture.connection_ui->PressButton();
  EXPECT_THAT(fixture.Take(), IsEmpty());
}

}  // namespace
}  // namespace startup
