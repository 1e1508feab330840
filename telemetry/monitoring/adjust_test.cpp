/*
 * Drives the attribution start-up in an engine::World whose desktop SDK records starts, events and
 * links. The fixture installs that SDK, a controllable clock and the settings first, because
 * Initialize does its work once per world. Tests that need several start-ups therefore build a new
 * world for each case.
 */
#include "telemetry/monitoring/adjust.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/attribution_sdk.h"
#include "services/framework/module_resources.h"
#include "telemetry/analytics_module/analytics.h"

namespace telemetry {
namespace {

constexpr int64_t kNow = 1'800'000'000;
constexpr const char* kToken = "app-token-7f3";

// Gives a fixed answer, so a test can take the preinstalled branch without the Java bridge.
class ScriptedValidator final : public IAndroidPreInstallValidator {
 public:
  explicit ScriptedValidator(bool answer) : answer_(answer) {}
  bool IsPreInstall() override { return answer_; }

 private:
  bool answer_;
};

class AdjustTest : public ::testing::Test {
 protected:
  AdjustTest() {
    native::InstallAttributionSdk(world_, sdk_);
    // Reads now_ at each call, so a test moves time by changing the member.
    FirstInstall::SetClock(world_, [this] { return now_; });
    // The odd casing of the maker makes a match with "Xiaomi" depend on the case-insensitive
    // lookup.
    Settings(R"([{"Manufacturer": "xIAOMI", "Tracker": "trk-1"}])");
  }
  void Settings(const std::string& trackers) {
    services::ModuleResources::Of(world_).SetText(
        "AdjustData", std::string(R"({"AndroidToken": ")") + kToken + R"(", "preInstallTrackers": )" + trackers + "}");
  }
  void StoreFirstLaunch(const std::string& value) {
    world_.GetPreferences().SetString(FirstInstall::kPreferenceKey, value);
  }
  bool Logged(const std::string& line) { return world_.GetConsole().Contains(engine::LogType::kLog, line); }

  engine::World world_;
  std::shared_ptr<native::DesktopAttributionSdk> sdk_ = std::make_shared<native::DesktopAttributionSdk>();
  int64_t now_ = kNow;
};

// Nothing is stored beforehand, so the age is zero and the start-up runs through to Start.
TEST_F(AdjustTest, TheFirstLaunchStoresNowAndStartsTheSdkWithTheFirstInstallId) {
  Adjust::Initialize(world_);
  EXPECT_EQ(world_.GetPreferences().GetString(FirstInstall::kPreferenceKey), std::to_string(kNow));
  ASSERT_EQ(sdk_->starts.size(), 1u);
  const native::AttributionConfig& config = sdk_->starts[0];
  // The SDK must have received the same id that analytics reports, both as session parameter and
  // as external device id.
  const std::string fiu = Analytics::FirstInstallId(world_);
  ASSERT_FALSE(fiu.empty());
  EXPECT_EQ(config.app_token, kToken);
  EXPECT_EQ(config.environment, "production");
  EXPECT_EQ(config.log_level, native::AttributionLogLevel::kSuppress);
  EXPECT_EQ(config.session_callback_parameters, (std::vector<std::pair<std::string, std::string>>{{"fiu", fiu}}));
  EXPECT_EQ(config.external_device_id, fiu);
  EXPECT_FALSE(config.ad_network_attribution_handling);
  // The desktop has no maker's system class: the query fails with its log line, so no default tracker.
  EXPECT_TRUE(Logged("Failed to determine if it is a Xiaomi preinstall. Exception: java.lang.ClassNotFoundException"));
  EXPECT_EQ(config.default_tracker, "");
  EXPECT_TRUE(Logged("Adjust initialized"));
  // Goes through every console entry, since the app token must not appear in a logged line.
  for (const auto& entry : world_.GetConsole().Entries()) EXPECT_EQ(entry.message.find(kToken), std::string::npos);

  // The second call finds the world's flag set and must not add another start.
  Adjust::Initialize(world_);
  EXPECT_EQ(sdk_->starts.size(), 1u);
}

TEST_F(AdjustTest, StartsWithinFifteenDaysOnly) {
  struct Case {
    int64_t age_s;
    bool starts;
  };
  // The last accepted second, the first refused one, and a first launch one hour ahead of now, as
  // after the clock was set back.
  for (const Case c : {Case{1'295'999, true}, Case{1'296'000, false}, Case{-3600, true}}) {
    // A new world per case, because the initialized flag of a used one would make Initialize
    // return at once.
    engine::World world;
    auto sdk = std::make_shared<native::DesktopAttributionSdk>();
    native::InstallAttributionSdk(world, sdk);
    services::ModuleResources::Of(world).SetText("AdjustData", R"({"AndroidToken": "t"})");
    FirstInstall::SetClock(world, [] { return kNow; });
    world.GetPreferences().SetString(FirstInstall::kPreferenceKey, std::to_string(kNow - c.age_s));
    Adjust::Initialize(world);
    EXPECT_EQ(sdk->starts.size(), c.starts ? 1u : 0u) << c.age_s;
    EXPECT_EQ(world.GetConsole().Contains(engine::LogType::kLog, "Adjust not initialized after 14 days"), !c.starts)
        << c.age_s;
    // A readable stored value must stay as it was; rewriting it would restart the age at each
    // launch.
    EXPECT_EQ(world.GetPreferences().GetString(FirstInstall::kPreferenceKey), std::to_string(kNow - c.age_s));
  }
}

// The scripted yes leads to the lookup of "Xiaomi", which lowers both names and so finds the
// fixture's "xIAOMI" entry.
TEST_F(AdjustTest, APreinstalledDeviceGetsItsMakersTrackerMatchedWithoutCase) {
  Adjust::SetPreInstallValidator(world_, std::make_shared<ScriptedValidator>(true));
  Adjust::Initialize(world_);
  ASSERT_EQ(sdk_->starts.size(), 1u);
  EXPECT_EQ(sdk_->starts[0].default_tracker, "trk-1");
}

TEST_F(AdjustTest, APreinstalledDeviceWithoutATrackerStartsWithoutDefault) {
  // The first list has no such maker and gives no value; the second matches but lacks a Tracker
  // and gives an empty string. Neither may set a default.
  for (const char* trackers : {R"([{"Manufacturer": "Other", "Tracker": "x"}])", R"([{"Manufacturer": "Xiaomi"}])"}) {
    // No clock is set here: with no stored launch the age is zero whatever the device's time.
    engine::World world;
    auto sdk = std::make_shared<native::DesktopAttributionSdk>();
    native::InstallAttributionSdk(world, sdk);
    services::ModuleResources::Of(world).SetText("AdjustData",
                                                 std::string(R"({"preInstallTrackers": )") + trackers + "}");
    Adjust::SetPreInstallValidator(world, std::make_shared<ScriptedValidator>(true));
    Adjust::Initialize(world);
    ASSERT_EQ(sdk->starts.size(), 1u) << trackers;
    EXPECT_EQ(sdk->starts[0].default_tracker, "") << trackers;
  }
}

TEST_F(AdjustTest, AStoredValueThatIsNoDecimalNumberWarnsAndCountsAsAFirstLaunch) {
  // Three ways to fail the parse: text left after the digits, no digits at all, and a number
  // beyond int64_t.
  for (const char* stored : {"12.5", "soon", "99999999999999999999999"}) {
    // Removes the previous round's warning, which would otherwise satisfy the check below.
    world_.GetConsole().Clear();
    StoreFirstLaunch(stored);
    EXPECT_EQ(FirstInstall::GetSecondsSinceFirstInstall(world_), 0) << stored;
    EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kWarning, "adjust_first_install")) << stored;
    EXPECT_EQ(world_.GetPreferences().GetString(FirstInstall::kPreferenceKey), std::to_string(kNow)) << stored;
  }
  // The last round stored kNow, so an age of 10 shows that the replacement is read back as a valid
  // first launch.
  now_ += 10;
  EXPECT_EQ(FirstInstall::GetSecondsSinceFirstInstall(world_), 10);
}

TEST_F(AdjustTest, XiaomiValidatorAsksTheMakersSystemClassForThisPackage) {
  auto java = std::make_shared<native::DesktopJavaStaticCalls>();
  java->answer = true;
  native::InstallJavaStaticCalls(world_, java);
  // The package name comes from the build info, so the argument recorded by the Java call must
  // equal this identifier.
  services::ModuleResources::Of(world_).SetText("BuildInfo", "[BuildInfo]\niPhoneBundleIdentifier: com.example.duel\n");
  EXPECT_TRUE(XiaomiValidator(world_).IsPreInstall());
  ASSERT_EQ(java->calls.size(), 1u);
  EXPECT_EQ(java->calls[0].class_name, "miui.os.MiuiInit");
  EXPECT_EQ(java->calls[0].method, "isPreinstalledPAIPackage");
  EXPECT_EQ(java->calls[0].argument, "com.example.duel");
}

// Initialize is not called first: both calls reach the installed SDK directly and pass their text
// unchanged.
TEST_F(AdjustTest, EventsAndDeepLinksGoToTheSdk) {
  Adjust::LogEvent(world_, "ev1");
  Adjust::AppWillOpen(world_, "duel://open?c=1");
  EXPECT_EQ(sdk_->events, std::vector<std::string>{"ev1"});
  EXPECT_EQ(sdk_->urls, std::vector<std::string>{"duel://open?c=1"});
}

}  // namespace
}  // namespace telemetry
