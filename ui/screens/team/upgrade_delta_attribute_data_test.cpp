/*
 * Checks a gain's rounding at exact halves and beside them, in both signs, then its normalized
 * value and its formatted text.
 */
#include "ui/screens/team/upgrade_delta_attribute_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace team {
namespace {

TEST(UpgradeDeltaAttributeDataTest, TheShownGainRoundsHalvesToEven) {
  struct Case {
    float upgrade, multiplier, shown;
  };
  // 1.25 x 2 becomes a half, 2.5, only after the multiplication, so rounding has to come last.
  const Case cases[] = {{2.5f, 1.0f, 2.0f}, {3.5f, 1.0f, 4.0f}, {-2.5f, 1.0f, -2.0f}, {1.25f, 2.0f, 2.0f},
                        {2.4f, 1.0f, 2.0f}, {2.6f, 1.0f, 3.0f}, {0.5f, 1.0f, 0.0f},   {-3.5f, 1.0f, -4.0f}};
  for (const Case& c : cases) {
    const UpgradeDeltaAttributeData delta(std::make_shared<assets::IntegerDisplayFormatter>(), c.upgrade, 10.0f,
                                          c.multiplier);
    EXPECT_EQ(delta.UpgradeValue(), c.shown) << c.upgrade << " x " << c.multiplier;
  }
  // The normalized gain leaves the multiplier out, 4 / 16 = 0.25; the text includes it, 4 x 3 =
  // 12.
  const UpgradeDeltaAttributeData delta(std::make_shared<assets::IntegerDisplayFormatter>(), 4.0f, 16.0f, 3.0f);
  EXPECT_FLOAT_EQ(delta.GetUpgradeValueNormalized(), 0.25f);
  EXPECT_EQ(delta.GetDisplayValue(), "12");
}

}  // namespace
}  // namespace team
