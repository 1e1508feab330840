/*
 * Checks battery, settings and memory events against a fake provider and a world whose facts the
 * test sets. Low-memory events are triggered through the world, not by calling the wrapper, so
 * they also cover that connection. The fake must be in place before the wrapper is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/system_info.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

// Answers with fixed values and counts the memory reads.
class FakeDeviceInfo final : public IDeviceAnalyticsInfo {
 public:
  AnalyticsObjectParameters GetMemoryInfo() const override {
    ++memory_reads;
    // "Quality" clashes with the wrapper's own key on purpose, with a value that must not survive;
    // "quality" differs by case and has to.
    return {{"quality", 1}, {"Quality", 99}, {"SystemAvailableMemory", int64_t{5000}}};
  }
  AnalyticsObjectParameters GetDeviceSettings() const override { return {{"processorCount", 8}, {"quality", 1}}; }
  // Mutable because the counting method is const.
  mutable int memory_reads = 0;
};

class DeviceEventsTest : public testing::AnalyticsEventsTest {
 protected:
  DeviceEventsTest() {
    // Set before Build(), which passes the provider to the wrapper.
    device_info = &fake;
    service = Build();
    engine::SystemFacts& facts = engine::SystemInfo::Of(env.world).MutableFacts();
    facts.batteryLevel = 0.75f;
    facts.batteryStatus = engine::BatteryStatus::kDischarging;
    assets::QualityWrapper::SetQuality(env.world, 2);
    Take();
  }
  // Declared before service and so destroyed after it, which keeps the provider alive as long as
  // the wrapper.
  FakeDeviceInfo fake;
  std::unique_ptr<AnalyticsWrapper> service;
};

TEST_F(DeviceEventsTest, StartUpSequence) {
  service->LogDeviceSettings();
  service->LogDeviceMemory("GameInit", "None");
  service->LogDeviceBattery("Init");
  ExpectEvents({
      {"DeviceSettings", {{"processorCount", "8"}, {"quality", "1"}}},
      {"MemoryInfo",
       {{"quality", "1"},
        {"Quality", "2"},  // replaced in place
        {"SystemAvailableMemory", "5000"},
        {"Context", "GameInit"},
        {"Subcontext", "None"},
        {"Background", "False"}}},
      {"BatteryInfo", {{"Context", "Init"}, {"Quality", "2"}, {"Level", "0.75"}, {"Status", "Discharging"}}},
  });
}

TEST_F(DeviceEventsTest, MatchMemoryAndFocusShapeTheMemoryEvents) {
  service->LogGameplayStartDeviceMemory();  // no tour yet: "0"
  // The notice reaches the wrapper through the world.
  env.world.NotifyLowMemory();
  std::vector<testing::SeenEvent> seen = Take();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["Context"], "GameplayStart");
  EXPECT_EQ(seen[0]["Subcontext"], "0");
  EXPECT_EQ(seen[1].name, "AndroidMemoryLow");
  EXPECT_EQ(seen[1]["IsMatch"], "False");
  // No tour is stored, so the key is absent and not -1.
  EXPECT_FALSE(seen[1].Has("TourNumber"));

  // Stores tour 3 and match "m9", which turn the subcontext into "3" and IsMatch into "True".
  service->SetMatchMemory(3, "m9", "eu", "me", "rival");
  env.world.SetApplicationFocus(false);
  service->LogGameplayStartDeviceMemory();
  env.world.NotifyLowMemory();
  seen = Take();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["Subcontext"], "3");
  EXPECT_EQ(seen[0]["Background"], "True");
  // Quality keeps the provider's second place although it is set late; new keys follow at the end.
  EXPECT_EQ(seen[1].Keys(), (std::vector<std::string>{"quality", "Quality", "SystemAvailableMemory", "IsMatch",
                                                      "TourNumber", "Background"}));
  EXPECT_EQ(seen[1]["IsMatch"], "True");
  EXPECT_EQ(seen[1]["TourNumber"], "3");
  // Two rounds of two memory events make four reads, so no result is reused.
  EXPECT_EQ(fake.memory_reads, 4);  // a new map every time
}

TEST_F(DeviceEventsTest, WithoutAProviderOnlyTheOwnKeys) {
  device_info = nullptr;
  std::unique_ptr<AnalyticsWrapper> bare = Build();
  // Dropping the first wrapper and then clearing the capture leaves just the events of the one
  // without a provider.
  service.reset();
  Take();
  bare->LogDeviceSettings();
  bare->LogDeviceMemory("MainMenu", "arena_1");
  ExpectEvents({
      {"DeviceSettings", {}},
      {"MemoryInfo", {{"Context", "MainMenu"}, {"Subcontext", "arena_1"}, {"Quality", "2"}, {"Background", "False"}}},
  });
}

}  // namespace
}  // namespace telemetry
