#pragma once

// The pieces of a match scene that a headless run builds for itself: profiles
// and a match descriptor with chosen physics attributes, a player template
// with a body and its two contact areas, a ball and a barrier template, the
// arena-40 pitch (goals, out detectors, fences, side and back walls, ground)
// and the production tuning with its bounds. Tests and the headless match
// of the client program use the same ones.

#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/ball.h"
#include "match/simulation/barrier.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "match/simulation/power_up.h"
#include "match/simulation/power_up_manager.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace simulation::headless {

using engine::Vector3;

inline constexpr const char* kPlayerTemplate = "TestPlayer";
inline constexpr const char* kBallTemplate = "TestBall";
inline constexpr const char* kBarrierTemplate = "TestBarrier";
inline constexpr const char* kImprecisionCueTemplate = "TestImprecisionCue";
inline constexpr const char* kBarrierModelTemplate = "TestBarrierModel";
inline constexpr const char* kStarTemplate = "TestStar";
// Radius of the power-up and star volumes.
inline constexpr float kCollectableRadius = 0.5f;
// Layers of the arena: the visual ball's, the ground's and the players' bodies.
inline constexpr int kBallVisualLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kPlayerLayer = 10;

// Attributes in the middle of every conversion range unless changed.
inline gameplay_data::PhysicsAttributes MidPhysics() {
  gameplay_data::PhysicsAttributes physics;
  physics.Stamina = 1.0f;
  physics.CharacterSpeed = 4.0f;
  physics.ServeAttributes.Power = 1.0f;
  physics.AttackAttributes.Power = 0.7f;
  physics.DefenseAttributes.Power = 0.7f;
  physics.SettingAttributes.Power = 1.0f;
  return physics;
}

inline std::shared_ptr<gameplay_data::IPlayerGameplayProfile> MakeProfile(int16_t id, const std::string& player_id,
                                                                          gameplay_data::Team team,
                                                                          const gameplay_data::PhysicsAttributes& p) {
  auto attributes = std::make_shared<gameplay_data::AttributesWrapper>(
      std::make_shared<gameplay_data::PhysicsAttributes>(p), std::make_shared<gameplay_data::DeckDependentAttributes>(),
      std::make_shared<gameplay_data::StringSkillsAttributes>());
  auto matchmaking = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      player_id, "name-" + player_id, "", 0, team, attributes, std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0,
      0, 0, 0);
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(id, matchmaking);
}

inline std::shared_ptr<gameplay_data::MatchData> MakeMatchData(const gameplay_data::PhysicsAttributes& a,
                                                               const gameplay_data::PhysicsAttributes& b,
                                                               int32_t seed = 7) {
  return std::make_shared<gameplay_data::MatchData>("m-1", "eu", "Tour1", seed, 0, 1.0f,
                                                    MakeProfile(0, "p-a", gameplay_data::Team::A, a),
                                                    MakeProfile(1, "p-b", gameplay_data::Team::B, b), 5, true, "");
}

// A root with a body, a solid sphere and the Player; the displayed body
// "Display"; the areas' anchor "Anchor" holding "Fetch" (scale 1, so Radius
// is 0.5) and, under "PalmNode", "Palm", each a tall trigger box; the team
// marker with the materials "Blue" and "Red", and the kick-countdown ring.
inline void BuildPlayerTemplate(engine::GameObject& root, const engine::MaterialPtr& ringMaterial) {
  engine::World& world = root.GetWorld();
  root.SetLayer(kPlayerLayer);
  root.AddComponent<physics::Rigidbody>();
  root.AddComponent<physics::SphereCollider>()->SetRadius(0.4f);
  Player* player = root.AddComponent<Player>();
  engine::GameObject* display = world.CreateGameObject("Display", &root);
  engine::GameObject* anchor = world.CreateGameObject("Anchor", &root);
  // Tall enough to reach a ball on the ground from the areas' height.
  const engine::Vector3 area_size{1, 3, 1};
  engine::GameObject* fetch = world.CreateGameObject("Fetch", anchor);
  auto* fetch_box = fetch->AddComponent<physics::BoxCollider>();
  fetch_box->SetSize(area_size);
  fetch_box->SetIsTrigger(true);
  engine::GameObject* palm_node = world.CreateGameObject("PalmNode", anchor);
  engine::GameObject* palm = world.CreateGameObject("Palm", palm_node);
  auto* palm_box = palm->AddComponent<physics::BoxCollider>();
  palm_box->SetSize(area_size);
  palm_box->SetIsTrigger(true);
  Player::TemplateReferences refs;
  refs.fetchPalmRotationAnchor = &anchor->GetTransform();
  refs.displayNode = &display->GetTransform();
  refs.forwardFetchDash = fetch->AddComponent<PhysicsForwarder>();
  refs.forwarderPalm = palm->AddComponent<PhysicsForwarder>();
  // Whoever touches an area can tell whose it is.
  fetch->AddComponent<PlayerForwarder>()->SetPlayer(player);
  palm->AddComponent<PlayerForwarder>()->SetPlayer(player);
  refs.fetchDetector = fetch;
  refs.palmDetector = palm;
  refs.fetchArea = {nullptr, fetch_box};
  refs.palmArea = {nullptr, palm_box};
  engine::GameObject* marker = world.CreateGameObject("TeamMarker", &root);
  refs.playerTeamMarker = marker->AddComponent<engine::MeshRenderer>();
  refs.material = {engine::Material::Create("Blue"), engine::Material::Create("Red")};
  engine::GameObject* ring = world.CreateGameObject("KickCountdown", &root);
  refs.visualKickCountdown = ring->AddComponent<engine::SpriteRenderer>();
  refs.visualKickCountdown->SetSharedMaterial(ringMaterial);
  player->SetTemplateReferences(refs);
}

