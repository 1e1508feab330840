#include "core/string_formatter.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

TEST(StringFormatterTest, DeviceNamesKeepThePersonsName) {
  // clang-format off
  const Case cases[] = {
      {"John's iPhone",                     "John"},
      {"John\u2019s iPhone 6s Plus",        "John"},   // typographic apostrophe
      {"JOHN'S IPHONE",                     "JOHN"},   // case is ignored
      {"iPhone de Ana",                     "Ana"},
      {"Tripod",                            "Tr"},     // a model word inside another word goes too
      {"  Ana  ",                           "Ana"},
      {"",                                  ""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(StringFormatter::SanitizeDeviceName(c.input), c.expected) << c.input;
}

TEST(StringFormatterTest, TheCutKeepsTenUnitsAndNeverHalfASurrogatePair) {
  EXPECT_EQ(StringFormatter::SanitizeDeviceName("Christopher's iPad"), "Christophe");
  // Nine letters and a pair: the tenth unit is the pair's first half, so the pair goes whole.
  EXPECT_EQ(StringFormatter::SanitizeDeviceName("ABCDEFGHI\U0001D11Ezz"), "ABCDEFGHI");
  EXPECT_EQ(StringFormatter::SanitizeDeviceName("ABCDEFGH\U0001D11Ezz"), "ABCDEFGH\U0001D11E");
}

TEST(StringFormatterTest, FirstUnitsCutsAnyLengthWithoutHalvingAPair) {
  EXPECT_EQ(StringFormatter::FirstUnits("abc", 3), "abc");
  EXPECT_EQ(StringFormatter::FirstUnits("abcd", 3), "abc");
  EXPECT_EQ(StringFormatter::FirstUnits("\U0001D11E", 1), "");
  EXPECT_EQ(StringFormatter::FirstUnits("abc", 0), "");
}

TEST(StringFormatterTest, TrimRemovesSpacesOnly) {
  EXPECT_EQ(StringFormatter::Trim("\tAna  "), "\tAna");
  EXPECT_EQ(StringFormatter::Trim("   "), "");
  EXPECT_EQ(StringFormatter::Trim(" a b "), "a b");
}

TEST(StringFormatterTest, WithoutEmojisRemovesEachEmojiClassWhole) {
  // clang-format off
  const Case cases[] = {
      {"Great \U0001F44D\U0001F3FD!",                              "Great !"},      // skin tone with its emoji
      {"Team \U0001F468\u200D\U0001F469\u200D\U0001F467 wins",      "Team  wins"},   // family
      {"Dr \U0001F469\u200D\u2695\uFE0F here",                      "Dr  here"},     // profession with selector
      {"Run\U0001F3C3\u200D\u2640\uFE0F",                           "Run"},          // gender sign
      {"\U0001F1E7\U0001F1F7 go",                                   " go"},          // flag pair
      {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F!", "!"},  // subdivision flag
      {"1\uFE0F\u20E3 and #\u20E3 and 1",                           " and  and 1"},  // keycaps; a lone digit stays
      {"\u2600\uFE0F sun \u2764 \u2705",                            " sun  "},       // symbols of U+2000..U+3299
      {"\u00A92024 \u00AE \u2122",                                  "2024  "},
      {"Hello, World 123?! #1 *",                                   "Hello, World 123?! #1 *"},
      {"A\u00E7\u00E3o \u65E5\u672C \U00020000",                    "A\u00E7\u00E3o \u65E5\u672C \U00020000"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(StringFormatter::WithoutEmojis(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace core
