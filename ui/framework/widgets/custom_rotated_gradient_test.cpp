/*
 * Exercises a component that colours an image's mesh along a direction: two keys recolour the
 * vertices the image already has, three keys replace the mesh with bands cut at the keys. A test
 * calls the fixture's Make, sets keys and angle on `gradient`, and reads the outcome through
 * image->Mesh(). The same angle means different directions in the two modes: at 0 two keys run
 * bottom to top, three run left to right. The image's grey is multiplied in for two keys and
 * ignored for three.
 */
#include "ui/framework/widgets/custom_rotated_gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace framework::widgets {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

// Both alpha keys are 1, at times 0 and 1, so the gradient is opaque throughout and the colour
// keys alone vary.
engine::Gradient Keys(std::vector<engine::GradientColorKey> keys) {
  engine::Gradient g;
  g.SetKeys(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return g;
}
const engine::Gradient kRedBlue = Keys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}});
const engine::Gradient kRedGreenBlue = Keys({{Color::Red(), 0.0f}, {Color::Green(), 0.5f}, {Color::Blue(), 1.0f}});

// Colours equal to within one step per channel (float rounding at the cuts).
testing::AssertionResult Near(Color32 actual, Color32 expected) {
  // The difference is signed: 127 against 128 gives -1 and passes, 126 against 128 gives -2 and
  // fails.
  auto close = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= 1; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got " << actual.ToColor() << ", expected " << expected.ToColor();
}

// Half the cross product of two edges, without its sign, so winding does not matter. `first_index`
// is a position in the index list, not a vertex number.
float TriangleArea(const ui::VertexHelper& mesh, size_t first_index) {
  const auto& v = mesh.Vertices();
  const auto& i = mesh.Indices();
  const engine::Vector3 a = v[i[first_index]].position;
  const engine::Vector3 b = v[i[first_index + 1]].position;
  const engine::Vector3 c = v[i[first_index + 2]].position;
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// An overlap raises the sum and a gap lowers it, which the comparisons with the rectangle's area
// rely on. An empty index list gives 0.
float MeshArea(const ui::VertexHelper& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.Indices().size(); i += 3) area += TriangleArea(mesh, i);
  return area;
}

// A 200 x 100 image (x from -100 to 100, y from -50 to 50 with a centred
// pivot), grey, plain or sliced from a 60 px sprite with 20 px side and
// 10 px top and bottom borders (edges at x = +-80, y = +-40).
class RotatedGradientFixture : public ::testing::Test {
 protected:
  RotatedGradientFixture() {
    canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>();
  }
  // The grey of 0.5 makes a multiplied tint visible: full red becomes 127.5, stored as 128. A
  // second call overwrites `gradient`, so a test with two images must keep the first pointer
  // itself.
  ui::Image* Make(bool sliced, Vector2 pivot = {0.5f, 0.5f}, Vector2 size = {200, 100}) {
    engine::GameObject* o = ui::CreateUiObject(world, "Image", canvas);
    ui::RectTransform::Of(*o)->SetPivot(pivot);
    ui::RectTransform::Of(*o)->SetSizeDelta(size);
    auto* image = o->AddComponent<ui::Image>();
    image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    if (sliced) {
      engine::Sprite sprite = engine::Sprite::Named("frame", 60, 60);
      sprite.border = {20, 10, 20, 10};
      image->SetSprite(sprite);
      image->SetType(ui::Image::Type::kSliced);
    }
    gradient = o->AddComponent<CustomRotatedGradient>();
    return image;
  }
  // The texture coordinate the sliced image shows at a point.
  static Vector2 SlicedUv(Vector2 p) {
    // Piecewise linear, as border strips and middle stretch differently. Across x, with half 100,
    // border 20 and uv_border 20 / 60 = 1/3: x = -90 gives 10 / 20 / 3 = 1/6, x = 0 gives 1/3 + 80
    // / 160 / 3 = 1/2, and x = 90 gives 5/6.
    auto axis = [](float x, float half, float border, float uv_border) {
      if (x < -half + border) return (x + half) / border * uv_border;
      if (x > half - border) return 1 - (half - x) / border * uv_border;
      return uv_border + (x + half - border) / (2 * half - 2 * border) * (1 - 2 * uv_border);
    };
    return {axis(p.x, 100, 20, 1 / 3.0f), axis(p.y, 50, 10, 1 / 6.0f)};
  }
  engine::World world;
  engine::GameObject* canvas;
  CustomRotatedGradient* gradient = nullptr;
};

