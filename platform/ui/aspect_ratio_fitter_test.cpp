/*
 * Checks the fitted size in each mode, and that a disabled fitter holds back until it is enabled.
 * Each Rig builds its own world with a parent, a child and a fitter, so no case inherits another's
 * sizes.
 */
#include "platform/ui/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

using Mode = AspectRatioFitter::AspectMode;

// A 400 x 300 child of a 1000 x 500 parent, fitted at 2:1.
struct Rig {
  explicit Rig(Mode mode) {
    engine::GameObject* parentObject = world.CreateGameObject("Parent");
    parent = parentObject->AddComponent<RectTransform>();
    parent->SetSizeDelta({1000.0f, 500.0f});
    engine::GameObject* childObject = world.CreateGameObject("Child", parentObject);
    child = childObject->AddComponent<RectTransform>();
    child->SetSizeDelta({400.0f, 300.0f});
    fitter = childObject->AddComponent<AspectRatioFitter>();
    // The mode is still kNone here, so this only stores the ratio; the child keeps 400 x 300 until
    // the next call fits it.
    fitter->SetAspectRatio(2.0f);
    fitter->SetAspectMode(mode);
  }
  engine::Vector2 Size() const { return {child->GetRect().width, child->GetRect().height}; }

  engine::World world;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
  AspectRatioFitter* fitter = nullptr;
};

TEST(AspectRatioFitterTest, EachModeKeepsTheRatioAgainstItsReference) {
  struct Case {
    Mode mode;
    engine::Vector2 size;
  };
  // At 2:1, width 400 gives height 200 and height 300 gives width 600. The parent is itself 2:1,
  // so fitting and enveloping both fill it exactly.
  const std::vector<Case> cases = {
      {Mode::kNone, {400.0f, 300.0f}},
      {Mode::kWidthControlsHeight, {400.0f, 200.0f}},
      {Mode::kHeightControlsWidth, {600.0f, 300.0f}},
      {Mode::kFitInParent, {1000.0f, 500.0f}},
      {Mode::kEnvelopeParent, {1000.0f, 500.0f}},
  };
  for (const Case& c : cases) {
    Rig rig(c.mode);
    EXPECT_EQ(rig.Size(), c.size) << static_cast<int>(c.mode);
  }
  // A parent of another shape: fitting stays inside it, enveloping covers it.
  Rig fit(Mode::kFitInParent);
  fit.parent->SetSizeDelta({600.0f, 600.0f});
  fit.fitter->Fit();
  EXPECT_EQ(fit.Size(), engine::Vector2(600.0f, 300.0f));
  Rig envelope(Mode::kEnvelopeParent);
  envelope.parent->SetSizeDelta({600.0f, 600.0f});
  envelope.fitter->Fit();
  EXPECT_EQ(envelope.Size(), engine::Vector2(1200.0f, 600.0f));
}

TEST(AspectRatioFitterTest, ADisabledFitterLeavesTheRectangleAlone) {
  Rig rig(Mode::kNone);
  rig.fitter->SetEnabled(false);
  // The mode is stored although Fit returns early.
  rig.fitter->SetAspectMode(Mode::kWidthControlsHeight);
  EXPECT_EQ(rig.Size(), engine::Vector2(400.0f, 300.0f));
  // Enabling runs the fit with the mode stored meanwhile: 400 / 2 = 200.
  rig.fitter->SetEnabled(true);
  EXPECT_EQ(rig.Size(), engine::Vector2(400.0f, 200.0f));
  // The clamp applies before the ratio is stored, so the getter returns the minimum rather than 0.
  rig.fitter->SetAspectRatio(0.0f);
  EXPECT_EQ(rig.fitter->AspectRatio(), AspectRatioFitter::kMinAspectRatio);
}

}  // namespace
}  // namespace ui