inline void RegisterPlayerTemplate(engine::World& world) {
  // Shared by both players, as a template's material is.
  engine::MaterialPtr ring_material = engine::Material::Create("Ring");
  world.RegisterTemplate(kPlayerTemplate,
                         [ring_material](engine::GameObject& root) { BuildPlayerTemplate(root, ring_material); });
}

// A root with a body frozen along y and the Ball; the child "VisualBall" (on the ball's
// visual layer) holds the solid sphere of the ball's radius, its forwarder
// and the trail.
inline void BuildBallTemplate(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  // The height is the ball's own; the body moves in the pitch plane only.
  root.AddComponent<physics::Rigidbody>()->SetConstraints(physics::RigidbodyConstraints::kFreezeRotation |
                                                          physics::RigidbodyConstraints::kFreezePositionY);
  Ball* ball = root.AddComponent<Ball>();
  engine::GameObject* visual = world.CreateGameObject("VisualBall", &root);
  visual->SetLayer(kBallVisualLayer);
  auto* sphere = visual->AddComponent<physics::SphereCollider>();
  sphere->SetRadius(Ball::Radius());
  Ball::TemplateReferences refs;
  refs.visualBallPhysics = visual->AddComponent<PhysicsForwarder>();
  refs.visualBallCollider = sphere;
  refs.trail = visual->AddComponent<engine::TrailRenderer>();
  refs.ballView = world.CreateGameObject("View", &root);
  ball->SetTemplateReferences(refs);
}

inline void RegisterBallTemplate(engine::World& world) {
  world.RegisterTemplate(kBallTemplate, &BuildBallTemplate);
  // The shot's imprecision ring, shown beside the ball's flight.
  world.RegisterTemplate(kImprecisionCueTemplate,
                         [](engine::GameObject& root) { root.AddComponent<GameplayShootImprecisionCue>(); });
}

// One model records its clips in `clips` (by the shared list's owner).
struct BarrierClips {
  std::vector<std::string> played;  // "Shake" or "Rise", in order
};

// A barrier: a body, the trigger box (tagged "Barrier", on the ball's visual
// layer) with its forwarders, and the models' parent; each model rises after
// its delay and shakes into `clips`.
inline void RegisterBarrierTemplates(engine::World& world, std::shared_ptr<BarrierClips> clips) {
  world.RegisterTemplate(kBarrierModelTemplate, [&world, clips](engine::GameObject& root) {
    auto* delayed = root.AddComponent<DelayedStartAnimation>();
    DelayedStartAnimation::TemplateReferences d;
    d.animation = [clips] { clips->played.push_back("Rise"); };
    d.root = &world.CreateGameObject("Visual", &root)->GetTransform();
    delayed->SetTemplateReferences(d);
    BarrierModel::TemplateReferences m;
    m.animation = [clips](const std::string& clip) { clips->played.push_back(clip); };
    m.delayedStartAnimation = delayed;
    root.AddComponent<BarrierModel>()->SetTemplateReferences(m);
  });
  world.RegisterTemplate(kBarrierTemplate, [&world](engine::GameObject& root) {
    root.AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
    Barrier* barrier = root.AddComponent<Barrier>();
    engine::GameObject* volume = world.CreateGameObject("Volume", &root);
    volume->SetLayer(kBallVisualLayer);
    volume->SetTag("Barrier");
    auto* box = volume->AddComponent<physics::BoxCollider>();
    box->SetIsTrigger(true);
    Barrier::TemplateReferences refs;
    refs.modelTemplate = kBarrierModelTemplate;
    refs.models = world.CreateGameObject("Models", &root);
    refs.collider = box;
    refs.colliderForwarder = volume->AddComponent<PhysicsForwarder>();
    volume->AddComponent<BarrierForwarder>()->SetBarrier(barrier);
    barrier->SetTemplateReferences(refs);
  });
}

