// The basic screen factory over the shared builders: the window is a screen
// canvas at depth 0, and every call builds a new controller with its own
// copy of the template.

#include "ui/screens/shared/basic_view_controller_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/world.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/generic_popup_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {
namespace {

// Uses popups for the full check of independence, as they are built, compared and destroyed in
// turn; loading screens and messages are only compared for distinct views.
TEST(BasicViewControllerFactory, TheWindowIsAScreenCanvasAndEachCallBuildsAnIndependentScreen) {
  engine::World world;
  // Must precede the factory calls: the factory passes on plain names, which the world can build
  // only once their builders are registered.
  RegisterViewBuilders(world);
  core::ReleaseRuntimeConfiguration configuration;
  BasicViewControllerFactory factory(
      world, {kWindowViewBuilder, kLoadingViewBuilder, kGenericPopupViewBuilder, kShortLivedMessageViewBuilder},
      core::CoroutineWrapper(world, "Routines"), nullptr, configuration);

  framework::CanvasView* window = factory.CreateWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<framework::MainCanvasView*>(window), nullptr);
  ASSERT_NE(window->Camera(), nullptr);
  EXPECT_EQ(window->GetDepth(), 0.0f) << "the bottom of the stack";

  auto first = factory.CreateGenericPopupViewController();
  auto second = factory.CreateGenericPopupViewController();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  ASSERT_NE(first->View(), nullptr);
  EXPECT_NE(first->View(), second->View()) << "each its own copy of the template";
  // The view is checked only after one more frame, so the test does not require it to vanish
  // inside Destroy. The controller itself stays held and can still be asked.
  first->Destroy();
  world.RunFrame(0.01f);
  EXPECT_EQ(first->View(), nullptr);
  EXPECT_NE(second->View(), nullptr) << "destroying one leaves the other";

  // Both temporary controllers live until the comparison ends, so the second view cannot reuse the
  // first one's address.
  EXPECT_NE(factory.CreateLoadingViewController()->View(), factory.CreateLoadingViewController()->View());
  EXPECT_NE(factory.CreateShortLivedMessage()->View(), factory.CreateShortLivedMessage()->View());
}

}  // namespace
}  // namespace shared
