#pragma once

// HeadlessReplay plays a recorded match back without a screen: its own world with the headless arena and
// production tuning, the replay room on the local router and loop-back (the soccer factory's replay simulation
// installed), a local client that joins without a token, and the match host as a spectator from the first
// recorded player's side. The room is started as soon as the client is prepared; the host's match starts with the
// room's start message and follows the recorded messages. The room's replay end gives the recorded scores and
// forfeits; the playback finishes once the host's match has ended too, or kSettleSeconds after the replay end
// when it does not (a recording that plays to no end of its own), so that what it played can be set beside what
// was recorded. A descriptor that does not build ends it as failed. Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/replay.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/kestrum_adapter.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/simulation_factory.h"

namespace matches {

class HeadlessReplay {
 public:
  // Why 2 s: the host's match ends at the last goal, a moment before the room's replay end; a host still playing
  // this long after it plays no further goal.
  static constexpr float kSettleSeconds = 2.0f;

  explicit HeadlessReplay(std::shared_ptr<const networking::Replay> replay);
  ~HeadlessReplay();
  HeadlessReplay(const HeadlessReplay&) = delete;
  HeadlessReplay& operator=(const HeadlessReplay&) = delete;

  // Builds the room and joins it; a descriptor that does not build fails the playback here.
  void Start();
  void Step(float seconds);

  bool Finished() const;
  // Why it failed; empty otherwise.
  const std::string& Error() const { return error_; }
  // The room's replay end: the recorded scores and forfeits by team.
  const std::optional<networking::ReplayMatchEndedMessage>& End() const { return end_; }
  // The score the host's match reached for `team`, as of the last step; 0 before its first goal.
  int32_t PlayedScore(gameplay_data::Team team) const { return team == gameplay_data::Team::A ? played_a_ : played_b_; }
  // The viewpoint's (the first recorded player's) team.
  gameplay_data::Team ViewpointTeam() const { return viewpoint_team_; }
  // The goals as the spectator's HUD showed them: the viewpoint's score first.
  const std::vector<simulation::RecordingHudAdapter::Goal>& Goals() const { return hud_.goals; }
  engine::World& World() { return world_; }
  // Null before the room's start.
  simulation::KestrumManager* Manager() const { return host_->Manager(); }

 private:
  void Fail(const std::string& error);
  void OnPrepared();

  // Fixed after construction.
  const std::shared_ptr<const networking::Replay> replay_;
  engine::World world_;
  core::ReleaseRuntimeConfiguration configuration_;
  core::CoroutineWrapper coroutines_;
  simulation::headless::Arena arena_;
  simulation::RecordingHudAdapter hud_;
  simulation::KestrumAdapter* host_ = nullptr;
  server::rooms::SoccerSimulationFactory simulation_factory_;

  // Frame-loop state.
  std::shared_ptr<gameplay_data::ServerMatchData> match_data_;
  std::shared_ptr<server::rooms::GameplayMatchServer> room_;
  std::shared_ptr<networking::IGameplayClient> client_;
  std::string viewpoint_;
  gameplay_data::Team viewpoint_team_ = gameplay_data::Team::A;
  std::optional<networking::ReplayMatchEndedMessage> end_;
  float since_end_ = 0.0f;
  int32_t played_a_ = 0;
  int32_t played_b_ = 0;
  std::string error_;
};

// Why the replay's recorded transmissions cannot play back ("the transmission of seat 1 at offset 4242 does not
// decode"), naming the first such entry's file offset; empty when every one is for a seat of the match and unfolds.
// A parsed file holds them as opaque bytes: without this a damaged one is dropped at playback, and the match never
// reaches its recorded end.
std::string DamagedTransmission(const networking::Replay& replay);

}  // namespace matches