// What the power-ups played, in order: "<template>:<clip>".
struct PowerUpClips {
  std::vector<std::string> played;
};

inline PowerUp* AddPowerUpKind(engine::GameObject& root, const PowerUpData& data) {
  switch (data.PowerUpType) {
    case PowerUpType::StaminaBoost: {
      auto* kind = root.AddComponent<StaminaPowerUp>();
      kind->_recoveryPercent = data.values.recoveryPercent;
      return kind;
    }
    case PowerUpType::PrecisionBoost:
      return root.AddComponent<PrecisionPowerUp>();
    case PowerUpType::SpecialPowerBoost:
      return root.AddComponent<SkillChargePowerUp>();
    case PowerUpType::BigBodyBoost: {
      auto* kind = root.AddComponent<BigBodyPowerUp>();
      kind->_bigHead = data.values.bigHead;
      kind->_bigHands = data.values.bigHands;
      kind->_bigFoot = data.values.bigFoot;
      return kind;
    }
  }
  return root.AddComponent<PowerUp>();
}

// One template per entry of `config`: a still body, the entry's kind with
// its values and a sphere volume "Volume" that starts off (so that nothing
// is collected in the first second); and the star: a still body with a
// sphere volume.
inline void RegisterCollectableTemplates(engine::World& world, const PowerUpConfig& config,
                                         std::shared_ptr<PowerUpClips> clips) {
  for (const PowerUpData& data : config.PowerUps()) {
    world.RegisterTemplate(data.PowerUp, [&world, data, clips](engine::GameObject& root) {
      root.AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
      PowerUp* powerUp = AddPowerUpKind(root, data);
      engine::GameObject* volume = world.CreateGameObject("Volume", &root);
      auto* sphere = volume->AddComponent<physics::SphereCollider>();
      sphere->SetRadius(kCollectableRadius);
      sphere->SetIsTrigger(true);
      sphere->SetEnabled(false);
      PowerUp::TemplateReferences refs;
      refs.collider = sphere;
      refs.physicsForwarder = volume->AddComponent<PhysicsForwarder>();
      refs.animation = [clips, name = data.PowerUp](const std::string& clip) {
        clips->played.push_back(name + ":" + clip);
      };
      powerUp->SetTemplateReferences(refs);
    });
  }
  world.RegisterTemplate(kStarTemplate, [&world](engine::GameObject& root) {
    root.AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
    root.AddComponent<Star>();
    engine::GameObject* volume = world.CreateGameObject("Volume", &root);
    auto* sphere = volume->AddComponent<physics::SphereCollider>();
    sphere->SetRadius(kCollectableRadius);
    sphere->SetIsTrigger(true);
  });
}

// Where a pitch's volumes stand along its length (|z|): the goals, the side out detectors, the back walls, and the
// lengths of the side walls (and fences) and of the ground. The full pitch (arena 40, end lines at 20.3) and the
// reduced one of the tutorial (arena 25, end lines at 12.8) share the distances from the end lines.
struct PitchLength {
  float goalZ;
  float outDetectorZ;
  float backWallZ;
  float sideLength;
  float groundLength;
};
inline constexpr PitchLength kArena40Pitch{21.0f, 20.6f, 22.1f, 44.0f, 46.0f};
inline constexpr PitchLength kArena25Pitch{13.5f, 13.1f, 14.6f, 29.0f, 31.0f};

// A pitch (x from -7 to 7, z between the end lines) and its volumes.
struct Arena {
  physics::Collider* goal0 = nullptr;
  physics::Collider* goal1 = nullptr;
  KestrumManager::DynamicGameplay dynamic;
  physics::Collider* wallLeft = nullptr;
  physics::Collider* wallRight = nullptr;
  physics::Collider* backWall0 = nullptr;
  physics::Collider* backWall1 = nullptr;
  physics::Collider* ground = nullptr;
};

