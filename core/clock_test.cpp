/*
 * Drives the clocks from a hand-set device clock, so each expected second is exact. The fixture
 * shares one device between the clocks of a test, and moving it shows which readings follow. Only
 * the last test reads the real clock.
 */
#include "core/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/date_time_extensions.h"

namespace core {
namespace {

constexpr int64_t kDeviceMs = 1'700'000'000'250;  // a device clock mid-second

class ClockTest : public ::testing::Test {
 protected:
  std::shared_ptr<ManualDeviceClock> device_ = std::make_shared<ManualDeviceClock>(kDeviceMs);
};

TEST_F(ClockTest, SafeClockKeepsItsDistanceFromTheDeviceClock) {
  // The lead is a whole 5 seconds, so both clocks carry the same millisecond fraction and
  // truncation cannot make their difference 4 or 6.
  const SafeClock safe(kDeviceMs + 5000, device_);
  const SystemClock system(device_);
  EXPECT_EQ(safe.Now() - system.Now(), 5);
  device_->AdvanceMilliseconds(123'456);
  EXPECT_EQ(safe.Now() - system.Now(), 5);
  EXPECT_EQ(safe.Now(), (kDeviceMs + 5000 + 123'456) / 1000);
  EXPECT_EQ(safe.MillisecondsSinceEpoch(), kDeviceMs + 123'456);
}

TEST_F(ClockTest, ChangingTheDeviceClockMovesTheSafeClockByTheSameAmount) {
  const SafeClock safe(2'000'000'000'000, device_);
  const int64_t before = safe.Now();
  device_->SetUtcMilliseconds(kDeviceMs - 3'600'000);  // the user turns the clock back an hour
  EXPECT_EQ(safe.Now(), before - 3600);
  EXPECT_EQ(safe.OffsetMilliseconds(), kDeviceMs - 2'000'000'000'000);
}

TEST_F(ClockTest, SafeClockOfZeroIsAStopwatch) {
  // The offset becomes the full device time, its 250 ms included, so counting starts at exactly
  // zero.
  const SafeClock stopwatch(0, device_);
  EXPECT_EQ(stopwatch.Now(), 0);
  device_->AdvanceMilliseconds(999);
  EXPECT_EQ(stopwatch.Now(), 0);
  device_->AdvanceMilliseconds(1);
  EXPECT_EQ(stopwatch.Now(), 1);
}

TEST_F(ClockTest, AnExtremeReferenceSaturatesInsteadOfWrapping) {
  const SafeClock far_past(std::numeric_limits<int64_t>::min(), device_);
  // Device time minus the minimum overflows and the offset sticks at the maximum, which leaves a
  // negative reading.
  EXPECT_LT(far_past.Now(), 0);
  const SafeClock far_future(std::numeric_limits<int64_t>::max(), device_);
  // Nothing overflows here: the offset is device time minus the maximum, and subtracting it gives
  // the maximum back.
  EXPECT_EQ(far_future.Now(), std::numeric_limits<int64_t>::max() / 1000);
}

TEST_F(ClockTest, SystemClockDropsTheFraction) {
  EXPECT_EQ(SystemClock(device_).Now(), 1'700'000'000);
  device_->SetUtcMilliseconds(-1500);
  // Division truncates toward zero; rounding down would give -2.
  EXPECT_EQ(SystemClock(device_).Now(), -1);
}

TEST_F(ClockTest, ExtensionsScaleWholeSeconds) {
  device_->SetUtcMilliseconds(100'999);
  const SystemClock clock(device_);
  EXPECT_EQ(NowInMilliseconds(clock), 100'000);
  EXPECT_EQ(ToDateTime(clock), FromEpoch(100));
  EXPECT_EQ(NowInMilliseconds(NullClock()), 0);
}

TEST(SystemDeviceClockTest, ReadsTheWallClock) {
  // After 2020-01-01: the real clock, not a stand-in.
  EXPECT_GT(SystemDeviceClock::Shared()->UtcMilliseconds(), 1'577'836'800'000);
}

}  // namespace
}  // namespace core
