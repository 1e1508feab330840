#pragma once

// HeadlessMatch is one online match played inside one process: two clients,
// team A's and team B's, each a world with its own arena, templates,
// production tuning and match host, joined by an in-process relay. Time
// advances only through Step: one frame of a fixed 1/60 s on each client,
// then the relay delivers what was sent. ScriptedPlayer stands in for a
// player's input: it walks the local player to the ball and kicks toward the
// other goal as soon as it holds the ball. Frame-loop only.

#include <array>
#include <cstdint>
#include <memory>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/netcode/in_process_relay.h"
#include "platform/engine/world.h"

namespace simulation {

// A kick as the input layer sends it: applied at once and sent.
void SendScriptedKick(KestrumManager& manager, Player& kicker, engine::Vector3 kick, float curve = 0.0f,
                      float vertical = 0.0f);

// Loads the production tuning and the headless templates into `world`, builds the arena into `arena` and adds the
// match host, wired to the arena and to `hud`. REQUIRES: `hud` outlives the host.
KestrumAdapter* BuildHeadlessHost(engine::World& world, headless::Arena& arena, IHudAdapter& hud);

class ScriptedPlayer {
 public:
  // Shot speed, m/s: from the own half it reaches the other goal line.
  static constexpr float kShotSpeed = 16.0f;

  // One frame of input for the manager's local player; nothing once the
  // match ended or while the player is frozen.
  static void Act(KestrumManager& manager);
};

class HeadlessMatch {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  struct Client {
    explicit Client(int32_t slot);
    engine::World world;
    core::ReleaseRuntimeConfiguration configuration;
    headless::Arena arena;
    RecordingHudAdapter hud;
    KestrumAdapter* host = nullptr;
    int32_t slot;
    bool scripted = true;  // ScriptedPlayer acts for this client each Step
  };

  explicit HeadlessMatch(int32_t seed = 7);

  // Starts the match on both clients (team A's first). Change tuning or the
  // remote configuration of either client before it.
  void Play();
  // REQUIRES: Play ran.
  void Step(int frames = 1);
  // Steps until both managers ended or `maxFrames` ran; true when both ended.
  bool RunToEnd(int maxFrames);

  Client& A() { return *clients_[0]; }
  Client& B() { return *clients_[1]; }
  KestrumManager& ManagerA() { return *clients_[0]->host->Manager(); }
  KestrumManager& ManagerB() { return *clients_[1]->host->Manager(); }
  netcode::InProcessRelay& Relay() { return relay_; }

 private:
  std::shared_ptr<gameplay_data::MatchData> data_;
  netcode::InProcessRelay relay_;
  std::array<std::unique_ptr<Client>, 2> clients_;
};

}  // namespace simulation
