#pragma once

// The makers of client matches as the screens and the game's wiring see
// them. IMatchFactory builds every kind of match and returns a Match: the
// gameplay screen to present and the objects its clean-up destroys.
// IPracticeFactory builds the practice, onboarding and coach matches from
// the player's own items; ILocalMatchFactory is handed along with the
// onboarding and coach requests; ILocalClientServerFactory assembles the
// in-process pieces of a match the client plays against itself (a loop-back,
// the local router with its gameplay server, a room, a local gameplay
// client). Every operation builds new objects and caches nothing; each
// returned object keeps alive what it was built over. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/loop/game_loop.h"
#include "metagame/models/tutorial_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace framework {
class ViewController;
}  // namespace framework

namespace gameplay_data {
class MatchData;
class PlayerGameplayProfile;
class ServerMatchData;
class ServerMatchmakingData;
struct FriendMatchConfiguration;
}  // namespace gameplay_data

namespace metagame {
class PlayerTournament;
}  // namespace metagame

namespace networking {
class IGameplayClient;
class IGameplayRemoteConfig;
class Loopback;
}  // namespace networking

namespace server::rooms {
class GameplayMatchServer;
class ILocalGameplayMatchRouter;
}  // namespace server::rooms

namespace front_end {

using Action = std::function<void()>;
// Called when the player leaves a tutorial match, with the screen to show
// next (none: the caller decides).
using TutorialCompleteCallback = std::function<void(std::shared_ptr<framework::ViewController>)>;

// What the match's clean-up destroys, and the loop that runs it.
struct MatchObjects {
  std::shared_ptr<match_loop::IGameLoop> GameLoop;
  std::vector<engine::Weak<engine::GameObject>> DestructionPool;
  // Left unset by the client's match factory.
  std::shared_ptr<const networking::IGameplayRemoteConfig> GameplayRemoteConfig;
};

// An empty Match has no view controller and empty objects.
struct Match {
  std::shared_ptr<framework::ViewController> ViewController;
  front_end::MatchObjects MatchObjects;
};

class ILocalMatchFactory {
 public:
  virtual ~ILocalMatchFactory() = default;
  virtual void CreateOnboardFullLocalMatch(Action exit, TutorialCompleteCallback complete) = 0;
};

class IMatchFactory {
 public:
  using RemoteConfig = std::shared_ptr<const networking::IGameplayRemoteConfig>;
  using MatchDataPtr = std::shared_ptr<const gameplay_data::MatchData>;
  using ClientPtr = std::shared_ptr<networking::IGameplayClient>;
  using ProfilePtr = std::shared_ptr<gameplay_data::PlayerGameplayProfile>;

  virtual ~IMatchFactory() = default;
  virtual Match CreateTourClientMatch(RemoteConfig remoteConfig, const std::string& playerId, MatchDataPtr matchData,
                                      ClientPtr client, Action exit) = 0;
  virtual Match CreateFriendsClientMatch(RemoteConfig remoteConfig, const std::string& playerId, MatchDataPtr matchData,
                                         ClientPtr client, const gameplay_data::FriendMatchConfiguration& configuration,
                                         Action exit) = 0;
  virtual Match CreateTournamentClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                            std::shared_ptr<const metagame::PlayerTournament> tournament,
                                            MatchDataPtr matchData, ClientPtr client, Action exit) = 0;
  virtual Match CreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                      std::shared_ptr<ILocalMatchFactory> localMatchFactory, int32_t tutorialStep,
                                      metagame::Tutorials tutorial, TutorialCompleteCallback complete) = 0;
  virtual Match CreateReplayClientMatch(RemoteConfig remoteConfig, const std::string& playerId, MatchDataPtr matchData,
                                        ClientPtr client, Action exit) = 0;
  virtual Match CreatePracticeTimeTrial(RemoteConfig remoteConfig, ProfilePtr player, Action exit) = 0;
  virtual Match CreateCoachMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                 std::shared_ptr<ILocalMatchFactory> localMatchFactory, int32_t tutorialStep,
                                 metagame::Tutorials tutorial, TutorialCompleteCallback complete) = 0;
};

class IPracticeFactory {
 public:
  virtual ~IPracticeFactory() = default;
  virtual Match CreatePracticeTimeTrial(Action exit) = 0;
  // `tutorialStep` is the tutorial's step count (its last step index plus one).
  virtual Match CreateOnboardingMatch(std::shared_ptr<ILocalMatchFactory> localMatchFactory,
                                      TutorialCompleteCallback complete, int32_t tutorialStep,
                                      metagame::Tutorials tutorial) = 0;
  virtual Match CreateCoachMatch(std::shared_ptr<ILocalMatchFactory> localMatchFactory,
                                 TutorialCompleteCallback complete, int32_t tutorialStep,
                                 metagame::Tutorials tutorial) = 0;
};

class ILocalClientServerFactory {
 public:
  virtual ~ILocalClientServerFactory() = default;
  // The router and its local gameplay server over `loopback`, whose client
  // connections are then made in that server's pool. The router keeps the
  // loop-back, the pool and the server alive.
  virtual std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> CreateLocalGameplayMatchRouter(
      std::shared_ptr<networking::Loopback> loopback) = 0;
  // A room over the match and the tokens of `matchmakingData`, set as the
  // router's room, its bots joined at once. The room keeps the router alive.
  virtual std::shared_ptr<server::rooms::GameplayMatchServer> CreateLocalMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      const gameplay_data::ServerMatchmakingData& matchmakingData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) = 0;
  // The same without access tokens and without bots.
  virtual std::shared_ptr<server::rooms::GameplayMatchServer> CreateReplayMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) = 0;
  // A gameplay client over `loopback` (match id "", port 0); its connection
  // never fails and succeeds on the next frame.
  virtual std::shared_ptr<networking::IGameplayClient> CreateLocalGameplayClient(
      std::shared_ptr<networking::Loopback> loopback) = 0;
  virtual std::shared_ptr<networking::Loopback> CreateLoopback() = 0;
};

}  // namespace front_end
