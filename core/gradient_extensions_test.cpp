/*
 * Checks the keys that the hex helpers write into a gradient, the colours it evaluates to, and the
 * fallback for unreadable text.
 */
#include "core/gradient_extensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

using engine::Color;
using engine::Color32;
using engine::GradientAlphaKey;
using engine::GradientColorKey;

TEST(GradientExtensions, FromHexSetsTwoColourKeysAndOpaqueAlpha) {
  engine::Gradient gradient;
  FromHex(gradient, "#0274D5", "#0D45D5");
  ASSERT_EQ(gradient.ColorKeys().size(), 2u);
  // Comparing as Color32 checks whole bytes, so the float form of a channel such as 0x74 needs no
  // exact match.
  EXPECT_EQ(Color32::From(gradient.ColorKeys()[0].color), (Color32{0x02, 0x74, 0xD5, 255}));
  EXPECT_EQ(gradient.ColorKeys()[0].time, 0.0f);
  EXPECT_EQ(Color32::From(gradient.ColorKeys()[1].color), (Color32{0x0D, 0x45, 0xD5, 255}));
  EXPECT_EQ(gradient.ColorKeys()[1].time, 1.0f);
  EXPECT_EQ(gradient.AlphaKeys(), (std::vector<GradientAlphaKey>{{1.0f, 0.0f}, {1.0f, 1.0f}}));
}

TEST(GradientExtensions, OneHexGivesOneColourThroughout) {
  engine::Gradient gradient;
  FromHex(gradient, "red");
  // Both ends hold the same colour, so a time between the keys must give it too.
  EXPECT_EQ(gradient.Evaluate(0.0f), Color::Red());
  EXPECT_EQ(gradient.Evaluate(0.7f), Color::Red());
}

TEST(GradientExtensions, TextThatDoesNotParseIsTransparentBlack) {
  // The digits are those of a valid colour, but without the leading '#' the text does not parse.
  EXPECT_EQ(GetColorKey("0274D5", 0.5f), (GradientColorKey{Color::Clear(), 0.5f}));
  EXPECT_EQ(GetColorKey("#XYZ", 0.0f).color, Color::Clear());
  EXPECT_EQ(GetAlphaKey(0.25f, 0.75f), (GradientAlphaKey{0.25f, 0.75f}));
}

}  // namespace
}  // namespace core
