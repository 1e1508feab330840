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
  parent->GetTransform().SetLocalRotation(Quaternion::Euler(10, 70, -30));
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* child = world.CreateGameObject("Child", parent);
  child->GetTransform().SetLocalPosition({0, 1, -4});
  child->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
  const Matrix4x4 m = LocalToWorldMatrix(child->GetTransform());
  for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, -2, 0.5f)}) {
    ExpectNear(m.MultiplyPoint3x4(p), child->GetTransform().TransformPoint(p));
  }
  ExpectNear(m.MultiplyVector({0, 1, 0}), child->GetTransform().TransformVector({0, 1, 0}));
  const Matrix4x4 i = Matrix4x4::Identity();
  EXPECT_EQ(i * m, m);
  EXPECT_EQ(m.GetColumn(3).w, 1.0f);
}

TEST(Bounds, GrowsAroundPointsAndTransformsToTheBoxAroundItsCorners) {
  Bounds b;
  b.Encapsulate({1, -2, 0});
  b.Expand(0.5f);
  EXPECT_EQ(b.Min(), Vector3(-0.25f, -2.25f, -0.25f));
  EXPECT_EQ(b.Max(), Vector3(1.25f, 0.25f, 0.25f));
  const Bounds turned =
      Bounds({0, 0, 0}, {2, 4, 2}).Transformed(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), Vector3::One()));
  ExpectNear(turned.Size(), {4, 2, 2});
  ExpectNear(turned.center, {10, 0, 0});
}

TEST(Graphics, KeepsOnlyTheCurrentFramesDraws) {
  World world;
  world.RunFrame(0.1f);
  Graphics::Of(world).DrawProcedural(ProceduralDraw{});
  EXPECT_EQ(Graphics::Of(world).Draws().size(), 1u);
  world.RunFrame(0.1f);
  EXPECT_TRUE(Graphics::Of(world).Draws().empty());
}

}  // namespace
}  // namespace engine
