/*
 * Checks AnalyticsValueText against a table of values, each read in the invariant and in the
 * German culture, and then against a culture whose negative sign is not the ASCII hyphen. The
 * table includes numbers on both sides of the borders where the exponent form starts, and
 * EnumValue feeds it one named and one unnamed member.
 */
#include "telemetry/analytics_module/analytics_value.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace telemetry {
namespace {

using namespace std::chrono;

enum class Side { kLeft = 1, kRight = 2 };
// Pairs in the shape EnumValue looks through; 7 is absent, so casting it to Side gives an empty
// name and the text "7".
constexpr std::array<std::pair<Side, const char*>, 2> kSideNames{{{Side::kLeft, "Left"}, {Side::kRight, "Right"}}};

// In these cases only the decimal separator and the date differ between the two cultures.
struct TextCase {
  AnalyticsValue value;
  std::string invariant;
  std::string german;
};

TEST(AnalyticsValueTextTest, ValuesReadInTheCulture) {
  const engine::CultureInfo invariant = engine::CultureInfo::Invariant();
  const engine::CultureInfo german = engine::CultureInfo::FromLocale("de-DE");
  // clang-format off
  const std::vector<TextCase> cases = {
      {std::string(""),              "",             ""},
      {int32_t{-42},                 "-42",          "-42"},
      {int64_t{9000000000},          "9000000000",   "9000000000"},
      {0.5f,                         "0.5",          "0,5"},
      {2.5e7f,                       "2.5E+07",      "2,5E+07"},
      {1e-5f,                        "1E-05",        "1E-05"},
      {0.0001f,                      "0.0001",       "0,0001"},
      {1234567.0f,                   "1234567",      "1234567"},
      {123456789.0f,                 "1.234568E+08", "1,234568E+08"},
      {-0.1f,                        "-0.1",         "-0,1"},
      {0.1 + 0.2,                    "0.3",          "0,3"},
      {1e15,                         "1E+15",        "1E+15"},
      {123456789012345.0,            "123456789012345", "123456789012345"},
      {-2.5e-7,                      "-2.5E-07",     "-2,5E-07"},
      {true,                         "True",         "True"},
      {false,                        "False",        "False"},
      {EnumValue(Side::kRight, kSideNames),          "Right", "Right"},
      {EnumValue(static_cast<Side>(7), kSideNames),  "7",     "7"},
      {sys_days{2024y / March / 1} + 13h + 5min + 9s, "03/01/2024 13:05:09", "01.03.24 13:05:09"},
  };
  // clang-format on
  for (const TextCase& c : cases) {
    // The wanted text is streamed as the message to tell which row of the loop failed.
    EXPECT_EQ(AnalyticsValueText(c.value, invariant), c.invariant) << c.invariant;
    EXPECT_EQ(AnalyticsValueText(c.value, german), c.german) << c.german;
  }
}

TEST(AnalyticsValueTextTest, NonFiniteNumbersAndTheCulturesSign) {
  engine::CultureInfo culture = engine::CultureInfo::Invariant();
  // Three UTF-8 bytes stand for one sign, so the replacement has to insert a string and not swap a
  // character.
  culture.negative_sign = "\xE2\x88\x92";  // U+2212, as some cultures write it
  EXPECT_EQ(AnalyticsValueText(-3, culture),
            "\xE2\x88\x92"
            "3");
  // NaN carries no sign, while minus infinity takes the culture's.
  EXPECT_EQ(AnalyticsValueText(std::numeric_limits<double>::quiet_NaN(), culture), "NaN");
  EXPECT_EQ(AnalyticsValueText(-std::numeric_limits<float>::infinity(), culture),
            "\xE2\x88\x92"
            "Infinity");
}

}  // namespace
}  // namespace telemetry
