/*
 * Takes the modal through inactive, active and inactive again, reading the ball's z angle after
 * each frame.
 */
#include "ui/framework/widgets/purchase_loading_modal.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace framework::widgets {
namespace {

TEST(PurchaseLoadingModalTest, TheBallTurnsOnceEveryTurnWhileActiveAndStopsWithThePanel) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("Modal");
  auto* modal = root->AddComponent<PurchaseLoadingModal>();
  engine::GameObject* panel = world.CreateGameObject("Panel", root);
  engine::GameObject* ball = world.CreateGameObject("Ball", panel);
  modal->_loadingPanel = panel;
  modal->_ball = ball;
  const auto angle = [&] { return ball->GetTransform().LocalEulerAngles().z; };

  world.RunFrame(0.25f);
  EXPECT_FLOAT_EQ(angle(), 0.0f) << "inactive: still";
  modal->SetActive(true);
  EXPECT_TRUE(panel->ActiveSelf());
  world.RunFrame(PurchaseLoadingModal::kTurnSeconds / 4);
  // Clockwise is negative, and -90 degrees reads back as 270.
  EXPECT_NEAR(angle(), 270.0f, 0.01f) << "a quarter turn clockwise";
  world.RunFrame(PurchaseLoadingModal::kTurnSeconds / 2);
  // Half a turn more: 270 - 180 = 90.
  EXPECT_NEAR(angle(), 90.0f, 0.01f);

  modal->SetActive(false);
  EXPECT_FALSE(panel->ActiveSelf());
  world.RunFrame(0.5f);
  // Had the ball kept turning, 0.5 s would have moved it by another 120 degrees.
  EXPECT_NEAR(angle(), 90.0f, 0.01f);
}

}  // namespace
}  // namespace framework::widgets
