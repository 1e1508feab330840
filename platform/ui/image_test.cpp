// Sliced and tiled image meshes: the sprite's borders at native size, the
// middle stretched or repeated, texture coordinates following the cuts.

#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace ui {
namespace {

using engine::Vector2;

class SlicedImageFixture : public ::testing::Test {
 protected:
  SlicedImageFixture() {
    canvas = CreateUiObject(world, "Canvas");
    canvas->AddComponent<Canvas>();
  }
  // A centred image of that size showing a 30 x 30 px sprite with 10 px borders.
  Image* Make(Image::Type type, Vector2 size, engine::Vector4 border = {10, 10, 10, 10}) {
    engine::GameObject* o = CreateUiObject(world, "Image", canvas);
    RectTransform::Of(*o)->SetSizeDelta(size);
    auto* image = o->AddComponent<Image>();
    Sprite sprite = Sprite::Named("frame", 30, 30);
    sprite.border = border;
    image->SetSprite(sprite);
    image->SetType(type);
    return image;
  }
  // The distinct x (or y) edges of the mesh's quads.
  static std::set<float> Edges(const VertexHelper& mesh, bool x) {
    std::set<float> edges;
    for (const UiVertex& v : mesh.Vertices()) edges.insert(x ? v.position.x : v.position.y);
    return edges;
  }
  engine::World world;
  engine::GameObject* canvas;
};

TEST_F(SlicedImageFixture, SlicedKeepsTheBordersAndStretchesTheMiddle) {
  const VertexHelper& mesh = Make(Image::Type::kSliced, {100, 60})->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 9 * 4);
  EXPECT_EQ(mesh.CurrentIndexCount(), 9 * 6);
  EXPECT_EQ(Edges(mesh, true), (std::set<float>{-50, -40, 40, 50}));
  EXPECT_EQ(Edges(mesh, false), (std::set<float>{-30, -20, 20, 30}));
  for (const UiVertex& v : mesh.Vertices()) {
    const float expected_u = v.position.x == -50   ? 0
                             : v.position.x == -40 ? 1 / 3.0f
                             : v.position.x == 40  ? 2 / 3.0f
                                                   : 1;
    EXPECT_FLOAT_EQ(v.uv0.x, expected_u) << v.position.x;
  }
}

TEST_F(SlicedImageFixture, BordersShrinkTogetherWhenTheRectangleIsSmaller) {
  // 10 + 10 px of border in 10 units: each border gets 5 and the middle vanishes.
  const VertexHelper& mesh = Make(Image::Type::kSliced, {10, 40})->Mesh();
  EXPECT_EQ(Edges(mesh, true), (std::set<float>{-5, 0, 5}));
  EXPECT_EQ(mesh.CurrentVertCount(), 2 * 3 * 4) << "empty middle column left out";
}

TEST_F(SlicedImageFixture, SlicedWithoutBordersIsOneQuad) {
  const VertexHelper& mesh = Make(Image::Type::kSliced, {100, 60}, {})->Mesh();
  EXPECT_EQ(mesh.CurrentVertCount(), 4);
}

TEST_F(SlicedImageFixture, TiledRepeatsTheMiddleAndCutsTheLastCopy) {
  // Middle tiles are 10 units: 75 units of middle take 7 whole copies and a half.
  const VertexHelper& mesh = Make(Image::Type::kTiled, {95, 60})->Mesh();
  const std::set<float> xs = Edges(mesh, true);
  EXPECT_EQ(xs.size(), 2u + 9u) << "two outer edges, the border edges and the copies' edges";
  EXPECT_EQ(mesh.CurrentVertCount(), (2 + 8) * (2 + 4) * 4);
  std::set<float> us_at_cut;
  for (const UiVertex& v : mesh.Vertices()) {
    if (v.position.x == 37.5f) us_at_cut.insert(v.uv0.x);
  }
  ASSERT_EQ(us_at_cut.size(), 2u);
  EXPECT_FLOAT_EQ(*us_at_cut.begin(), 0.5f) << "half a copy shows half the middle's texture";
  EXPECT_FLOAT_EQ(*us_at_cut.rbegin(), 2 / 3.0f) << "where the border begins";
}

TEST_F(SlicedImageFixture, TinyTilesOnAHugeImageStayWithinASixteenBitMesh) {
  Image* image = Make(Image::Type::kTiled, {100000, 100000});
  EXPECT_LE(image->Mesh().CurrentVertCount(), 65536);
  EXPECT_EQ(Edges(image->Mesh(), true).size(), 2u + 126u);
}

}  // namespace
}  // namespace ui
