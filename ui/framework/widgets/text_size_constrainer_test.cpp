/*
 * Resizes a text's rectangle and reads the outcome at once, as the constrainer acts inside the
 * resize itself and no frame has to run. One test covers both axes, the other a rectangle that its
 * parent keeps too wide.
 */
#include "ui/framework/widgets/text_size_constrainer.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace framework::widgets {
namespace {

struct Fixture {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Label");
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  ui::Text* text = object->AddComponent<ui::Text>();
  TextSizeConstrainer* constrainer = object->AddComponent<TextSizeConstrainer>();

  explicit Fixture(TextSizeConstrainer::Mode mode) {
    // The limits are set before the resize: with the default maximum of 0, the 100 x 50 box would
    // itself be capped.
    constrainer->_mode = mode;
    constrainer->_maxSize = 150;
    constrainer->_maxFontSize = 30;
    constrainer->_minFontSize = 12;
    rect->SetSizeDelta({100, 50});
  }
};

TEST(TextSizeConstrainerTest, CapsTheAxisAndTurnsBestFitOnForGood) {
  Fixture f(TextSizeConstrainer::Mode::Horizontal);
  // The height of 400 is far above 150 but is not the measured axis in this mode.
  f.rect->SetSizeDelta({140, 400});
  EXPECT_FALSE(f.text->ResizeTextForBestFit()) << "within the maximum; the other axis does not count";
  f.rect->SetSizeDelta({180, 400});
  EXPECT_EQ(f.rect->SizeDelta(), (engine::Vector2{150, 400}));
  EXPECT_TRUE(f.text->ResizeTextForBestFit());
  EXPECT_EQ(f.text->ResizeTextMaxSize(), 30);
  EXPECT_EQ(f.text->ResizeTextMinSize(), 12);
  f.rect->SetSizeDelta({50, 400});
  EXPECT_TRUE(f.text->ResizeTextForBestFit()) << "never switched off";

  Fixture v(TextSizeConstrainer::Mode::Vertical);
  v.rect->SetSizeDelta({300, 200});
  EXPECT_EQ(v.rect->SizeDelta(), (engine::Vector2{300, 150}));
  EXPECT_TRUE(v.text->ResizeTextForBestFit());
}

TEST(TextSizeConstrainerTest, StretchedAnchorsThatKeepItTooWideDoNotLoop) {
  Fixture f(TextSizeConstrainer::Mode::Horizontal);
  engine::GameObject* parent = ui::CreateUiObject(f.world, "Parent");
  ui::RectTransform::Of(*parent)->SetSizeDelta({400, 100});
  f.object->GetTransform().SetParent(&parent->GetTransform());
  f.rect->SetAnchors({0, 0}, {1, 1});
  // Writing 150 makes the width 550, still too large, and raises the callback again from within;
  // the guard flag ends it there.
  f.rect->SetSizeDelta({10, 0});  // 410 wide; 150 + 400 stays above the maximum
  EXPECT_FLOAT_EQ(f.rect->SizeDelta().x, 150);
  EXPECT_TRUE(f.text->ResizeTextForBestFit());
}

}  // namespace
}  // namespace framework::widgets
