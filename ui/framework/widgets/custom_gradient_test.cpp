/*
 * Checks the gradient through a real image: each test changes the component, asks the image for
 * its mesh and compares vertex colours by position. The fixture's bar is 200 by 100 units around
 * its centre, so coordinates run from -100 to 100 across and from -50 to 50 upwards. Time is
 * advanced by hand through world frames, which makes the animated band's position computable.
 */
#include "ui/framework/widgets/custom_gradient.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace framework::widgets {
namespace {

using engine::Color32;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// A level of grey.
constexpr Color32 Grey(uint8_t level) { return {level, level, level, 255}; }

class CustomGradientFixture : public ::testing::Test {
 protected:
  CustomGradientFixture() {
    engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>();
    object = ui::CreateUiObject(world, "Bar", canvas);
    ui::RectTransform::Of(*object)->SetSizeDelta({200, 100});
    image = object->AddComponent<ui::Image>();
    // Sliced with 20 px borders, so the mesh has vertices 10% in from each edge.
    engine::Sprite sprite = engine::Sprite::Named("bar", 60, 60);
    sprite.border = {20, 10, 20, 10};
    image->SetSprite(sprite);
    image->SetType(ui::Image::Type::kSliced);
    gradient = object->AddComponent<CustomGradient>();
  }
  // The colour of every vertex by its coordinate along the gradient's axis.
  std::map<float, Color32> ColoursAlong(bool vertical) {
    // Vertices that share a coordinate overwrite one another, which loses nothing because the
    // colour depends on that coordinate alone.
    std::map<float, Color32> colours;
    for (const ui::UiVertex& v : image->Mesh().Vertices()) colours[vertical ? v.position.y : v.position.x] = v.color;
    return colours;
  }
  engine::World world;
  engine::GameObject* object;
  ui::Image* image;
  CustomGradient* gradient;
};

// At y = -40 the blend is 10 / 100 = 0.1, and 25.5 rounds to 26. With offset 0.5 the vertex at y =
// 40 gets 0.9 - 0.5 = 0.4, which is 102, and the top gets 0.5, which is 127.5 rounded to 128.
TEST_F(CustomGradientFixture, BlendsAlongTheAxisLessTheOffset) {
  struct Case {
    CustomGradient::Type type;
    float offset;
    std::map<float, Color32> expected;
  };
  // clang-format off
  const Case cases[] = {
      // Bottom EndColor, top StartColor.
      {CustomGradient::Type::Vertical, 0.0f, {{-50, kBlack}, {-40, Grey(26)}, {40, Grey(230)}, {50, kWhite}}},
      // The lower half is EndColor; the top reaches halfway to StartColor.
      {CustomGradient::Type::Vertical, 0.5f, {{-50, kBlack}, {-40, kBlack}, {40, Grey(102)}, {50, Grey(128)}}},
      // Left StartColor, right EndColor.
      {CustomGradient::Type::Horizontal, 0.0f, {{-100, kWhite}, {-80, Grey(230)}, {80, Grey(26)}, {100, kBlack}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    gradient->GradientType = c.type;
    gradient->Offset = c.offset;
    gradient->ForceRedraw();
    EXPECT_EQ(ColoursAlong(c.type == CustomGradient::Type::Vertical), c.expected) << "offset " << c.offset;
  }
  // Nine slices of two triangles with three vertices each, none shared.
  EXPECT_EQ(image->Mesh().CurrentVertCount(), 9 * 6) << "refilled as a triangle stream";
}

TEST_F(CustomGradientFixture, TimeMovesOnEveryRebuildOfANonEmptyMeshOnly) {
  world.RunFrame(0.5f);
  image->Mesh();
  EXPECT_FLOAT_EQ(gradient->AnimationTime(), 0.25f) << "even without AnimateColor";

  auto* empty = ui::CreateUiObject(world, "Empty")->AddComponent<ui::EmptyGraphic>();
  auto* idle = empty->GetGameObject().AddComponent<CustomGradient>();
  world.RunFrame(0.5f);
  EXPECT_EQ(empty->Mesh().CurrentVertCount(), 0);
  EXPECT_EQ(idle->AnimationTime(), 0.0f);
  std::vector<ui::UiVertex> none;
  // Calls the modifier directly with an empty list, which must return before the time step.
  idle->ModifyVertices(none);
  EXPECT_EQ(idle->AnimationTime(), 0.0f);
}

// A frame of 1/60 s moves the time by 1/120, so 120 frames bring it from 0 to 1.
TEST_F(CustomGradientFixture, AnimatedBandSlidesAcrossAndTurnsBack) {
  gradient->GradientType = CustomGradient::Type::Horizontal;
  gradient->AnimateColor = true;
  // Builds the mesh once before any frame has run, which leaves the time at 0.
  image->Mesh();
  for (int frame = 0; frame < 120; ++frame) {
    world.RunFrame(1 / 60.0f);
    EXPECT_TRUE(image->VerticesDirty()) << "redrawn every frame";
    image->Mesh();
  }
  EXPECT_NEAR(gradient->AnimationTime(), 1.0f, 1e-3);
  const std::map<float, Color32> after_two_seconds = ColoursAlong(false);
  EXPECT_EQ(after_two_seconds.at(-100), kBlack) << "left edge at the end of the first ramp";
  // Shifted past 1: blended back towards StartColor (the time is 1 to within float steps).
  EXPECT_NEAR(after_two_seconds.at(80).r, 230, 1);
  // The right edge has t = 1, so with the time at 1 it reaches the end of the second ramp,
  // StartColor again.
  EXPECT_EQ(after_two_seconds.at(100), kWhite);

  for (int frame = 0; frame < 30; ++frame) {
    world.RunFrame(1 / 60.0f);
    image->Mesh();
  }
  EXPECT_LT(gradient->Factor(), 0.0f);
  // Half a second back from 1 is 0.75; the tolerance of three steps leaves room for the frames
  // spent overstepping 1 before the turn.
  EXPECT_NEAR(gradient->AnimationTime(), 0.75f, 0.025f) << "turned back after stepping past 1";
}

TEST_F(CustomGradientFixture, StartColorAloneWaitsForAnotherRebuildWhileSetColorsShowsAtOnce) {
  // Building first clears the dirty flag, so the flag seen afterwards can come only from the
  // setter under test.
  image->Mesh();
  gradient->SetStartColor({255, 0, 0, 255});
  EXPECT_FALSE(image->VerticesDirty());
  EXPECT_EQ(ColoursAlong(true).at(50), kWhite);

  gradient->SetColors({0, 0, 255, 255}, kBlack);
  EXPECT_TRUE(image->VerticesDirty());
  EXPECT_EQ(ColoursAlong(true).at(50), (Color32{0, 0, 255, 255}));
}

// Zero height puts all six vertices at the same y. The blend is then 0, and a vertical gradient
// starts from EndColor, here black.
TEST_F(CustomGradientFixture, VerticesOnOneLineGetTheStartOfTheBlend) {
  image->SetType(ui::Image::Type::kSimple);
  ui::RectTransform::Of(*object)->SetSizeDelta({200, 0});
  EXPECT_EQ(image->Mesh().CurrentVertCount(), 6);
  for (const ui::UiVertex& v : image->Mesh().Vertices()) EXPECT_EQ(v.color, kBlack);
}

}  // namespace
}  // namespace framework::widgets
