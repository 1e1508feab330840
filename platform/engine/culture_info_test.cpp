/*
 * Checks the conventions read from ICU for German and US English against the fixed invariant ones,
 * and that a culture can be set for a world. Expected texts spell out ICU's locale data, so they
 * depend on the data the program is linked with.
 */
#include "platform/engine/culture_info.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace engine {
namespace {

using std::chrono::sys_days;
using namespace std::chrono;

TEST(CultureInfoTest, SeparatorsAndPatternsComeFromTheLocale) {
  const CultureInfo german = CultureInfo::FromLocale("de-DE");
  EXPECT_EQ(german.decimal_separator, ",");
  EXPECT_EQ(german.group_separator, ".");
  EXPECT_EQ(german.negative_sign, "-");
  const CultureInfo us = CultureInfo::FromLocale("en_US");
  EXPECT_EQ(us.decimal_separator, ".");
  EXPECT_EQ(us.group_separator, ",");
  const auto instant = sys_days{2024y / March / 1} + 13h + 5min + 9s;
  EXPECT_EQ(german.FormatDateTime(instant), "01.03.24 13:05:09");
  // "13:05:09" does not contain "1:05:09", so a match shows the 12-hour clock. The space before PM
  // differs between ICU releases and is left out.
  EXPECT_NE(us.FormatDateTime(instant).find("1:05:09"), std::string::npos);
  EXPECT_EQ(CultureInfo::Invariant().FormatDateTime(instant), "03/01/2024 13:05:09");
  EXPECT_EQ(CultureInfo::Invariant().Format(instant, CultureInfo::Invariant().long_date_pattern),
            "Friday, 01 March 2024");
  EXPECT_EQ(german.Format(instant, german.long_date_pattern), "Freitag, 1. März 2024");
}

TEST(CultureInfoTest, TheWorldsCultureCanBeReplaced) {
  World world;
  // Set before the first Current, so the machine's default locale plays no part.
  CultureInfo::SetCurrent(world, CultureInfo::FromLocale("fr-FR"));
  EXPECT_EQ(CultureInfo::Current(world).decimal_separator, ",");
  World other;
  CultureInfo::SetCurrent(other, CultureInfo::Invariant());
  EXPECT_EQ(CultureInfo::Current(other).decimal_separator, ".");
}

}  // namespace
}  // namespace engine
