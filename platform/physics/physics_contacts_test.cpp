// Bodies moving through the fixed step: sweeps and push-outs against walls,
// the enter / stay / exit story of solid and trigger pairs, what ends a pair
// silently, the layer matrix, teleports, constraints and determinism.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/physics/physics.h"

namespace physics {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The step counts below rely on one RunFrame of this length running exactly one fixed step. Speeds
// are per second, so a displacement per step is a speed times this value.
constexpr float kStepSeconds = 1.0f / 60.0f;

// Writes every contact its object hears as "<Kind><Phase> <other>".
struct Recorder : engine::Component, ContactReceiver {
  // Kept in the order of delivery, so a whole-log comparison checks the order of events as well as
  // their number. A line names the other object, not its collider.
  std::vector<std::string> log;
  // Grows by one with each CollisionEnter line, so index 0 is the normal of the first solid
  // contact. Triggers add nothing here because their hooks get a collider and no contact point.
  std::vector<Vector3> enter_normals;
  void OnTriggerEnter(Collider& other) override { log.push_back("TriggerEnter " + other.Name()); }
  void OnTriggerStay(Collider& other) override { log.push_back("TriggerStay " + other.Name()); }
  void OnTriggerExit(Collider& other) override { log.push_back("TriggerExit " + other.Name()); }
  void OnCollisionEnter(const Collision& c) override {
    log.push_back("CollisionEnter " + c.GetCollider().Name());
    enter_normals.push_back(c.GetContact(0).normal);
  }
  void OnCollisionStay(const Collision& c) override { log.push_back("CollisionStay " + c.GetCollider().Name()); }
  void OnCollisionExit(const Collision& c) override { log.push_back("CollisionExit " + c.GetCollider().Name()); }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

// Moves its body by a displacement per step, as the match entities do.
struct Mover : engine::Component {
  // A displacement per fixed step, not a speed. Left at zero it asks the body to move to where it
  // already stands, so push-outs and teleports can be tested without other motion.
  Vector3 step;
  // Runs before the physics step of the same frame, so the move is made within that frame. The
  // target is taken from where the body really is: a ball stopped by a wall asks again from there,
  // and the blocked distance does not add up.
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    body->MovePosition(body->Position() + step);
    body->SetVelocity(Vector3::Zero());
  }
};

class PhysicsWorld : public ::testing::Test {
 protected:
  // Makes a static collider, since no Rigidbody is added. Size is the full extent: a centre at z =
  // 20.8 with size 1 puts the faces at 20.3 and 21.3. Colliders take their ids in order of
  // creation, so a Wall made before a Ball comes first in their pair and hears each event first.
  GameObject* Wall(const std::string& name, Vector3 center, Vector3 size, bool trigger = false) {
    GameObject* o = world_.CreateGameObject(name);
    o->GetTransform().SetPosition(center);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    o->AddComponent<Recorder>();
    return o;
  }
  // The body and the sphere sit on one object, so the Recorder there hears the sphere's contacts.
  // The Mover asks for a move in every step, which replaces any MovePosition a test makes itself;
  // such a test has to disable the Mover first.
  GameObject* Ball(const std::string& name, Vector3 at, float radius = 0.18f) {
    GameObject* o = world_.CreateGameObject(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<Rigidbody>();
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    o->AddComponent<Recorder>();
    o->AddComponent<Mover>();
    return o;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world_.RunFrame(kStepSeconds);
  }
  static Recorder& Log(GameObject* o) { return *o->GetComponent<Recorder>(); }
  static Mover& Move(GameObject* o) { return *o->GetComponent<Mover>(); }
  static float Z(GameObject* o) { return o->GetTransform().Position().z; }

  engine::World world_;
  // Must stay below world_: members are initialised in order of declaration, and Of needs a world
  // that is already built.
  Physics& physics_ = Physics::Of(world_);
};

// The back wall of player 1's end: its inner face stands at z = 20.3.
constexpr Vector3 kBackWallCenter(0.0f, 0.0f, 20.8f);
constexpr Vector3 kBackWallSize(20.0f, 4.0f, 1.0f);
constexpr float kFaceZ = 20.3f;

TEST_F(PhysicsWorld, SphereDrivenIntoBackWallEntersOnceWithItsNormalIsPushedOutAndEntersAgainOnlyAfterLeaving) {
  GameObject* wall = Wall("BackWall", kBackWallCenter, kBackWallSize);
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 19.0f});
  // The centre goes 19.5, 20.0, then aims for 20.5 and is stopped at 20.3 - 0.18 - 0.001 = 20.119.
  // At 20.0 the gap is still 0.12, far beyond the contact offset, so the enter falls on step 3 and
  // steps 4 to 10 give the seven stays.
  Move(ball).step = {0.0f, 0.0f, 0.5f};
  Steps(10);  // Reaches the wall on the third step, then keeps pushing.

