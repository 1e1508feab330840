#include "ui/framework/widgets/uniform_font_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace framework::widgets {
namespace {

// A best-fit label whose chosen size is `pixels` on a canvas scaled by
// `scale`: a single character in a box exactly one line of that size high.
ui::Text* Label(engine::World& world, engine::GameObject* parent, float pixels, float scale) {
  engine::GameObject* object = ui::CreateUiObject(world, "Label", parent);
  ui::RectTransform::Of(*object)->SetSizeDelta({1000, pixels / scale});
  auto* text = object->AddComponent<ui::Text>();
  text->SetText("a");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(1);
  text->SetResizeTextMaxSize(200);
  return text;
}

TEST(UniformFontScalerTest, AllTargetsTakeTheSmallestBestFitInCanvasUnits) {
  struct Case {
    float scale;
    float first_pixels;
    float second_pixels;
    int expected;
  };
  // 40 and 35 px at 1.5: ceilings of 26.7 and 23.3; 30 px at 1.5 is exactly 20.
  for (const Case& c : {Case{1.5f, 40, 35, 24}, Case{1.5f, 30, 45, 20}, Case{1, 17, 90, 17}}) {
    engine::World world;
    engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>()->SetScaleFactor(c.scale);
    engine::GameObject* group = ui::CreateUiObject(world, "Group", canvas);
    group->SetActive(false);
    ui::Text* first = Label(world, canvas, c.first_pixels, c.scale);
    ui::Text* second = Label(world, canvas, c.second_pixels, c.scale);
    ASSERT_EQ(first->FontSizeUsedForBestFit(), static_cast<int>(c.first_pixels));
    ASSERT_EQ(second->FontSizeUsedForBestFit(), static_cast<int>(c.second_pixels));
    group->AddComponent<UniformFontScaler>()->_targets = {first, second};
    group->SetActive(true);
    world.RunFrame(0.016f);
    for (const ui::Text* text : {first, second}) {
      EXPECT_EQ(text->FontSize(), c.expected) << c.first_pixels << ", " << c.second_pixels;
      EXPECT_FALSE(text->ResizeTextForBestFit());
    }
  }
}

TEST(UniformFontScalerTest, OwnCanvasOrNoneChangesNothing) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Root");
  object->AddComponent<ui::Canvas>()->SetScaleFactor(2);  // its own object is not examined
  ui::Text* text = Label(world, object, 40, 2);
  text->SetFontSize(33);
  object->AddComponent<UniformFontScaler>()->_targets = {text};
  world.RunFrame(0.016f);
  EXPECT_EQ(text->FontSize(), 33);
  EXPECT_TRUE(text->ResizeTextForBestFit());
}

}  // namespace
}  // namespace framework::widgets