TEST(Matrix2X3Test, TheM01TermIsSubtracted) {
  // The first row gives 1 - 2 + 3 = 2, where adding the second term would give 6; the second row
  // is a plain sum, 15.
  const CustomRotatedGradient::Matrix2X3 m(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(m * Vector2(1, 1), Vector2(2, 15));
}

TEST_F(RotatedGradientFixture, TwoKeysRecolourTheVerticesTimesTheirColour) {
  struct Case {
    float angle;
    Color32 bottom_left, top_left, top_right, bottom_right;
  };
  const Color32 red{128, 0, 0, 255};
  const Color32 blue{0, 0, 128, 255};
  // Halfway between red and blue, then halved by the grey: 0.25 * 255 = 63.75, stored as 64.
  const Color32 purple{64, 0, 64, 255};
  // clang-format off
  const Case cases[] = {
      {0, red, blue, blue, red},          // bottom to top
      {90, red, red, blue, blue},         // left to right
      {180, blue, red, red, blue},        // top to bottom
      {45, red, purple, blue, purple},    // t leaves [0, 1] at two corners and holds the end colours
  };
  // clang-format on
  ui::Image* image = Make(false);
  gradient->SetGradient(kRedBlue);
  for (const Case& c : cases) {
    gradient->SetAngle(c.angle);
    // Checked before Mesh() is read: a new angle must leave the mesh due for a rebuild.
    ASSERT_TRUE(image->VerticesDirty());
    const ui::VertexHelper& mesh = image->Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4);
    EXPECT_EQ(mesh.GetVertex(0).color, c.bottom_left) << c.angle;
    EXPECT_EQ(mesh.GetVertex(1).color, c.top_left) << c.angle;
    EXPECT_EQ(mesh.GetVertex(2).color, c.top_right) << c.angle;
    EXPECT_EQ(mesh.GetVertex(3).color, c.bottom_right) << c.angle;
  }
}

TEST_F(RotatedGradientFixture, ADisabledGradientStillColoursItsGraphic) {
  ui::Image* image = Make(false);
  gradient->SetGradient(kRedBlue);
  gradient->SetEnabled(false);
  // Asks for a rebuild after the component is disabled, so the colours below belong to a mesh
  // built in that state.
  image->SetVerticesDirty();
  const ui::VertexHelper& mesh = image->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  EXPECT_EQ(mesh.GetVertex(0).color, (Color32{128, 0, 0, 255}));
  EXPECT_EQ(mesh.GetVertex(1).color, (Color32{0, 0, 128, 255}));
}

TEST_F(RotatedGradientFixture, TwoKeysOnASlicedImageKeepItsVertices) {
  ui::Image* image = Make(true);
  gradient->SetGradient(kRedBlue);
  const ui::VertexHelper& mesh = image->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 9 * 4);
  for (const ui::UiVertex& v : mesh.Vertices()) {
    // The lower border edge, y = -40, gives t = 0.1 and the colour (0.45, 0, 0.05).
    const float t = (v.position.y + 50) / 100;
    EXPECT_TRUE(Near(v.color, Color32::From(Color(0.5f, 0.5f, 0.5f) * Color::Lerp(Color::Red(), Color::Blue(), t))));
  }
}

// Band rebuilds: over angles and both meshes, the bands cover the rectangle
// exactly, every triangle lies in one band, every vertex has the gradient's
// colour at its own place along the direction (tint ignored) and the
// texture coordinate the image shows there.
TEST_F(RotatedGradientFixture, ThreeKeysCutTheMeshIntoBandsAlongTheDirection) {
  struct Case {
    float angle;
    std::function<float(Vector2)> s;  // 0 .. 1 over the rectangle along the direction
  };
  // At 45 degrees the corners project to between -150 / root2 and 150 / root2, so s reduces to (x
  // + y + 150) / 300; the corner (-100, 50) gets 1/3.
  const float root2 = std::sqrt(2.0f);
  // clang-format off
  const Case cases[] = {
      {0, [](Vector2 p) { return (p.x + 100) / 200; }},        // left to right
      {90, [](Vector2 p) { return (p.y + 50) / 100; }},        // bottom to top
      {180, [](Vector2 p) { return (100 - p.x) / 200; }},
      {45, [root2](Vector2 p) { return ((p.x + p.y) / root2 + 150 / root2) / (300 / root2); }},
  };
  // clang-format on
  for (bool sliced : {false, true}) {
    ui::Image* image = Make(sliced);
    gradient->SetGradient(kRedGreenBlue);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (sliced ? "sliced" : "simple") << " at " << c.angle);
      gradient->SetAngle(c.angle);
      const ui::VertexHelper& mesh = image->Mesh();
      ASSERT_GT(mesh.CurrentIndexCount(), 0);
      EXPECT_NEAR(MeshArea(mesh), 200 * 100, 0.5f);
      for (const ui::UiVertex& v : mesh.Vertices()) {
        const Vector2 p{v.position.x, v.position.y};
        EXPECT_TRUE(Near(v.color, Color32::From(kRedGreenBlue.Evaluate(c.s(p))))) << p;
        const Vector2 uv = sliced ? SlicedUv(p) : Vector2{(p.x + 100) / 200, (p.y + 50) / 100};
        EXPECT_NEAR(v.uv0.x, uv.x, 1e-4) << p;
        EXPECT_NEAR(v.uv0.y, uv.y, 1e-4) << p;
      }
      for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        float low = 1, high = 0;
        for (size_t k = 0; k < 3; ++k) {
          const engine::Vector3 q = mesh.GetVertex(mesh.Indices()[i + k]).position;
          low = std::min(low, c.s({q.x, q.y}));
          high = std::max(high, c.s({q.x, q.y}));
        }
        // A triangle may touch the middle key at 0.5 but not straddle it. Right vertex colours
        // alone would miss this: between s = 0.25 and s = 0.75 interpolation gives (0.25, 0.5,
        // 0.25) halfway instead of full green.
        EXPECT_TRUE(high <= 0.5f + 1e-4f || low >= 0.5f - 1e-4f) << "triangle " << i / 3 << " spans two bands";
      }
    }
  }
}