  EXPECT_EQ(Log(ball).Count("CollisionEnter BackWall"), 1);
  EXPECT_EQ(Log(ball).Count("CollisionStay BackWall"), 7);
  ASSERT_EQ(Log(ball).enter_normals.size(), 1u);
  EXPECT_NEAR(Log(ball).enter_normals[0].x, 0.0f, 1e-6f);
  EXPECT_NEAR(Log(ball).enter_normals[0].y, 0.0f, 1e-6f);
  EXPECT_NEAR(Log(ball).enter_normals[0].z, -1.0f, 1e-6f);
  // The wall hears the same pair, with the normal turned round.
  EXPECT_EQ(Log(wall).Count("CollisionEnter Ball"), 1);
  EXPECT_NEAR(Log(wall).enter_normals[0].z, 1.0f, 1e-6f);
  // Held outside the face, within the contact offset.
  EXPECT_LE(Z(ball), kFaceZ - 0.18f);
  EXPECT_GE(Z(ball), kFaceZ - 0.18f - Physics::kContactOffset);

  // The first step back opens a gap of about 0.5, which ends the pair; the second shows that
  // nothing more is reported. On the way in again the ball is back at about 20.119 after two
  // steps, close enough to enter, and the third step is a stay.
  Move(ball).step = {0.0f, 0.0f, -0.5f};
  Steps(2);
  EXPECT_EQ(Log(ball).Count("CollisionExit BackWall"), 1);
  EXPECT_EQ(Log(ball).Count("CollisionEnter BackWall"), 1);

  Move(ball).step = {0.0f, 0.0f, 0.5f};
  Steps(3);
  EXPECT_EQ(Log(ball).Count("CollisionEnter BackWall"), 2);
}

TEST_F(PhysicsWorld, AForceChangesADynamicBodysVelocityOverTheNextStepOnly) {
  struct Case {
    bool kinematic;
    float mass;
    float velocity;  // x after the step
  };
  // The two forces add up to 6, so the velocity gained is 6 / mass * dt: 0.1 for mass 1 and about
  // 0.033 for mass 3. A kinematic body ignores forces. The bodies of earlier cases stay in the
  // world but have no colliders, so they cannot disturb later ones.
  for (const Case& c :
       {Case{false, 1.0f, 6.0f * kStepSeconds}, Case{false, 3.0f, 2.0f * kStepSeconds}, Case{true, 1.0f, 0.0f}}) {
    SCOPED_TRACE(c.mass);
    GameObject* o = world_.CreateGameObject("Pushed");
    auto* body = o->AddComponent<Rigidbody>();
    body->SetIsKinematic(c.kinematic);
    body->SetMass(c.mass);
    body->AddForce({4.0f, 0.0f, 0.0f});
    body->AddForce({2.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, c.velocity, 1e-6f) << "the forces sum";
    // No force is added before this step. A force that was kept would double the velocity to 0.2
    // in the first case, and any damping would lower it.
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, c.velocity, 1e-6f) << "spent by the step";
  }
}

