/*
 * Checks the time conversions around 1970, for a whole day and a recent date, and at both ends of
 * int64_t.
 */
#include "core/date_time_extensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace core {
namespace {

using namespace std::chrono;

TEST(DateTimeExtensionsTest, ConversionsTruncateTowardZero) {
  const DateTime almost_two = DateTime(seconds{1} + milliseconds{999});
  EXPECT_EQ(ToEpoch(almost_two), 1);
  EXPECT_EQ(ToMillis(almost_two), 1999);
  // This is -1500.7 ms. Truncation gives -1500, where flooring would give -1501, and the division
  // by 1000 then gives -1 rather than -2.
  const DateTime before_1970 = DateTime(-milliseconds{1500} - microseconds{700});
  EXPECT_EQ(ToMillis(before_1970), -1500);
  EXPECT_EQ(ToEpoch(before_1970), -1);
  EXPECT_EQ(FromEpoch(0), DateTime(sys_days{1970y / January / 1}));
  EXPECT_EQ(FromEpoch(86400), DateTime(sys_days{1970y / January / 2}));
  EXPECT_EQ(ToEpoch(FromEpoch(1'700'000'000)), 1'700'000'000);
}

TEST(DateTimeExtensionsTest, SecondsBeyondTheInstantRangeSaturate) {
  EXPECT_EQ(FromEpoch(std::numeric_limits<int64_t>::max()), DateTime::max());
  EXPECT_EQ(FromEpoch(std::numeric_limits<int64_t>::min()), DateTime::min());
}

}  // namespace
}  // namespace core
