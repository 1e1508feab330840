// The maker's modules in the program's boot: the remote-config document downloaded from a local stand-in of the
// service, stored, and read at the next start offline by the A/B tests and the quality tiers; what each module falls
// back to offline; a rewarded video watched from the program's hub granting its reward once; and a sign-in through a
// provider from the friends page.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/client_initializer_services.h"
#include "app/wrappers/ads_wrapper.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/sync_facebook_provider.h"
#include "platform/engine/console.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "platform/native/ads_library.h"
#include "platform/native/attribution_sdk.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/social_login_sdk.h"
#include "platform/net/http_client.h"
#include "platform/ui/event_system.h"
#include "services/ab_tests.h"
#include "services/panic_system.h"
#include "services/quality_settings.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/remote_config_stand_in.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"

namespace boot {
namespace {

namespace fs = std::filesystem;
using testing_support::RemoteConfigStandIn;

// The built-in settings' default quality; the stand-in's document moves it.
constexpr int32_t kBuiltinQuality = 1;
constexpr int32_t kDocumentQuality = 2;
// What the backend grants for one watched video.
constexpr int32_t kPrize = 50;

class AccountFolder {
 public:
  AccountFolder() : path_(fs::temp_directory_path() / ("duelpitch-modules-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
  }
  ~AccountFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::string StoredDocument(engine::World& world) {
  return world.GetPreferences().GetString(services::RemoteConfig::kCacheDataKey);
}

std::vector<std::string> TestGroups(engine::World& world) {
  std::vector<std::string> groups;
  for (const auto& test : services::ABTest::GetTests(world)) groups.push_back(test.name + "=" + test.group);
  return groups;
}

TEST(ProgramModules, TheDocumentIsDownloadedStoredAndReadAtTheNextStartOffline) {
  const AccountFolder account;
  RemoteConfigStandIn stand_in;
  std::string document;
  {
    BootedClient client(
        false, nullptr, {},
        BootSettings{account.Path(), stand_in.Url(), stand_in.User(), stand_in.Password(), {}, {}, {}, {}, {}});
    ClientDriver driver(client);
    ASSERT_EQ(client.ShowMainHub(), 0);
    ASSERT_TRUE(driver.Until([&] { return !StoredDocument(client.World()).empty(); })) << "nothing was downloaded";
    engine::World& world = client.World();
    document = StoredDocument(world);
    EXPECT_EQ(stand_in.Downloads(), 1u);
    // The install joined the group the service picked for its first-install id, and keeps it.
    const std::string group = services::ABTest::GetTests(world).at(0).group;
    EXPECT_EQ(TestGroups(world), std::vector<std::string>{std::string(RemoteConfigStandIn::kTestName) + "=" + group});
    EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), kDocumentQuality);
    EXPECT_FALSE(services::PanicSystem::Config(world).Enabled);
  }
  {
    // Offline: the download fails, and the stored document of the last run stays in force from the start.
    BootedClient client(false, nullptr, {}, BootSettings{account.Path(), {}, {}, {}, {}, {}, {}, {}, {}});
    engine::World& world = client.World();
    EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), kDocumentQuality);
    ASSERT_EQ(client.ShowMainHub(), 0);
    EXPECT_EQ(StoredDocument(world), document);
    EXPECT_EQ(TestGroups(world).size(), 1u);
    EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), kDocumentQuality);
    EXPECT_EQ(stand_in.Downloads(), 1u);
  }
  {
    // An answer of 200 that is no document is refused as a failed download: the stored document stays in force.
    stand_in.SetDocument(nlohmann::ordered_json::array({1, 2}));
    BootedClient client(
        false, nullptr, {},
        BootSettings{account.Path(), stand_in.Url(), stand_in.User(), stand_in.Password(), {}, {}, {}, {}, {}});
    ClientDriver driver(client);
    ASSERT_EQ(client.ShowMainHub(), 0);
    ASSERT_TRUE(driver.Until([&] { return stand_in.Downloads() == 2u; })) << "the second download was not made";
    for (int frame = 0; frame < 10; ++frame) client.RunFrame();
    EXPECT_EQ(StoredDocument(client.World()), document);
    EXPECT_EQ(engine::QualitySettings::Of(client.World()).GetQualityLevel(), kDocumentQuality);
  }
}

