// A pressable button under injected touches, on a slowed game clock: the
// press shrinks it on unscaled time, a slide off restores it at once, and a
// click plays the button sound unless a listener disabled the button.

#include "ui/framework/widgets/animated_button.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::widgets {
namespace {

constexpr float kFrame = 0.05f;

class AnimatedButtonTest : public ::testing::Test {
 protected:
  AnimatedButtonTest() {
    world.GetScreen().SetSize(1080, 1920);
    world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
    world.RegisterTemplate("Screen", [this](engine::GameObject& root) {
      root.AddComponent<MainCanvasView>();
      engine::GameObject* object = ui::CreateUiObject(world, "Play", &root);
      ui::RectTransform::Of(*object)->SetSizeDelta({200, 100});
      object->GetTransform().SetLocalScale({2, 2, 1});
      object->AddComponent<ui::Image>();
      object->AddComponent<AnimatedButton>()->scaleAxisY = false;
    });
    button = world.Instantiate<AnimatedButton>("Screen");
    world.GetTime().SetTimeScale(0.0f);  // the tweens run on unscaled time
    driver.RunFrames(1);
  }
  engine::Vector3 Scale() const { return button->GetTransform().LocalScale(); }
  // Sounds reach ButtonSoundPlayer, which (never initialised here) writes one error each.
  int Sounds() {
    int n = 0;
    for (const auto& e : world.GetConsole().Entries()) n += e.message.find("button sound") != std::string::npos;
    return n;
  }

  engine::World world;
  ui::UiDriver driver{world, kFrame};
  AnimatedButton* button = nullptr;
};

TEST_F(AnimatedButtonTest, APressShrinksTheChosenAxesAndSlidingOffRestoresAtOnce) {
  EXPECT_EQ(button->OriginalScale(), (engine::Vector3{2, 2, 1}));
  const engine::Vector2 on = driver.ScreenPoint(button->GetGameObject());
  world.GetInput().BeginTouch(0, on);
  driver.RunFrames(4);
  EXPECT_TRUE(button->IsPointerDown());
  EXPECT_FLOAT_EQ(Scale().x, 1.9f);
  EXPECT_FLOAT_EQ(Scale().y, 2.0f);
  world.GetInput().MoveTouch(0, {5, 5});
  driver.RunFrames(4);
  EXPECT_FLOAT_EQ(Scale().x, 2.0f);
  EXPECT_TRUE(button->IsPointerDown()) << "a slide off keeps the press";
  world.GetInput().EndTouch(0);
  driver.RunFrames(4);
  EXPECT_FALSE(button->IsPointerDown());
  EXPECT_FLOAT_EQ(Scale().x, 2.0f);
  EXPECT_EQ(Sounds(), 0) << "no click off the button";
}

TEST_F(AnimatedButtonTest, AClickPlaysTheSoundUnlessAListenerDisabledTheButton) {
  driver.Tap(button->GetGameObject());
  driver.RunFrames(4);
  EXPECT_EQ(Sounds(), 1);
  EXPECT_FLOAT_EQ(Scale().x, 2.0f);
  button->AddListener([this] { button->SetInteractable(false); });
  driver.Tap(button->GetGameObject());
  EXPECT_EQ(Sounds(), 1);
  driver.Tap(button->GetGameObject());  // no longer interactable: no press, no click
  driver.RunFrames(4);
  EXPECT_EQ(Sounds(), 1);
  EXPECT_FLOAT_EQ(Scale().x, 2.0f);
}

}  // namespace
}  // namespace framework::widgets
