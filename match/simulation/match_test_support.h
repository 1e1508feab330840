#pragma once

// Test support of the match simulation: profiles and a match descriptor with
// chosen physics attributes, a player template with a body and its two
// contact areas, and a fixture that builds a manager with both players on a
// world whose tuning store holds the production values and the arena-40
// bounds. Time advances only through Step (one engine frame per fixed step).

#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/simulation/player.h"
#include "match/simulation/volder_match_data_to_soccer_transformer.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace simulation::testing {

inline constexpr const char* kPlayerTemplate = "TestPlayer";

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
                                                               const gameplay_data::PhysicsAttributes& b) {
  return std::make_shared<gameplay_data::MatchData>("m-1", "eu", "Tour1", 7, 0, 1.0f,
                                                    MakeProfile(0, "p-a", gameplay_data::Team::A, a),
                                                    MakeProfile(1, "p-b", gameplay_data::Team::B, b), 5, true, "");
}

// A root with a body, a solid sphere and the Player; children "Fetch" (scale
// 1, so Radius is 0.5) and "Palm", each a trigger box, the team marker with
// the materials "Blue" and "Red", and the kick-countdown ring on "Ring".
inline void RegisterPlayerTemplate(engine::World& world) {
  // Shared by both players, as a template's material is.
  engine::MaterialPtr ring_material = engine::Material::Create("Ring");
  world.RegisterTemplate(kPlayerTemplate, [&world, ring_material](engine::GameObject& root) {
    root.AddComponent<physics::Rigidbody>();
    root.AddComponent<physics::SphereCollider>()->SetRadius(0.4f);
    Player* player = root.AddComponent<Player>();
    engine::GameObject* fetch = world.CreateGameObject("Fetch", &root);
    auto* fetch_box = fetch->AddComponent<physics::BoxCollider>();
    fetch_box->SetIsTrigger(true);
    engine::GameObject* palm = world.CreateGameObject("Palm", &root);
    auto* palm_box = palm->AddComponent<physics::BoxCollider>();
    palm_box->SetIsTrigger(true);
    Player::TemplateReferences refs;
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

inline void LoadProductionTuning(engine::World& world) {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  cheats.EnforceProductionSettings();
  cheats.LoadArenaSize40Bounds();
}

class MatchFixture {
 public:
  static constexpr float kFrameSeconds = static_cast<float>(engine::Time::kDefaultFixedDeltaSeconds);

  explicit MatchFixture(gameplay_data::Team local_team = gameplay_data::Team::A, bool single_player = false)
      : cheats(tuning::CheatsMenuOf(world)), context(cheats) {
    LoadProductionTuning(world);
    RegisterPlayerTemplate(world);
    local_team_ = local_team;
    single_player_ = single_player;
  }

  // Builds the manager and both players (after any tuning a test changed).
  KestrumManager& Start(const gameplay_data::PhysicsAttributes& a = MidPhysics(),
                        const gameplay_data::PhysicsAttributes& b = MidPhysics()) {
    auto data = MakeMatchData(a, b);
    auto soccer = VolderMatchDataToSoccerTransformer::Transform(cheats, configuration, *data);
    wrapper = std::make_shared<MatchDataWrapper>(data, soccer);
    manager = world.CreateGameObject("Manager")->AddComponent<KestrumManager>();
    KestrumManager::Gameplay gameplay;
    gameplay.playerTemplate = kPlayerTemplate;
    gameplay.joystick = joystick;
    manager->Initialize(local_team_, gameplay, single_player_, context, wrapper, configuration);
    return *manager;
  }

  void Step(int fixed_steps = 1) {
    for (int i = 0; i < fixed_steps; ++i) world.RunFrame(kFrameSeconds);
  }

  Player& P0() const { return *manager->player0; }
  Player& P1() const { return *manager->player1; }
  float BodyHeight(const Player& player) const { return player.Body()->Position().y; }

  engine::World world;
  tuning::CheatsMenu& cheats;
  core::ReleaseRuntimeConfiguration configuration;
  MatchContext context;
  std::shared_ptr<MatchDataWrapper> wrapper;
  KestrumManager* manager = nullptr;
  IJoystickController* joystick = nullptr;  // set before Start

 private:
  gameplay_data::Team local_team_;
  bool single_player_;
};

}  // namespace simulation::testing
