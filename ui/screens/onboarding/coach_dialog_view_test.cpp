// The speech bubble's placement for a target point, read off its
// transforms: the anchor's side, then both edge corrections with the canvas
// width W = ceil(screen pixels / canvas scale), the tip moved back by the
// same shift; a new Setup starts afresh.

#include "ui/screens/onboarding/coach_dialog_view.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

class CoachDialogTest : public ::testing::Test {
 protected:
  CoachDialogTest() {
    world.GetScreen().SetSize(1125, 2436);
    engine::GameObject* root = ui::CreateUiObject(world, "Dialog");
    BuildCoachDialogView(*root);
    dialog = root->GetComponent<CoachDialogView>();
  }
  float BoxX() const { return dialog->_messageBox.Get()->GetTransform().Position().x; }
  float TipX() const { return dialog->_tip.Get()->GetTransform().LocalPosition().x; }

  engine::World world;
  CoachDialogView* dialog = nullptr;
};

// The box is kCoachDialogWidth (620) wide; at scale 1 the screen is 1125 wide, so its edges are at +-562.5.
TEST_F(CoachDialogTest, TheBubbleSitsBesideThePointAndIsPulledInsideBothEdges) {
  struct Case {
    const char* what;
    float x;
    DialogAnchorType anchor;
    float scale;
    float box;
    float tip;
  };
  const Case cases[] = {
      {"left anchor left of the middle", -200.0f, DialogAnchorType::Left, 1.0f, 110.0f, -310.0f},
      {"right anchor right of the middle", 200.0f, DialogAnchorType::Right, 1.0f, -110.0f, 310.0f},
      {"center in the middle", 0.0f, DialogAnchorType::Center, 1.0f, 0.0f, 0.0f},
      // 200 + 310 + 310 = 820 > 562.5: shifted left by 257.5, the tip right by as much.
      {"left anchor near the right edge", 200.0f, DialogAnchorType::Left, 1.0f, 252.5f, -52.5f},
      {"center near the right edge", 400.0f, DialogAnchorType::Center, 1.0f, 252.5f, 147.5f},
      {"center near the left edge", -400.0f, DialogAnchorType::Center, 1.0f, -252.5f, -147.5f},
      // Scale 2: W = ceil(562.5) = 563, edges at +-281.5; the 620 box overflows both sides,
      // by 38.5 on the right and 18.5 on the left.
      {"wider than the screen", 10.0f, DialogAnchorType::Center, 2.0f, -10.0f, 20.0f},
      {"wider than the screen, left anchor", -300.0f, DialogAnchorType::Left, 2.0f, -10.0f, -290.0f},
      {"an unknown anchor moves neither", 0.0f, static_cast<DialogAnchorType>(7), 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    dialog->_messageBox.Get()->GetTransform().SetPosition({});
    dialog->_tip.Get()->GetTransform().SetLocalPosition({});
    dialog->Setup({c.x, 100.0f, 0.0f}, c.anchor, c.scale);
    EXPECT_FLOAT_EQ(BoxX(), c.box) << c.what;
    EXPECT_FLOAT_EQ(TipX(), c.tip) << c.what;
    EXPECT_TRUE(dialog->SetupComplete());
  }
}

TEST_F(CoachDialogTest, ASideOverflowsByBoxEdgePastHalfTheRoundedUpCanvasWidth) {
  world.GetScreen().SetSize(1001, 2000);
  dialog->_messageBox.Get()->GetTransform().SetPosition({300.0f, 0.0f, 0.0f});
  // W = ceil(1001 / 1.5) = 668, limit 334; the right edge at 610 is 276 over.
  EXPECT_FLOAT_EQ(dialog->GetCorrection(DialogAnchorType::Right, 1.5f).x, -276.0f);
  EXPECT_FLOAT_EQ(dialog->GetCorrection(DialogAnchorType::Left, 1.5f).x, 0.0f);
  EXPECT_FLOAT_EQ(dialog->GetCorrection(DialogAnchorType::Center, 1.5f).x, 0.0f) << "center asks for no shift";
}

TEST_F(CoachDialogTest, ANewSetupStartsFromTheAnchorOffsetsAgain) {
  dialog->Setup({200.0f, 0.0f, 0.0f}, DialogAnchorType::Left, 1.0f);
  dialog->Setup({200.0f, 0.0f, 0.0f}, DialogAnchorType::Left, 1.0f);
  EXPECT_FLOAT_EQ(BoxX(), 252.5f);
  EXPECT_FLOAT_EQ(TipX(), -52.5f) << "the correction is not added twice";
  dialog->Setup({200.0f, 0.0f, 0.0f}, DialogAnchorType::Right, 1.0f);
  EXPECT_FLOAT_EQ(BoxX(), -110.0f);
  EXPECT_FLOAT_EQ(TipX(), 310.0f);
}

}  // namespace
}  // namespace onboarding
