#pragma once

// GameplayClientFactory makes the connection to a match server once a match
// is found: a gameplay client over a new transport client, not yet connected
// and never reconnecting by itself. The runtime configuration's throttling
// picks the variant, read at each call: Custom wraps the plain client in the
// simulated-latency throttle (its mean and variance), Engine puts a plain
// client over the transport's throttled connection, anything else gives a
// plain client. The proxy address is accepted and not used. It keeps no state
// between calls; the caller owns what each call builds. A transport outside
// the three is refused with std::out_of_range. Frame-loop only.
//
// IGameplayClientFactory is what the matchmaking and friendly-match clients
// take, so the client factory can forward to one of these.

#include <cstdint>
#include <memory>
#include <string>

#include "match/networking/api.h"
#include "match/networking/client.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/networking_config.h"

namespace core {
class CoroutineWrapper;
class IRuntimeConfiguration;
}  // namespace core

namespace engine {
class World;
}  // namespace engine

namespace metagame {

class IGameplayClientFactory {
 public:
  virtual ~IGameplayClientFactory() = default;
  virtual std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string& matchId,
                                                                            const std::string& ip, int32_t port,
                                                                            const networking::NetworkingConfig& config,
                                                                            networking::API api,
                                                                            const std::string& proxyAddress) = 0;
  virtual std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig& networkingConfig,
                                                                networking::API api,
                                                                const std::string& proxyAddress) = 0;
};

class GameplayClientFactory final : public IGameplayClientFactory {
 public:
  // REQUIRES: all three outlive the factory and every client it builds.
  GameplayClientFactory(engine::World& world, core::CoroutineWrapper& coroutineWrapper,
                        const core::IRuntimeConfiguration& configuration)
      : world_(world), _coroutineWrapper(coroutineWrapper), _configuration(configuration) {}

  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string& matchId, const std::string& ip,
                                                                    int32_t port,
                                                                    const networking::NetworkingConfig& config,
                                                                    networking::API api,
                                                                    const std::string& proxyAddress) override;
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig& networkingConfig,
                                                        networking::API api, const std::string& proxyAddress) override;

 private:
  engine::World& world_;
  core::CoroutineWrapper& _coroutineWrapper;
  const core::IRuntimeConfiguration& _configuration;
};

}  // namespace metagame
