#pragma once

// HeadlessOnlineMatch is one player's side of an online match against a match server, played by a script: its
// own world with the headless arena and production tuning, the gameplay client over the UDP transport, and the
// match host. Join connects and joins with the ticket's access token; on the server's prepare-match message the
// descriptor is built (the two profiles of the ticket with the server's game ids and seed), readiness sent and the
// match started on the host (the room announces no start to players already ready); ScriptedPlayer then acts every
// Step until the match ends, the end report goes to the server and its answer ends the match here. No answer at the
// address, a refused join, a lost link or a cancelled match ends it as failed with the reason. Both profiles carry the
// same fixed mid-level attributes: what a client would read from its match-found message, the same for both players.
// Frame-loop only; the access token is never logged.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_client.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/kestrum_adapter.h"
#include "platform/engine/world.h"

namespace matches {

// What matchmaking tells a client about its match.
struct OnlineMatchTicket {
  std::string host = "127.0.0.1";
  int32_t port = 0;
  std::string matchId;
  std::string accessToken;  // secret: never logged
  std::string playerId;     // this client's player
  std::string teamAPlayerId;
  std::string teamBPlayerId;
  int32_t points = 7;  // that win the match
};

class HeadlessOnlineMatch {
 public:
  enum class State { Idle, Joining, Ready, Playing, Ended, Failed };

  // The score as this client's end report gave it.
  struct Result {
    int32_t playerScore = 0;
    int32_t opponentScore = 0;
  };

  // How long a join waits for the server's link before it fails as "nothing answered": the transport's own wait.
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};

  // REQUIRES: the ticket's player is one of its two teams' players; `connectTimeout` is positive.
  explicit HeadlessOnlineMatch(OnlineMatchTicket ticket,
                               std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout);
  ~HeadlessOnlineMatch();
  HeadlessOnlineMatch(const HeadlessOnlineMatch&) = delete;
  HeadlessOnlineMatch& operator=(const HeadlessOnlineMatch&) = delete;

  // Connects and joins. REQUIRES: State() is Idle.
  void Join();
  // The script's input for this frame, then one frame of `seconds`; a join without a link once the connect
  // time-out has passed on the world's unscaled clock fails as "nothing answered".

  void Step(float seconds);
  // Leaves the match: the link closes and the frames that tell the server run.
  void Leave();

  State GetState() const { return state_; }
  bool Finished() const { return state_ == State::Ended || state_ == State::Failed; }
  // Why it failed; empty otherwise.
  const std::string& Error() const { return error_; }
  // Set once this client's end report went out.
  const std::optional<Result>& GetResult() const { return result_; }
  // The goals as this client's HUD saw them: own score first.
  const std::vector<simulation::RecordingHudAdapter::Goal>& Goals() const { return hud_.goals; }
  engine::World& World() { return world_; }

 private:
  void Fail(const std::string& error);
  std::string NothingAnswered() const;
  void OnPrepared(const networking::PrepareMatchMessage& prepare);

  // Fixed after construction.
  const OnlineMatchTicket ticket_;
  const double connect_timeout_s_;
  engine::World world_;
  core::ReleaseRuntimeConfiguration configuration_;
  simulation::headless::Arena arena_;
  simulation::RecordingHudAdapter hud_;
  simulation::KestrumAdapter* host_ = nullptr;
  std::shared_ptr<networking::GameplayClient> client_;

  // Frame-loop state.
  State state_ = State::Idle;
  bool linked_ = false;          // the transport's link came up: a failure after it is a refusal, before it no answer
  double join_started_s_ = 0.0;  // unscaled time of Join
  std::string error_;
  std::shared_ptr<gameplay_data::MatchData> data_;
  std::optional<Result> result_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace matches
