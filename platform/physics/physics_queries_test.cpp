// Queries: the overlap sphere and its caller's buffer, ray casts and sphere
// casts with their distances, normals, masks and trigger switch, and the
// geometry of a swept sphere meeting a box's faces, edges and corners.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "platform/physics/physics.h"

namespace physics {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Googletest builds a new fixture for each test, so each starts from an empty world. The helper
// names Sphere and Box hide the physics types of the same names inside these tests.
class PhysicsQueries : public ::testing::Test {
 protected:
  Collider* Sphere(const std::string& name, Vector3 at, float radius, int layer = 0, bool trigger = false) {
    GameObject* o = world_.CreateGameObject(name);
    o->GetTransform().SetPosition(at);
    o->SetLayer(layer);
    auto* s = o->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetIsTrigger(trigger);
    return s;
  }
  // `size` is the full edge length, not the half extents that physics::Box holds, and `yaw` is in
  // degrees about the vertical axis.
  Collider* Box(const std::string& name, Vector3 at, Vector3 size, float yaw = 0.0f, int layer = 0) {
    GameObject* o = world_.CreateGameObject(name);
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    o->SetLayer(layer);
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
  }

  // Must stay declared before physics_, whose initializer needs a constructed world; members are
  // initialized in order of declaration.
  engine::World world_;
  Physics& physics_ = Physics::Of(world_);
};

TEST_F(PhysicsQueries, OverlapSphereFillsAtMostTheCallersBufferInOrderOfCreation) {
  std::vector<Collider*> made;
  // Centres run from x = 0 to 4.8, all well within 8 of the query centre at 2.5, while "far" at x
  // = 20 is 17.5 away.
  for (int i = 0; i < 25; ++i) made.push_back(Sphere("s" + std::to_string(i), {0.2f * i, 0.0f, 0.0f}, 0.1f));
  Sphere("far", {20.0f, 0.0f, 0.0f}, 0.1f);

  std::array<Collider*, 20> buffer{};
  ASSERT_EQ(physics_.OverlapSphere({2.5f, 0.0f, 0.0f}, 8.0f, buffer), 20);
  // Creation order, not distance, decides who gets a slot: s0 comes first although it is 2.5 from
  // the query centre and s12 only about 0.1.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(buffer[i], made[i]);

  std::array<Collider*, 32> large{};
  EXPECT_EQ(physics_.OverlapSphere({2.5f, 0.0f, 0.0f}, 8.0f, large), 25);
  // An empty buffer is valid input and yields 0, so the result counts what was written, not what
  // was in range.
  EXPECT_EQ(physics_.OverlapSphere({2.5f, 0.0f, 0.0f}, 8.0f, std::span<Collider*>()), 0);
}

TEST_F(PhysicsQueries, OverlapSphereHonoursMasksTriggersTouchingAndBoxes) {
  Collider* ball = Sphere("ball", {1.0f, 0.0f, 0.0f}, 0.18f, 8);
  Collider* area = Sphere("area", {-1.0f, 0.0f, 0.0f}, 0.5f, 0, /*trigger=*/true);
  // Rotated 45 degrees: its corner reaches x = 2 + 0.707.
  Collider* barrier = Box("barrier", {4.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 45.0f);
  std::array<Collider*, 20> buffer{};
  ASSERT_EQ(physics_.OverlapSphere(Vector3::Zero(), 3.3f, buffer), 3);
  EXPECT_EQ(buffer[2], barrier);
  // The barrier's nearest edge stands at x = 4 - 0.707 = 3.293, between the radii 3.28 and 3.3.
  // Unturned, its face would be at 3.5 and neither query would reach it.
  EXPECT_EQ(physics_.OverlapSphere(Vector3::Zero(), 3.28f, buffer), 2);
  ASSERT_EQ(physics_.OverlapSphere(Vector3::Zero(), 3.3f, buffer, LayerMask::Of(8)), 1);
  EXPECT_EQ(buffer[0], ball);
  // Both spheres are in range here, their surfaces 0.82 and 0.5 from the origin, so only the
  // trigger switch can remove the area.
  ASSERT_EQ(physics_.OverlapSphere(Vector3::Zero(), 1.0f, buffer, LayerMask::All(), QueryTriggers::kIgnore), 1);
  EXPECT_EQ(buffer[0], ball);
  // Touching counts; a disabled collider is not seen.
  EXPECT_EQ(physics_.OverlapSphere(Vector3::Zero(), 0.5f, buffer), 1);
  // Before this the area's surface lay exactly 0.5 from the origin. No frame runs in between, so
  // disabling must take effect for the very next query.
  area->SetEnabled(false);
  EXPECT_EQ(physics_.OverlapSphere(Vector3::Zero(), 0.5f, buffer), 0);
}

TEST_F(PhysicsQueries, RaycastFindsTheNearestSurfaceWithItsNormal) {
  Box("ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0.0f, 9);
  Collider* wall = Box("wall", {0.0f, 1.0f, 10.0f}, {4.0f, 4.0f, 1.0f});
  Sphere("ball", {0.0f, 1.0f, 20.0f}, 0.5f);

  // The direction has length 2 on purpose: the distance must still come out in world units, 10 -
  // 0.5 = 9.5 to the wall's near face, not half of that.
  const auto hit = physics_.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  EXPECT_FLOAT_EQ(hit->distance, 9.5f);
  EXPECT_EQ(hit->normal, Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(hit->point, Vector3(0.0f, 1.0f, 9.5f));

  // The wall's face at 9.5 lies just beyond this limit of 9.
  EXPECT_FALSE(physics_.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 9.0f));
  // A zero direction cannot be normalized; it must give no hit.
  EXPECT_FALSE(physics_.Raycast({0.0f, 1.0f, 0.0f}, Vector3::Zero()));
  // Down onto the ground through a mask, from a camera-like height.
  const auto ground = physics_.Raycast(engine::Ray{{3.0f, 6.0f, -2.0f}, Vector3(0.0f, -1.0f, 0.5f).Normalized()}, 50.0f,
                                       LayerMask::Of(9));
  ASSERT_TRUE(ground);
  EXPECT_NEAR(ground->point.y, 0.0f, 1e-5f);
  // The ray drops 6 units to the ground's top at y = 0 and advances half as far along z, so it
  // lands at z = -2 + 3 = 1.
  EXPECT_NEAR(ground->point.z, 1.0f, 1e-5f);
  EXPECT_EQ(ground->normal, Vector3(0.0f, 1.0f, 0.0f));
  // A ray that starts inside a collider does not meet it.
  EXPECT_FALSE(physics_.Raycast({0.0f, -0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, 50.0f, LayerMask::Of(9)));
}

// The colliders are created out of distance order, so creation order cannot pass for sorting.
TEST_F(PhysicsQueries, RaycastAllSortsNearestFirstAndKeepsTheNearestThatFit) {
  Collider* far = Sphere("far", {0.0f, 0.0f, 9.0f}, 0.5f);
  Collider* near = Sphere("near", {0.0f, 0.0f, 3.0f}, 0.5f);
  Collider* middle = Box("middle", {0.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 1.0f}, 30.0f);
  std::array<RaycastHit, 10> hits{};
  ASSERT_EQ(physics_.RaycastAll(Vector3::Zero(), {0.0f, 0.0f, 1.0f}, hits), 3);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, middle);
  EXPECT_EQ(hits[2].collider, far);
  std::array<RaycastHit, 2> two{};
  // With room for two, "far" is dropped although it was created first. Filling the buffer before
  // sorting would keep the wrong pair, unlike OverlapSphere, where creation order is the rule.
  ASSERT_EQ(physics_.RaycastAll(Vector3::Zero(), {0.0f, 0.0f, 1.0f}, two), 2);
  EXPECT_EQ(two[1].collider, middle);
}

TEST_F(PhysicsQueries, SphereCastSeesWhatARayWouldMissAndSkipsWhatItStartsIn) {
  // The blocker spans x = 0.2 to 0.4: a ray in the plane x = 0 slips past, while a sphere of
  // radius 0.5 catches its edge.
  Collider* blocker = Box("blocker", {0.3f, 1.0f, 5.0f}, {0.2f, 4.0f, 0.2f});
  // Surrounds the casts' origin, so a hit on it would show that a collider holding the start was
  // not skipped.
  Sphere("player", Vector3::Zero(), 0.4f);
  const Vector3 up_and_back = Vector3(0.0f, 0.2f, 1.0f).Normalized();
  EXPECT_FALSE(physics_.Raycast(Vector3::Zero(), up_and_back, 10.0f));
  const auto hit = physics_.SphereCast(Vector3::Zero(), 0.5f, up_and_back, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, blocker);
  EXPECT_NEAR(hit->normal.Magnitude(), 1.0f, 1e-5f);
  std::array<RaycastHit, 1> one{};
  EXPECT_EQ(physics_.SphereCastAll(Vector3::Zero(), 0.5f, up_and_back, one, 10.0f), 1);
  // Contact comes after about 4.5 units of travel, so a limit of 3 ends the cast short of the
  // blocker.
  EXPECT_FALSE(physics_.SphereCast(Vector3::Zero(), 0.5f, up_and_back, 3.0f));
}

// A unit cube (half extents 1) at the origin, met by spheres of radius 1.
struct CastCase {
  const char* what;
  Vector3 origin;
  // Need not be unit length; the test normalizes it before the cast, which requires a unit
  // direction.
  Vector3 direction;
  // Travel of the sphere's centre until contact; nullopt means that no hit is expected, and
  // `normal` is then ignored.
  std::optional<float> distance;
  Vector3 normal;
};

class SweptSphereAgainstBox : public ::testing::TestWithParam<CastCase> {};

TEST_P(SweptSphereAgainstBox, MeetsTheRoundedBoxAtTheExactDistance) {
  const CastCase& c = GetParam();
  // Calls the geometry directly with no world, so a failure here points at the shape code rather
  // than at collider handling.
  const physics::Box cube{Vector3::Zero(), Quaternion::Identity(), Vector3::One()};
  const auto hit = physics::SphereCast(c.origin, 1.0f, c.direction.Normalized(), 20.0f, cube);
  // Checks that hit and miss agree before either optional is dereferenced.
  ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
  if (!hit) return;
  EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.what;
  EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.what;
  EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.what;
  EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f) << c.what;
}

const float kHalfRoot2 = std::sqrt(0.5f);
const float kThirdRoot3 = std::sqrt(1.0f / 3.0f);

// Head on, the distance is 5 - 1 - 1 = 3. Edge and corner cases subtract the radius from the
// diagonal, e.g. 4 * sqrt(2) - 1 = 4.657. At y = 1.9 the centre passes 0.9 above the edge,
// touching when still sqrt(1 - 0.81) = 0.436 short of it; at 2.1 the gap of 1.1 exceeds the
// radius. From (1.8, 1.8) the centre is already inside the box grown by the radius, yet 1.13 from
// the edge, so it travels 0.2 to the offset (0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(
    Cases, SweptSphereAgainstBox,
    ::testing::Values(CastCase{"face", {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, 3.0f, {0.0f, 0.0f, 1.0f}},
                      CastCase{"edge",
                               {5.0f, 5.0f, 0.0f},
                               {-1.0f, -1.0f, 0.0f},
                               4.0f * std::sqrt(2.0f) - 1.0f,
                               {kHalfRoot2, kHalfRoot2, 0.0f}},
                      CastCase{"corner",
                               {5.0f, 5.0f, 5.0f},
                               {-1.0f, -1.0f, -1.0f},
                               4.0f * std::sqrt(3.0f) - 1.0f,
                               {kThirdRoot3, kThirdRoot3, kThirdRoot3}},
                      CastCase{"past an edge within the radius",
                               {5.0f, 1.9f, 0.0f},
                               {-1.0f, 0.0f, 0.0f},
                               4.0f - std::sqrt(1.0f - 0.81f),
                               {std::sqrt(0.19f), 0.9f, 0.0f}},
                      CastCase{
                          "past an edge beyond the radius", {5.0f, 2.1f, 0.0f}, {-1.0f, 0.0f, 0.0f}, std::nullopt, {}},
                      CastCase{"starting in the corner region, clear of the box",
                               {1.8f, 1.8f, 0.0f},
                               {-1.0f, 0.0f, 0.0f},
                               0.2f,
                               {0.6f, 0.8f, 0.0f}},
                      CastCase{"starting overlapped", {1.5f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, std::nullopt, {}},
                      CastCase{"moving away", {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, std::nullopt, {}}));

TEST(SweptSphereAgainstTurnedBox, FollowsTheBoxsRotation) {
  const physics::Box turned{Vector3::Zero(), Quaternion::Euler(0.0f, 45.0f, 0.0f), Vector3::One()};
  // Straight at a vertical edge of the turned cube, which stands at x = sqrt(2).
  const auto hit = physics::SphereCast({5.0f, 0.0f, 0.0f}, 0.5f, {-1.0f, 0.0f, 0.0f}, 20.0f, turned);
  ASSERT_TRUE(hit);
  // That is about 3.086; an unturned cube would give 5 - 1 - 0.5 = 3.5, so ignoring the rotation
  // fails here.
  EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f) - 0.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(hit->point.x, std::sqrt(2.0f), 1e-4f);
}

// Shapes are kept between steps until something moves them; every kind of
// move must reach the queries at once.
TEST_F(PhysicsQueries, KeptShapesFollowEveryChangeThatMovesThem) {
  GameObject* arena = world_.CreateGameObject("Arena");
  GameObject* other_parent = world_.CreateGameObject("Other");
  other_parent->GetTransform().SetPosition({0, 0, 50});
  // The helper returns a Collider*, but the later cases need BoxCollider's SetCenter and SetSize.
  auto* wall = static_cast<BoxCollider*>(Box("Wall", {0, 0, 0}, {1, 1, 1}));
  wall->GetGameObject().SetParent(arena);
  engine::Transform& t = wall->GetTransform();
  std::array<Collider*, 4> buffer{};
  auto hits = [&](Vector3 at) { return Physics::Of(world_).OverlapSphere(at, 0.1f, buffer) == 1; };
  // Querying before any change gives the kept shape a chance to exist, so that the cases below can
  // expose a stale one.
  ASSERT_TRUE(hits({0, 0, 0}));

  struct Case {
    const char* change;
    std::function<void()> apply;
    // A point inside the box after the change and outside it before, so a stale shape misses it.
    // It need not be the box's centre.
    Vector3 now_at;
  };
  const Case cases[] = {
      {"own local position",
       [&] {
         t.SetLocalPosition({5, 0, 0});
       },
       {5, 0, 0}},
      {"parent position",
       [&] {
         arena->GetTransform().SetPosition({0, 3, 0});
       },
       {5, 3, 0}},
      {"parent rotation",
       [&] {
         // A yaw of 90 degrees turns the local offset (5, 0, 0) into (0, 0, -5), added to the
         // parent's (0, 3, 0).
         arena->GetTransform().SetEulerAngles({0, 90, 0});
       },
       {0, 3, -5}},
      {"parent scale",
       [&] {
         // The parent's scale doubles the offset to 10 and the box's size as well.
         arena->GetTransform().SetLocalScale({2, 2, 2});
       },
       {0, 3, -10}},
      {"own centre",
       [&] {
         // The centre is in local units, so the doubled scale lifts the box by 2, from y = 3 to 5.
         wall->SetCenter({0, 1, 0});
       },
       {0, 5, -10}},
      {"own size",
       [&] {
         // The long side lies along world z after the turn and is 20 units when scaled: it covers
         // z = -20 to 0, where the old box ended at -11.
         wall->SetSize({10, 1, 1});
       },
       {0, 5, -18}},
      {"new parent, local placement kept", [&] { wall->GetGameObject().SetParent(other_parent, false); }, {5, 1, 50}},
  };
  // The cases build on one another: each expected point includes all the changes before it, so
  // their order matters.
  for (const Case& c : cases) {
    c.apply();
    world_.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(hits(c.now_at)) << c.change;
    EXPECT_FALSE(hits({0, 0, 0})) << c.change;
  }
}

}  // namespace
}  // namespace physics
