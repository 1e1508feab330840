// The hand popup's own rules: dismissible only once its tap-to-continue
// sequence has ended, the line fading in on that sequence's curve, and a
// cancelled sequence shows the line without ever making the popup
// dismissible.

#include "ui/screens/onboarding/tutorial_hand_with_popup_view.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

class HandPopupTest : public ::testing::Test {
 protected:
  HandPopupTest() {
    engine::GameObject* root = ui::CreateUiObject(world, "HandPopup");
    BuildTutorialHandPopupView(*root);
    view = root->GetComponent<TutorialHandWithPopupView>();
    view->OnDismiss = [this] { ++dismissed; };
  }
  void Seconds(float s) {
    for (float t = 0.0f; t < s - 1e-4f; t += 0.05f) world.RunFrame(0.05f);
  }

  engine::World world;
  TutorialHandWithPopupView* view = nullptr;
  int dismissed = 0;
};

TEST_F(HandPopupTest, ItBecomesDismissibleOnlyWhenItsSequenceEnds) {
  int sequenceDone = 0;
  view->AnimateTapToContinue([&sequenceDone] { ++sequenceDone; });
  Seconds(3.45f);
  view->HandleDismiss();
  EXPECT_EQ(dismissed, 0);
  EXPECT_FALSE(view->CanDismiss());
  Seconds(0.1f);
  EXPECT_TRUE(view->CanDismiss());
  EXPECT_EQ(sequenceDone, 1);
  view->HandleDismiss();
  EXPECT_EQ(dismissed, 1);
}

// The in-out sine curve maps the whole 3.5 s sequence, so the line's 0.5 s fade starts well before 3.0 s.
TEST_F(HandPopupTest, TheLineFadesInOnTheWholeSequencesCurve) {
  ui::Text* line = view->_tapToContinue.Get();
  const float hidden = line->Color().a;
  view->AnimateTapToContinue(nullptr);
  Seconds(2.5f);
  EXPECT_EQ(line->Color().a, hidden) << "the sequence's timeline is not at 3.0 s yet";
  Seconds(0.5f);
  EXPECT_GT(line->Color().a, 0.5f);
  EXPECT_FALSE(view->CanDismiss());
}

TEST_F(HandPopupTest, CancellingCompletesTheSequenceWithoutMakingItDismissible) {
  int sequenceDone = 0;
  view->AnimateSwipe();
  view->AnimateTapToContinue([&sequenceDone] { ++sequenceDone; });
  Seconds(1.0f);
  view->CancelAnimation();
  EXPECT_EQ(view->_tapToContinue.Get()->Color().a, 1.0f) << "completed: the line shows";
  Seconds(5.0f);
  view->HandleDismiss();
  EXPECT_FALSE(view->CanDismiss());
  EXPECT_EQ(sequenceDone, 0);
  EXPECT_EQ(dismissed, 0);
  view->CancelAnimation();  // nothing left to cancel
}

}  // namespace
}  // namespace onboarding
