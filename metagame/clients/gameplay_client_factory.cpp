/*
 * Clients are built from the inside out: first a transport, then the GameplayClient that takes it
 * over, and for Custom the throttle around that. Custom and the default branch get their transport
 * from CreateGameClient, while Engine asks the transport factory for its throttled kind directly.
 */
#include "metagame/clients/gameplay_client_factory.h"

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client_throttle.h"
#include "match/networking/transports/game_client_factory.h"
#include "platform/engine/world.h"

namespace metagame {

std::unique_ptr<networking::IGameplayClient> GameplayClientFactory::CreateGameplayClient(
    const std::string& matchId, const std::string& ip, int32_t port, const networking::NetworkingConfig& config,
    networking::API api, const std::string& proxyAddress) {
  switch (_configuration.Throttling()) {
    case core::ThrottlingType::Custom: {
      auto plain =
          std::make_unique<networking::GameplayClient>(matchId, ip, port, CreateGameClient(config, api, proxyAddress));
      // Has to come before the move below, which leaves plain null; the caller then sees just the
      // wrapper.
      plain->SetAutoReconnect(false);
      return std::make_unique<networking::GameplayClientThrottle>(std::move(plain), _configuration.ThrottlingMean(),
                                                                  _configuration.ThrottlingVariance(), world_.GetTime(),
                                                                  _coroutineWrapper);
    }
    case core::ThrottlingType::Engine: {
      // Lives only until this branch returns, so the client made from it must not refer back to
      // it.
      const transports::GameClientFactory transports(world_, _coroutineWrapper, config, _configuration);
      auto client = std::make_unique<networking::GameplayClient>(matchId, ip, port,
                                                                 transports.CreateThrottledConnectionClient(api));
      client->SetAutoReconnect(false);
      return client;
    }
    // Values outside the enum land here too, so an unknown setting gives an unthrottled client
    // instead of an error.
    default: {
      auto client =
          std::make_unique<networking::GameplayClient>(matchId, ip, port, CreateGameClient(config, api, proxyAddress));
      client->SetAutoReconnect(false);
      return client;
    }
  }
}

std::unique_ptr<networking::IClient> GameplayClientFactory::CreateGameClient(
    const networking::NetworkingConfig& networkingConfig, networking::API api, const std::string& /*proxyAddress*/) {
  return transports::GameClientFactory(world_, _coroutineWrapper, networkingConfig, _configuration)
      .CreateConnectionClient(api);
}

}  // namespace metagame
