#pragma once

// Test support of the match simulation: profiles and a match descriptor with
// chosen physics attributes, a player template with a body and its two
// contact areas, a ball and a barrier template, an arena (goals, out
// detectors, fences, side and back walls, ground), and a fixture that builds
// a manager with both players and the ball on a world whose tuning store
// holds the production values and the arena-40 bounds. The fixture records
// what the match sends and applies messages with EntitySyncTarget, which
// gives each message the effect on the entities that the match's own apply
// gives it (scoring and kick-offs excepted; power-ups and stars as the match
// applies them). TwoClients relays two fixtures'
// messages to each other. Time advances only through Step (one engine frame
// per fixed step).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/ball.h"
#include "match/simulation/barrier.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/kestrum_sync_target.h"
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

using namespace simulation::headless;  // templates, arena, profiles and tuning of a headless match

// Collects what a world's console logged.
class ConsoleLines {
 public:
  explicit ConsoleLines(engine::World& world)
      : subscription_(world.GetConsole().MessageLogged.Subscribe(
            [this](engine::LogType, const std::string& text, const std::string&) { lines.push_back(text); })) {}
  bool Has(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;

 private:
  core::Subscription subscription_;
};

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
    manager_->ball->NotifySyncScoredGoal(id, m.score && Ball::CountsSyncGoal(m, id));
    if (Ball::CountsSyncGoal(m, id)) counted.push_back(m);
  }
  void Apply(const netcode::SyncKick& k, uint8_t id, int32_t) override { ApplySyncKick(*manager_, k, id); }
  void Apply(const netcode::SyncBall& m, uint8_t, int32_t) override { manager_->ball->ApplyState(m); }
  void Apply(const netcode::SyncGiveBallControl&, uint8_t id, int32_t) override {
    manager_->SetBallSyncer(id == 0 ? 1 : 0);
  }
  void Apply(const netcode::SyncLoopback&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncPlayer& m, uint8_t id, int32_t latency) override {
    manager_->GetPlayerById(id)->ApplyState(m, latency);
  }
  void Apply(const netcode::SyncPowerUpSpawn& m, uint8_t id, int32_t latency) override {
    KestrumSyncTarget(*manager_).Apply(m, id, latency);
  }
  void Apply(const netcode::SyncSpecialPower&, uint8_t, int32_t) override {}
  void Apply(const netcode::SyncStar& m, uint8_t id, int32_t latency) override {
    KestrumSyncTarget(*manager_).Apply(m, id, latency);
  }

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
    RegisterCollectableTemplates(world, PowerUpConfig::Default(), powerUpClips);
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
    manager->SetOnboarding(onboarding);
    manager->SetBotManager(botManager);
    manager->SetPowerUpConfig(powerUpConfig);
    manager->SetHasFinishedTutorial([finished = tutorialFinished] { return finished; });
    manager->SetRealTimeClock(realTimeClock);
    manager->SetCameraman(cameraman);
    KestrumManager::Gameplay gameplay;
    gameplay.playerTemplate = kPlayerTemplate;
    gameplay.ballTemplate = kBallTemplate;
    gameplay.barrierTemplate = kBarrierTemplate;
    gameplay.starTemplate = kStarTemplate;
    gameplay.imprecisionCueTemplate = kImprecisionCueTemplate;
    gameplay.joystick = joystick;
    gameplay.soccerInputModule = input;
    if (editGameplay) editGameplay(gameplay);
    manager->Initialize(local_team_, gameplay, arena.goal0, arena.goal1, arena.dynamic, single_player_, context,
                        wrapper, configuration);
    // The entity tests place the ball and the players themselves.
    manager->CancelInvoke();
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
  // Installs a remote configuration with power-ups on or off (before Start).
  void SetPowerUpsEnabled(bool enabled) { EnablePowerUps(configuration, enabled); }

  // A kick as the input sends it: applied here at once and sent.
  void Kick(Player& kicker, Vector3 kick, float curve = 0.0f, float vertical = 0.0f) {
    SendScriptedKick(*manager, kicker, kick, curve, vertical);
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
  front_end::IJoystickController* joystick = nullptr;  // set before Start
  const ISoccerInputModule* input = nullptr;           // set before Start
  IOnboarding* onboarding = nullptr;                   // set before Start
  const BotManager* botManager = nullptr;              // set before Start
  const PowerUpConfig* powerUpConfig = nullptr;        // set before Start
  bool tutorialFinished = true;                        // set before Start
  engine::Stopwatch::Clock realTimeClock;              // set before Start; none: the world's
  ICameraman* cameraman = nullptr;                     // set before Start
  // Changes the scene wiring Start hands the manager; none: as above.
  std::function<void(KestrumManager::Gameplay&)> editGameplay;
  std::shared_ptr<BarrierClips> clips = std::make_shared<BarrierClips>();
  std::shared_ptr<PowerUpClips> powerUpClips = std::make_shared<PowerUpClips>();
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
