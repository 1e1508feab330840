// The app's start-up services over the built-in content, offline: what
// they add to the services they call (the shipped strings reach the
// lookup, the essentials load without the network, the remote manifest
// gives up instead of waiting, the games service's set-up).

#include "app/startup/client_startup_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/app_delegate.h"
#include "app/startup/client_services_test_support.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/simulation/analytics_event_sender.h"
#include "platform/audio/audio_engine.h"
#include "platform/native/games_services_sdk.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace startup {
namespace {

using testing::ContentWorld;

// Sets the flag once the wrapped routine has run to its end, giving RunUntil something to poll.
// The routine is taken by value so that it lives in this coroutine's frame; done is a reference,
// so the test's variable must outlive the run.
engine::Routine Then(engine::Routine routine, bool& done) {
  co_await std::move(routine);
  done = true;
}

TEST(ClientStartupServices, TheStartupLanguageLoadsTheShippedStrings) {
  ContentWorld content;
  ClientStartupServices& services = content.Startup();
  services.InitializeLocalization("en-US");
  // Declared after the content world, so it is destroyed first, while the world it runs in still
  // exists.
  core::CoroutineWrapper host(content.World(), "host");
  bool done = false;
  host.StartRoutine(Then(services.LoadStartupLanguage(), done));
  ASSERT_TRUE(content.RunUntil([&] { return done; }));
  EXPECT_EQ(services.Localization().SelectedLanguage(), "en-US");
  // Looks up an actual shipped text, because the selected language alone would not show that the
  // strings were loaded.
  EXPECT_EQ(services.Localize("build_popup_try_again_button"), "Try again");
}

TEST(ClientStartupServices, TheEssentialsLoadFromTheBuiltInContentWithoutTheNetwork) {
  ContentWorld content;
  core::CoroutineWrapper host(content.World(), "host");
  const auto library = content.Startup().CreateAssetBundleLibrary(host);
  // An optional tells a callback that has not come from one that reported false: the wait ends on
  // either answer, and the check after it judges which it was.
  std::optional<bool> loaded;
  library->LoadEssentials([&loaded](bool success) { loaded = success; });
  ASSERT_TRUE(content.RunUntil([&] { return loaded.has_value(); }));
  EXPECT_TRUE(*loaded);
  // ASSERT rather than EXPECT, since the next line dereferences the bundle.
  ASSERT_NE(library->BundleViewTemplates(), nullptr);
  EXPECT_TRUE(library->BundleViewTemplates()->ContainsAsset("CardRarityAssetsCollection"));
  ASSERT_NE(library->BundleSharedAssets(), nullptr);
  EXPECT_TRUE(library->BundleSharedAssets()->ContainsAsset("DefaultWarmer"));
}

// Offline, the storage location is never found: the manifest must fail rather than keep the load waiting.
TEST(ClientStartupServices, TheRemoteManifestFailsOfflineInsteadOfWaiting) {
  ContentWorld content;
  core::CoroutineWrapper host(content.World(), "host");
  const auto library = content.Startup().CreateAssetBundleLibrary(host);
  // Declared after the library it refers to, so it is destroyed before it.
  const auto loader = content.Startup().CreateRemoteBundleManifestLoader(*library);
  std::optional<std::string> outcome;
  loader->LoadManifest([&outcome](const auto&) { outcome = "loaded"; },
                       [&outcome](const std::string& error) { outcome = "failed: " + error; });
  // RunUntil gives up after 600 frames of 1/60 s, about ten simulated seconds, so a loader that
  // calls neither callback fails here instead of hanging the test.
  ASSERT_TRUE(content.RunUntil([&] { return outcome.has_value(); }));
  EXPECT_THAT(*outcome, ::testing::StartsWith("failed"));
}

TEST(ClientStartupServices, TheGamesServiceAsksForTheIdTokenAndTheEmailThenBecomesTheSocialPlatform) {
  ContentWorld content;
  auto sdk = std::make_shared<native::DesktopGamesServicesSdk>();
  // InitializeProviders looks the SDK up when it is called, so the recording one has to be
  // installed first.
  native::InstallGamesServicesSdk(content.World(), sdk);
  content.Startup().InitializeProviders();
  // The first entry shows that both requests were set, and the order shows that configuration came
  // before activation.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"initialize id-token email", "activate"}));
}

TEST(ClientStartupServices, TheBuildNumberIsTheShippedBuildInfosAndReadsAsANumber) {
  ContentWorld content;
  const std::string number = content.Startup().BuildNumber();
  EXPECT_FALSE(number.empty());
  // ParseBuildNumber reports text it cannot read with a marker value, so the check is against that
  // marker and not a particular number.
  EXPECT_NE(AppDelegate::ParseBuildNumber(number), AppDelegate::kUnparsableBuildNumber);
}

// The content's sound project: the music and effects state groups and their On and Off states.
constexpr audio::SoundId kMusicGroup = 310, kMusicOn = 311, kMusicOff = 312;
// These ids have to match the sound project in the built-in content; renumbering a group or state
// there means changing them here.
constexpr audio::SoundId kEffectsGroup = 320, kEffectsOn = 321, kEffectsOff = 322;

TEST(ClientStartupServices, TheUsersMusicAndEffectsSwitchesReachTheSoundEngineWhenMadeAndAtEveryFlip) {
  ContentWorld content;
  const audio::AudioEngine& sound = audio::AudioEngine::Of(content.World());
  services::IAppPreferences& preferences = content.Startup().Preferences();
  // Both on by default, set when the preferences are made.
  EXPECT_EQ(sound.GetState(kMusicGroup), kMusicOn);
  EXPECT_EQ(sound.GetState(kEffectsGroup), kEffectsOn);
  // Only music is turned off at first, so the effects group staying on shows that the two switches
  // are independent.
  preferences.DisableMusic();
  EXPECT_EQ(sound.GetState(kMusicGroup), kMusicOff);
  EXPECT_EQ(sound.GetState(kEffectsGroup), kEffectsOn);
  preferences.DisableSfx();
  EXPECT_EQ(sound.GetState(kEffectsGroup), kEffectsOff);

  // The next preferences start from the stored switches.
  core::ReleaseRuntimeConfiguration configuration;
  // Leaves music off and effects on in the store. With differing values, preferences that ignored
  // the store or mixed up the two switches would fail the checks below.
  preferences.EnableSfx();
  // This destroys the object that the preferences reference names, which is why the last flip asks
  // Preferences() again.
  content.Startup().InitializePreferences(configuration);
  EXPECT_EQ(sound.GetState(kMusicGroup), kMusicOff);
  EXPECT_EQ(sound.GetState(kEffectsGroup), kEffectsOn);
  content.Startup().Preferences().EnableMusic();
  EXPECT_EQ(sound.GetState(kMusicGroup), kMusicOn);
  // An unreadable audio config is logged as an error when the world's services are made, so a
  // count of zero also covers that step.
  EXPECT_EQ(content.World().GetConsole().ErrorCount(), 0u);
}

TEST(ClientStartupServices, TheMatchAnalyticsSenderStartsItsSessionThroughTheAnalyticsModule) {
  ContentWorld content;
  engine::World& world = content.World();
  std::shared_ptr<telemetry::SedrinRecord> sdk = telemetry::InstallRecordingSedrin(world);
  // A distinctive count, expected again as the text "7" in the session start's parameters.
  sdk->session_count = 7;
  content.Startup().InitializeAttribution();
  auto sink = std::make_shared<telemetry::RecordingLogger>();
  // Added before the first frame runs, as that is when the sender sends SessionStart; a sink added
  // later would miss it.
  telemetry::Analytics::AddLogger(world, sink);
  simulation::AnalyticsEventSender* sender = simulation::AnalyticsEventSender::Instance(world);
  ASSERT_NE(sender, nullptr) << "the match and the tutorial send through it";
  // Called a second time on purpose: the sender must stay the same and the session must not start
  // twice.
  content.Startup().InitializeAttribution();
  world.RunFrame(0.5f);
  EXPECT_EQ(simulation::AnalyticsEventSender::Instance(world), sender) << "one per world";
  // Pausing the application makes the sender close its session. The single frame lasted half a
  // second, and the close reports it as 0 seconds.
  world.SetApplicationPause(true);
  // The module's own events (an app update) may come between.
  std::vector<telemetry::RecordedEvent> session;
  for (const telemetry::RecordedEvent& event : sink->events) {
    if (event.event_id.starts_with("Session")) session.push_back(event);
  }
  // Exactly one start and one close are expected, in that order, in spite of the two attribution
  // calls.
  ASSERT_EQ(session.size(), 2u);
  EXPECT_EQ(session[0].event_id, "SessionStart");
  EXPECT_THAT(session[0].parameters, ::testing::Contains(std::pair<std::string, std::string>("session_number", "7")));
  EXPECT_EQ(session[1].event_id, "SessionClose");
  EXPECT_THAT(session[1].parameters,
              ::testing::ElementsAre(std::pair<std::string, std::string>("session_time_in_seconds", "0")));
}

}  // namespace
}  // namespace startup
