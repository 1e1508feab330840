/*
 * Compares the matrix code with the transforms' own mapping and with values worked out by hand,
 * then checks how bounds grow and turn and how long a world's draw list lasts. Matrices built from
 * sines and cosines are compared within a tolerance.
 */
#include "platform/engine/matrix4x4.h"

#include <gtest/gtest.h>

#include "platform/engine/bounds.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphics.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Matrix4x4, TheLocalToWorldMatrixMovesPointsAsTheTransformDoes) {
  World world;
  GameObject* parent = world.CreateGameObject("Parent");
  parent->GetTransform().SetLocalPosition({1, 2, 3});
  // The parent is moved, turned and scaled at once, so a product in the wrong order would send the
  // points elsewhere.
  parent->GetTransform().SetLocalRotation(Quaternion::Euler(10, 70, -30));
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* child = world.CreateGameObject("Child", parent);
  child->GetTransform().SetLocalPosition({0, 1, -4});
  child->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
  const Matrix4x4 m = LocalToWorldMatrix(child->GetTransform());
  for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, -2, 0.5f)}) {
    ExpectNear(m.MultiplyPoint3x4(p), child->GetTransform().TransformPoint(p));
  }
  // The direction keeps the parent's rotation and scale but must not pick up either translation.
  ExpectNear(m.MultiplyVector({0, 1, 0}), child->GetTransform().TransformVector({0, 1, 0}));
  const Matrix4x4 i = Matrix4x4::Identity();
  // Exact comparison works because multiplying by 1 and adding zeros causes no rounding.
  EXPECT_EQ(i * m, m);
  EXPECT_EQ(m.GetColumn(3).w, 1.0f);
}

TEST(Matrix4x4, RotateScaleAndTranslateActOnColumnVectors) {
  // A quarter turn about z takes x to y.
  const Matrix4x4 quarter = Matrix4x4::Rotate(Quaternion(0, 0, 0.70710678f, 0.70710678f));
  ExpectNear(quarter.MultiplyPoint3x4({1, 0, 0}), {0, 1, 0});
  // The turn of the grey axis onto z: its z row is the grey axis, (1, 1, 1) / sqrt(3).
  const Matrix4x4 grey = Matrix4x4::Rotate(Quaternion::FromToRotation(Vector3(1, 1, 1).Normalized(), {0, 0, 1}));
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(grey(2, c), 0.57735027f, 1e-6f);
  // The length of (1, 1, 1) is sqrt(3), about 1.732, and a rotation keeps it, so all of it ends up
  // in z.
  ExpectNear(grey.MultiplyPoint3x4({1, 1, 1}), {0, 0, 1.7320508f});
  EXPECT_EQ(grey.GetColumn(3), Vector4(0, 0, 0, 1));
  // Read from the right: scale first, then translate.
  const Matrix4x4 m = Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Scale({2, -1, 0.5f});
  // Scaling gives (2, -1, 0.5) and the offset then gives (3, 1, 3.5). The other order would give
  // (4, -3, 2).
  ExpectNear(m.MultiplyPoint3x4({1, 1, 1}), {3, 1, 3.5f});
  ExpectNear(m.MultiplyVector({1, 1, 1}), {2, -1, 0.5f});
  EXPECT_EQ(Matrix4x4::Scale({1, 1, 1}), Matrix4x4::Identity());
}

TEST(Bounds, GrowsAroundPointsAndTransformsToTheBoxAroundItsCorners) {
  Bounds b;
  // The box also keeps the origin, so it spans 0 to 1 in x and -2 to 0 in y. Expand(0.5) adds to
  // the whole size, 0.25 on each side.
  b.Encapsulate({1, -2, 0});
  b.Expand(0.5f);
  EXPECT_EQ(b.Min(), Vector3(-0.25f, -2.25f, -0.25f));
  EXPECT_EQ(b.Max(), Vector3(1.25f, 0.25f, 0.25f));
  const Bounds turned =
      Bounds({0, 0, 0}, {2, 4, 2}).Transformed(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), Vector3::One()));
  // A quarter turn about z swaps the x and y sizes, 2 and 4, and the offset moves only the centre.
  ExpectNear(turned.Size(), {4, 2, 2});
  ExpectNear(turned.center, {10, 0, 0});
}

TEST(Graphics, KeepsOnlyTheCurrentFramesDraws) {
  World world;
  world.RunFrame(0.1f);
  Graphics::Of(world).DrawProcedural(ProceduralDraw{});
  EXPECT_EQ(Graphics::Of(world).Draws().size(), 1u);
  // Draws made after a frame stay readable until this next frame clears them.
  world.RunFrame(0.1f);
  EXPECT_TRUE(Graphics::Of(world).Draws().empty());
}

}  // namespace
}  // namespace engine