TEST_F(PhysicsWorld, FastSphereStopsAtAThinWallInsteadOfPassingThrough) {
  Wall("Fence", {0.0f, 0.0f, 5.0f}, {20.0f, 4.0f, 0.1f});
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
  // The fence fills z = 4.95 to 5.05 and the full move would end at z = 8, clear of it. Checking
  // for overlap at the end position alone would find nothing, so only the sweep can stop this
  // ball.
  Move(ball).step = {0.0f, 0.0f, 8.0f};
  Steps(1);
  EXPECT_THAT(Log(ball).log, ElementsAre("CollisionEnter Fence"));
  EXPECT_NEAR(Z(ball), 4.95f - 0.18f - Physics::kSkinWidth, 1e-4f);
}

TEST_F(PhysicsWorld, SphereSlidesAlongAWallItMeetsAtAnAngle) {
  Wall("SideWall", {7.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 40.0f});
  GameObject* ball = Ball("Ball", {6.0f, 0.0f, 0.0f});
  // The wall's face is at x = 7, so the centre can reach x = 6.82, which is 0.41 of the way along
  // the move. The part of the remainder that points into the wall is dropped and its z part is
  // kept, so z still arrives at 1.
  Move(ball).step = {2.0f, 0.0f, 1.0f};
  Steps(1);
  // The skin is kept along the path, so a little less than that across it.
  EXPECT_NEAR(ball->GetTransform().Position().x, 7.0f - 0.18f, Physics::kSkinWidth);
  EXPECT_NEAR(Z(ball), 1.0f, 1e-4f);
}

TEST_F(PhysicsWorld, SphereTeleportedIntoAWallIsPushedOutAlongTheContactNormal) {
  Wall("BackWall", kBackWallCenter, kBackWallSize);
  GameObject* ball = Ball("Ball", {1.0f, 0.0f, 0.0f});
  // The centre lands 0.05 in front of the face, so the sphere is 0.13 deep in the wall. The
  // push-out moves it back by that depth plus the skin, to 20.119. The normal is along z, which is
  // why x must not change at all.
  ball->GetComponent<Rigidbody>()->SetPosition({1.0f, 0.0f, 20.25f});
  Steps(1);
  EXPECT_THAT(Log(ball).log, ElementsAre("CollisionEnter BackWall"));
  EXPECT_NEAR(Z(ball), kFaceZ - 0.18f - Physics::kSkinWidth, 1e-4f);
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().x, 1.0f);
}

TEST_F(PhysicsWorld, TeleportCrossesAWallWithoutAContactWhileAMoveStopsAtIt) {
  Wall("Barrier", {0.0f, 0.0f, 5.0f}, {20.0f, 4.0f, 1.0f});
  // The two balls are 6 apart in x, so they cannot touch each other and each log tells only of the
  // barrier, which fills z = 4.5 to 5.5.
  GameObject* teleported = Ball("Teleported", {-3.0f, 0.0f, 0.0f});
  GameObject* moved = Ball("Moved", {3.0f, 0.0f, 0.0f});
  teleported->GetComponent<Rigidbody>()->SetPosition({-3.0f, 0.0f, 10.0f});
  moved->GetComponent<Rigidbody>()->MovePosition({3.0f, 0.0f, 10.0f});
  // The teleport lands at once; the move waits for the step.
  EXPECT_FLOAT_EQ(Z(teleported), 10.0f);
  EXPECT_FLOAT_EQ(Z(moved), 0.0f);
  // The movers would replace the asked move: switch them off.
  Move(teleported).SetEnabled(false);
  Move(moved).SetEnabled(false);
  Steps(1);
  EXPECT_THAT(Log(teleported).log, IsEmpty());
  EXPECT_FLOAT_EQ(Z(teleported), 10.0f);
  EXPECT_THAT(Log(moved).log, ElementsAre("CollisionEnter Barrier"));
  EXPECT_LT(Z(moved), 4.5f);
}