// A remote-assets host outside the process answering 404 `delay` after each request (never without one), on a clock
// that moves `step` per poll, as a frame loop's real time passes: a few microseconds, as fast frames take.
class SlowHost final : public net::IHttpClient {
 public:
  SlowHost(std::optional<std::chrono::milliseconds> delay, std::chrono::microseconds step)
      : delay_(delay), step_(step) {}
  std::chrono::steady_clock::time_point Now() const { return now_; }
  size_t Requests() const { return requests_; }

  uint64_t Send(net::HttpRequest, net::HttpCallback callback) override {
    ++requests_;
    pending_[++last_id_] = {now_ + delay_.value_or(std::chrono::milliseconds(0)), std::move(callback)};
    return last_id_;
  }
  void Cancel(uint64_t id) override { pending_.erase(id); }
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    now_ += step_;
    if (!delay_) return;
    std::vector<net::HttpCallback> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->second.first > now_) {
        ++it;
        continue;
      }
      due.push_back(std::move(it->second.second));
      it = pending_.erase(it);
    }
    for (const auto& callback : due) {
      net::HttpResponse response;
      response.status = 404;
      response.status_line = "HTTP/1.1 404 Not Found";
      if (callback) callback(response);
    }
  }

 private:
  const std::optional<std::chrono::milliseconds> delay_;
  const std::chrono::microseconds step_;
  std::chrono::steady_clock::time_point now_;
  uint64_t last_id_ = 0;
  size_t requests_ = 0;
  std::map<uint64_t, std::pair<std::chrono::steady_clock::time_point, net::HttpCallback>> pending_;
};

