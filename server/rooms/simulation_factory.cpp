/*
 * Builds the loop a room runs on and connects it, through event subscriptions, to the objects that
 * work on its steps. In a live room, actions flow to the relay, the match's end to the recorder,
 * and the loop's fixed steps to the recorder as ticks. In a replay room the loop's steps drive the
 * playback instead. Nothing runs yet when a factory method returns: the caller has to start the
 * simulation.
 */
#include "server/rooms/simulation_factory.h"

#include "match/loop/null_game_loop.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/replay_playback.h"
#include "server/rooms/replay_recorder.h"
#include "server/rooms/server_game_loop.h"
#include "server/rooms/transmission_relay.h"

namespace server::rooms {

std::shared_ptr<Simulation> NullSimulationFactory::NewSimulation() {
  return std::make_shared<Simulation>(std::make_shared<match_loop::NullGameLoop>(world_), nullptr, nullptr);
}

std::shared_ptr<Simulation> SoccerSimulationFactory::CreateSimulation(const networking::IGameplayRemoteConfig&,
                                                                      const gameplay_data::MatchData& matchData,
                                                                      GameplayMatchServer& room) {
  // The recorder comes first because the relay takes a share of it. Both then hold the same
  // instance, so relayed messages, ticks and the end land in one recording.
  auto recorder = std::make_shared<ReplayRecorder>(room, matchData.MatchId);
  auto relay = std::make_shared<TransmissionRelay>(room, recorder);
  room.SetRelayForwarder(relay);
  // The registrations live in the room's events, so the relay and the recorder live as long as the room. The
  // recorder's end comes before the router's, so a file is on its way before its report.
  room.OnActionHandler
      .Subscribe([relay](int16_t gameId, networking::INetworkMessage& message) { relay->Relay(gameId, message); })
      .Release();
  room.OnMatchEndedHandler.Subscribe([recorder](const MatchEndReport& report) { recorder->RecordEnd(report); })
      .Release();
  std::shared_ptr<Simulation> simulation = CreateFrameLoopBasedSimulation(matchData);
  // The result is used without a null check because CreateFrameLoopBasedSimulation has just put a
  // ServerGameLoop under this simulation.
  ServerLoopOf(*simulation)->OnFixedUpdate.Subscribe([recorder] { recorder->Tick(); }).Release();
  return simulation;
}

std::shared_ptr<Simulation> SoccerSimulationFactory::CreateReplaySimulation(
    const networking::IGameplayRemoteConfig&, const gameplay_data::MatchData& matchData,
    const std::vector<networking::Replay::Input>&, const networking::InputMessageHistory& messageHistory,
    GameplayMatchServer& room) {
  engine::GameObject* object = world_.CreateGameObject(kReplayLoopNamePrefix + matchData.MatchId);
  ServerGameLoop* loop = object->AddComponent<ServerGameLoop>();
  auto playback = std::make_shared<ReplayPlayback>(room, *loop, matchData.MatchId, messageHistory);
  // The registration lives in the loop's event, the playback with it.
  loop->OnFixedUpdate.Subscribe([playback] { playback->Step(); }).Release();
  // Playback begins in the start callback, not here, so a replay that is created but not started
  // sends nothing on its own.
  return std::make_shared<Simulation>(*loop, nullptr, [playback] { playback->Start(); });
}

std::shared_ptr<Simulation> SoccerSimulationFactory::CreateFrameLoopBasedSimulation(
    const gameplay_data::MatchData& matchData) {
  engine::GameObject* object = world_.CreateGameObject(kLoopNamePrefix + matchData.MatchId);
  ServerGameLoop* loop = object->AddComponent<ServerGameLoop>();
  return std::make_shared<Simulation>(*loop, nullptr, nullptr);
}

ServerGameLoop* SoccerSimulationFactory::ServerLoopOf(const Simulation& simulation) {
  // A dynamic_cast of a null pointer gives null, so a vanished loop and a loop of another type
  // come out the same way.
  return dynamic_cast<ServerGameLoop*>(simulation.GameLoop());
}

}  // namespace server::rooms
