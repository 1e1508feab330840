#pragma once

// HeadlessMatch is one online match played inside one process: two clients,
// team A's and team B's, each a world with its own arena, templates,
// production tuning and match host, joined by an in-process relay. Time
// advances only through Step: one frame of a fixed 1/60 s on each client,
// then the relay delivers what was sent. ScriptedPlayer stands in for a
// player's input: it walks the local player to the ball and kicks toward the
// other goal as soon as it holds the ball. Each client's analytics sender
// records what it sends. Frame-loop only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/analytics_event_sender.h"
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
// match host, wired to the arena and to `hud`, with the preview's polylines, the move line and the match menu
// (BuildMatchMenu) under it. REQUIRES: `hud` outlives the host.
KestrumAdapter* BuildHeadlessHost(engine::World& world, headless::Arena& arena, IHudAdapter& hud);
// As above, the host on its own overlay (DefaultHudAdapter) until SetHud gives it another; the arena of `pitch`.
KestrumAdapter* BuildHeadlessHost(engine::World& world, headless::Arena& arena,
                                  const headless::PitchLength& pitch = headless::kArena40Pitch);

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
    // What the world's analytics sender sent.
    RecordingAnalyticsModule analytics;
    KestrumAdapter* host = nullptr;
    int32_t slot;
    bool scripted = true;  // ScriptedPlayer acts for this client each Step
  };

  explicit HeadlessMatch(int32_t seed = 7);

  // Starts the match on both clients (team A's first). Change tuning or the
  // remote configuration of either client before it.
  void Play();
  // A third client that watches the match from `viewpointSlot`'s side: it
  // gets every transmission once, as a replay plays back, and stepped with
  // the players. REQUIRES: Play ran; called once.
  Client& Spectate(uint8_t viewpointSlot);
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
  std::unique_ptr<Client> spectator_;
};

// HeadlessBotMatch is a match against the bot inside one process, as a bot
// match runs from the match screen: one client (team A's, the scripted
// human) whose opponent is the bot, so nothing is relayed and the end report
// goes to the gameplay client's endpoint. The world's random source starts
// from `seed` and the match's real time is the world's, so a run is the
// same every time. Power-ups are on. Frame-loop only.
class HeadlessBotMatch {
 public:
  static constexpr float kFrameSeconds = HeadlessMatch::kFrameSeconds;

  explicit HeadlessBotMatch(int32_t seed = 7, const std::string& tourId = "Tour1");

  // Starts the match (a scripted human against the bot). Change tuning or
  // the remote configuration of the client before it.
  void Play();
  // One frame: the scripted human's input, then the frame. REQUIRES: Play ran.
  void Step(int frames = 1);
  // Steps until the match ended or `maxFrames` ran; true when it ended.
  bool RunToEnd(int maxFrames);

  HeadlessMatch::Client& Client() { return client_; }
  KestrumManager& Manager() { return *client_.host->Manager(); }
  // The end reports the match sent (one, once it ended).
  const std::vector<netcode::InProcessRelay::EndReport>& EndReports() const { return relay_.Client(0)->endReports; }

 private:
  std::shared_ptr<gameplay_data::MatchData> data_;
  netcode::InProcessRelay relay_;
  HeadlessMatch::Client client_;
  int32_t seed_;
};

}  // namespace simulation
