/*
 * Checks that a line's points survive a frame, that writes outside the range change nothing, and
 * that widths and gradient read back as set.
 */
#include "platform/engine/line_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(LineRenderer, HoldsTheSlotsItIsGivenAndCutsThemBack) {
  World world;
  auto* line = world.CreateGameObject("BestPath")->AddComponent<LineRenderer>();
  line->SetPositionCount(180);
  for (int i = 0; i < 180; ++i) line->SetPosition(i, {0, 0, static_cast<float>(i)});
  line->SetPosition(180, {9, 9, 9});  // outside: ignored
  line->SetPosition(-1, {9, 9, 9});
  // Cutting 180 slots to 150 makes 149 the last index: that point keeps z = 149, while index 150,
  // valid before, now reads as the zero vector.
  line->SetPositionCount(150);
  world.RunFrame(kFrame);
  ASSERT_EQ(line->PositionCount(), 150);
  EXPECT_EQ(line->GetPosition(149), Vector3(0, 0, 149));
  EXPECT_EQ(line->GetPosition(150), Vector3());
  line->SetPositionCount(-3);
  EXPECT_EQ(line->PositionCount(), 0);

  Gradient g;
  g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {});
  line->SetColorGradient(g);
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.05f);
  EXPECT_EQ(line->ColorGradient().Evaluate(1.0f), Color::Blue());
  EXPECT_EQ(line->EndWidth(), 0.05f);
}

}  // namespace
}  // namespace engine