// However fast the frames run, the boot waits for a host outside the process by the clock: one that answers at once,
// after 20 ms or after 200 ms lets it reach the hub; one that never does ends it after a minute, naming the request.
TEST(ProgramBoot, AWaitOnAnOutsideHostIsBoundedByTheClockNotTheFrames) {
  constexpr const char* kHost = "http://assets.example:8080";
  // 10 us a frame: 200 ms are 20,000 frames, far past the boot's 3,600. The silent host's minute goes by in
  // 10 ms frames, for the test's speed.
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  const struct {
    const char* name;
    std::optional<milliseconds> delay;
    microseconds step;
  } cases[] = {{"at once", milliseconds(0), microseconds(10)},
               {"after 20 ms", milliseconds(20), microseconds(10)},
               {"after 200 ms", milliseconds(200), microseconds(10)},
               {"never", std::nullopt, microseconds(10'000)}};
  for (const auto& c : cases) {
    auto host = std::make_shared<SlowHost>(c.delay, c.step);
    BootSettings settings;
    settings.remoteAssetsUrl = kHost;
    settings.outsideHttp = host;
    settings.clock = [host] { return host->Now(); };
    BootedClient client(false, nullptr, {}, settings);
    ::testing::internal::CaptureStderr();
    const int result = client.ShowMainHub();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(host->Requests(), 0u) << c.name;
    if (c.delay) {
      EXPECT_EQ(result, 0) << c.name << ": " << printed;
      EXPECT_THAT(printed, ::testing::HasSubstr("main menu shown")) << c.name;
    } else {
      EXPECT_EQ(result, 1) << c.name;
      EXPECT_THAT(printed,
                  ::testing::HasSubstr(std::string("boot failed: timed out after a minute waiting on ") + kHost + "/"))
          << printed;
      EXPECT_GE(host->Now().time_since_epoch(), std::chrono::minutes(1)) << "the minute is the clock's";
    }
  }
}

// A play ends with the application's quit, then the login's end: the quit closes the analytics session once (a second
// quit does nothing), and neither the quit nor the end after it logs an error.
TEST(ProgramBoot, TheQuitClosesTheSessionOnceAndNeitherItNorTheLoginsEndLogsAnError) {
  BootedClient client;
  ASSERT_EQ(client.ShowMainHub(), 0);
  engine::World& world = client.World();
  std::vector<std::string> sent;
  const auto events = telemetry::SedrinConsoleLogger::EventsOf(world).ReceivedEvent.Subscribe(
      [&sent](const std::string& event, const telemetry::AnalyticsParameters&, bool) { sent.push_back(event); });
  std::vector<std::string> faults;
  const auto console = world.GetConsole().MessageLogged.Subscribe(
      [&faults](engine::LogType type, const std::string& message, const std::string&) {
        if (type != engine::LogType::kLog && type != engine::LogType::kWarning) faults.push_back(message);
      });
  ::testing::internal::CaptureStdout();
  client.Quit();
  client.Quit();
  client.Login()->Destroy();
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(sent, std::vector<std::string>{"SessionClose"});
  EXPECT_THAT(faults, ::testing::IsEmpty());
  EXPECT_THAT(printed, ::testing::Not(::testing::ContainsRegex("\"level\":\"(Error|Fatal)\""))) << printed;
}

// The stand-in answers only the credentials it was given; a client with none does not even ask.
TEST(ProgramModules, NoDocumentArrivesWithoutTheServicesCredentials) {
  struct Case {
    const char* name;
    std::string user;
    std::string password;
    size_t refusals;
  };
  RemoteConfigStandIn stand_in;
  const Case cases[] = {
      {"a wrong password", stand_in.User(), stand_in.Password() + "x", 1},
      {"another user", "someone", stand_in.Password(), 1},
      {"no credentials", "", "", 0},
  };
  size_t refusals = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccountFolder account;
    BootedClient client(false, nullptr, {},
                        BootSettings{account.Path(), stand_in.Url(), c.user, c.password, {}, {}, {}, {}, {}});
    ClientDriver driver(client);
    ASSERT_EQ(client.ShowMainHub(), 0);
    refusals += c.refusals;
    EXPECT_TRUE(driver.Until([&] { return stand_in.Refusals() == refusals; }));
    EXPECT_EQ(StoredDocument(client.World()), "");
    EXPECT_EQ(stand_in.Downloads(), 0u);
  }
}

std::vector<std::string> PopupTitles(engine::World& world) {
  std::vector<std::string> titles;
  if (auto* popups = dynamic_cast<native::DesktopNativePopupManager*>(native::NativePopupManagerOf(world))) {
    for (const auto& shown : popups->ShownPopups()) titles.push_back(shown.title);
  }
  return titles;
}

// Operators switch the panic message on: it shows once the document arrives, and at the next start offline from the
// stored document, before anything is downloaded.
TEST(ProgramModules, ThePanicMessageOfTheStoredDocumentShowsAtTheNextStartOffline) {
  const AccountFolder account;
  RemoteConfigStandIn stand_in;
  stand_in.SetDocument(
      {{"OrvoPanicMessage",
        {{"Enabled", true}, {"Title", "Maintenance"}, {"Message", "Back soon"}, {"PositiveButton", "OK"}}}});
  {
    BootedClient client(
        false, nullptr, {},
        BootSettings{account.Path(), stand_in.Url(), stand_in.User(), stand_in.Password(), {}, {}, {}, {}, {}});
    ClientDriver driver(client);
    ASSERT_TRUE(driver.Until([&] { return !PopupTitles(client.World()).empty(); })) << "no panic message shown";
    EXPECT_EQ(PopupTitles(client.World()), std::vector<std::string>{"Maintenance"});
  }
  BootedClient client(false, nullptr, {}, BootSettings{account.Path(), {}, {}, {}, {}, {}, {}, {}, {}});
  client.RunFrame();
  EXPECT_EQ(PopupTitles(client.World()), std::vector<std::string>{"Maintenance"});
}

// The panic message holds the game at its boot: the boot ends naming the popup, not as a failure of the bundles.
TEST(ProgramModules, ThePanicMessageEndsTheBootNamingItsPopup) {
  const AccountFolder account;
  RemoteConfigStandIn stand_in;
  stand_in.SetDocument(
      {{"OrvoPanicMessage", {{"Enabled", true}, {"Title", "T"}, {"Message", "M"}, {"PositiveButton", "OK"}}}});
  BootedClient client(
      false, nullptr, {},
      BootSettings{account.Path(), stand_in.Url(), stand_in.User(), stand_in.Password(), {}, {}, {}, {}, {}});
  ::testing::internal::CaptureStderr();
  const int result = client.ShowMainHub();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1) << printed;
  EXPECT_THAT(printed, ::testing::HasSubstr("boot failed: the remote config's panic message shows: \"T\" \"M\"\n"));
  EXPECT_THAT(printed, ::testing::Not(::testing::HasSubstr("asset bundles")));
}

// A first start with no network and nothing stored: each module answers what it does without the document.
TEST(ProgramModules, EachModuleFallsBackOffline) {
  BootedClient client;
  ASSERT_EQ(client.ShowMainHub(), 0);
  engine::World& world = client.World();
  auto* attribution = dynamic_cast<native::DesktopAttributionSdk*>(&native::AttributionSdkOf(world));
  ASSERT_NE(attribution, nullptr);
  auto* ads = dynamic_cast<native::DesktopAdsLibrary*>(&native::AdsLibraryOf(world));
  ASSERT_NE(ads, nullptr);
  struct Row {
    const char* module;
    bool holds;
  };
  const Row rows[] = {
      {"remote config: no document stored, no download left in flight",
       StoredDocument(world).empty() && services::RemoteConfig::Instance(world) != nullptr &&
           !services::RemoteConfig::Instance(world)->Downloading()},
      {"panic message: off, nothing shown", !services::PanicSystem::Config(world).Enabled},
      {"A/B tests: none", services::ABTest::GetTests(world).empty()},
      {"quality tiers: the built-in settings' default level",
       engine::QualitySettings::Of(world).GetQualityLevel() == kBuiltinQuality},
      {"ads: the module's own switch on by default",
       services::RemoteConfig::Get<services::OrvoAdsConfigs>(world, "OrvoAds", services::OrvoAdsConfigs{}).enable},
      {"ads: the bridge not started, the build naming no project", ads->started.empty()},
      {"attribution: started once, within its first days", attribution->starts.size() == 1},
      // 2.5 mm at the phone screen's 440 dpi: 43.3 pixels, rounded.
      {"UI: a drag starts after the same finger travel on every density",
       ui::EventSystem::Current(world) != nullptr && ui::EventSystem::Current(world)->PixelDragThreshold() == 43.0f},
  };
  for (const Row& row : rows) EXPECT_TRUE(row.holds) << row.module;
}

TEST(ProgramModules, ARewardedVideoWatchedFromTheHubGrantsItsRewardOnce) {
  // Ads on, a player below the tours' coin limits for a free-coins video, and a build that names an ads project (the
  // shipped one names none, so its bridge never reports a video's end).
  BootSettings settings;
  settings.adsModuleProject = "duelpitch-desktop";
  BootedClient client(
      false, nullptr,
      [](testing_support::StartupAnswers& answers) {
        answers.remoteConfigs["EnableAds"] = true;
        answers.playerMembers["softCurrency"] = 20;
      },
      settings);
  int rewards = 0;
  client.Backend().AnswerBy(services::AdsWrapper::kVideoWatchedRoute, [&rewards](const core::Json&) {
    ++rewards;
    return testing_support::FakeBackend::Reply::Success({{"softCurrencyDelta", kPrize}, {"remainingVideos", 2}});
  });
  ClientDriver driver(client);
  ASSERT_EQ(client.ShowMainHub(), 0);
  ASSERT_EQ(driver.ClearHub(stderr), "");
  engine::World& world = client.World();
  auto& ads = dynamic_cast<native::DesktopAdsLibrary&>(native::AdsLibraryOf(world));
  ads.ready.insert(services::AdsWrapper::FreeCoinsMainMenuPlacement);
  const std::vector<main_hub::FreeCoinsButtonView*> buttons =
      world.FindObjectsOfType<main_hub::FreeCoinsButtonView>(true);
  ASSERT_EQ(buttons.size(), 1u);
  const std::string button = buttons[0]->GetGameObject().Name();
  ASSERT_TRUE(driver.Until([&] { return driver.Ui().IsVisible(button); })) << "the hub offers no free coins";
  const metagame::PlayerCache& player = *client.Login()->Initializer().Caches()->PlayerCache;
  const int64_t coins = player.SoftCurrency();

  ASSERT_TRUE(driver.Ui().Tap(button));
  driver.Frames(ClientDriver::kSettleFrames);
  ASSERT_EQ(ads.shown.size(), 1u);
  EXPECT_EQ(ads.shown[0], services::AdsWrapper::FreeCoinsMainMenuPlacement);
  EXPECT_EQ(rewards, 0) << "the reward was asked for before the video ended";
  // The player taps the video, then it ends: two completed outcomes, one reward.
  ASSERT_TRUE(ads.Deliver("ClickedRewarded", services::AdsWrapper::FreeCoinsMainMenuPlacement));
  ASSERT_TRUE(ads.Deliver("CompletedRewardedDisplay", services::AdsWrapper::FreeCoinsMainMenuPlacement));
  driver.Frames(ClientDriver::kSettleFrames);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(player.SoftCurrency(), coins + kPrize);
  EXPECT_EQ(player.RemainingAdsVideos(), 2);
}

// The friends page's connect button signs in through the Facebook provider over the social SDK's stand-in, with the
// read permissions it asks for, and the signed-in account is sent to the backend to be linked or to log in with.
TEST(ProgramModules, TheFriendsPageSignsInThroughTheFacebookProvider) {
  BootedClient client;
  ClientDriver driver(client);
  ASSERT_EQ(client.ShowMainHub(), 0);
  ASSERT_EQ(driver.ClearHub(stderr), "");
  auto& sdk = dynamic_cast<native::DesktopSocialLoginSdk&>(native::SocialLoginSdkOf(client.World()));
  auto* hub = dynamic_cast<main_hub::MainHubViewController*>(client.RootScreen().get());
  ASSERT_NE(hub, nullptr);
  hub->PresentSocialTab();
  ASSERT_TRUE(driver.TapWhenShown("FacebookConnect")) << "the friends page offers no sign-in";
  driver.Frames(ClientDriver::kSettleFrames);
  ASSERT_EQ(sdk.login_permissions, (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
  const size_t sent_before = client.Backend().SentRequests().size();
  ASSERT_TRUE(
      sdk.AnswerLogin(native::SocialLoginResult{"", false, "{}"}, native::SocialAccessToken{"fb-token", "fb-7"}));
  ASSERT_TRUE(driver.Until([&] {
    const auto& sent = client.Backend().SentRequests();
    for (size_t i = sent_before; i < sent.size(); ++i) {
      if (sent[i].route == metagame::SyncFacebookProvider::kLinkRoute ||
          sent[i].route == metagame::SyncFacebookProvider::kCredentialsRoute)
        return true;
    }
    return false;
  })) << "the signed-in account never reached the backend";
}

}  // namespace
}  // namespace boot