TEST_F(RotatedGradientFixture, SixVerticesAreCutAsTheWholeRectangle) {
  ui::Image* image = Make(false);
  gradient->SetGradient(kRedGreenBlue);
  const ui::VertexHelper& mesh = image->Mesh();
  // One quadrilateral per band, two triangles each.
  EXPECT_EQ(mesh.CurrentVertCount(), 8);
  EXPECT_EQ(mesh.CurrentIndexCount(), 12);
  // The key at 0.5 cuts at x = -100 + 0.5 * 200 = 0, and vertex 2 is the top end of that cut. Its
  // green is 255, not 128, as the tint is ignored.
  EXPECT_EQ(mesh.GetVertex(2).position, (engine::Vector3{0, 50, 0}));
  EXPECT_EQ(mesh.GetVertex(2).color, (Color32{0, 255, 0, 255}));
}

TEST_F(RotatedGradientFixture, WhatLiesOutsideTheFirstAndLastKeysIsNotDrawn) {
  for (bool sliced : {false, true}) {
    ui::Image* image = Make(sliced);
    // The outer keys fall at x = -100 + 0.25 * 200 = -50 and at x = 50, leaving half of the width.
    gradient->SetGradient(Keys({{Color::Red(), 0.25f}, {Color::Green(), 0.5f}, {Color::Blue(), 0.75f}}));
    const ui::VertexHelper& mesh = image->Mesh();
    EXPECT_NEAR(MeshArea(mesh), 200 * 100 / 2, 0.5f) << sliced;
    for (const ui::UiVertex& v : mesh.Vertices()) {
      EXPECT_GE(v.position.x, -50 - 1e-3f);
      EXPECT_LE(v.position.x, 50 + 1e-3f);
    }
  }
}

TEST_F(RotatedGradientFixture, ACornerPivotGivesTheSameBandsShifted) {
  ui::Image* centred = Make(true);
  CustomRotatedGradient* first = gradient;
  ui::Image* cornered = Make(true, {0, 0});
  for (CustomRotatedGradient* g : {first, gradient}) {
    g->SetGradient(kRedGreenBlue);
    g->SetAngle(30);
  }
  const ui::VertexHelper& a = centred->Mesh();
  const ui::VertexHelper& b = cornered->Mesh();
  ASSERT_EQ(a.CurrentVertCount(), b.CurrentVertCount());
  EXPECT_EQ(a.Indices(), b.Indices());
  for (int i = 0; i < a.CurrentVertCount(); ++i) {
    // With the pivot in the corner the rectangle runs from (0, 0) to (200, 100), hence the shift
    // by 100 and 50.
    EXPECT_NEAR(a.GetVertex(i).position.x + 100, b.GetVertex(i).position.x, 1e-3) << i;
    EXPECT_NEAR(a.GetVertex(i).position.y + 50, b.GetVertex(i).position.y, 1e-3) << i;
    EXPECT_TRUE(Near(a.GetVertex(i).color, b.GetVertex(i).color)) << i;
  }
}

TEST_F(RotatedGradientFixture, ZeroSizesAndNonFiniteAnglesGiveTimeZeroNotNaN) {
  auto finite = [](const ui::VertexHelper& mesh) {
    for (const ui::UiVertex& v : mesh.Vertices()) {
      if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    }
    return true;
  };
  ui::Image* flat = Make(false, {0.5f, 0.5f}, {0, 100});
  gradient->SetGradient(kRedBlue);
  // A width of 0 gives time 0 at each vertex, even though the height along the default
  // bottom-to-top direction is still 100.
  for (const ui::UiVertex& v : flat->Mesh().Vertices()) EXPECT_EQ(v.color, (Color32{128, 0, 0, 255}));

  for (float angle : {0.0f, 90.0f, 30.0f}) {
    gradient->SetGradient(kRedGreenBlue);
    gradient->SetAngle(angle);
    EXPECT_TRUE(finite(flat->Mesh())) << angle;
    EXPECT_NEAR(MeshArea(flat->Mesh()), 0, 1e-3);
  }

  ui::Image* image = Make(true);
  gradient->SetGradient(kRedGreenBlue);
  // Copied, since the mesh is read again after the angle changes. NaN must then give the same
  // vertex count and colours.
  const std::vector<ui::UiVertex> at_zero = image->Mesh().Vertices();
  gradient->SetAngle(std::numeric_limits<float>::quiet_NaN());
  ASSERT_EQ(image->Mesh().Vertices().size(), at_zero.size());
  for (size_t i = 0; i < at_zero.size(); ++i) EXPECT_EQ(image->Mesh().Vertices()[i].color, at_zero[i].color);
}

}  // namespace
}  // namespace framework::widgets
