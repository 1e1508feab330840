// The hand overlay's per-frame move and fade, and its dialog bubble, read
// off the widget tree under the frame clock.

#include "ui/screens/onboarding/tutorial_hand_overlay_view.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

// Ten frames make one second, so frame counts in these tests read as tenths: a 0.5 s fade ends on
// frame 5 and a 1.0 s move on frame 10.
constexpr float kFrame = 0.1f;

class HandOverlayTest : public ::testing::Test {
 protected:
  HandOverlayTest() {
    engine::GameObject* root = ui::CreateUiObject(world, "HandOverlay");
    BuildTutorialHandOverlayView(*root);
    view = root->GetComponent<TutorialHandOverlayView>();
    // The hand starts at x = 100, and the moves below are measured from there.
    view->SetHand({100.0f, 0.0f, 0.0f}, 0.0f, 0.0f, HandImageType::Drag, HandViewType::Normal);
    view->ShowHand();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }
  engine::Vector3 HandAt() const { return view->CurrentHand()->GetTransform().LocalPosition(); }
  float HandAlpha() const { return view->CurrentHand()->Color().a; }

  engine::World world;
  TutorialHandOverlayView* view = nullptr;
};

TEST_F(HandOverlayTest, AMoveFadesInOverItsFadeAndArrivesOnceAtItsEnd) {
  int completed = 0;
  view->MoveHand({300.0f, 200.0f, 0.0f}, 0.0f, 0.0f, 1.0f, 0.5f, [&completed] { ++completed; });
  EXPECT_EQ(HandAlpha(), 0.0f) << "transparent white at once";
  // Three frames are 0.3 s. The fade has its own length, so alpha is 0.3 / 0.5 = 0.6, while x is
  // 100 + (300 - 100) * 0.3 = 160.
  Frames(3);
  EXPECT_NEAR(HandAlpha(), 0.6f, 1e-4f);
  EXPECT_NEAR(HandAt().x, 160.0f, 1e-3f) << "a straight line from where it was";
  Frames(3);
  EXPECT_EQ(HandAlpha(), 1.0f);
  Frames(4);
  EXPECT_EQ(HandAt().x, 300.0f);
  EXPECT_EQ(HandAt().y, 200.0f);
  EXPECT_EQ(completed, 1);
  // Frames past the end must not run the callback a second time.
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(HandOverlayTest, AMoveOfNoTimeFadesTheHandInWhereItIsAndNeverCompletes) {
  int completed = 0;
  // The move time is zero but the fade is 0.5 s: only the fade plays, the target x of 300 is never
  // taken up and the callback stays unused.
  view->MoveHand({300.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, 0.5f, [&completed] { ++completed; });
  Frames(10);
  EXPECT_EQ(HandAt().x, 100.0f);
  EXPECT_EQ(HandAlpha(), 1.0f);
  EXPECT_EQ(completed, 0);
}

TEST_F(HandOverlayTest, AMoveToAnElementFollowsItAndSwappingTheHandKeepsItsPlace) {
  engine::GameObject* target = ui::CreateUiObject(world, "Target");
  target->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  view->MoveHand(*ui::RectTransform::Of(*target), 10.0f, -20.0f, 1.0f, 0.0f, nullptr);
  Frames(5);
  // The target jumps halfway through the move. A position captured at the start would end at 0 +
  // 10 = 10; reading it while moving gives 200 + 10 = 210, and y is 0 - 20 = -20.
  target->GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(HandAt().x, 210.0f) << "the element's position read at the last frame, plus the offset";
  EXPECT_EQ(HandAt().y, -20.0f);

  // The pressed hand is a different object from the drag hand, so it has to take over the
  // position; flipping shows as an x scale of -1.
  view->ChangeHand(HandImageType::Pressed, HandViewType::Flipped);
  EXPECT_EQ(view->CurrentHand(), view->_handPressed.Get());
  EXPECT_EQ(HandAt().x, 210.0f);
  EXPECT_TRUE(view->CurrentHand()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->_handDrag.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->CurrentHand()->GetTransform().LocalScale().x, -1.0f);
}

TEST_F(HandOverlayTest, ALeftDialogSitsBesideThePointWithItsTipPointingBack) {
  int opened = 0;
  // The bubble sits 310 to the right of the point, 100 + 310 = 410, and the tip gets the same
  // distance negated. No frame runs before the checks, so the callback must have run inside
  // OpenDialog.
  view->OpenDialog({100.0f, 50.0f, 0.0f}, 0.0f, 0.0f, "Tap here", DialogAnchorType::Left, [&opened] { ++opened; });
  EXPECT_EQ(view->_coachDialog.Get()->GetTransform().LocalPosition().x, 410.0f);
  EXPECT_EQ(view->_coachDialog.Get()->GetTransform().LocalPosition().y, 50.0f);
  EXPECT_EQ(view->_coachDialogTip.Get()->GetTransform().LocalPosition().x, -310.0f);
  EXPECT_EQ(view->_coachDialogMessage.Get()->GetText(), "Tap here");
  EXPECT_TRUE(view->_coachDialog.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(opened, 1);
  view->CloseDialog();
  EXPECT_FALSE(view->_coachDialog.Get()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace onboarding
