/*
 * Checks a new gradient source, then fills all four sources and reads them through a table of
 * modes.
 */
#include "platform/engine/min_max_gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MinMaxGradient, EachModeReadsItsSourceWithTheTimeOrTheFactor) {
  MinMaxGradient source;
  EXPECT_EQ(source.Evaluate(0.3f, 0.7f), Color::Clear());  // a new one is transparent black
  source.color_min = {0, 0, 0, 0};
  source.color_max = {1, 1, 1, 1};
  // A single black key keeps this gradient black at every time, so kTwoGradients at time 0.5 and
  // factor 0.5 blends red 0 with red 0.5 into 0.25.
  source.gradient_min.SetKeys({{Color::Black(), 0}}, {{1, 0}});
  source.gradient_max.SetKeys({{Color::Black(), 0}, {Color::White(), 1}}, {{1, 0}});
  struct Case {
    MinMaxGradientMode mode;
    float time, factor;
    float expected_red;
  } cases[] = {
      {MinMaxGradientMode::kColor, 0.2f, 0.6f, 1.0f},         {MinMaxGradientMode::kGradient, 0.2f, 0.6f, 0.2f},
      {MinMaxGradientMode::kTwoColors, 0.2f, 0.6f, 0.6f},     {MinMaxGradientMode::kTwoColors, 0.2f, 3.0f, 1.0f},
      {MinMaxGradientMode::kTwoGradients, 0.5f, 0.5f, 0.25f}, {MinMaxGradientMode::kRandomColor, 0.2f, 0.6f, 0.6f},
  };
  for (const Case& c : cases) {
    source.mode = c.mode;
    // Red is enough to compare, as the colours used are greys.
    EXPECT_NEAR(source.Evaluate(c.time, c.factor).r, c.expected_red, 1e-6f) << static_cast<int>(c.mode);
  }
}

}  // namespace
}  // namespace engine