TEST_F(PhysicsWorld, TriggerEntersOnceStaysEachStepAndExitsOnLeaving) {
  GameObject* goal = Wall("Goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, /*trigger=*/true);
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, -1.5f});
  Move(ball).step = {0.0f, 0.0f, 0.25f};
  // Overlaps from z = -1.18 to 1.18: after steps 2 to 10 of 14.
  Steps(14);
  // The centre is at -1.0 after step 2, which enters, and at 1.0 after step 10, which gives the
  // last of eight stays. Step 11 takes it to 1.25 and exits. Steps 12 to 14 must add nothing.
  std::vector<std::string> expected = {"TriggerEnter Goal"};
  for (int i = 0; i < 8; ++i) expected.push_back("TriggerStay Goal");
  expected.push_back("TriggerExit Goal");
  EXPECT_EQ(Log(ball).log, expected);
  EXPECT_EQ(Log(goal).Count("TriggerEnter Ball"), 1);
  EXPECT_EQ(Log(goal).Count("TriggerStay Ball"), 8);
  EXPECT_EQ(Log(goal).Count("TriggerExit Ball"), 1);
  // A trigger stops nothing.
  EXPECT_NEAR(Z(ball), -1.5f + 14 * 0.25f, 1e-5f);
}

TEST_F(PhysicsWorld, RotatedBoxTriggersDetectEachOther) {
  GameObject* power_up = Wall("PowerUp", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, /*trigger=*/true);
  // Unrotated, this box would reach only x = 0.5 and the area would miss it at both positions
  // below, so the enter depends on the rotation being taken into account.
  power_up->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
  GameObject* player = world_.CreateGameObject("Player");
  // The body is on the parent and the box on the child. The child's collider moves with the
  // parent's body, and it is that body, kinematic or not, that lets the area pair with a static
  // trigger.
  player->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* fetch = world_.CreateGameObject("FetchArea", player);
  auto* area = fetch->AddComponent<BoxCollider>();
  area->SetSize({0.4f, 1.0f, 0.4f});
  area->SetIsTrigger(true);
  fetch->AddComponent<Recorder>();
  // The diamond's corner reaches x = 0.707; the area's face is at x - 0.2.
  player->GetTransform().SetPosition({0.95f, 0.0f, 0.0f});
  Steps(1);
  EXPECT_THAT(Log(fetch).log, IsEmpty());
  // The area's near face is now at 0.65, short of the corner at 0.707, so the two overlap by about
  // 0.06. At 0.95 the face was at 0.75 and a gap of about 0.04 was left.
  player->GetTransform().SetPosition({0.85f, 0.0f, 0.0f});
  Steps(1);
  EXPECT_THAT(Log(fetch).log, ElementsAre("TriggerEnter PowerUp"));
  // Resizing at run time takes effect on the next step.
  area->SetSize({0.1f, 1.0f, 0.1f});
  Steps(1);
  EXPECT_THAT(Log(fetch).log, ElementsAre("TriggerEnter PowerUp", "TriggerExit PowerUp"));
}

