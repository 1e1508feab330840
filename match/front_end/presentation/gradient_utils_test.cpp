// GradientUtils.Lerp: key-by-key blends with g1's times, and lists of unequal
// lengths read at their last key instead of past their end.

#include "match/front_end/presentation/gradient_utils.h"

#include <gtest/gtest.h>

namespace front_end {
namespace {

using engine::Color;
using engine::Gradient;

Gradient Make(std::vector<engine::GradientColorKey> colors, std::vector<engine::GradientAlphaKey> alphas) {
  Gradient g;
  g.SetKeys(std::move(colors), std::move(alphas));
  return g;
}

// Red goes from 1 to 0, so a quarter of the way is 0.75, and blue rises to 0.25. The second key's
// time stays 1.0 although the other gradient has 0.8.
TEST(GradientUtils, BlendsKeyByKeyWithTheFirstGradientsTimes) {
  const Gradient g1 = Make({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  const Gradient g2 = Make({{{0, 0, 1, 1}, 0.2f}, {{1, 1, 1, 1}, 0.8f}}, {{0.0f, 0.3f}, {1.0f, 0.7f}});
  Gradient out;
  GradientUtils::Lerp(out, g1, g2, 0.25f);
  ASSERT_EQ(out.ColorKeys().size(), 2u);
  EXPECT_FLOAT_EQ(out.ColorKeys()[0].color.r, 0.75f);
  EXPECT_FLOAT_EQ(out.ColorKeys()[0].color.b, 0.25f);
  EXPECT_FLOAT_EQ(out.ColorKeys()[1].time, 1.0f);
  EXPECT_FLOAT_EQ(out.AlphaKeys()[0].alpha, 0.75f);
  EXPECT_FLOAT_EQ(out.AlphaKeys()[1].alpha, 0.25f);
}

// The lists have three, one and four colour keys, so both sources run out before the destination
// does.
TEST(GradientUtils, AShorterKeyListIsReadAtItsLastKey) {
  const Gradient g1 = Make({{{0, 0, 0, 1}, 0.0f}, {{0, 0, 0, 1}, 0.5f}, {{0, 0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}});
  const Gradient g2 = Make({{{1, 1, 1, 1}, 0.0f}}, {{0.0f, 0.0f}});
  Gradient out = Make({{{0, 0, 0, 1}, 0.0f}, {{0, 0, 0, 1}, 0.3f}, {{0, 0, 0, 1}, 0.6f}, {{0, 0, 0, 1}, 1.0f}},
                      {{1.0f, 0.0f}, {1.0f, 1.0f}});
  GradientUtils::Lerp(out, g1, g2, 0.5f);
  ASSERT_EQ(out.ColorKeys().size(), 4u) << "the destination keeps its longer list";
  // The single white key serves as the partner of each black one, and halfway between them is 0.5.
  for (const auto& key : out.ColorKeys()) EXPECT_FLOAT_EQ(key.color.g, 0.5f);
  // Index 3 lies past the first gradient's three keys, so its key 2 supplies the time.
  EXPECT_FLOAT_EQ(out.ColorKeys()[3].time, 1.0f) << "g1's last key";
  ASSERT_EQ(out.AlphaKeys().size(), 2u);
  // This entry started at 1.0 in the destination. Both sources are read at their only alpha key,
  // and halfway from 1 to 0 is 0.5.
  EXPECT_FLOAT_EQ(out.AlphaKeys()[1].alpha, 0.5f);
}

}  // namespace
}  // namespace front_end
