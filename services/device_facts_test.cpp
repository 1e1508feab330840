/*
 * Tests the small services that report facts about the device, region and player, and the one that
 * sends the app to the background. Each test makes its own world, so values kept per world cannot
 * pass from one test to another. Scripted native objects are installed before the service under
 * test is first used, then changed to show which answers are kept and which are read again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/world.h"
#include "platform/native/app_activity.h"
#include "platform/native/device_info_retriever.h"
#include "services/device_info.h"
#include "services/framework/player_profile.h"
#include "services/player_id_provider.h"
#include "services/quit_util.h"
#include "services/region.h"

namespace services {
namespace {

// Returns the installed object itself, so a test can change its answers or count its calls
// afterwards.
std::shared_ptr<native::ScriptedDeviceInfoRetriever> Bridge(engine::World& world) {
  auto bridge = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  native::InstallDeviceInfoRetriever(world, bridge);
  return bridge;
}

TEST(DeviceInfo, AsksTheBridgeOnceAndKeepsTheAnswers) {
  engine::World world;
  auto bridge = Bridge(world);
  bridge->model = "Pixel";
  bridge->sdk_int = 33;
  EXPECT_EQ(DeviceInfo::Model(world), "Pixel");
  // Changed after the first read; the unchanged answer below shows that the stored copy is used.
  bridge->model = "changed";
  EXPECT_EQ(DeviceInfo::Model(world), "Pixel");
  EXPECT_EQ(DeviceInfo::SystemVersion(world), "TestOS 1.0");
  EXPECT_EQ(DeviceInfo::SystemSdkInt(world), 33);
  // One call each for model, OS version and API level, although four reads were made.
  EXPECT_EQ(bridge->calls, 3);
}

TEST(Region, ReadsTheBridgeWhenMadeAndAtEveryPauseAndResume) {
  engine::World world;
  auto bridge = Bridge(world);
  bridge->region_code = "FR";
  bridge->language_code = "fr";
  bridge->time_zone = "Europe/Paris";
  EXPECT_EQ(Region::Id(world), "FR");
  EXPECT_EQ(Region::Locale(world), "fr");
  EXPECT_EQ(Region::TimeZone(world), "Europe/Paris");

  // Only the region code changes, and it must show up through the pause alone, without a call to
  // UpdateInfo.
  bridge->region_code = "CA";
  world.SetApplicationPause(true);
  EXPECT_EQ(Region::Id(world), "CA");
  bridge->region_code = "BE";
  world.SetApplicationPause(false);
  EXPECT_EQ(Region::Id(world), "BE");
}

TEST(Region, BridgeErrorPropagatesAndTheValuesStay) {
  engine::World world;
  auto bridge = Bridge(world);
  // Made while the bridge still works, so the region holds its first values, "US" and "en", before
  // the failure is switched on.
  Region* region = Region::Instance(world);
  bridge->region_code = "DE";
  bridge->fail_region_calls = true;
  EXPECT_THROW(region->UpdateInfo(), std::runtime_error);
  // The bridge already offers "DE", so "US" here proves that the failed update stored nothing.
  EXPECT_EQ(Region::Id(world), "US");
  EXPECT_EQ(Region::Locale(world), "en");
}

TEST(PlayerProfile, EmptyOrUnchangedIdsStoreNothingAndANewIdRaisesOnce) {
  engine::World world;
  int changes = 0;
  // The subscription is held in a variable so that it lasts for the whole test.
  engine::Subscription counting = PlayerProfile::PlayerIdChanged(world).Subscribe([&] {
    ++changes;
    // Raised after the new value is stored.
    EXPECT_EQ(world.GetPreferences().GetString(PlayerProfile::kPlayerIdKey), "p-1");
  });
  EXPECT_EQ(PlayerProfile::PlayerId(world), "");
  EXPECT_EQ(PlayerIdProvider::GetPlayerId(world), "");
  // An empty id must neither raise the event nor create the preference key.
  PlayerProfile::SetPlayerId(world, "");
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(world.GetPreferences().HasKey(PlayerProfile::kPlayerIdKey));

  PlayerProfile::SetPlayerId(world, "p-1");
  PlayerProfile::SetPlayerId(world, "p-1");
  EXPECT_EQ(changes, 1);
  // The second identical call does not save again: two calls, one save.
  EXPECT_EQ(world.GetPreferences().SaveCount(), 1);
  EXPECT_EQ(PlayerIdProvider::Callback(world)(), "p-1");
}

TEST(PlayerProfile, TheStoredIdIsReadAndSettingItAgainChangesNothing) {
  engine::World world;
  // Written straight to the preferences before the profile is first used, as if left by an earlier
  // run.
  world.GetPreferences().SetString(PlayerProfile::kPlayerIdKey, "stored");
  int changes = 0;
  engine::Subscription counting = PlayerProfile::PlayerIdChanged(world).Subscribe([&] { ++changes; });
  PlayerProfile::SetPlayerId(world, "stored");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(PlayerProfile::PlayerId(world), "stored");
}

TEST(PlayerIdProviderData, IsLoadedOnceWithItsDefault) {
  engine::World world;
  ModuleResources& resources = ModuleResources::Of(world);
  // An empty object, so the log level 3 below can only come from the default.
  resources.SetText("PlayerIdProviderData", "{}");
  const PlayerIdProviderData* data = PlayerIdProviderData::Data(world);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->iOSLogLevel, 3);
  // The same pointer and a load count of 1 show that the second call reuses the parsed object.
  EXPECT_EQ(PlayerIdProviderData::Data(world), data);
  EXPECT_EQ(resources.LoadCount(), 1);
}

TEST(DesktopDeviceInfoRetriever, GivesFactsOfThisMachine) {
  native::DesktopDeviceInfoRetriever desktop;
  EXPECT_FALSE(desktop.GetSystemVersion().empty());
  EXPECT_EQ(desktop.GetSystemSdkInt(), 0);
  EXPECT_FALSE(desktop.GetRegionTimezone().empty());
  const int64_t boot = desktop.GetSystemBootTime();
  EXPECT_GT(boot, 0);
  // Stable while the wall clock is left alone.
  EXPECT_LT(std::llabs(desktop.GetSystemBootTime() - boot), 1000);
}

TEST(QuitUtil, SendsTheAppToTheBackgroundAndKeepsItRunning) {
  engine::World world;
  auto activity = std::make_shared<native::DesktopAppActivity>();
  native::InstallAppActivity(world, activity);
  QuitUtil::Quit(world);
  // Quit must reach the activity exactly once while the application's own quitting flag stays
  // false.
  EXPECT_EQ(activity->MovesToBack(), 1);
  EXPECT_FALSE(world.GetApplication().IsQuitting());
}

}  // namespace
}  // namespace services
