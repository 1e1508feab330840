#include "server/rooms/simulation_factory.h"

#include "match/loop/null_game_loop.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/server_game_loop.h"
#include "server/rooms/transmission_relay.h"

namespace server::rooms {

std::shared_ptr<Simulation> NullSimulationFactory::NewSimulation() {
  return std::make_shared<Simulation>(std::make_shared<match_loop::NullGameLoop>(world_), nullptr, nullptr);
}

std::shared_ptr<Simulation> SoccerSimulationFactory::CreateSimulation(const networking::IGameplayRemoteConfig&,
                                                                      const gameplay_data::MatchData& matchData,
                                                                      GameplayMatchServer& room) {
  auto relay = std::make_shared<TransmissionRelay>(room);
  // The registration lives in the room's event, so the relay lives as long as the room.
  room.OnActionHandler
      .Subscribe([relay](int16_t gameId, networking::INetworkMessage& message) { relay->Relay(gameId, message); })
      .Release();
  return CreateFrameLoopBasedSimulation(matchData);
}

std::shared_ptr<Simulation> SoccerSimulationFactory::CreateFrameLoopBasedSimulation(
    const gameplay_data::MatchData& matchData) {
  engine::GameObject* object = world_.CreateGameObject(kLoopNamePrefix + matchData.MatchId);
  ServerGameLoop* loop = object->AddComponent<ServerGameLoop>();
  return std::make_shared<Simulation>(*loop, nullptr, nullptr);
}

ServerGameLoop* SoccerSimulationFactory::ServerLoopOf(const Simulation& simulation) {
  return dynamic_cast<ServerGameLoop*>(simulation.GameLoop());
}

}  // namespace server::rooms
