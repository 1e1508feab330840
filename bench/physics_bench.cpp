// Physics hot paths: one fixed step of a full match scene (two players with
// their bodies and contact areas, the ball, walls, goals, out detectors,
// fences, barriers and power-ups), and the bot's overlap search and the
// input's ground ray cast in that scene.
//
// Colliders keep their world shapes until they move. One fixed step of this
// arena (40 colliders, 34 of them static) took 14.9 to 18.4 us when every
// shape was recomputed twice per step, and 7.6 to 8.8 us with kept shapes
// (RelWithDebInfo, shared machine; the look-ups by type id help as well).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/world.h"
#include "platform/physics/physics.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using physics::BoxCollider;
using physics::Collider;
using physics::Collision;
using physics::ContactReceiver;
using physics::Rigidbody;
using physics::SphereCollider;

constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kGround = 8;
constexpr int kBall = 9;

// Walks back and forth across its half, as a player chasing the ball does.
struct Runner : engine::Component {
  Vector3 step{0.08f, 0.0f, 0.05f};
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    Vector3 p = body->Position();
    if (p.x + step.x > 6.5f || p.x + step.x < -6.5f) step.x = -step.x;
    if (std::fabs(p.z + step.z) > 19.5f || std::fabs(p.z + step.z) < 1.0f) step.z = -step.z;
    body->MovePosition(p + step);
  }
};

// Flies and reflects off walls, as the match's ball does from its visual volume.
struct Flyer : engine::Component, ContactReceiver {
  Vector3 velocity{0.21f, 0.0f, 0.43f};
  void FixedUpdate() override {
    auto* body = GetGameObject().GetComponentInParent<Rigidbody>();
    body->MovePosition(body->Position() + velocity);
  }
  void OnCollisionEnter(const Collision& c) override {
    const Vector3 n = c.GetContact(0).normal;
    if (Vector3::Dot(velocity, n) < 0.0f) velocity = velocity - n * (2.0f * Vector3::Dot(velocity, n));
  }
};

struct Arena {
  engine::World world;
  GameObject* ball = nullptr;

  Arena() {
    physics::Physics& physics = physics::Physics::Of(world);
    physics.GetLayers().SetLayerName(kGround, "Ground");
    physics.GetLayers().SetLayerName(kBall, "Ball");
    auto box = [&](const char* name, Vector3 at, Vector3 size, bool trigger, int layer = kBall, float yaw = 0.0f) {
      GameObject* o = world.CreateGameObject(name);
      o->SetLayer(layer);
      o->GetTransform().SetPosition(at);
      o->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
      auto* b = o->AddComponent<BoxCollider>();
      b->SetSize(size);
      b->SetIsTrigger(trigger);
      return o;
    };
    box("Ground", {0.0f, -0.5f, 0.0f}, {16.0f, 1.0f, 44.0f}, false, kGround);
    for (float side : {-1.0f, 1.0f}) {
      box("SideWall", {7.5f * side, 1.0f, 0.0f}, {1.0f, 4.0f, 44.0f}, false);
      box("FenceLeft", {7.2f * side, 0.5f, 0.0f}, {0.2f, 1.0f, 40.0f}, true);
      for (float x : {-5.0f, 5.0f}) box("BackWall", {x, 1.0f, 20.8f * side}, {6.0f, 4.0f, 1.0f}, false);
      box("GoalNet", {0.0f, 1.2f, 21.8f * side}, {6.0f, 2.4f, 0.2f}, false);
      box("GoalPost", {3.1f, 1.2f, 21.3f * side}, {0.2f, 2.4f, 1.0f}, false);
      box("GoalPost", {-3.1f, 1.2f, 21.3f * side}, {0.2f, 2.4f, 1.0f}, false);
      box("Goal", {0.0f, 1.06f, 21.1f * side}, {6.0f, 2.12f, 0.6f}, true);
      box("LeftOutDetector", {-5.0f, 1.0f, 20.5f * side}, {4.0f, 2.0f, 0.4f}, true);
      box("RightOutDetector", {5.0f, 1.0f, 20.5f * side}, {4.0f, 2.0f, 0.4f}, true);
      box("TopOutDetector", {0.0f, 2.6f, 20.5f * side}, {6.0f, 1.0f, 0.4f}, true);
      for (int i = 0; i < 4; ++i) {
        box("Barrier", {-4.5f + 3.0f * i, 0.9f, (6.0f + 2.0f * i) * side}, {1.8f, 1.8f, 0.3f}, true, kBall, 15.0f * i);
      }
      box("PowerUp", {2.0f, 0.5f, 9.0f * side}, {1.0f, 1.0f, 1.0f}, true);
    }
    for (float side : {-1.0f, 1.0f}) {
      GameObject* player = world.CreateGameObject("Player");
      player->GetTransform().SetPosition({0.0f, 0.0f, 10.0f * side});
      player->AddComponent<Rigidbody>()->SetConstraints(physics::RigidbodyConstraints::kFreezeRotation |
                                                        physics::RigidbodyConstraints::kFreezePositionY);
      player->AddComponent<SphereCollider>()->SetRadius(0.4f);
      player->GetComponent<SphereCollider>()->SetCenter({0.0f, 0.9f, 0.0f});
      player->AddComponent<Runner>();
      for (const char* name : {"FetchArea", "PalmArea"}) {
        GameObject* area = world.CreateGameObject(name, player);
        area->SetLayer(kBall);
        area->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.15f});
        auto* b = area->AddComponent<BoxCollider>();
        b->SetSize({1.2f, 1.8f, 1.0f});
        b->SetIsTrigger(true);
      }
    }
    ball = world.CreateGameObject("Ball");
    ball->AddComponent<Rigidbody>()->SetConstraints(physics::RigidbodyConstraints::kFreezeRotation |
                                                    physics::RigidbodyConstraints::kFreezePositionY);
    GameObject* visual = world.CreateGameObject("VisualBall", ball);
    visual->SetLayer(kBall);
    visual->AddComponent<SphereCollider>()->SetRadius(0.18f);
    visual->AddComponent<Flyer>();
    world.RunFrame(kStepSeconds);
  }
};

void BM_PhysicsFixedStepFullArena(benchmark::State& state) {
  Arena arena;
  for (auto _ : state) arena.world.RunFrame(kStepSeconds);
  state.counters["colliders"] = static_cast<double>(physics::Physics::Of(arena.world).ColliderCount());
  state.counters["pairs"] = static_cast<double>(physics::Physics::Of(arena.world).ContactPairCount());
}
BENCHMARK(BM_PhysicsFixedStepFullArena);

void BM_PhysicsOverlapSphereBotSearch(benchmark::State& state) {
  Arena arena;
  physics::Physics& physics = physics::Physics::Of(arena.world);
  std::array<Collider*, 20> buffer{};
  for (auto _ : state) benchmark::DoNotOptimize(physics.OverlapSphere({0.0f, 0.0f, 10.0f}, 8.0f, buffer));
}
BENCHMARK(BM_PhysicsOverlapSphereBotSearch);

void BM_PhysicsRaycastGround(benchmark::State& state) {
  Arena arena;
  physics::Physics& physics = physics::Physics::Of(arena.world);
  const physics::LayerMask ground = physics.GetLayers().GetMask({"Ground"});
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.Raycast({0.0f, 8.0f, -25.0f}, {0.1f, -0.5f, 1.0f}, 50.0f, ground));
  }
}
BENCHMARK(BM_PhysicsRaycastGround);

}  // namespace
