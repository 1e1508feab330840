// The joystick view on the touch tracker: a graphic under a finger once it
// is a swipe, at its pivot with the knob pushed along the joystick value, gone
// when the finger ends; the idle graphic at the rest position while no finger
// is down, replaced by a finger's graphic.

#include "match/front_end/input/finger_input_joystick_view.h"

#include <gtest/gtest.h>

#include "match/front_end/input/input_test_support.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Vector2;

TEST(FingerInputJoystickView, DrawsAGraphicUnderEachSwipingFingerAndAnIdleOneOtherwise) {
  testing::Pitch pitch;
  pitch.world.RegisterTemplate("Joystick", [](engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.GetWorld().CreateGameObject("Knob", &root)->AddComponent<ui::RectTransform>();
  });
  engine::GameObject* rest = pitch.world.CreateGameObject("Rest");
  rest->GetTransform().SetPosition({200, 300, 0});
  auto* view = pitch.world.CreateGameObject("View")->AddComponent<FingerInputJoystickView>();
  view->joystickModel = "Joystick";
  view->restPosition = &rest->GetTransform();
  pitch.Frame();
  ASSERT_NE(view->RestJoystick(), nullptr);
  EXPECT_EQ(view->RestJoystick()->GetTransform().Position(), (engine::Vector3{200, 300, 0}));

  pitch.Begin(1, {500, 500});
  pitch.Move(1, {520, 500});
  EXPECT_EQ(view->JoystickOf(1), nullptr) << "still a tap";
  pitch.Move(1, {640, 500});
  ui::RectTransform* graphic = view->JoystickOf(1);
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(view->RestJoystick(), nullptr);
  const float toPixel = pitch.tracker->joystickToPixel();
  EXPECT_EQ(graphic->GetTransform().Position(), (engine::Vector3{500, 500, 0}));
  const float knob = graphic->GetTransform().GetChild(0).Position().x;
  EXPECT_NEAR(knob, 500 + (140 / toPixel) * 0.2f * toPixel, 1e-3f);
  EXPECT_NEAR(graphic->SizeDelta().x, 0.3f * 1080.0f, 1e-3f);

  pitch.End(1);
  EXPECT_EQ(view->JoystickOf(1), nullptr);
  pitch.Frame();
  EXPECT_NE(view->RestJoystick(), nullptr) << "idle again";
}

}  // namespace
}  // namespace front_end