inline physics::BoxCollider* ArenaBox(engine::World& world, const std::string& name, engine::Vector3 centre,
                                      engine::Vector3 size, bool trigger, int layer, const std::string& tag = "") {
  engine::GameObject* object = world.CreateGameObject(name);
  object->SetLayer(layer);
  if (!tag.empty()) object->SetTag(tag);
  object->GetTransform().SetPosition(centre);
  auto* box = object->AddComponent<physics::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

// Goals are triggers tagged "Goal" in the goal mouths (|x| < 3) 0.7 behind the
// end lines; the side out detectors lie beside them on the end lines, the
// top ones above the goals; fences stand outside the side walls. Side walls
// face the pitch at |x| = 7, back walls 1.3 behind the end lines; the ground
// (a trigger, so that it pushes no player up) lies just below the ball.
inline Arena BuildArena(engine::World& world, const PitchLength& pitch = kArena40Pitch) {
  physics::Layers& layers = physics::Physics::Of(world).GetLayers();
  layers.SetLayerName(kBallVisualLayer, "BallVisual");
  layers.SetLayerName(kGroundLayer, "Ground");
  layers.SetLayerName(kPlayerLayer, "Player");
  layers.IgnoreLayerCollision(kBallVisualLayer, kPlayerLayer);
  const int v = kBallVisualLayer;
  Arena arena;
  arena.goal0 = ArenaBox(world, "Goal0Collider", {0, 1, -pitch.goalZ}, {6, 2, 0.6f}, true, v, "Goal");
  arena.goal1 = ArenaBox(world, "Goal1Collider", {0, 1, pitch.goalZ}, {6, 2, 0.6f}, true, v, "Goal");
  auto& d = arena.dynamic;
  d.LeftOutDetector0Collider =
      ArenaBox(world, "LeftOutDetector0", {-5.0f, 1, -pitch.outDetectorZ}, {4, 2, 0.4f}, true, v);
  d.RightOutDetector0Collider =
      ArenaBox(world, "RightOutDetector0", {5.0f, 1, -pitch.outDetectorZ}, {4, 2, 0.4f}, true, v);
  d.TopOutDetector0Collider = ArenaBox(world, "TopOutDetector0", {0, 4.5f, -pitch.goalZ}, {6, 5, 1}, true, v);
  d.LeftOutDetector1Collider =
      ArenaBox(world, "LeftOutDetector1", {-5.0f, 1, pitch.outDetectorZ}, {4, 2, 0.4f}, true, v);
  d.RightOutDetector1Collider =
      ArenaBox(world, "RightOutDetector1", {5.0f, 1, pitch.outDetectorZ}, {4, 2, 0.4f}, true, v);
  d.TopOutDetector1Collider = ArenaBox(world, "TopOutDetector1", {0, 4.5f, pitch.goalZ}, {6, 5, 1}, true, v);
  d.FenceLeft = ArenaBox(world, "FenceLeft", {-9.0f, 1, 0}, {1, 2, pitch.sideLength}, true, v);
  d.FenceRight = ArenaBox(world, "FenceRight", {9.0f, 1, 0}, {1, 2, pitch.sideLength}, true, v);
  arena.wallLeft = ArenaBox(world, "WallLeft", {-7.5f, 1, 0}, {1, 4, pitch.sideLength}, false, 0);
  arena.wallRight = ArenaBox(world, "WallRight", {7.5f, 1, 0}, {1, 4, pitch.sideLength}, false, 0);
  arena.backWall0 = ArenaBox(world, "BackWall0", {0, 1, -pitch.backWallZ}, {16, 4, 1}, false, 0);
  arena.backWall1 = ArenaBox(world, "BackWall1", {0, 1, pitch.backWallZ}, {16, 4, 1}, false, 0);
  arena.ground = ArenaBox(world, "Ground", {0, -0.55f, 0}, {16, 1, pitch.groundLength}, true, kGroundLayer);
  return arena;
}

// A remote vector of candidate lists.
inline core::RemoteVector3 Candidates(core::RealList x, core::RealList y, core::RealList z) {
  core::RemoteVector3 v;
  v.Setx(std::move(x));
  v.Sety(std::move(y));
  v.Setz(std::move(z));
  return v;
}

// Switches the power-up mode of the remote configuration.
inline void EnablePowerUps(core::ReleaseRuntimeConfiguration& configuration, bool enabled) {
  core::RemoteConfig record = *configuration.RemoteConfig();
  core::GameplayRemoteConfiguration gameplay = record.Gameplay();
  core::PowerUpsConfiguration powerUps = gameplay.PowerUps();
  powerUps.SetEnabled(enabled);
  gameplay.SetPowerUps(powerUps);
  record.SetGameplay(gameplay);
  configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
}

inline void LoadProductionTuning(engine::World& world) {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  cheats.EnforceProductionSettings();
  cheats.LoadArenaSize40Bounds();
}

}  // namespace simulation::headless