TEST_F(PhysicsWorld, ADisabledColliderProducesNothingAndEntersAfreshWhenEnabledAgain) {
  GameObject* goal = Wall("Goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, /*trigger=*/true);
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
  Steps(2);
  EXPECT_THAT(Log(ball).log, ElementsAre("TriggerEnter Goal", "TriggerStay Goal"));

  auto* volume = ball->GetComponent<SphereCollider>();
  // Disabling unregisters the collider and drops its pairs at once, so neither side hears an exit.
  // Code that counts enters against exits cannot rely on them balancing here.
  volume->SetEnabled(false);
  Steps(3);
  EXPECT_THAT(Log(ball).log, ElementsAre("TriggerEnter Goal", "TriggerStay Goal"));
  EXPECT_EQ(Log(goal).log.size(), 2u);

  volume->SetEnabled(true);
  Steps(1);
  // The enter comes again, not a stay, because the dropped pair left no memory of the earlier
  // touch.
  EXPECT_THAT(Log(ball).log, ElementsAre("TriggerEnter Goal", "TriggerStay Goal", "TriggerEnter Goal"));

  // A deactivated object's colliders are gone the same way.
  goal->SetActive(false);
  Steps(1);
  EXPECT_EQ(Log(ball).Count("TriggerExit Goal"), 0);
  EXPECT_EQ(physics_.ContactPairCount(), 0u);
}

// Ends its pickup on the first touch, as a collected power-up does.
struct Collector : engine::Component, ContactReceiver {
  bool destroy_other = false;
  // Both branches end the pair while its enter is still being delivered, before the second
  // collider's object has had its turn. The default branch switches off the box on this
  // component's own object, so the object must have one.
  void OnTriggerEnter(Collider& other) override {
    if (destroy_other) {
      GetWorld().DestroyImmediate(&other.GetGameObject());
    } else {
      GetComponent<BoxCollider>()->SetEnabled(false);
    }
  }
};

TEST_F(PhysicsWorld, AHookThatEndsAPairStopsItsDeliveryAtOnce) {
  GameObject* power_up = Wall("PowerUp", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, /*trigger=*/true);
  // Wall has already added the Recorder, so it comes before the Collector on the object and logs
  // the enter before the pair is ended.
  power_up->AddComponent<Collector>();
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
  Steps(3);
  // The power-up hears it first (lower id) and switches its volume off: the
  // ball hears nothing of that pair, then or later.
  EXPECT_THAT(Log(power_up).log, ElementsAre("TriggerEnter Ball"));
  EXPECT_THAT(Log(ball).log, IsEmpty());

  GameObject* second = Wall("Second", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, /*trigger=*/true);
  second->AddComponent<Collector>()->destroy_other = true;
  ball->GetComponent<Rigidbody>()->SetPosition({5.0f, 0.0f, 0.0f});
  Steps(2);
  EXPECT_THAT(Log(second).log, ElementsAre("TriggerEnter Ball"));
  // What remains is Second's box: PowerUp's was switched off earlier, and the destroyed ball took
  // its sphere and its body along. The pointer `ball` must not be used from here on.
  EXPECT_EQ(physics_.ColliderCount(), 1u);
  EXPECT_EQ(physics_.BodyCount(), 0u);
}

// Switches off or destroys the receiver after it on the same object.
struct Silencer : engine::Component, ContactReceiver {
  // Has to be set before the first contact and to name a component added after this one; a
  // receiver that comes earlier would already have heard the event.
  Component* next = nullptr;
  bool destroy = false;
  void OnTriggerEnter(Collider&) override {
    if (destroy) {
      GetWorld().DestroyImmediate(next);
    } else {
      next->SetEnabled(false);
    }
  }
};

// Writes what it hears where it outlives the component.
struct Listener : engine::Component, ContactReceiver {
  // Borrowed, and written to without a check, so it must be set before the first step that can
  // bring a contact.
  std::vector<std::string>* heard = nullptr;
  void OnTriggerEnter(Collider& other) override { heard->push_back(other.Name()); }
};

TEST(PhysicsHooks, AHookThatEndsTheNextReceiverOnItsObjectKeepsTheContactFromIt) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    engine::World world;
    Physics::Of(world);
    // Made before the ball, so its collider has the lower id and its object is served first. Its
    // entry proves that the contact was really delivered, so the empty list of the ball can only
    // come from the Silencer.
    GameObject* goal = world.CreateGameObject("Goal");
    goal->AddComponent<BoxCollider>()->SetIsTrigger(true);
    std::vector<std::string> goal_heard;
    goal->AddComponent<Listener>()->heard = &goal_heard;
    GameObject* ball = world.CreateGameObject("Ball");
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    auto* silencer = ball->AddComponent<Silencer>();
    std::vector<std::string> ball_heard;
    auto* next = ball->AddComponent<Listener>();
    next->heard = &ball_heard;
    silencer->next = next;
    silencer->destroy = destroy;
    world.RunFrame(kStepSeconds);
    EXPECT_THAT(goal_heard, ElementsAre("Ball"));
    EXPECT_THAT(ball_heard, IsEmpty());
  }
}

