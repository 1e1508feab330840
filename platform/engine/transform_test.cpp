// Transforms, the math they stand on, and injected input.

#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// Compares each component within an absolute tolerance, since trigonometry and quaternion products
// leave rounding error that EXPECT_EQ would reject.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, EulerTurnsAboutZThenXThenY) {
  // These three quarter turns fix the sign convention: about y, +z goes to +x; about x, +z goes to
  // -y; about z, +x goes to +y.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // z first, then x, then y.
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor acts on the vector first, so the z turn stands last in the product.
  const Quaternion composed = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
  ExpectNear(q * Vector3(1, 2, 3), composed * Vector3(1, 2, 3));
  // The round trip is judged by where a vector lands, not by the angles, because different triples
  // can name one rotation: (0, 180, 0) and (180, 0, 180) are the same turn.
  for (const Vector3 e : {Vector3(10, 20, 30), Vector3(80, 350, 5), Vector3(0, 180, 0), Vector3(300, 10, 200)}) {
    ExpectNear(Quaternion::Euler(Quaternion::Euler(e).EulerAngles()) * Vector3(1, 2, 3),
               Quaternion::Euler(e) * Vector3(1, 2, 3));
  }
}

TEST(Math, LookRotationFromToAndAngles) {
  const Vector3 dir = Vector3(1, 0, 1).Normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir);
  ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()) * Vector3::Up(), Vector3::Right());
  // Opposite directions have a zero cross product and so no unique turning axis. The test asks
  // only that up lands on down, whichever axis is used.
  ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
  // A zero vector takes the too-short branch instead of dividing by zero, so the result is exact.
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  // Channels are limited to 0..1 before scaling by 255: 2 becomes 255, -1 becomes 0, and 0.5 gives
  // 127.5, which is expected to round up to 128.
  EXPECT_EQ(Color32::From(Color(1, 0.5f, 2, -1)), (Color32{255, 128, 255, 0}));
}

TEST(TransformTest, WorldPlacementComposesThroughParents) {
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", parent);
  Transform& p = parent->GetTransform();
  Transform& c = child->GetTransform();
  p.SetPosition({10, 0, 0});
  p.SetRotation(Quaternion::Euler(0, 90, 0));
  p.SetLocalScale({2, 2, 2});
  c.SetLocalPosition({0, 0, 1});
  // Scale takes (0, 0, 1) to (0, 0, 2), the quarter turn about y takes that to (2, 0, 0), and the
  // parent's position adds 10.
  ExpectNear(c.Position(), {12, 0, 0});
  ExpectNear(c.Forward(), Vector3::Right());
  ExpectNear(c.LossyScale(), {2, 2, 2});
  ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
  c.SetPosition({10, 4, 0});
  // The world offset from the parent is (0, 4, 0). The turn about y leaves it alone and the
  // parent's scale of 2 halves it.
  ExpectNear(c.LocalPosition(), {0, 2, 0});
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
  World world;
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b");
  a->GetTransform().SetPosition({5, 0, 0});
  b->GetTransform().SetPosition({1, 2, 3});
  b->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));

  b->SetParent(a, true);
  ExpectNear(b->GetTransform().Position(), {1, 2, 3});
  // The parent has no turn or scale, so the local position is the plain difference (1, 2, 3) - (5,
  // 0, 0).
  ExpectNear(b->GetTransform().LocalPosition(), {-4, 2, 3});
  ExpectNear(b->GetTransform().Forward(), Quaternion::Euler(0, 45, 0) * Vector3::Forward());

  b->SetParent(nullptr, false);
  // With false the local values are carried over untouched, so the old local position becomes the
  // world position of a root. Attaching again below adds the 5 back.
  ExpectNear(b->GetTransform().Position(), {-4, 2, 3});
  b->GetTransform().SetParent(&a->GetTransform(), false);
  ExpectNear(b->GetTransform().Position(), {1, 2, 3});
}

TEST(TransformTest, ChangedFlagIsSetByOwnAndAncestorsMovesUntilCleared) {
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child");
  EXPECT_TRUE(child->GetTransform().HasChanged()) << "set at creation";
  child->GetTransform().SetHasChanged(false);
  world.RunFrame(0.1f);
  EXPECT_FALSE(child->GetTransform().HasChanged()) << "the engine never clears or sets it by itself";
  // Both objects sit at the origin with default placement, so the child's world values stay
  // numerically the same; the new parent alone has to set the flag.
  child->SetParent(parent, true);
  EXPECT_TRUE(child->GetTransform().HasChanged());
  child->GetTransform().SetHasChanged(false);
  parent->GetTransform().SetLocalScale({2, 2, 2});
  EXPECT_TRUE(child->GetTransform().HasChanged()) << "an ancestor's move";
}

