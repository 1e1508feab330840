/*
 * Puts the backdrop made by BuildTemplate in front of a screen with one real button, then taps at
 * the button and counts which of the two gets the click.
 */
#include "ui/framework/effects/backdrop_input_block.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_driver.h"

namespace framework::effects {
namespace {

TEST(BackdropInputBlock, SwallowsEveryPressAndCallsTheCallbackSetMeanwhile) {
  engine::World world;
  ui::UiDriver driver(world);
  world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  world.RegisterTemplate("Screen", [](engine::GameObject& root) {
    root.AddComponent<MainCanvasView>();
    engine::GameObject* button = ui::CreateUiObject(root.GetWorld(), "Button", &root);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
  });
  int button_clicks = 0;
  world.Instantiate<ui::Button>("Screen")->AddListener([&] { ++button_clicks; });
  auto* backdrop =
      world.Instantiate(&BackdropInputBlock::BuildTemplate, "Backdrop")->GetComponent<BackdropInputBlock>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->GetDepth(), BackdropInputBlock::kFrontDepth);

  ASSERT_TRUE(driver.Tap("Button"));  // no callback: nothing, and the press stops here
  EXPECT_EQ(button_clicks, 0);
  int backdrop_clicks = 0;
  backdrop->SetClickCallback([&] { ++backdrop_clicks; });
  driver.Tap("Button");
  EXPECT_EQ(backdrop_clicks, 1);
  // Still 0 after two taps: setting a callback changes who hears the click, not whether the button
  // behind is shielded.
  EXPECT_EQ(button_clicks, 0);

  world.Destroy(&backdrop->GetGameObject());
  // A frame runs between the destruction and the last tap. That tap must reach the button, which
  // proves the earlier zeros came from the backdrop and not from a button that cannot be hit.
  driver.RunFrames(1);
  driver.Tap("Button");
  EXPECT_EQ(button_clicks, 1);
}

}  // namespace
}  // namespace framework::effects
