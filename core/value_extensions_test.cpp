/*
 * Checks the value helpers on small fixed inputs, with scripted draws in place of random ones so
 * that each result is exact.
 */
#include "core/value_extensions.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

using namespace std::chrono;

TEST(ValueExtensions, GetAndRemoveTakesTheFirstMatchOnly) {
  std::vector<int> list = {1, 4, 6};
  EXPECT_EQ(GetAndRemove(list, [](int v) { return v % 2 == 0; }), 4);
  EXPECT_EQ(list, (std::vector<int>{1, 6}));
  EXPECT_EQ(GetAndRemove(list, [](int v) { return v > 10; }), std::nullopt);
  EXPECT_EQ(list, (std::vector<int>{1, 6}));
  EXPECT_EQ(ToEnumerable(std::string("x")), std::vector<std::string>{"x"});
}

TEST(ValueExtensions, RandomChoice) {
  int draws = 0;
  // Picks the last index and counts its calls, which shows that a one-element list is answered
  // without a draw.
  const auto draw = [&](int32_t count) {
    ++draws;
    return count - 1;
  };
  EXPECT_EQ(Random(std::vector<int>{7}, draw), 7);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(Random(std::vector<int>{1, 2, 3}, draw), 3);
  EXPECT_THROW(Random(std::vector<int>{}, draw), std::out_of_range);
  EXPECT_EQ(RandomOrDefault(std::vector<int>{}, draw), 0);
  double next = 0.25;
  // A draw of 0.25 gives 3, not 1: a quarter of the span below the upper bound.
  EXPECT_FLOAT_EQ(RandomRange([&] { return next; }, 0.0f, 4.0f), 3.0f);
  const auto point = InsideUnitCircle([&] { return next; });  // angle pi/2, radius 0.25
  EXPECT_NEAR(point.first, 0.0f, 1e-6f);
  EXPECT_NEAR(point.second, 0.25f, 1e-6f);
}

TEST(ValueExtensions, SecondsAndFixedPointTruncateTowardZero) {
  EXPECT_EQ(TotalSeconds(system_clock::time_point{milliseconds{1900}}), 1);
  // Rounding down would give -1 here.
  EXPECT_EQ(TotalSeconds(system_clock::time_point{milliseconds{-500}}), 0);
  // One unit is 256 steps: 1.999 * 256 = 511.744, cut to 511.
  EXPECT_EQ(ToFixed(1.999), 511);
  EXPECT_EQ(ToFixed(-1.999f), -511);
  EXPECT_EQ(ToFloat(int32_t{384}), 1.5f);
  EXPECT_EQ(ToFloat(int64_t{-128}), -0.5f);
}

}  // namespace
}  // namespace core