// The world placement walked afresh from the local values, in the order the
// transform computes it.
Vector3 FreshPosition(const Transform& t) {
  Vector3 p = t.LocalPosition();
  // The grouping has to match TransformPoint step for step. Floating-point results depend on the
  // order of operations, and the callers compare with EXPECT_EQ, not with a tolerance.
  for (const Transform* o = t.Parent(); o; o = o->Parent()) {
    p = o->LocalPosition() + o->LocalRotation() * Vector3::Scale(o->LocalScale(), p);
  }
  return p;
}

// Reads only the local getters, so no kept world value can leak into the expected result. Parents
// multiply on the left, as in ComputeRotation.
Quaternion FreshRotation(const Transform& t) {
  Quaternion q = t.LocalRotation();
  for (const Transform* o = t.Parent(); o; o = o->Parent()) q = o->LocalRotation() * q;
  return q;
}

// Each case fills the kept values, makes one kind of change and then requires every read to equal
// a fresh walk. A change that failed to reach Moved() on some descendant would show up as an old
// value.
TEST(TransformTest, KeptWorldPlacementFollowsEveryChangeBitForBit) {
  // root, mid and leaf form a three-level chain; other starts as a separate root for the
  // re-parenting cases.
  struct Chain {
    GameObject* root;
    GameObject* mid;
    GameObject* leaf;
    GameObject* other;
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers, so a case
  // reaches its objects only through its arguments. A new way to change placement is covered by
  // adding a row.
  const struct {
    const char* name;
    void (*change)(World&, Chain&);
  } cases[] = {
      {"root moved",
       [](World&, Chain& c) {
         c.root->GetTransform().SetPosition({3.3f, -1, 7});
       }},
      {"root turned", [](World&, Chain& c) { c.root->GetTransform().SetRotation(Quaternion::Euler(10, 20, 30)); }},
      {"mid scaled",
       [](World&, Chain& c) {
         c.mid->GetTransform().SetLocalScale({0.5f, 3, 1.5f});
       }},
      {"root moved and turned",
       [](World&, Chain& c) {
         c.root->GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 77, 0));
       }},
      {"root looks elsewhere",
       [](World&, Chain& c) {
         // The target lies (-5, -1, 6) from the root's position, far beyond LookAt's minimum
         // distance, so the rotation really is written.
         c.root->GetTransform().LookAt({-4, 1, 9});
       }},
      {"leaf translated in the world",
       [](World&, Chain& c) {
         c.leaf->GetTransform().Translate({1, 0, 2}, Space::kWorld);
       }},
      {"leaf turned in the world",
       [](World&, Chain& c) {
         // A world-space turn reads the kept rotation before writing the local one, so this case
         // uses the kept value and outdates it in one call.
         c.leaf->GetTransform().Rotate({0, 15, 5}, Space::kWorld);
       }},
      {"leaf re-parented, local kept", [](World&, Chain& c) { c.leaf->SetParent(c.other, false); }},
      {"mid re-parented, world kept", [](World&, Chain& c) { c.mid->SetParent(c.other, true); }},
      {"mid made a root", [](World&, Chain& c) { c.mid->SetParent(nullptr, false); }},
      {"other moved under root",
       [](World&, Chain& c) {
         // Builds root > other > leaf and only then turns other, so the leaf has to follow its new
         // parent and not mid.
         c.other->SetParent(c.root, false);
         c.leaf->SetParent(c.other, false);
         c.other->GetTransform().SetLocalRotation(Quaternion::Euler(45, 0, 0));
       }},
      {"root disabled, moved and enabled",
       [](World&, Chain& c) {
         // Placement written while the object is inactive must still reach the kept values of its
         // descendants.
         c.root->SetActive(false);
         c.root->GetTransform().SetLocalPosition({-2, 5, 1});
         c.root->SetActive(true);
       }},
      {"a new child of mid", [](World& w, Chain& c) { w.CreateGameObject("late", c.mid); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    World world;
    // mid and leaf start as null because each needs its parent's pointer, which exists only after
    // the statement before.
    Chain c{world.CreateGameObject("root"), nullptr, nullptr, world.CreateGameObject("other")};
    c.mid = world.CreateGameObject("mid", c.root);
    c.leaf = world.CreateGameObject("leaf", c.mid);
    c.root->GetTransform().SetPosition({1, 2, 3});
    c.root->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
    // Turns about different axes and a non-uniform scale make the order of composition matter, so
    // a wrong order can't pass by symmetry.
    c.mid->GetTransform().SetLocalPosition({0.1f, 0, 4});
    c.mid->GetTransform().SetLocalRotation(Quaternion::Euler(5, 0, 60));
    c.mid->GetTransform().SetLocalScale({2, 1, 2});
    c.leaf->GetTransform().SetLocalPosition({0, 1.7f, -0.3f});
    c.other->GetTransform().SetPosition({-6, 0, 2});
    c.other->GetTransform().SetRotation(Quaternion::Euler(0, -90, 0));
    std::vector<GameObject*> all{c.root, c.mid, c.leaf, c.other};
    // Without these reads nothing would be kept before the change, every later read would compute
    // afresh, and a missed invalidation would go unnoticed.
    for (GameObject* o : all) {
      o->GetTransform().Position();  // kept from here on
      o->GetTransform().Rotation();
    }
    test.change(world, c);
    // Checks all four objects, not just the changed one, since a change must also reach
    // descendants. The child created by the last case is not in this list; that case checks the
    // existing objects.
    for (GameObject* o : all) {
      SCOPED_TRACE(o->Name());
      const Transform& t = o->GetTransform();
      // The first read may compute the value; the second returns what the first one kept. Both
      // must match.
      for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(t.Position(), FreshPosition(t));
        EXPECT_EQ(t.Rotation(), FreshRotation(t));
      }
    }
  }
}

