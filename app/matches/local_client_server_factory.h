#pragma once

// LocalClientServerFactory assembles a match the client plays against itself,
// all on the client's frame loop: a loop-back, the local router over a local
// gameplay server and its in-process pool, a room behind that router, and a
// gameplay client over the same loop-back. Each returned object keeps alive
// what it was built over: the client and the router their loop-back, the
// room its router. The room's timers run on game time through the routine
// host and stop with the room. Frame-loop only.

#include <memory>

#include "match/front_end/match_factory.h"
#include "metagame/caches/config_collection.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace matches {

class LocalClientServerFactory final : public front_end::ILocalClientServerFactory {
 public:
  // REQUIRES: `host` outlives the factory and everything it builds.
  LocalClientServerFactory(core::CoroutineWrapper& host, metagame::ConfigCollection configs)
      : host_(host), configs_(std::make_shared<const metagame::ConfigCollection>(std::move(configs))) {}

  std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> CreateLocalGameplayMatchRouter(
      std::shared_ptr<networking::Loopback> loopback) override;
  // The matchmaking data's bots join at once (each found by the token equal to its id).
  std::shared_ptr<server::rooms::GameplayMatchServer> CreateLocalMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      const gameplay_data::ServerMatchmakingData& matchmakingData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) override;
  std::shared_ptr<server::rooms::GameplayMatchServer> CreateReplayMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) override;
  std::shared_ptr<networking::IGameplayClient> CreateLocalGameplayClient(
      std::shared_ptr<networking::Loopback> loopback) override;
  std::shared_ptr<networking::Loopback> CreateLoopback() override;

 private:
  std::shared_ptr<server::rooms::GameplayMatchServer> CreateRoom(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      core::OrderedMap<std::string, std::string> accessTokens,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig);

  // Fixed after construction.
  core::CoroutineWrapper& host_;
  const std::shared_ptr<const metagame::ConfigCollection> configs_;
};

}  // namespace matches
