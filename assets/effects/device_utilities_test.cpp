/*
 * Exercises the small device helpers: drag threshold, screen density and size, disconnect flags,
 * wait timer and haptics. Tests that need an engine world build their own, so densities, flags and
 * recorded haptics set in one test do not reach the next. Time is moved by hand through a manual
 * clock, which keeps the timer results exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/effects/dpi_drag_threshold.h"
#include "assets/effects/haptic_plugin.h"
#include "assets/effects/receive_position_wait_timer.h"
#include "assets/effects/screen_utils.h"
#include "assets/effects/volatile_preferences.h"
#include "platform/engine/world.h"
#include "platform/native/display_metrics.h"

namespace assets {
namespace {

TEST(DeviceUtilitiesTest, DragThresholdRoundsHalfToEvenWithAFloorOfTwoElseOne) {
  struct Case {
    float dpi;
    int pixels;
  };
  // 2.5 mm: 160 dpi is 15.748 px, 20 dpi 1.97, 10 dpi 0.98, 5 dpi 0.49.
  for (const Case c : {Case{160, 16}, Case{20, 2}, Case{10, 1}, Case{5, 1}}) {
    EXPECT_EQ(DPIDragThreshold::DragThresholdPixels(2.5f, c.dpi), c.pixels) << c.dpi;
  }
}

TEST(DeviceUtilitiesTest, DragThresholdComponentSetsTheEventSystemWhenCreated) {
  engine::World world;
  // The two densities average to 160, and 2.5 mm at 160 dpi is 15.748 px, hence the 16 below.
  native::DisplayMetrics::Of(world).SetDensities(150, 170);
  auto* events = world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  world.CreateGameObject("Threshold")->AddComponent<DPIDragThreshold>(events);
  EXPECT_EQ(events->PixelDragThreshold(), 16.0f);
  // At 10 dpi the threshold would be 1, so an unchanged 16 proves that the value was set once
  // only.
  native::DisplayMetrics::Of(world).SetDensities(10, 10);
  EXPECT_EQ(events->PixelDragThreshold(), 16.0f) << "later density changes are not followed";
  world.CreateGameObject("Unset")->AddComponent<DPIDragThreshold>();  // no event system: nothing to set
}

TEST(DeviceUtilitiesTest, ScreenDensitySizeAndNormalization) {
  engine::World world;
  EXPECT_EQ(ScreenUtils::GetScreenDpi(world), world.GetScreen().Dpi()) << "the screen's density until set";
  native::DisplayMetrics::Of(world).SetDensities(150, 170);
  world.GetScreen().SetSize(1080, 1920);
  EXPECT_EQ(ScreenUtils::GetScreenDpi(world), 160.0f);
  // At 160 dpi, 1080 px is 6.75 inches and 1920 px is 12 inches; the size is the diagonal of the
  // two.
  EXPECT_FLOAT_EQ(ScreenUtils::GetScreenSize(world), std::sqrt(6.75f * 6.75f + 12.0f * 12.0f));
  EXPECT_FLOAT_EQ(ScreenUtils::GetNormalizationFromDpi(world), 191.7647f / 160.0f);
  // 100 px at 160 dpi is 0.625 inch a side and about 0.88 inch across the diagonal, which reaches
  // the other normalization constant.
  world.GetScreen().SetSize(100, 100);
  EXPECT_FLOAT_EQ(ScreenUtils::GetNormalizationFromDpi(world), 326.0f / 160.0f) << "below one inch";
}

TEST(DeviceUtilitiesTest, VolatilePreferencesPreventDisconnectWhileEitherFlagIsSet) {
  engine::World world;
  VolatilePreferences& flags = VolatilePreferences::Of(world);
  for (const auto& [video, share] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    flags.SetWaitingForVideoResponse(video);
    flags.SetWaitingForShareResponse(share);
    EXPECT_EQ(flags.PreventBackgroundDisconnect(), video || share);
  }
  // The loop ends with both flags set in the first world, so a false answer here shows that the
  // state is not shared between worlds.
  engine::World other;
  EXPECT_FALSE(VolatilePreferences::Of(other).PreventBackgroundDisconnect()) << "per world";
}

TEST(DeviceUtilitiesTest, WaitTimerRecordsWholeElapsedMilliseconds) {
  auto clock = std::make_shared<core::ManualDeviceClock>(1'000'000);
  ReceivePositionWaitTimer timer(clock);
  EXPECT_FALSE(timer.HasStarted());
  // The exact list of one sample checked further down also proves that this call recorded nothing.
  timer.StopTimer();  // without a start: nothing
  timer.StartTimer();
  EXPECT_TRUE(timer.HasStarted());
  // More than a second on purpose: a timer that kept only the millisecond part would record 250
  // instead of 1250.
  clock->AdvanceMilliseconds(1250);
  timer.StopTimer();
  EXPECT_FALSE(timer.HasStarted());
  EXPECT_EQ(timer.Samples(), std::vector<int32_t>{1250}) << "the whole wait, not its millisecond part";
  timer.StartTimer();
  // Clearing while the timer runs must drop both the pending start and the sample recorded
  // earlier.
  timer.Clear();
  EXPECT_FALSE(timer.HasStarted());
  EXPECT_TRUE(timer.Samples().empty());

  NullReceivePositionWaitTimer null_timer;
  null_timer.StartTimer();
  null_timer.StopTimer();
  EXPECT_FALSE(null_timer.HasStarted());
  EXPECT_TRUE(null_timer.Samples().empty());
}

TEST(DeviceUtilitiesTest, HapticFeedbackIsRecordedByKind) {
  engine::World world;
  HapticPlugin::TriggerFeedback(world, HapticPlugin::HapticFeedbackKind::Short);
  HapticPlugin::TriggerFeedback(world, HapticPlugin::HapticFeedbackKind::Long);
  // The comparison covers order as well as content, so swapped or repeated feedback fails too.
  EXPECT_EQ(native::Haptics::Of(world).Played(),
            (std::vector{native::HapticFeedbackKind::Short, native::HapticFeedbackKind::Long}));
}

}  // namespace
}  // namespace assets
