/*
 * Checks the scaler on a real text in a small world, with no frames run. One test covers the
 * choice of scale with and without best fit, one compares vertices built with the scaler off and
 * on, and one forces layout rebuilds to see which sizes are reported. The expected numbers all
 * start from the fixture's font size of 40.
 */
#include "ui/framework/widgets/text_mesh_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "ui/framework/smart_text.h"

namespace framework::widgets {
namespace {

// Members are built in the order they stand: the object needs the world, and both components need
// the object.
struct Fixture {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Label");
  ui::Text* text = object->AddComponent<ui::Text>();
  TextMeshScaler* scaler = object->AddComponent<TextMeshScaler>();

  Fixture() {
    ui::RectTransform::Of(*object)->SetSizeDelta({200, 100});
    text->SetText("abcd");
    text->SetFontSize(40);
  }
};

TEST(TextMeshScalerTest, ScaleFollowsTargetFontScaleAndNeverEnlargesBestFit) {
  Fixture f;
  f.scaler->SetTargetFontSize(20);
  EXPECT_FLOAT_EQ(f.scaler->Scale(), 0.5f);
  // Until here the font scale counts as 1, as the plain 20 / 40 = 0.5 above shows. The next
  // expectation reads the scale back instead of fixing a number for the language.
  SmartTextInitializer::Init(f.world, Language::kEnglish, {});
  EXPECT_FLOAT_EQ(f.scaler->Scale(), 0.5f * SmartTextInitializer::GetFontScale(f.world));

  // Best fit in a 16-unit-high box at one pixel per unit picks 16.
  ui::RectTransform::Of(*f.object)->SetSizeDelta({200, 16});
  f.text->SetResizeTextForBestFit(true);
  f.text->SetResizeTextMinSize(4);
  f.text->SetResizeTextMaxSize(60);
  // An assertion, because the two checks after it compare the targets 20 and 8 with exactly this
  // size.
  ASSERT_EQ(f.text->FontSizeUsedForBestFit(), 16);
  EXPECT_FLOAT_EQ(f.scaler->Scale(), 1.0f) << "target 20 above best fit's 16: not enlarged";
  // Below best fit's 16 the scale applies again: 8 / 16 = 0.5.
  f.scaler->SetTargetFontSize(8);
  EXPECT_FLOAT_EQ(f.scaler->Scale(), 0.5f);

  f.text->SetResizeTextForBestFit(false);
  // Best fit is switched off first, since only the plain branch divides by the font size and has
  // to guard against zero.
  f.text->SetFontSize(0);
  EXPECT_FLOAT_EQ(f.scaler->Scale(), 1.0f) << "a zero font size gives no scale";
}

TEST(TextMeshScalerTest, MeshShrinksTowardsTheAlignmentPoint) {
  struct Case {
    ui::TextAnchor alignment;
    engine::Vector2 point;
  };
  // The 200 x 100 rectangle is centred on the origin.
  // clang-format off
  const Case cases[] = {
      {ui::TextAnchor::kUpperLeft, {-100, 50}},
      {ui::TextAnchor::kMiddleCenter, {0, 0}},
      {ui::TextAnchor::kLowerRight, {100, -50}},
      {ui::TextAnchor::kUpperCenter, {0, 50}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Fixture f;
    // A disabled scaler returns from ModifyMesh at once, so the first mesh holds the text's own
    // vertices.
    f.scaler->SetEnabled(false);
    f.text->SetAlignment(c.alignment);
    // A copy, so that the unscaled positions survive the rebuild that the new target asks for.
    const std::vector<ui::UiVertex> plain = f.text->Mesh().Vertices();
    f.scaler->SetEnabled(true);
    f.scaler->SetTargetFontSize(10);  // scale 0.25
    const std::vector<ui::UiVertex>& scaled = f.text->Mesh().Vertices();
    ASSERT_EQ(scaled.size(), plain.size());
    // Without this an empty mesh would pass, as the loop below would compare nothing.
    ASSERT_FALSE(plain.empty());
    for (size_t i = 0; i < plain.size(); ++i) {
      // For the upper left case, a vertex at x = -60 lands at (-60 + 100) * 0.25 - 100 = -90,
      // nearer to the corner at -100.
      EXPECT_FLOAT_EQ(scaled[i].position.x, (plain[i].position.x - c.point.x) * 0.25f + c.point.x);
      EXPECT_FLOAT_EQ(scaled[i].position.y, (plain[i].position.y - c.point.y) * 0.25f + c.point.y);
    }
  }
}

TEST(TextMeshScalerTest, ScaledSizesOutrankTheTextsInLayout) {
  Fixture f;
  f.scaler->SetTargetFontSize(20);
  ui::RectTransform& rect = *ui::RectTransform::Of(*f.object);
  ui::layout_rebuilder::ForceRebuildLayoutImmediate(rect);
  EXPECT_EQ(f.scaler->LayoutPriority(), f.text->LayoutPriority() + 1);
  EXPECT_FLOAT_EQ(f.scaler->MinWidth(), f.text->PreferredWidth() * 0.5f);
  // The utility looks at the whole object, so getting the scaled size here shows that the scaler's
  // higher priority wins over the text.
  EXPECT_FLOAT_EQ(ui::layout_utility::GetMinSize(rect, ui::Axis::kHorizontal), f.text->PreferredWidth() * 0.5f);
  EXPECT_FLOAT_EQ(ui::layout_utility::GetMinSize(rect, ui::Axis::kVertical), f.text->PreferredHeight() * 0.5f);
  EXPECT_EQ(f.scaler->FlexibleWidth(), -1.0f);

  // Without the transform's changed flag the sizes stay as last taken.
  f.object->GetTransform().SetHasChanged(false);
  // A fresh measurement would now give a factor of 10 / 40 = 0.25; the 0.5 expected below proves
  // that the old sizes were kept.
  f.scaler->SetTargetFontSize(10);
  ui::layout_rebuilder::ForceRebuildLayoutImmediate(rect);
  EXPECT_FLOAT_EQ(f.scaler->MinWidth(), f.text->PreferredWidth() * 0.5f);
  EXPECT_FALSE(f.object->GetTransform().HasChanged()) << "never cleared or set by the scaler";
}

}  // namespace
}  // namespace framework::widgets
