#pragma once

// Test support of the match simulation: profiles and a match descriptor with
// chosen physics attributes, a player template with a body and its two
// contact areas, a ball and a barrier template, an arena (goals, out
// detectors, fences, side and back walls, ground), and a fixture that builds
// a manager with both players and the ball on a world whose tuning store
// holds the production values and the arena-40 bounds. The fixture records
// what the match sends and applies messages with EntitySyncTarget, which
// gives each message the effect on the entities that the match's own apply
// gives it (scoring and kick-offs excepted). TwoClients relays two fixtures'
// messages to each other. Time advances only through Step (one engine frame
// per fixed step).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/ball.h"
#include "match/simulation/barrier.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"
#include "match/simulation/volder_match_data_to_soccer_transformer.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace simulation::testing {

using engine::Vector3;

inline constexpr const char* kPlayerTemplate = "TestPlayer";
inline constexpr const char* kBallTemplate = "TestBall";
inline constexpr const char* kBarrierTemplate = "TestBarrier";
inline constexpr const char* kBarrierModelTemplate = "TestBarrierModel";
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
inline void RegisterPlayerTemplate(engine::World& world) {
  // Shared by both players, as a template's material is.
  engine::MaterialPtr ring_material = engine::Material::Create("Ring");
  world.RegisterTemplate(kPlayerTemplate, [&world, ring_material](engine::GameObject& root) {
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
    refs.fetchDetector = fetch;
    refs.palmDetector = palm;
    refs.fetchArea = {nullptr, fetch_box};
    refs.palmArea = {nullptr, palm_box};
    engine::GameObject* marker = world.CreateGameObject("TeamMarker", &root);
    refs.playerTeamMarker = marker->AddComponent<engine::MeshRenderer>();
    refs.material = {engine::Material::Create("Blue"), engine::Material::Create("Red")};
    engine::GameObject* ring = world.CreateGameObject("KickCountdown", &root);
    refs.visualKickCountdown = ring->AddComponent<engine::SpriteRenderer>();
    refs.visualKickCountdown->SetSharedMaterial(ring_material);
    player->SetTemplateReferences(refs);
  });
}

