#pragma once

// ISimulationFactory gives a match room its simulation. Beside it:
// NullSimulationFactory, whose every call gives a new simulation over a new
// NullGameLoop with no callbacks, and SoccerSimulationFactory, which the
// match server's router uses for every online match and the client for its
// in-process onboarding and coach rooms: it attaches a TransmissionRelay and
// a ReplayRecorder to the room (registered for the room's whole life) and
// runs the room on a new ServerGameLoop on the scene object
// "ServerLoop_<match id>", whose fixed steps are the recording's ticks. Its
// replay simulation plays a recording back through a replay room
// (ReplayPlayback) on a ServerGameLoop on "ReplayLoop_<match id>". Both
// factories make their scene objects in the world they were given. Main loop
// only.

#include <memory>
#include <vector>

#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/replay.h"
#include "platform/engine/world.h"
#include "server/rooms/simulation.h"

namespace server::rooms {

class GameplayMatchServer;
class ServerGameLoop;

class ISimulationFactory {
 public:
  virtual ~ISimulationFactory() = default;
  // Null: no simulation.
  virtual std::shared_ptr<Simulation> CreateReplaySimulation(const networking::IGameplayRemoteConfig& remoteConfig,
                                                             const gameplay_data::MatchData& matchData,
                                                             const std::vector<networking::Replay::Input>& inputs,
                                                             const networking::InputMessageHistory& messageHistory,
                                                             GameplayMatchServer& room) = 0;
  virtual std::shared_ptr<Simulation> CreateSimulation(const networking::IGameplayRemoteConfig& remoteConfig,
                                                       const gameplay_data::MatchData& matchData,
                                                       GameplayMatchServer& room) = 0;
};

class NullSimulationFactory final : public ISimulationFactory {
 public:
  // REQUIRES: `world` outlives the factory.
  explicit NullSimulationFactory(engine::World& world) : world_(world) {}

  std::shared_ptr<Simulation> CreateReplaySimulation(const networking::IGameplayRemoteConfig&,
                                                     const gameplay_data::MatchData&,
                                                     const std::vector<networking::Replay::Input>&,
                                                     const networking::InputMessageHistory&,
                                                     GameplayMatchServer&) override {
    return NewSimulation();
  }
  std::shared_ptr<Simulation> CreateSimulation(const networking::IGameplayRemoteConfig&,
                                               const gameplay_data::MatchData&, GameplayMatchServer&) override {
    return NewSimulation();
  }
  std::shared_ptr<Simulation> CreateSandboxServerMatch(const networking::IGameplayRemoteConfig&,
                                                       const gameplay_data::MatchData&, GameplayMatchServer&) {
    return NewSimulation();
  }

 private:
  std::shared_ptr<Simulation> NewSimulation();

  engine::World& world_;
};

class SoccerSimulationFactory final : public ISimulationFactory {
 public:
  static constexpr const char* kLoopNamePrefix = "ServerLoop_";
  static constexpr const char* kReplayLoopNamePrefix = "ReplayLoop_";

  // REQUIRES: `world` outlives the factory.
  explicit SoccerSimulationFactory(engine::World& world) : world_(world) {}

  // The recording's entries are read from the message history; the inputs list and the remote config are not
  // used.
  std::shared_ptr<Simulation> CreateReplaySimulation(const networking::IGameplayRemoteConfig& remoteConfig,
                                                     const gameplay_data::MatchData& matchData,
                                                     const std::vector<networking::Replay::Input>& inputs,
                                                     const networking::InputMessageHistory& messageHistory,
                                                     GameplayMatchServer& room) override;
  // The remote config is not used.
  std::shared_ptr<Simulation> CreateSimulation(const networking::IGameplayRemoteConfig& remoteConfig,
                                               const gameplay_data::MatchData& matchData,
                                               GameplayMatchServer& room) override;

  // The loop a simulation of this factory runs on, or null (another kind of
  // simulation, or its loop is gone); the router installs the room's
  // exception handler on it.
  static ServerGameLoop* ServerLoopOf(const Simulation& simulation);

 private:
  std::shared_ptr<Simulation> CreateFrameLoopBasedSimulation(const gameplay_data::MatchData& matchData);

  engine::World& world_;
};

}  // namespace server::rooms
