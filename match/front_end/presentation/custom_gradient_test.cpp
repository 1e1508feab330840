// CustomGradient on an image's mesh: the vertical and horizontal blends with
// an offset, the animated horizontal band, colours stored without a redraw,
// an empty mesh and a mesh of zero extent.

#include "match/front_end/presentation/custom_gradient.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Color32;

constexpr float kFrame = 1.0f / 60.0f;
const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

class GradientTest : public ::testing::Test {
 protected:
  GradientTest() {
    engine::GameObject* o = ui::CreateUiObject(world, "Graphic");
    ui::RectTransform::Of(*o)->SetSizeDelta({100, 100});
    image = o->AddComponent<ui::Image>();
    gradient = o->AddComponent<CustomGradient>();
  }
  // The colour of the first vertex at (x, y) of the rebuilt mesh.
  Color32 At(float x, float y) {
    for (const ui::UiVertex& v : image->Mesh().Vertices()) {
      if (v.position.x == x && v.position.y == y) return v.color;
    }
    ADD_FAILURE() << "no vertex at " << x << ", " << y;
    return {};
  }

  engine::World world;
  ui::Image* image = nullptr;
  CustomGradient* gradient = nullptr;
};

TEST_F(GradientTest, VerticalRunsFromTheEndColourAtTheBottomToTheStartColourAtTheTop) {
  gradient->SetColors(kWhite, kBlack);
  EXPECT_EQ(At(-50, -50), kBlack);
  EXPECT_EQ(At(-50, 50), kWhite);
  EXPECT_EQ(image->Mesh().Vertices().size(), 6u) << "written back as a triangle stream";

  gradient->Offset = 0.5f;
  gradient->ForceRedraw();
  EXPECT_EQ(At(-50, -50), kBlack);
  EXPECT_EQ(At(-50, 50).r, 127) << "halfway to the start colour at the top";
}

TEST_F(GradientTest, HorizontalRunsFromTheStartColourAtTheLeft) {
  gradient->GradientType = CustomGradient::Type::Horizontal;
  gradient->SetColors(kWhite, kBlack);
  EXPECT_EQ(At(-50, 0 - 50), kWhite);
  EXPECT_EQ(At(50, -50), kBlack);
}

TEST_F(GradientTest, AnAnimatedHorizontalGradientScrollsAndWrapsAfterTwoSeconds) {
  gradient->GradientType = CustomGradient::Type::Horizontal;
  gradient->AnimateColor = true;
  gradient->SetColors(kWhite, kBlack);
  const int before = image->MeshRebuildCount();
  for (int i = 0; i < 120; ++i) {
    world.RunFrame(kFrame);
    image->Mesh();
  }
  EXPECT_GE(image->MeshRebuildCount(), before + 120) << "rebuilt every frame";
  EXPECT_NEAR(gradient->AnimationTime(), 1.0f, 0.02f);
  EXPECT_LE(At(-50, -50).r, 10) << "the left edge shows about the end colour";
  EXPECT_GE(At(50, -50).r, 245) << "past 1 the blend runs back to the start colour";
}

TEST_F(GradientTest, SetStartColorAloneWaitsForTheNextRebuild) {
  gradient->SetColors(kWhite, kBlack);
  image->Mesh();
  gradient->SetStartColor({255, 0, 0, 255});
  EXPECT_EQ(At(-50, 50), kWhite);
  gradient->ForceRedraw();
  EXPECT_EQ(At(-50, 50), (Color32{255, 0, 0, 255}));
}

TEST_F(GradientTest, AnEmptyMeshChangesNothingAndAZeroHeightMeshReadsTheBottomColour) {
  ui::VertexHelper empty;
  gradient->ModifyMesh(empty);
  EXPECT_EQ(empty.CurrentVertCount(), 0);
  EXPECT_EQ(gradient->AnimationTime(), 0.0f);

  ui::RectTransform::Of(image->GetGameObject())->SetSizeDelta({100, 0});
  gradient->SetColors(kWhite, kBlack);
  for (const ui::UiVertex& v : image->Mesh().Vertices()) EXPECT_EQ(v.color, kBlack) << "no NaN blend";
}

TEST_F(GradientTest, ASlicedImageBlendsEveryVertexByItsPlaceLessTheOffset) {
  // 20 px side and 10 px top and bottom borders put vertices 10% in from each edge.
  ui::RectTransform::Of(image->GetGameObject())->SetSizeDelta({200, 100});
  engine::Sprite sprite = engine::Sprite::Named("bar", 60, 60);
  sprite.border = {20, 10, 20, 10};
  image->SetSprite(sprite);
  image->SetType(ui::Image::Type::kSliced);
  gradient->SetColors(kWhite, kBlack);
  struct Case {
    CustomGradient::Type type;
    float offset;
    float x, y;
    uint8_t grey;
  };
  // clang-format off
  const Case cases[] = {
      {CustomGradient::Type::Vertical, 0.0f, -100, -40, 25},    // 0.1 of the way up
      {CustomGradient::Type::Vertical, 0.0f, -100, 40, 229},
      {CustomGradient::Type::Vertical, 0.5f, -100, -40, 0},     // the lower half is the end colour
      {CustomGradient::Type::Vertical, 0.5f, -100, 40, 101},    // 0.9 - 0.5 is a float step under 0.4; the blend truncates
      {CustomGradient::Type::Horizontal, 0.0f, -80, -50, 229},  // 0.1 of the way right
      {CustomGradient::Type::Horizontal, 0.0f, 80, -50, 25},
  };
  // clang-format on
  for (const Case& c : cases) {
    gradient->GradientType = c.type;
    gradient->Offset = c.offset;
    gradient->ForceRedraw();
    EXPECT_EQ(At(c.x, c.y), (Color32{c.grey, c.grey, c.grey, 255})) << c.x << ", " << c.y << " offset " << c.offset;
  }
  EXPECT_EQ(image->Mesh().Vertices().size(), 9u * 6u) << "nine quads as a triangle stream";
}

}  // namespace
}  // namespace front_end
