// Contact forwarding from a volume's object to its subscribers, and the small
// geometry helpers.

#include "match/simulation/physics_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/simulation/physics_forwarder.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace simulation {
namespace {

using engine::Vector3;

// A trigger volume with a forwarder, and a body that walks through it.
class ForwarderTest : public ::testing::Test {
 protected:
  ForwarderTest() {
    engine::GameObject* volume = world.CreateGameObject("Volume");
    volume->AddComponent<physics::BoxCollider>()->SetIsTrigger(true);
    forwarder = volume->AddComponent<PhysicsForwarder>();
    engine::GameObject* mover = world.CreateGameObject("Mover");
    body = mover->AddComponent<physics::Rigidbody>();
    mover->AddComponent<physics::SphereCollider>()->SetRadius(0.1f);
    // The body starts outside the volume, so that the first move to the origin counts as an enter.
    body->SetPosition({-3, 0, 0});
  }
  // Sets the target and runs one frame lasting one fixed time step, so the physics can carry out
  // the move and report its contacts before the test goes on.
  void MoveTo(Vector3 p) {
    body->MovePosition(p);
    world.RunFrame(world.GetTime().FixedDeltaTime());
  }

  engine::World world;
  PhysicsForwarder* forwarder;
  physics::Rigidbody* body;
  // Filled by the handlers through a captured reference. The subscriptions are locals of each test
  // body, so they are gone before this member and the world are destroyed.
  std::vector<std::string> log;
};

TEST_F(ForwarderTest, RaisesTheTriggerEventsInSubscriptionOrder) {
  // The returned subscription has to be kept in a variable, since giving it up ends the
  // subscription.
  auto first =
      forwarder->TriggerEnter().Subscribe([&](physics::Collider& other) { log.push_back("enter1 " + other.Name()); });
  auto second = forwarder->TriggerEnter().Subscribe([&](physics::Collider&) { log.push_back("enter2"); });
  auto stay = forwarder->TriggerStay().Subscribe([&](physics::Collider&) { log.push_back("stay"); });
  auto exit = forwarder->TriggerExit().Subscribe([&](physics::Collider&) { log.push_back("exit"); });
  // The first move goes in and calls both enter handlers, the second shifts by 0.1 while still
  // inside and gives the stay, and the third leaves and gives the exit.
  MoveTo({0, 0, 0});
  MoveTo({0.1f, 0, 0});
  MoveTo({3, 0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"enter1 Mover", "enter2", "stay", "exit"}));
}

TEST_F(ForwarderTest, NotificationsWithoutSubscribersDoNothing) {
  auto enter = forwarder->TriggerEnter().Subscribe([&](physics::Collider&) { log.push_back("enter"); });
  // After the reset TriggerEnter has no listener left, while TriggerExit never had one, so the way
  // in and the way out cover both kinds of empty event.
  enter.Reset();
  MoveTo({0, 0, 0});
  MoveTo({3, 0, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(ForwarderTest, ForwardsSolidCollisionsWithTheirRecord) {
  // With the trigger flag off, the same volume reports solid collisions instead of trigger
  // contacts.
  forwarder->GetGameObject().GetComponent<physics::BoxCollider>()->SetIsTrigger(false);
  int contacts = 0;
  auto enter = forwarder->CollisionEnter().Subscribe([&](const physics::Collision& c) {
    // The count is copied out here because the record is valid only during the call.
    contacts = c.ContactCount();
    log.push_back("hit " + c.GetGameObject().Name());
  });
  MoveTo({0, 0, 0});
  EXPECT_EQ(log, std::vector<std::string>{"hit Mover"});
  // Only a lower bound is checked, as the number of contact points is up to the physics engine.
  EXPECT_GE(contacts, 1);
}

TEST(PhysicsUtils, AverageContactNormalIsTheMeanNotAUnitVector) {
  engine::World world;
  auto* other = world.CreateGameObject("Other")->AddComponent<physics::SphereCollider>();
  // The normals add up to (0, 1, 1), and dividing by 2 contacts gives (0, 0.5, 0.5), whose length
  // is about 0.71 rather than 1.
  const physics::ContactPoint two[] = {{{}, {0, 0, 1}, 0}, {{}, {0, 1, 0}, 0}};
  EXPECT_EQ(PhysicsUtils::CalculateAverageContactNormal(physics::Collision(*other, nullptr, two)),
            Vector3(0, 0.5f, 0.5f));
  // No contacts: the result has to be zero, not a division by a zero count.
  EXPECT_EQ(PhysicsUtils::CalculateAverageContactNormal(physics::Collision(*other, nullptr, {})), Vector3::Zero());
}

TEST(Vector3Extensions, Vec3XZDropsTheHeight) {
  EXPECT_EQ(Vector3Extensions::Vec3XZ({1, 2, 3}), Vector3(1, 0, 3));
  EXPECT_EQ(Vector3Extensions::Back, Vector3(0, 0, -1));
}

TEST(TransformExtensions, VisitsDepthFirstNodeBeforeChildren) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("root");
  engine::GameObject* first = world.CreateGameObject("first", root);
  // The grandchild tells the two orders apart: a breadth-first walk would name "second" before it.
  world.CreateGameObject("grandchild", first);
  world.CreateGameObject("second", root);
  std::vector<std::string> order;
  TransformExtensions::VisitHierarchy(root->GetTransform(),
                                      [&](engine::Transform& node) { order.push_back(node.GetGameObject().Name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"root", "first", "grandchild", "second"}));
}

}  // namespace
}  // namespace simulation
