/*
 * Maps an API value to a concrete client and joins it with its settings, its latency monitor and,
 * on two of the transports, a connector. Both methods switch over the same three values and differ
 * in the monitor and connector they pass in. A value that matches no case drops out of the switch
 * into a shared helper that throws.
 */
#include "match/networking/transports/game_client_factory.h"

#include <stdexcept>
#include <string>

#include "core/config/runtime_configuration.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/legacy/legacy_net_client.h"
#include "match/networking/package/multiplayer_package_client.h"
#include "match/networking/udp/udp_library_client.h"

namespace transports {
namespace {

// Joins the parts as "api: 7: Implementation needed" for value 7, or "api: 7" when the message is
// empty. Being noreturn, it lets the callers end without a return statement.
[[noreturn]] void RefuseApi(networking::API api, const std::string& message) {
  std::string text = "api: " + networking::APIExtensions::Name(api);
  if (!message.empty()) text += ": " + message;
  throw std::out_of_range(text);
}

}  // namespace

std::unique_ptr<networking::IClient> GameClientFactory::CreateConnectionClient(networking::API api) const {
  // Called inside the chosen case, so each client gets a monitor of its own and a refused value
  // creates none.
  auto monitor = [this] { return std::make_shared<networking::LatencyMonitor>(host_); };
  switch (api) {
    case networking::API::UdpLibrary:
      return std::make_unique<udp::UdpLibraryClient>(world_, networking_config_.GetUdpLibraryConfig(), monitor());
    case networking::API::LegacyNet:
      return std::make_unique<legacy::LegacyNetClient>(world_, networking_config_.GetLegacyNetConfig(),
                                                       std::make_unique<legacy::LegacyNetClient::Connector>(),
                                                       monitor());
    case networking::API::MultiplayerPackage:
      return std::make_unique<package::MultiplayerPackageClient>(
          world_, std::make_unique<package::MultiplayerPackageClient::Connector>(world_), monitor());
  }
  RefuseApi(api, "Implementation needed");
}

std::unique_ptr<networking::IClient> GameClientFactory::CreateThrottledConnectionClient(networking::API api) const {
  // Seconds to whole milliseconds, the fraction dropped.
  const auto latency = static_cast<int32_t>(configuration_.ThrottlingMean() * 1000.0f);
  // The configured variance is passed on unscaled as the packet loss, unlike the mean, which is
  // multiplied by 1000.
  const float packet_loss = configuration_.ThrottlingVariance();
  auto monitor = std::make_shared<networking::NullLatencyMonitor>();
  switch (api) {
    case networking::API::UdpLibrary:
      // This transport has no simulator of its own: it differs by its monitor alone.
      return std::make_unique<udp::UdpLibraryClient>(world_, networking_config_.GetUdpLibraryConfig(), monitor);
    case networking::API::LegacyNet:
      return std::make_unique<legacy::LegacyNetClient>(
          world_, networking_config_.GetLegacyNetConfig(),
          std::make_unique<legacy::LegacyNetClient::Throttler>(latency, packet_loss), monitor);
    case networking::API::MultiplayerPackage:
      return std::make_unique<package::MultiplayerPackageClient>(
          world_, std::make_unique<package::MultiplayerPackageClient::Throttler>(world_, latency, packet_loss),
          monitor);
  }
  // Reached when the value matched no case, since each case returns.
  RefuseApi(api, "");
}

}  // namespace transports
