/*
 * Pins the curves to values worked out by hand, checks the ends and clamping for the whole enum,
 * and covers the overshoot parameter and the name table.
 */
#include "platform/ui/easing.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EasingTest, CurvesGiveTheirKnownValues) {
  // The inputs are chosen for easy arithmetic: in-circ at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and 1 /
  // 2.75 is where the first bounce lands on 1.
  const EaseCase cases[] = {
      {Ease::kLinear, 0.25f, 0.25f},
      {Ease::kInQuad, 0.5f, 0.25f},
      {Ease::kOutQuad, 0.5f, 0.75f},
      {Ease::kInCubic, 0.5f, 0.125f},
      {Ease::kOutCubic, 0.5f, 0.875f},
      {Ease::kInOutCubic, 0.25f, 0.0625f},
      {Ease::kInOutSine, 0.5f, 0.5f},
      {Ease::kInOutSine, 0.25f, 0.14644661f},
      {Ease::kInCirc, 0.6f, 0.2f},
      {Ease::kOutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::kOutBounce, 0.5f, 0.765625f},
      // The back curves leave [0, 1]: in-back dips below 0 early, out-back
      // passes 1 late.
      {Ease::kInBack, 0.3f, -0.0801995f},
      {Ease::kOutBack, 0.7f, 1.0801995f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on kInOutBounce being the last enumerator; a curve added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::kInOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // Exact equality holds because the ends are returned as constants and not computed.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, -3.0f), 0.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f) << EaseName(ease);
  }
}

TEST(EasingTest, OvershootShapesTheBackCurve) {
  // Overshoot 1.8, as the pop-in animations use, passes further beyond 1.
  EXPECT_GT(Evaluate(Ease::kOutBack, 0.7f, 1.8f), Evaluate(Ease::kOutBack, 0.7f));
  // With no overshoot the out-back formula reduces to u^3 + 1 with u = t - 1, which is out-cubic.
  EXPECT_NEAR(Evaluate(Ease::kOutBack, 0.5f, 0.0f), Evaluate(Ease::kOutCubic, 0.5f), 1e-6f);
}

TEST(EasingTest, NamesRoundTrip) {
  Ease ease = Ease::kLinear;
  ASSERT_TRUE(ParseEase("OutCubic", ease));
  EXPECT_EQ(ease, Ease::kOutCubic);
  EXPECT_STREQ(EaseName(Ease::kInOutSine), "InOutSine");
  EXPECT_FALSE(ParseEase("Wobble", ease));
  // The failed parse must leave the earlier result in place.
  EXPECT_EQ(ease, Ease::kOutCubic);
}

}  // namespace
}  // namespace ui
