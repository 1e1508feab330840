/*
 * Checks the formatters through their common interface, from the culture given at construction to
 * the finished text. A table pairs each formatter and value with its English and German text, and
 * Make turns the formatter's name into an object, so a new case is one more row. A second test
 * covers NaN, infinity and values too big for 32 bits.
 */
#include "assets/items/attribute_displayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace assets {
namespace {

using engine::CultureInfo;

// One row: a name known to Make, the input, and the exact text in each culture, suffix included.
struct Case {
  const char* formatter;
  float value;
  const char* english;
  const char* german;
};

// Builds a new formatter on each call; an unknown name makes `at` throw, which fails the test.
std::unique_ptr<IAttributeDisplayer> Make(const std::string& name, CultureInfo culture) {
  static const std::map<std::string, std::function<std::unique_ptr<IAttributeDisplayer>(CultureInfo)>> kMakers = {
      {"Integer", [](CultureInfo c) { return std::make_unique<IntegerDisplayFormatter>(std::move(c)); }},
      {"Distance", [](CultureInfo c) { return std::make_unique<DistanceDisplayFormatter>(std::move(c)); }},
      {"Float", [](CultureInfo c) { return std::make_unique<FloatDisplayFormatter>(std::move(c)); }},
      {"Thousands", [](CultureInfo c) { return std::make_unique<IntegerThousandSeparatorFormatter>(std::move(c)); }},
      {"Milliseconds", [](CultureInfo c) { return std::make_unique<MillisecondsDisplayFormatter>(std::move(c)); }},
      {"Percentage", [](CultureInfo c) { return std::make_unique<PercentageDisplayFormatter>(std::move(c)); }},
      {"Plus", [](CultureInfo c) { return std::make_unique<PlusDisplayFormatter>(std::move(c)); }},
      {"Response", [](CultureInfo c) { return std::make_unique<ResponseAndRecoverDisplayFormatter>(std::move(c)); }},
      {"Speed", [](CultureInfo c) { return std::make_unique<SpeedDisplayFormatter>(std::move(c)); }},
  };
  return kMakers.at(name)(std::move(culture));
}

TEST(AttributeDisplayersTest, EachFormatterInTwoCultures) {
  const CultureInfo english = CultureInfo::FromLocale("en-US");
  const CultureInfo german = CultureInfo::FromLocale("de-DE");
  // clang-format off
  const Case cases[] = {
      {"Integer",      1234.567f, "1234",       "1234"},
      {"Integer",      9.99f,     "9",          "9"},
      {"Integer",      -9.99f,    "-9",         "-9"},
      {"Distance",     1234.567f, "1234.57m",   "1234,57m"},
      {"Distance",     0.125f,    "0.13m",      "0,13m"},   // half away from zero
      {"Distance",     1.005f,    "1.01m",      "1,01m"},   // from the digits shown, not the binary value below
      {"Distance",     -0.125f,   "-0.13m",     "-0,13m"},
      {"Float",        1234.567f, "1234.6",     "1234,6"},
      {"Float",        9.96f,     "10.0",       "10,0"},    // the carry reaches the whole part
      {"Float",        -0.04f,    "0.0",        "0,0"},     // a rounded zero has no sign
      {"Thousands",    1234.567f, "1,235",      "1.235"},
      {"Thousands",    1234567.0f,"1,234,567",  "1.234.567"},
      {"Thousands",    -1234.5f,  "-1,235",     "-1.235"},
      {"Thousands",    999.5f,    "1,000",      "1.000"},
      {"Milliseconds", 1234.567f, "1234567 ms", "1234567 ms"},
      {"Percentage",   1234.567f, "123456%",    "123456%"},
      {"Percentage",   0.129f,    "12%",        "12%"},
      {"Plus",         1234.567f, "+1234",      "+1234"},
      {"Plus",         -3.0f,     "+-3",        "+-3"},
      {"Response",     1234.567f, "1235",       "1235"},
      {"Response",     2.5f,      "3",          "3"},
      {"Speed",        1234.567f, "1235",       "1235"},
      {"Speed",        -2.5f,     "-3",         "-3"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The name and value after << identify the failing row, since all rows share these two lines.
    EXPECT_EQ(Make(c.formatter, english)->GetDisplayFormatted(c.value), c.english) << c.formatter << " " << c.value;
    EXPECT_EQ(Make(c.formatter, german)->GetDisplayFormatted(c.value), c.german) << c.formatter << " " << c.value;
  }
}

TEST(AttributeDisplayersTest, ValuesOutsideTheIntegerRangeNeverOverflow) {
  EXPECT_EQ(TruncateToInt32(NAN), 0);
  EXPECT_EQ(TruncateToInt32(3e9f), INT32_MAX);
  EXPECT_EQ(TruncateToInt32(-3e9f), INT32_MIN);
  // Clamped to the lowest 32-bit value first, then printed from a 64-bit one, so the sign can be
  // split off without overflow.
  EXPECT_EQ(IntegerDisplayFormatter().GetDisplayFormatted(-3e9f), "-2147483648");
  EXPECT_EQ(FloatDisplayFormatter().GetDisplayFormatted(INFINITY), "Infinity");
  // 3.4e38 has 39 digits before the point, in 13 groups of three, hence 12 separators of one
  // character each.
  EXPECT_EQ(IntegerThousandSeparatorFormatter().GetDisplayFormatted(3.4e38f).size(), 39u + 12u);
}

}  // namespace
}  // namespace assets