// A root with a body and the Ball; the child "VisualBall" (on the ball's
// visual layer) holds the solid sphere of the ball's radius, its forwarder
// and the trail.
inline void RegisterBallTemplate(engine::World& world) {
  world.RegisterTemplate(kBallTemplate, [&world](engine::GameObject& root) {
    root.AddComponent<physics::Rigidbody>();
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
  });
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

// The arena-40 pitch (x from -7 to 7, z from -20.3 to 20.3) and its volumes.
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

// Goals are triggers tagged "Goal" in the goal mouths (|x| < 3) behind the
// end lines; the side out detectors lie beside them on the end lines, the
// top ones above the goals; fences stand outside the side walls. Side walls
// face the pitch at |x| = 7, back walls at |z| = 21.6 behind the goals; the
// ground (a trigger, so that it pushes no player up) lies just below the ball.
inline Arena BuildArena(engine::World& world) {
  physics::Layers& layers = physics::Physics::Of(world).GetLayers();
  layers.SetLayerName(kBallVisualLayer, "BallVisual");
  layers.SetLayerName(kGroundLayer, "Ground");
  layers.SetLayerName(kPlayerLayer, "Player");
  layers.IgnoreLayerCollision(kBallVisualLayer, kPlayerLayer);
  const int v = kBallVisualLayer;
  Arena arena;
  arena.goal0 = ArenaBox(world, "Goal0Collider", {0, 1, -21.0f}, {6, 2, 0.6f}, true, v, "Goal");
  arena.goal1 = ArenaBox(world, "Goal1Collider", {0, 1, 21.0f}, {6, 2, 0.6f}, true, v, "Goal");
  auto& d = arena.dynamic;
  d.LeftOutDetector0Collider = ArenaBox(world, "LeftOutDetector0", {-5.0f, 1, -20.6f}, {4, 2, 0.4f}, true, v);
  d.RightOutDetector0Collider = ArenaBox(world, "RightOutDetector0", {5.0f, 1, -20.6f}, {4, 2, 0.4f}, true, v);
  d.TopOutDetector0Collider = ArenaBox(world, "TopOutDetector0", {0, 5, -21.0f}, {6, 1, 1}, true, v);
  d.LeftOutDetector1Collider = ArenaBox(world, "LeftOutDetector1", {-5.0f, 1, 20.6f}, {4, 2, 0.4f}, true, v);
  d.RightOutDetector1Collider = ArenaBox(world, "RightOutDetector1", {5.0f, 1, 20.6f}, {4, 2, 0.4f}, true, v);
  d.TopOutDetector1Collider = ArenaBox(world, "TopOutDetector1", {0, 5, 21.0f}, {6, 1, 1}, true, v);
  d.FenceLeft = ArenaBox(world, "FenceLeft", {-9.0f, 1, 0}, {1, 2, 44}, true, v);
  d.FenceRight = ArenaBox(world, "FenceRight", {9.0f, 1, 0}, {1, 2, 44}, true, v);
  arena.wallLeft = ArenaBox(world, "WallLeft", {-7.5f, 1, 0}, {1, 4, 44}, false, 0);
  arena.wallRight = ArenaBox(world, "WallRight", {7.5f, 1, 0}, {1, 4, 44}, false, 0);
  arena.backWall0 = ArenaBox(world, "BackWall0", {0, 1, -22.1f}, {16, 4, 1}, false, 0);
  arena.backWall1 = ArenaBox(world, "BackWall1", {0, 1, 22.1f}, {16, 4, 1}, false, 0);
  arena.ground = ArenaBox(world, "Ground", {0, -0.55f, 0}, {16, 1, 46}, true, kGroundLayer);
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

inline void LoadProductionTuning(engine::World& world) {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  cheats.EnforceProductionSettings();
  cheats.LoadArenaSize40Bounds();
}

// What a match sent: the unfolded message (null when its bytes did not
// unfold) and its channel and echo flags.
struct SentSync {
  std::shared_ptr<netcode::KestrumSync> message;
  bool reliable = false;
  bool echo = false;
};

// Gives each message its effect on the entities: fetch notices, ball states,
// hand-overs, kicks, a player's possession and place, and the first step of
// a goal or out (the notice and the lock). Goals and outs that would count
// are kept in `counted`; scoring and kick-offs are not applied here.
class EntitySyncTarget final : public netcode::ISyncTarget {
 public:
  explicit EntitySyncTarget(KestrumManager*& manager) : manager_(manager) {}

  void Apply(const netcode::SyncCalibration&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncFetchedBall&, uint8_t id, int32_t) override {
    manager_->GetPlayerById(id)->NotifySyncFetched();
  }
  void Apply(const netcode::SyncForfeit&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncGoal& m, uint8_t id, int32_t) override {
    manager_->ball->NotifySyncScoredGoal(id);
    if (Ball::CountsSyncGoal(m, id)) counted.push_back(m);
  }
  void Apply(const netcode::SyncKick& k, uint8_t id, int32_t) override {
    KestrumManager& m = *manager_;
    m.SetBallSyncer(id == 0 ? 1 : 0);
    Player& kicker = *m.GetPlayerById(id);
    m.ball->Kick(k.position, k.kick, k.curve, k.aerial, (id == 0 ? 0 : 1) != m.LocalPlayerId(), kicker, k.quickshot,
                 k.quickshotTimeShrinkBonus, k.shootSpread, k.maxCurve, k.curveMultiplier, k.timeShrink,
                 k.wallReflectionBoost, k.isSpecialPowerActive);
    for (Player* p : {m.player0, m.player1}) {
      p->SetHasBall(false);
      p->lastKickCount = 0;
    }
    kicker.didKick = true;
    kicker.ignoreBallCountdown = m.Cheats().BallIgnoreCooldown();
    kicker.kickCountdown = 0;
    Player& other = *m.GetOpponentOfPlayerByPlayerId(id == 0 ? 0 : 1);
    if (other.HasLocalAuthority()) other.SendSyncBall(false);
  }
  void Apply(const netcode::SyncBall& m, uint8_t, int32_t) override { manager_->ball->ApplyState(m); }
  void Apply(const netcode::SyncGiveBallControl&, uint8_t id, int32_t) override {
    manager_->SetBallSyncer(id == 0 ? 1 : 0);
  }
  void Apply(const netcode::SyncLoopback&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncPlayer& m, uint8_t id, int32_t latency) override {
    manager_->GetPlayerById(id)->ApplyState(m, latency);
  }
  void Apply(const netcode::SyncPowerUpSpawn&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncSpecialPower&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncStar&, uint8_t, int32_t) override {}

  std::vector<netcode::SyncGoal> counted;

 private:
  KestrumManager*& manager_;
};

class MatchFixture {
 public:
  static constexpr float kFrameSeconds = static_cast<float>(engine::Time::kDefaultFixedDeltaSeconds);

  explicit MatchFixture(gameplay_data::Team local_team = gameplay_data::Team::A, bool single_player = false)
      : cheats(tuning::CheatsMenuOf(world)), context(cheats), target(manager) {
    LoadProductionTuning(world);
    RegisterPlayerTemplate(world);
    RegisterBallTemplate(world);
    RegisterBarrierTemplates(world, clips);
    arena = BuildArena(world);
    local_team_ = local_team;
    single_player_ = single_player;
  }

  // Builds the manager, both players and the ball (after any tuning or
  // configuration a test changed).
  KestrumManager& Start(const gameplay_data::PhysicsAttributes& a = MidPhysics(),
                        const gameplay_data::PhysicsAttributes& b = MidPhysics(), int32_t seed = 7) {
    auto data = MakeMatchData(a, b, seed);
    auto soccer = VolderMatchDataToSoccerTransformer::Transform(cheats, configuration, *data);
    wrapper = std::make_shared<MatchDataWrapper>(data, soccer);
    manager = world.CreateGameObject("Manager")->AddComponent<KestrumManager>();
    KestrumManager::Gameplay gameplay;
    gameplay.playerTemplate = kPlayerTemplate;
    gameplay.ballTemplate = kBallTemplate;
    gameplay.barrierTemplate = kBarrierTemplate;
    gameplay.joystick = joystick;
    gameplay.soccerInputModule = input;
    manager->Initialize(local_team_, gameplay, arena.goal0, arena.goal1, arena.dynamic, single_player_, context,
                        wrapper, configuration);
    manager->SetStateSync(
        [this](std::span<const uint8_t> bytes, bool reliable, bool echo) {
          netcode::NullLog log;
          outbox.push_back({netcode::UnfoldSync(bytes, log), reliable, echo});
        },
        &target);
    return *manager;
  }

  void Step(int fixed_steps = 1) {
    for (int i = 0; i < fixed_steps; ++i) world.RunFrame(kFrameSeconds);
  }

  // Installs a remote configuration with these barriers (before Start).
  void SetBarriers(const core::BarriersConfiguration& barriers) {
    core::RemoteConfig record = *configuration.RemoteConfig();
    core::GameplayRemoteConfiguration gameplay = record.Gameplay();
    gameplay.SetBarriers(barriers);
    record.SetGameplay(gameplay);
    configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  }

  // A kick as the input sends it: applied here at once and sent.
  void Kick(Player& kicker, Vector3 kick, float curve = 0.0f, float vertical = 0.0f) {
    netcode::SyncKick message(kicker.Position(), kick, curve, vertical, std::nullopt, Vector3::Zero(), {});
    message.curveMultiplier = 1.0f;
    message.wallReflectionBoost = 1.0f;
    manager->ApplyLocally(message, GameplayUtils::GetPlayerIdWithPlayerObject(kicker));
    manager->SendSync(message, false);
  }

  // The sent messages of type T, oldest first.
  template <class T>
  std::vector<const T*> Sent() const {
    std::vector<const T*> found;
    for (const SentSync& s : outbox) {
      if (const T* m = dynamic_cast<const T*>(s.message.get())) found.push_back(m);
    }
    return found;
  }

  Player& P0() const { return *manager->player0; }
  Player& P1() const { return *manager->player1; }
  Ball& GetBall() const { return *manager->ball; }
  float BodyHeight(const Player& player) const { return player.Body()->Position().y; }

  engine::World world;
  tuning::CheatsMenu& cheats;
  core::ReleaseRuntimeConfiguration configuration;
  MatchContext context;
  std::shared_ptr<MatchDataWrapper> wrapper;
  KestrumManager* manager = nullptr;
  IJoystickController* joystick = nullptr;    // set before Start
  const ISoccerInputModule* input = nullptr;  // set before Start
  std::shared_ptr<BarrierClips> clips = std::make_shared<BarrierClips>();
  Arena arena;
  EntitySyncTarget target;
  std::deque<SentSync> outbox;

 private:
  gameplay_data::Team local_team_;
  bool single_player_;
};

// Team A's and team B's clients with a relay between them: Pump hands every
// sent message to the other client (and back to its sender when echoed) with
// the sender's slot, until nothing is left.
class TwoClients {
 public:
  TwoClients() : a(gameplay_data::Team::A), b(gameplay_data::Team::B) {}

  void Start() {
    a.Start();
    b.Start();
    a.outbox.clear();
    b.outbox.clear();
  }
  void Pump() {
    while (!a.outbox.empty() || !b.outbox.empty()) {
      Deliver(a, b, 0);
      Deliver(b, a, 1);
    }
  }
  // One fixed step on each client, then the relay.
  void Step(int fixed_steps = 1) {
    for (int i = 0; i < fixed_steps; ++i) {
      a.Step();
      b.Step();
      Pump();
    }
  }

  MatchFixture a;
  MatchFixture b;

 private:
  static void Deliver(MatchFixture& from, MatchFixture& to, uint8_t slot) {
    if (from.outbox.empty()) return;
    SentSync sent = from.outbox.front();
    from.outbox.pop_front();
    if (!sent.message) return;
    sent.message->Apply(to.target, slot, 0);
    if (sent.echo) sent.message->Apply(from.target, slot, 0);
  }
};

}  // namespace simulation::testing
