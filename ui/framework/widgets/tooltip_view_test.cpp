// A tooltip on a screen canvas under injected touches: shown once, hidden by
// a touch held elsewhere, discarded after its leave transition.

#include "ui/framework/widgets/tooltip_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "ui/framework/effects/fx_effect_test_support.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::widgets {
namespace {

using effects::FxAction;
using effects::FxActionPlayer;

// With one touch, the counter passes 0.025 s on the third frame (0.03 s). A 0.1 s transition needs
// about ten frames, so runs of 20 leave room to spare.
constexpr float kFrame = 0.01f;

// Builds the tooltip from a registered template and steps it frame by frame. Tests reach the view
// through a weak handle, which turns empty when the view is destroyed; that is how they see the
// discard.
class TooltipTest : public ::testing::Test {
 protected:
  TooltipTest() {
    world.GetScreen().SetSize(1080, 1920);
    world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
    world.RegisterTemplate("Tooltip", [this](engine::GameObject& root) {
      root.AddComponent<MainCanvasView>();
      engine::GameObject* holder = ui::CreateUiObject(world, "Holder", &root);
      auto* tooltip = holder->AddComponent<TooltipView>();
      engine::GameObject* bubble = ui::CreateUiObject(world, "Bubble", holder);
      // Gives raycasts something to hit, so that a touch at OnBubble is found on the bubble.
      bubble->AddComponent<ui::Image>();
      ui::RectTransform::Of(*bubble)->SetSizeDelta({100, 100});
      tooltip->_tooltip = bubble;
      tooltip->_enterTransition = Transition(*holder, "Enter");
      tooltip->_leaveTransition = Transition(*holder, "Leave");
    });
    view = world.Instantiate<TooltipView>("Tooltip");
    driver.RunFrames(1);
  }
  // A player of one 0.1 s recorded action.
  FxActionPlayer* Transition(engine::GameObject& parent, const char* name) {
    auto* player = ui::CreateUiObject(world, name, &parent)->AddComponent<FxActionPlayer>();
    FxAction action;
    // The effect writes to the shared log under the player's name, which lets a test tell Enter
    // lines from Leave lines.
    action.SingleEffect = std::make_shared<effects::RecordingEffect>(log, name);
    action.BoundTransform = &parent;
    action.duration = 0.1;
    player->AddAction(std::move(action));
    return player;
  }
  // Asked anew at each use, and valid only while the view and its bubble exist.
  engine::Vector2 OnBubble() { return driver.ScreenPoint(*view->_tooltip.Get()); }
  static constexpr engine::Vector2 kElsewhere{5.0f, 5.0f};

  // Declared first because the driver is built from it; it is also destroyed last, after the
  // driver, the log and the view handle.
  engine::World world;
  ui::UiDriver driver{world, kFrame};
  effects::Log log;
  engine::Weak<TooltipView> view;
};

TEST_F(TooltipTest, ShowDuringTheEnterTransitionShowsTheBubbleButNeverCallsBack) {
  int first = 0, second = 0;
  view->_tooltip->SetActive(false);
  view->Show([&] { ++first; });
  // Hidden by hand while the enter transition still plays, so that only the second Show can
  // account for the bubble being active again.
  view->_tooltip->SetActive(false);
  view->Show([&] { ++second; });
  EXPECT_TRUE(view->_tooltip->ActiveSelf());
  driver.RunFrames(20);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(TooltipTest, ATouchHeldElsewhereHidesItAndTheViewIsDiscarded) {
  view->Show();
  driver.RunFrames(20);
  world.GetInput().BeginTouch(0, OnBubble());
  driver.RunFrames(10);  // a touch of the bubble itself never counts
  EXPECT_EQ(view->TouchTime(), 0.0f);
  world.GetInput().MoveTouch(0, kElsewhere);
  // Two frames stop just short of the limit, which lets the counter be read before Hide resets it.
  driver.RunFrames(2);
  EXPECT_FLOAT_EQ(view->TouchTime(), 0.02f);
  driver.RunFrames(1);  // 0.03 s > 0.025 s: hidden, the leave transition plays
  // Zero shows that Hide has run, while the check after it shows that the view outlives the call
  // until its transition ends.
  EXPECT_EQ(view->TouchTime(), 0.0f);
  ASSERT_TRUE(view);
  world.GetInput().EndTouch(0);
  driver.RunFrames(20);
  EXPECT_FALSE(view) << "destroyed after its leave transition";
}

TEST_F(TooltipTest, WithoutAnEventSystemEveryTouchCountsAsElsewhere) {
  // Removes the system at once, so that Current finds none when UIClick asks for it.
  world.DestroyImmediate(&ui::EventSystem::Current(world)->GetGameObject());
  view->Show();
  driver.RunFrames(20);
  EXPECT_FALSE(view->UIClick(OnBubble()));
  // The touch is on the bubble itself, which with an event system would never hide the tooltip.
  world.GetInput().BeginTouch(0, OnBubble());
  driver.RunFrames(3);
  world.GetInput().EndTouch(0);
  driver.RunFrames(20);
  EXPECT_FALSE(view);
}

TEST_F(TooltipTest, HideOfAHiddenBubbleOrDuringTheLeaveTransitionIsIgnored) {
  view->_tooltip->SetActive(false);
  view->Hide();
  // Long enough for a leave transition to finish, had one been started by mistake.
  driver.RunFrames(20);
  ASSERT_TRUE(view);
  view->Show();
  driver.RunFrames(20);
  view->Hide();
  // The first call has started the leave transition, so this one returns early and does not play
  // it again.
  view->Hide();
  driver.RunFrames(20);
  EXPECT_FALSE(view);
  int leaves = 0;
  // Each comparison adds 0 or 1, so the sum is the number of completed leave effects; 2 would mean
  // that the transition had played twice.
  for (const std::string& line : log) leaves += line.starts_with("Leave") && line.ends_with(".Complete");
  EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace framework::widgets
