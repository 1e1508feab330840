/*
 * Replays a recording by joining a local room and a local client over one loop-back and showing
 * the result on a headless host. Start builds the room, its replay simulation and the client; the
 * client's prepare message leads to OnPrepared, which registers the handlers and starts the room.
 * From then on Step moves everything forward and copies the scores, until Finished sees an error
 * or the end of the playback. DamagedTransmission stands apart and checks a recording without
 * playing it.
 */
#include "app/matches/headless_replay.h"

#include <exception>
#include <utility>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/replay_match_data.h"
#include "core/logging/logger.h"
#include "match/networking/loopback.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/tuning/world_tuning.h"
#include "server/rooms/local_gameplay_match_router.h"

namespace matches {

// The coroutines and the simulation factory are built on world_, which is declared before them for
// that reason.
HeadlessReplay::HeadlessReplay(std::shared_ptr<const networking::Replay> replay)
    : replay_(std::move(replay)), coroutines_(world_, "ReplayHost"), simulation_factory_(world_) {
  host_ = simulation::BuildHeadlessHost(world_, arena_, hud_);
}

HeadlessReplay::~HeadlessReplay() {
  // The room and the client are null if Start never ran or failed early, while the host exists
  // from the constructor on.
  if (room_) room_->Cleanup();
  if (client_) client_->Dispose();
  host_->Cleanup();
}

void HeadlessReplay::Start() {
  const gameplay_data::BasicMatchData& recorded = replay_->MatchData();
  if (recorded.profiles.empty()) {
    Fail("the replay records no players");
    return;
  }
  // The emptiness test above has to come first, as front() on an empty list is undefined.
  viewpoint_ = recorded.profiles.front().playerId;
  try {
    match_data_ = CreateReplayServerMatchData(recorded);
  } catch (const std::exception& error) {
    Fail(std::string("the replay's match does not build: ") + error.what());
    return;
  }
  LocalClientServerFactory factory(coroutines_, metagame::ConfigCollection{});
  const networking::IGameplayRemoteConfig& remote = replay_->GameplayRemoteConfig();
  // The router and the client must be given this same loop-back: it is what joins the room to its
  // viewer.
  std::shared_ptr<networking::Loopback> loopback = factory.CreateLoopback();
  room_ = factory.CreateReplayMatchServer(match_data_, factory.CreateLocalGameplayMatchRouter(loopback), remote);
  // Installed after the room is made, because the simulation takes the room itself as an argument,
  // and before the client connects.
  room_->SetSimulation(simulation_factory_.CreateReplaySimulation(remote, *match_data_->MatchData(), replay_->Inputs(),
                                                                  replay_->MessageHistory(), *room_));
  client_ = factory.CreateLocalGameplayClient(loopback);
  client_->Connect(
      "", [] {}, [this](const networking::PrepareMatchMessage&) { OnPrepared(); },
      [this](const networking::GameplayErrorMessage& error) {
        Fail("the replay room refused its viewer: " + error.Message);
      },
      true);
}

void HeadlessReplay::OnPrepared() {
  std::shared_ptr<gameplay_data::MatchData> data = match_data_->MatchData();
  // Whoever is not P1 is taken to be P2, so the viewpoint's id has to be one of the two.
  viewpoint_team_ = data->P1()->PlayerId() == viewpoint_ ? data->P1()->Team() : data->P2()->Team();
  // The host ends its match by the tuning store's goal target; the recorded points set it.
  tuning::CheatsMenu& tuning = tuning::CheatsMenuOf(world_);
  tuning.SetUseGoals(true);
  tuning.SetGoals(data->PointsToWinGame);
  // The handlers are in place before ForceStart, so the start message finds its listener. The
  // lambda holds its own reference to the match data.
  client_->OnMatchStarted([this, data](const networking::StartGameMessage&) {
    host_->PlaySpectator(configuration_, data, client_, viewpoint_);
  });
  client_->OnReplayMatchEnded([this](const networking::ReplayMatchEndedMessage& end) { end_ = end; });
  room_->ForceStart();
}

void HeadlessReplay::Step(float seconds) {
  // Counted before the frame runs, so the frame that brings the end adds nothing. At 0.5 s a step,
  // the 2 s are reached four steps after it.
  if (end_) since_end_ += seconds;
  world_.RunFrame(seconds);
  // Copied after every frame; without a manager the last scores stay.
  if (const simulation::KestrumManager* manager = Manager()) {
    played_a_ = manager->score0;
    played_b_ = manager->score1;
  }
}

bool HeadlessReplay::Finished() const {
  if (!error_.empty()) return true;
  if (!end_) return false;
  const simulation::KestrumManager* manager = Manager();
  return (manager != nullptr && manager->Ended()) || since_end_ >= kSettleSeconds;
}

void HeadlessReplay::Fail(const std::string& error) {
  // Keeps the first error, and ignores one that comes after the replay end, when the recorded
  // result is already in.
  if (!error_.empty() || end_) return;
  error_ = error;
  core::Logger::LogWarning("Replay failed: {Error}", error);
}

std::string DamagedTransmission(const networking::Replay& replay) {
  netcode::NullLog log;
  for (const networking::InputMessageHistory::Entry& entry : replay.MessageHistory().Messages()) {
    for (const networking::InputEntry& input : entry.inputMessage.Inputs) {
      // Other kinds of input, and null messages, give a null cast and are passed over.
      const auto* transmission = dynamic_cast<const networking::TransmissionInput*>(input.Message.get());
      if (transmission == nullptr) continue;
      // Seats are 0 and 1. A transmission for seat 2 is reported at once, without trying to unfold
      // its data.
      if (transmission->Seat > 1 || !netcode::UnfoldSync(transmission->Data, log)) {
        return "the transmission of seat " + std::to_string(transmission->Seat) + " at offset " +
               std::to_string(entry.fileOffset) + " does not decode";
      }
    }
  }
  return {};
}

}  // namespace matches