TEST_F(PhysicsWorld, ContactsReachOnlyEnabledComponentsOnTheCollidersOwnObject) {
  GameObject* goal = Wall("Goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, /*trigger=*/true);
  GameObject* player = world_.CreateGameObject("Player");
  player->AddComponent<Rigidbody>();
  // Shares its object with the body but not with a collider. Contacts go to the object that holds
  // the collider, so this one stays silent while the child's Recorder hears the goal.
  auto* on_root = player->AddComponent<Recorder>();
  GameObject* area = world_.CreateGameObject("Area", player);
  area->AddComponent<SphereCollider>()->SetIsTrigger(true);
  auto* on_area = area->AddComponent<Recorder>();
  auto* disabled = area->AddComponent<Recorder>();
  disabled->SetEnabled(false);
  Steps(1);
  EXPECT_THAT(on_root->log, IsEmpty());
  EXPECT_THAT(on_area->log, ElementsAre("TriggerEnter Goal"));
  EXPECT_THAT(disabled->log, IsEmpty());
  EXPECT_THAT(Log(goal).log, ElementsAre("TriggerEnter Area"));
}

TEST_F(PhysicsWorld, StaticPairsAndPairsOnOneBodyNeverTouch) {
  // Goal and Net overlap but neither is on a body, so they form no pair. The two areas further
  // down coincide as well, but ride on the same body. The player stands at x = 10 so that the
  // areas cannot meet the goal.
  Wall("Goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, /*trigger=*/true);
  Wall("Net", {0.0f, 0.0f, 0.5f}, {2.0f, 2.0f, 1.0f});
  GameObject* player = world_.CreateGameObject("Player");
  player->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  player->AddComponent<Rigidbody>();
  for (const char* name : {"Fetch", "Palm"}) {
    GameObject* area = world_.CreateGameObject(name, player);
    area->AddComponent<BoxCollider>()->SetIsTrigger(true);
    area->AddComponent<Recorder>();
  }
  Steps(2);
  EXPECT_EQ(physics_.ContactPairCount(), 0u);
}

// Which body a collider moves with is kept between steps; a new parent, or a
// body registered or unregistered above it, must be seen at the next step.
TEST_F(PhysicsWorld, AColliderFollowsTheBodyAboveItThroughReparentingAndBodyChanges) {
  Wall("Goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, /*trigger=*/true);
  // All objects stay at the origin, so Area overlaps the goal throughout. What starts and ends the
  // pair is solely whether a body is found above Area.
  GameObject* holder = world_.CreateGameObject("Holder");
  GameObject* carrier = world_.CreateGameObject("Carrier");
  carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* area = world_.CreateGameObject("Area", holder);
  area->AddComponent<BoxCollider>()->SetIsTrigger(true);
  area->AddComponent<Recorder>();
  Steps(1);
  EXPECT_THAT(Log(area).log, IsEmpty()) << "two static colliders";
  area->GetTransform().SetParent(&carrier->GetTransform());
  Steps(1);
  EXPECT_THAT(Log(area).log, ElementsAre("TriggerEnter Goal"));
  area->GetTransform().SetParent(&holder->GetTransform());
  Steps(1);
  EXPECT_THAT(Log(area).log, ElementsAre("TriggerEnter Goal", "TriggerExit Goal"));
  auto* body = holder->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Steps(1);
  EXPECT_EQ(Log(area).Count("TriggerEnter Goal"), 2);
  // Disabling the body leaves Area's collider registered but static. The next step no longer finds
  // the pair and reports an exit, unlike disabling the collider itself, which ends a pair
  // silently.
  body->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(Log(area).Count("TriggerExit Goal"), 2);
  EXPECT_EQ(physics_.ContactPairCount(), 0u);
}

TEST_F(PhysicsWorld, IgnoredLayerPairsNeitherTouchNorStop) {
  Layers& layers = physics_.GetLayers();
  layers.SetLayerName(8, "Ball");
  layers.SetLayerName(9, "Player");
  ASSERT_EQ(layers.NameToLayer("Ball"), 8);
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  // A name without a layer adds no bit, so the mask is 256 + 512 = 768.
  EXPECT_EQ(layers.GetMask({"Ball", "Player", "Nope"}).value, (1u << 8) | (1u << 9));

  GameObject* wall = Wall("BackWall", kBackWallCenter, kBackWallSize);
  wall->SetLayer(9);
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 19.0f});
  ball->SetLayer(8);
  layers.IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped, because ignoring a pair has to hold in both directions.
  EXPECT_TRUE(layers.GetIgnoreLayerCollision(9, 8));
  Move(ball).step = {0.0f, 0.0f, 0.5f};
  Steps(4);
  EXPECT_THAT(Log(ball).log, IsEmpty());
  EXPECT_THAT(Log(wall).log, IsEmpty());
  // Four steps of 0.5 from 19 end with the centre inside the wall, which fills z = 20.3 to 21.3.
  // The sweep and the push-out must both honour the matrix, or the ball would have been held at
  // the face.
  EXPECT_NEAR(Z(ball), 21.0f, 1e-4f);

  // Allowed again, the overlap is resolved and reported.
  layers.IgnoreLayerCollision(8, 9, false);
  Move(ball).step = Vector3::Zero();
  Steps(1);
  EXPECT_THAT(Log(ball).log, ElementsAre("CollisionEnter BackWall"));
}

TEST_F(PhysicsWorld, ConstraintsFreezeTheStepsMotionButNotTeleports) {
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody>();
  Move(ball).step = {0.5f, 0.5f, 0.5f};
  body->SetConstraints(RigidbodyConstraints::kFreezeAll);
  // The Mover asks for 0.5 on all three axes in both steps, so an axis that was not frozen would
  // show up as 1.0.
  Steps(2);
  EXPECT_EQ(ball->GetTransform().Position(), Vector3::Zero());
  body->SetPosition({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(ball->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));

  body->SetConstraints(RigidbodyConstraints::kFreezeRotation | RigidbodyConstraints::kFreezePositionY);
  // Two steps add 1.0 to x and z, from 1 to 2 and from 3 to 4, while the same request on y is left
  // out and y keeps the height set by the teleport.
  Steps(2);
  EXPECT_NEAR(ball->GetTransform().Position().x, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 2.0f);
  EXPECT_NEAR(Z(ball), 4.0f, 1e-5f);
}

TEST_F(PhysicsWorld, HeightFrozenSphereRestingOnTheGroundTouchesItWithoutBeingLifted) {
  // The top of the ground is at y = 0, level with the ball's centre, so the sphere starts 0.18
  // deep in it. The push-out would go along y, which is frozen. The pair must still be reported,
  // and the overlap must not hold up the motion along z.
  Wall("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 60.0f});
  GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
  ball->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::kFreezeRotation |
                                                  RigidbodyConstraints::kFreezePositionY);
  Move(ball).step = {0.0f, 0.0f, 0.2f};
  Steps(5);
  EXPECT_THAT(Log(ball).log, ElementsAre("CollisionEnter Ground", "CollisionStay Ground", "CollisionStay Ground",
                                         "CollisionStay Ground", "CollisionStay Ground"));
  EXPECT_EQ(ball->GetTransform().Position(), Vector3(0.0f, 0.0f, Z(ball)));
  EXPECT_NEAR(Z(ball), 1.0f, 1e-5f);
}

TEST_F(PhysicsWorld, VelocityMovesABodyWhenNoMoveIsAsked) {
  // Built by hand rather than with Ball, whose Mover would zero the velocity and ask for a move in
  // each step. At 6 units a second, ten steps of 1/60 cover 1 unit.
  GameObject* o = world_.CreateGameObject("Body");
  auto* body = o->AddComponent<Rigidbody>();
  body->SetVelocity({6.0f, 0.0f, 0.0f});
  Steps(10);
  EXPECT_NEAR(o->GetTransform().Position().x, 1.0f, 1e-4f);
}

// A ball that reflects off whatever it hits, as the match's ball does.
struct Bouncer : engine::Component, ContactReceiver {
  // Added to the position once per fixed step, so it is a displacement per step and not a speed
  // per second.
  Vector3 velocity;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    body->MovePosition(body->Position() + velocity);
  }
  void OnCollisionEnter(const Collision& c) override {
    const Vector3 n = c.GetContact(0).normal;
    // Mirrors the part of the velocity along the unit normal and keeps the rest. With velocity
    // (0.37, 0, 0.61) and normal (0, 0, -1) the dot product is -0.61, so the result is (0.37, 0,
    // -0.61). It is done on enter only: repeated on a stay, it would turn the ball back into the
    // wall.
    velocity = velocity - n * (2.0f * Vector3::Dot(velocity, n));
  }
};

std::vector<Vector3> BounceAround() {
  // Each call builds its own world, so nothing but the scene and the moves can carry over from one
  // run to the next.
  engine::World world;
  auto wall = [&](Vector3 center, Vector3 size, float yaw) {
    GameObject* o = world.CreateGameObject("Wall");
    o->GetTransform().SetPosition(center);
    o->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    o->AddComponent<BoxCollider>()->SetSize(size);
  };
  // The first four walls close an arena with inner faces at z = 20.3 and -20.3 and x = 7 and -7,
  // overlapping at the corners to leave no gap. The two turned ones inside give slanted normals,
  // so that the path soon uses both axes and rounding differences would grow.
  wall({0.0f, 0.0f, 20.8f}, {16.0f, 4.0f, 1.0f}, 0.0f);
  wall({0.0f, 0.0f, -20.8f}, {16.0f, 4.0f, 1.0f}, 0.0f);
  wall({7.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 42.0f}, 0.0f);
  wall({-7.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 42.0f}, 0.0f);
  wall({2.0f, 0.0f, 6.0f}, {3.0f, 2.0f, 0.4f}, 30.0f);
  wall({-2.0f, 0.0f, -6.0f}, {3.0f, 2.0f, 0.4f}, -50.0f);
  GameObject* ball = world.CreateGameObject("Ball");
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<SphereCollider>()->SetRadius(0.18f);
  ball->AddComponent<Bouncer>()->velocity = {0.37f, 0.0f, 0.61f};
  std::vector<Vector3> path;
  for (int i = 0; i < 600; ++i) {
    world.RunFrame(kStepSeconds);
    path.push_back(ball->GetTransform().Position());
  }
  return path;
}

TEST(PhysicsDeterminism, TheSameSceneAndMovesGiveTheSamePathBitForBit) {
  const std::vector<Vector3> a = BounceAround();
  const std::vector<Vector3> b = BounceAround();
  // Compares with no tolerance, since a small drift is just what this test has to catch. An order
  // of visiting that depended on addresses, for example, could differ between the two worlds.
  EXPECT_EQ(a, b);
  // It stayed inside the arena all along.
  for (const Vector3& p : a) {
    // At rest against a side wall the centre is at about 6.819, so the bound of 6.83 leaves
    // roughly 0.01 of slack. The ball moves about 0.71 in a step, and a single missed wall would
    // break the bound.
    ASSERT_LT(std::fabs(p.x), 7.0f - 0.17f);
    ASSERT_LT(std::fabs(p.z), 20.3f - 0.17f);
  }
}

}  // namespace
}  // namespace physics