TEST(InputTest, KeysAndTouchesLastTheirFrame) {
  World world;
  Input& in = world.GetInput();
  in.PressKey(KeyCode::kSpace);
  EXPECT_FALSE(in.GetKey(KeyCode::kSpace));  // takes effect with the next frame
  world.RunFrame(0.01f);
  // GetKeyDown holds for the single frame of the press, while GetKey stays true until the release
  // takes effect.
  EXPECT_TRUE(in.GetKeyDown(KeyCode::kSpace));
  EXPECT_TRUE(in.GetKey(KeyCode::kSpace));
  world.RunFrame(0.01f);
  EXPECT_FALSE(in.GetKeyDown(KeyCode::kSpace));
  EXPECT_TRUE(in.GetKey(KeyCode::kSpace));
  in.ReleaseKey(KeyCode::kSpace);
  world.RunFrame(0.01f);
  EXPECT_TRUE(in.GetKeyUp(KeyCode::kSpace));
  EXPECT_FALSE(in.GetKey(KeyCode::kSpace));

  std::vector<TouchPhase> phases;
  // Records the phase from inside Update, where game code would read it. Frames without exactly
  // one touch add nothing to the list.
  struct Watcher : Component {
    std::vector<TouchPhase>* phases = nullptr;
    void Update() override {
      const Input& i = GetWorld().GetInput();
      if (i.TouchCount() == 1) phases->push_back(i.GetTouch(0).phase);
    }
  };
  world.CreateGameObject("w")->AddComponent<Watcher>()->phases = &phases;
  in.BeginTouch(3, {100, 200});
  world.RunFrame(0.01f);
  in.MoveTouch(3, {110, 200});
  world.RunFrame(0.01f);
  // The delta is the movement since the frame before: 110 - 100 = 10 in x.
  EXPECT_EQ(in.GetTouch(0).delta_position, Vector2(10, 0));
  // No move was injected for this frame, so the held touch is expected to report kStationary.
  world.RunFrame(0.01f);
  in.EndTouch(3);
  world.RunFrame(0.01f);
  // The frame after kEnded must no longer carry the touch, so the list gains no fifth entry.
  world.RunFrame(0.01f);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kStationary,
                                             TouchPhase::kEnded}));
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST(ScreenTest, SafeAreaIsTheWholeScreenUntilSet) {
  World world;
  Screen& s = world.GetScreen();
  s.SetSize(1125, 2436);
  EXPECT_EQ(s.SafeArea(), Rect(0, 0, 1125, 2436));
  s.SetSafeArea({0, 102, 1125, 2202});
  // YMax is the rectangle's y plus its height: 102 + 2202 = 2304.
  EXPECT_EQ(s.SafeArea().YMax(), 2304);
  s.SetSleepTimeout(Screen::kSleepTimeoutNeverSleep);
  EXPECT_EQ(s.SleepTimeout(), -1);
}

}  // namespace
}  // namespace engine
