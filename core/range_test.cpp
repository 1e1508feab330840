/*
 * Checks containment, validity, NaN ordering and text form of Range with double, float and int
 * bounds.
 */
#include "core/range.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

TEST(Range, BoundsAreInclusive) {
  const Range<double> range(0.45, 0.75);
  EXPECT_TRUE(range.ContainsValue(0.45));
  EXPECT_TRUE(range.ContainsValue(0.75));
  EXPECT_FALSE(range.ContainsValue(0.7500001));
  EXPECT_FALSE(range.ContainsValue(0.4499999));
}

TEST(Range, InvalidRangesNeitherContainNorAreInside) {
  const Range<int> inverted(1, 0);
  const Range<int> wide(-10, 10);
  EXPECT_FALSE(inverted.IsValid());
  // Both 1 and 0 lie within -10 to 10, so only the validity check makes this false.
  EXPECT_FALSE(inverted.IsInsideRange(wide));
  EXPECT_FALSE(wide.ContainsRange(inverted));
  EXPECT_TRUE(wide.IsInsideRange(wide));
  EXPECT_TRUE(wide.ContainsRange(wide));
  EXPECT_TRUE(Range<int>(0, 5).IsInsideRange(wide));
  EXPECT_FALSE(wide.IsInsideRange(Range<int>(0, 5)));
}

TEST(Range, NotANumberIsBelowEveryNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Range<double> from_nan(nan, 1.0);
  // NaN compares below 1.0, so this range is valid and has no lower limit: -1e300 and NaN itself
  // are both inside.
  EXPECT_TRUE(from_nan.IsValid());
  EXPECT_TRUE(from_nan.ContainsValue(-1e300));
  EXPECT_TRUE(from_nan.ContainsValue(nan));
  EXPECT_FALSE(Range<double>(0.0, 1.0).ContainsValue(nan));
}

TEST(Range, TextForm) {
  EXPECT_EQ(Range<double>(0.4, 4).ToString(), "[0.4, 4]");
  // The float has to be printed at float precision: widened to double, 0.45f is about 0.449999988.
  EXPECT_EQ(Range<float>(0.45f, 0.75f).ToString(), "[0.45, 0.75]");
  EXPECT_EQ(Range<int>(-1, 3).ToString(), "[-1, 3]");
  EXPECT_EQ(Range<double>(0.0001, 100000).ToString(), "[0.0001, 100000]");
}

}  // namespace
}  // namespace core
