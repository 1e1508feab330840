/*
 * Wakes a scaler on four screen sizes, among them the exact reference ratio, and checks the match
 * value it chose.
 */
#include "ui/framework/widgets/auto_canvas_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace framework::widgets {
namespace {

TEST(AutoCanvasScalerTest, MatchesTheHeightOnlyOnScreensWiderThanTheReference) {
  struct Case {
    int width;
    int height;
    float match;
  };
  // Reference 1125 x 2436 (ratio ~0.4618).
  for (const Case& c : {Case{1080, 1920, 1}, Case{1125, 2436, 0}, Case{1000, 2436, 0}, Case{2436, 1125, 1}}) {
    engine::World world;
    world.GetScreen().SetSize(c.width, c.height);
    engine::GameObject* object = ui::CreateUiObject(world, "Canvas");
    // Kept inactive so that Awake waits for SetActive(true), by which time the reference
    // resolution is set.
    object->SetActive(false);
    object->AddComponent<ui::Canvas>();
    auto* scaler = object->AddComponent<AutoCanvasScaler>();
    scaler->SetReferenceResolution({1125, 2436});
    // Neither expected result, so a pass shows that Awake wrote the value.
    scaler->SetMatchWidthOrHeight(0.5f);
    object->SetActive(true);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace framework::widgets
