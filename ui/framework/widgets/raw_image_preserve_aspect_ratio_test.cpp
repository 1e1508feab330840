/*
 * Checks the uv arithmetic mode by mode, then how the component reacts to later changes. The first
 * test configures an inactive object, so that enabling it applies the final settings. The second
 * resizes an active object and follows the uv width alone, which in fit mode is the rectangle's
 * width over the texture's.
 */
#include "ui/framework/widgets/raw_image_preserve_aspect_ratio.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

TEST(RawImagePreserveAspectRatioTest, ModesSetTheUvSizeAndKeepItsOrigin) {
  struct Case {
    AspectMode mode;
    float zoom;
    engine::Rect expected;
  };
  // A 200 x 100 rectangle over a 400 x 400 texture, uv starting (0.1, 0.2, 1, 1).
  // clang-format off
  const Case cases[] = {
      {AspectMode::kNone, 1, {0.1f, 0.2f, 1, 1}},
      {AspectMode::kFitInParent, 1, {0.1f, 0.2f, 0.5f, 0.25f}},
      {AspectMode::kEnvelopeParent, 2, {0.1f, 0.2f, 0.25f, 0.125f}},
      {AspectMode::kWidthControlsHeight, 1, {0.1f, 0.2f, 1, 0.5f}},
      {AspectMode::kHeightControlsWidth, 2, {0.1f, 0.2f, 1, 1}},
      {AspectMode::kFitInParent, 0, {0.1f, 0.2f, 1, 1}},  // a zero zoom changes nothing
  };
  // clang-format on
  for (const Case& c : cases) {
    engine::World world;
    engine::GameObject* object = ui::CreateUiObject(world, "Image");
    // Inactive during setup, so the component is not enabled before its mode and zoom are set.
    object->SetActive(false);
    ui::RectTransform::Of(*object)->SetSizeDelta({200, 100});
    auto* image = object->AddComponent<ui::RawImage>();
    image->SetTexture(engine::Texture{"art", 400, 400});
    image->SetUvRect({0.1f, 0.2f, 1, 1});
    auto* keeper = object->AddComponent<RawImagePreserveAspectRatio>();
    keeper->_aspectMode = c.mode;
    keeper->_zoomFactor = c.zoom;
    // Enabling runs Apply. Envelope at zoom 2 gives 200 / 400 / 2 = 0.25 and 100 / 400 / 2 =
    // 0.125; height-controls-width at zoom 2 gives 400 / 100 * 200 / 400 / 2 = 1.
    object->SetActive(true);
    const engine::Rect uv = image->UvRect();
    EXPECT_FLOAT_EQ(uv.x, c.expected.x);
    EXPECT_FLOAT_EQ(uv.y, c.expected.y);
    EXPECT_FLOAT_EQ(uv.width, c.expected.width) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(uv.height, c.expected.height) << static_cast<int>(c.mode);
  }
}

TEST(RawImagePreserveAspectRatioTest, FollowsResizesWhileActiveAndSkipsDegenerateSizes) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Image");
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetSizeDelta({200, 100});
  auto* image = object->AddComponent<ui::RawImage>();
  image->SetTexture(engine::Texture{"art", 400, 400});
  auto* keeper = object->AddComponent<RawImagePreserveAspectRatio>();
  keeper->_aspectMode = AspectMode::kFitInParent;
  // The resize alone must trigger the update: 400 / 400 = 1.
  rect->SetSizeDelta({400, 100});
  EXPECT_FLOAT_EQ(image->UvRect().width, 1.0f);
  // Without the size check, fit mode would write a uv width of 0 here.
  rect->SetSizeDelta({0, 100});
  EXPECT_FLOAT_EQ(image->UvRect().width, 1.0f) << "a zero width leaves the uv as it was";

  image->SetTexture(engine::Texture{"empty", 0, 0});
  // The rectangle is valid again, so it is now the empty texture that must stop the division.
  rect->SetSizeDelta({100, 100});
  EXPECT_FLOAT_EQ(image->UvRect().width, 1.0f);

  keeper->SetEnabled(false);
  image->SetTexture(engine::Texture{"art", 400, 400});
  // An enabled component would write 200 / 400 = 0.5, so the 1 that remains shows the resize was
  // ignored.
  rect->SetSizeDelta({200, 100});
  EXPECT_FLOAT_EQ(image->UvRect().width, 1.0f) << "disabled";
}

}  // namespace
}  // namespace framework::widgets
