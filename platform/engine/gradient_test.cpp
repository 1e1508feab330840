/*
 * Tests HTML colour parsing with tables of accepted and refused texts, and gradients by sampling
 * them at chosen times.
 */
#include "platform/engine/gradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/html_color.h"

namespace engine {
namespace {

void ExpectColorNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(HtmlColor, ReadsEveryHexFormAndTheNames) {
  struct Case {
    std::string text;
    Color32 expected;
  };
  const Case cases[] = {
      {"#0274D5", {0x02, 0x74, 0xD5, 255}},    {"#0d45d5", {0x0D, 0x45, 0xD5, 255}},
      {"#11223344", {0x11, 0x22, 0x33, 0x44}}, {"#F80", {0xFF, 0x88, 0x00, 255}},
      {"#F808", {0xFF, 0x88, 0x00, 0x88}},     {"red", {255, 0, 0, 255}},
      {"LightBlue", {173, 216, 230, 255}},     {"grey", {128, 128, 128, 255}},
      {"darkblue", {0, 0, 160, 255}},          {"magenta", {255, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = ParseHtmlColor(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Compared as 8-bit channels, so the expected values can be written in the same bytes as the
    // text.
    EXPECT_EQ(Color32::From(*parsed), c.expected) << c.text;
  }
}

TEST(HtmlColor, RefusesAnythingElse) {
  // Refused for different reasons: no digits, no '#', 5, 7 or 10 digits, a non-hex digit, a
  // leading space, and a spelling the name table lacks, as it holds only "grey".
  for (const char* text : {"", "#", "0274D5", "#0274D", "#0274D5F", "#12345G", " red", "gray", "#1122334455"}) {
    EXPECT_FALSE(ParseHtmlColor(text).has_value()) << text;
  }
}

TEST(Gradient, NewGradientIsOpaqueWhite) {
  const Gradient gradient;
  ExpectColorNear(gradient.Evaluate(0.3f), Color::White());
}

TEST(Gradient, BlendsLinearlyBetweenKeysAndHoldsTheEnds) {
  Gradient gradient;
  // Given out of order: kept ordered by time.
  gradient.SetKeys({{Color(0, 0, 1), 0.75f}, {Color(1, 0, 0), 0.25f}}, {{0.0f, 0.0f}, {1.0f, 0.5f}});
  // Time 0 lies before the first colour key at 0.25, so red is held, while the alpha track starts
  // here at 0.
  ExpectColorNear(gradient.Evaluate(0.0f), Color(1, 0, 0, 0));
  ExpectColorNear(gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
  // Three quarters of the way from 0.25 to 0.75 leaves a quarter of the red; alpha has held 1
  // since its last key at 0.5.
  ExpectColorNear(gradient.Evaluate(0.625f), Color(0.25f, 0, 0.75f, 1));
  ExpectColorNear(gradient.Evaluate(1.0f), Color(0, 0, 1, 1));
  EXPECT_EQ(gradient.ColorKeys().front().time, 0.25f);
}

TEST(Gradient, EmptyKeyListsBlendAsOpaqueWhite) {
  Gradient gradient;
  gradient.SetKeys({}, {});
  ExpectColorNear(gradient.Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace engine
