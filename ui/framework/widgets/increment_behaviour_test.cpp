/*
 * Plays a text and an image through a forward, a backward and half another forward cycle, then
 * stops them and waits for the return.
 */
#include "ui/framework/widgets/increment_behaviour.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace framework::widgets {
namespace {

TEST(IncrementBehaviourTest, PulsesOverEachCycleBetweenTheKeysAndSettlesBack) {
  engine::World world;
  auto* pulse = ui::CreateUiObject(world, "Pulse")->AddComponent<IncrementBehaviour>();
  auto* text = ui::CreateUiObject(world, "Text")->AddComponent<ui::Text>();
  text->SetColor({0.5f, 0.5f, 0.9f, 0.8f});
  auto* image = ui::CreateUiObject(world, "Image")->AddComponent<ui::Image>();
  pulse->_textGraphics = {text};
  pulse->_spriteGraphics = {image};
  pulse->easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  pulse->cycleDuration = 0.5f;
  pulse->scaleFactor = 2.0f;
  pulse->brightnessFactor = 0.25f;
  // Frames of 0.0625 s are exact in binary, so eight of them make precisely one cycle of 0.5 s.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.0625f);
  };
  auto scale = [](const ui::Graphic* g) { return g->GetGameObject().GetTransform().LocalScale().x; };

  // The key acts on release, so a frame runs with it held before it is let go.
  world.GetInput().PressKey(engine::KeyCode::kS);
  frames(1);
  world.GetInput().ReleaseKey(engine::KeyCode::kS);
  frames(1);  // released: starts; this frame shows time 0
  ASSERT_TRUE(pulse->IsPlaying());
  EXPECT_EQ(scale(text), 1.0f);
  frames(8);  // 0.5 s: the peak
  EXPECT_NEAR(scale(text), 2.0f, 1e-4f);
  EXPECT_NEAR(scale(image), 2.0f, 1e-4f);
  EXPECT_NEAR(text->Color().r, 0.75f, 1e-4f);
  // 0.9 + 0.25 would exceed 1, so blue stops there while red reaches 0.75.
  EXPECT_NEAR(text->Color().b, 1.0f, 1e-4f) << "clamped";
  EXPECT_NEAR(text->Color().a, 0.8f, 1e-4f);
  frames(8);  // back after 1 s
  EXPECT_NEAR(scale(text), 1.0f, 1e-4f);
  // Half of the next forward cycle, so the scale is halfway between 1 and 2.
  frames(4);
  EXPECT_NEAR(scale(text), 1.5f, 1e-4f);

  world.GetInput().PressKey(engine::KeyCode::kT);
  frames(1);
  world.GetInput().ReleaseKey(engine::KeyCode::kT);
  frames(1);
  EXPECT_FALSE(pulse->IsPlaying());
  // 0.25 s, longer than the 0.1 s return.
  frames(4);
  EXPECT_NEAR(scale(text), 1.0f, 1e-4f);
  EXPECT_NEAR(scale(image), 1.0f, 1e-4f);
  EXPECT_NEAR(text->Color().r, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace framework::widgets
