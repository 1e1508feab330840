// The clock icons under RunFrame: after a first second the hand ticks a
// quarter turn clockwise every 1.7 s, each tick from where the last ended,
// the shadow with it; destroying the clock stops it.

#include "ui/framework/widgets/animated_clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace framework::widgets {
namespace {

// The z angle in [0, 360).
float Angle(const ui::Image& image) {
  const float z = image.GetTransform().LocalEulerAngles().z;
  return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

TEST(AnimatedClock, TheHandAndItsShadowTickAQuarterTurnEvery1Point7Seconds) {
  engine::World world;
  engine::GameObject* root = world.Instantiate(
      [&](engine::GameObject& r) {
        auto* clock = r.AddComponent<AnimatedClockWithShadow>();
        clock->_clockImage = ui::CreateUiObject(world, "Face", &r)->AddComponent<ui::Image>();
        clock->_pointerImage = ui::CreateUiObject(world, "Hand", &r)->AddComponent<ui::Image>();
        clock->_pointerShadow = ui::CreateUiObject(world, "Shadow", &r)->AddComponent<ui::Image>();
      },
      "Clock");
  auto* clock = root->GetComponent<AnimatedClockWithShadow>();
  const ui::Image& hand = *clock->_pointerImage.Get();
  const ui::Image& shadow = *clock->_pointerShadow.Get();
  struct Step {
    int frames;  // of 0.1 s
    float angle;
  };
  // 1.0 s: still waiting; 1.8 s: first tick done; 3.5 s: second; 5.2 s: third.
  for (const Step& step : {Step{10, 0.0f}, Step{8, 270.0f}, Step{17, 180.0f}, Step{17, 90.0f}}) {
    for (int i = 0; i < step.frames; ++i) world.RunFrame(0.1f);
    EXPECT_NEAR(Angle(hand), step.angle, 0.01f) << world.GetTime().GameTime();
    EXPECT_NEAR(Angle(shadow), step.angle, 0.01f);
  }

  clock->SetColor(engine::Color::Red());
  EXPECT_EQ(clock->_clockImage->Color(), engine::Color::Red());
  EXPECT_EQ(hand.Color(), engine::Color::Red());
  EXPECT_EQ(shadow.Color(), engine::Color::White());

  world.Destroy(root);
  world.RunFrame(0.1f);
  EXPECT_EQ(ui::TweenManager::Of(world).ActiveCount(), 0);
}

}  // namespace
}  // namespace framework::widgets
