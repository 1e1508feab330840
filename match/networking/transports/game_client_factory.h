#pragma once

// GameClientFactory builds the transport client that a match's
// GameplayClient runs over, for the transport the match-found data names:
// CreateConnectionClient with a latency monitor that samples the ping,
// CreateThrottledConnectionClient for the engine's own latency simulation,
// with a monitor that does nothing (and, on the LegacyNet and
// MultiplayerPackage transports, a throttling connector with the runtime
// configuration's latency and packet loss). It keeps no state between
// calls; the caller owns what each call builds. A value outside the three
// transports is refused with std::out_of_range. Frame-loop only.

#include <memory>

#include "match/networking/api.h"
#include "match/networking/client.h"
#include "match/networking/networking_config.h"

namespace core {
class CoroutineWrapper;
class IRuntimeConfiguration;
}  // namespace core

namespace engine {
class World;
}  // namespace engine

namespace transports {

class GameClientFactory {
 public:
  // REQUIRES: `world`, `host` and `configuration` outlive the clients built.
  GameClientFactory(engine::World& world, core::CoroutineWrapper& host, networking::NetworkingConfig networkingConfig,
                    const core::IRuntimeConfiguration& configuration)
      : world_(world), host_(host), networking_config_(networkingConfig), configuration_(configuration) {}

  // Throws std::out_of_range ("api", with "Implementation needed") for a
  // value outside the three transports.
  std::unique_ptr<networking::IClient> CreateConnectionClient(networking::API api) const;
  // Throws std::out_of_range ("api") for a value outside the three transports.
  std::unique_ptr<networking::IClient> CreateThrottledConnectionClient(networking::API api) const;

 private:
  engine::World& world_;
  core::CoroutineWrapper& host_;
  networking::NetworkingConfig networking_config_;
  const core::IRuntimeConfiguration& configuration_;
};

}  // namespace transports
