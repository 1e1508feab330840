// The transform, rectangle and vector helpers, and the canvas mapping.

#include "match/front_end/presentation/transform_extensions.h"

#include <gtest/gtest.h>

#include "match/front_end/presentation/ui_utils.h"
#include "match/front_end/presentation/vector_extensions.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

// Carries no data; it gives the search by component type something to find.
class Marker final : public engine::Component {};

TEST(TransformExtensions, DeepFindSearchesTheObjectFirstThenItsChildrenDepthFirst) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("Root");
  engine::GameObject* a = world.CreateGameObject("A", root);
  engine::GameObject* deep = world.CreateGameObject("Target", a);
  // Two objects share the name "Target": one two levels down under A, one directly under the root.
  // A breadth-first search would return this shallower one, so the expectations below pin the
  // depth-first order.
  engine::GameObject* b = world.CreateGameObject("Target", root);
  deep->AddComponent<Marker>();
  b->AddComponent<Marker>();
  EXPECT_EQ(TransformExtensions::DeepFind(root->GetTransform(), "Target"), &deep->GetTransform());
  // The root matches itself before its children are looked at.
  EXPECT_EQ(TransformExtensions::DeepFind(root->GetTransform(), "Root"), &root->GetTransform());
  EXPECT_EQ(TransformExtensions::DeepFind(root->GetTransform(), "None"), nullptr);
  EXPECT_EQ(TransformExtensions::DeepFind<Marker>(root->GetTransform()), deep->GetComponent<Marker>());

  // Destroys A with its subtree as well as the second target, so a, deep and b must not be used
  // after this call.
  TransformExtensions::DeleteAllChildren(root->GetTransform());
  EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

TEST(RectTransformExtensions, EdgesComeFromThePositionTheSizeAndThePivot) {
  engine::World world;
  engine::GameObject* o = ui::CreateUiObject(world, "Rect");
  ui::RectTransform* rect = ui::RectTransform::Of(*o);
  rect->SetSizeDelta({200, 100});
  rect->SetPivot({0.25f, 0.75f});
  // With x pivot 0.25, 50 of the 200 units lie left of 500 and 150 lie right. With y pivot 0.75,
  // 75 of the 100 units lie below 400 and 25 lie above.
  o->GetTransform().SetPosition({500, 400, 0});
  EXPECT_FLOAT_EQ(RectTransformExtensions::Left(*rect), 450);
  EXPECT_FLOAT_EQ(RectTransformExtensions::Right(*rect), 650);
  EXPECT_FLOAT_EQ(RectTransformExtensions::Top(*rect), 425);
  EXPECT_FLOAT_EQ(RectTransformExtensions::Bottom(*rect), 325);
}

TEST(UIUtils, MapsFractionsOfTheReferenceCanvasUntilASizeIsSet) {
  engine::World world;
  UIUtils& ui = UIUtilsOf(world);
  // Half of the default 1125 x 2436 canvas gives 562.5 and 1218.
  EXPECT_EQ(ui.TransformScreenCoordinates(engine::Vector2{0.5f, 0.5f}), (engine::Vector2{562.5f, 1218.0f}));
  ui.SetCanvasDimension(1000, 2000, 0.5f);
  // The third argument of SetCanvasDimension scales both axes: 0.5 * 1000 * 0.5 and 0.25 * 2000 *
  // 0.5 are both 250. The z of 7 passes through unchanged.
  EXPECT_EQ(ui.TransformScreenCoordinates(engine::Vector3{0.5f, 0.25f, 7.0f}), (engine::Vector3{250.0f, 250.0f, 7.0f}));
}

TEST(VectorExtensions, MoveComponentsBetweenPlanesAndClampEachAxis) {
  const engine::Vector3 v{1, 2, 3};
  EXPECT_EQ(Vector3Extensions::Vec3XZ(v), (engine::Vector3{1, 0, 3}));
  EXPECT_EQ(Vector3Extensions::Vec2XY(v), (engine::Vector2{1, 2}));
  // The second component of the 2D vector lands in z here, whereas Vec3XZ above keeps z in place
  // and zeroes y.
  EXPECT_EQ(Vector2Extensions::ToVec3XZ({1, 2}), (engine::Vector3{1, 0, 2}));
  EXPECT_EQ(Vector2Extensions::ToVec3YZ({1, 2}), (engine::Vector3{0, 1, 2}));
  // One axis for each outcome: 5 is cut to the upper bound, -5 is raised to the lower one, and 0.5
  // stays.
  EXPECT_EQ(Vector3Extensions::ClampByVector({5, -5, 0.5f}, {0, 0, 0}, {1, 1, 1}), (engine::Vector3{1, 0, 0.5f}));
}

}  // namespace
}  // namespace front_end
