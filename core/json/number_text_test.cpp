/*
 * Checks NumberText around the borders where plain notation gives way to an exponent, and for zero
 * and non-finite values.
 */
#include "core/json/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

// 1e14 has 15 digits before the point and stays plain; 1e15 has 16 and takes an exponent.
TEST(NumberText, PlainNotationUntilTheExponentOutgrowsTheDigits) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {100000, "100000"},
      {2e6, "2000000"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {0.4, "0.4"},
      {-3.25, "-3.25"},
      {4, "4"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1234567890123456"},
      {1.2345678901234568e17, "1.2345678901234568E+17"},
      {1e100, "1E+100"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.0, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.expected;
}

// Widening 0.45f to double would expose digits of its binary rounding, so the float overload must
// be the one called.
TEST(NumberText, FloatsUseTheirOwnShortestDigits) {
  EXPECT_EQ(NumberText(0.45f), "0.45");
  EXPECT_EQ(NumberText(100000.0f), "100000");
  EXPECT_EQ(NumberText(1234567.0f), "1234567");
  EXPECT_EQ(NumberText(1e7f), "1E+07");
  EXPECT_EQ(NumberText(12345678.0f), "12345678");
}

}  // namespace
}  // namespace core
