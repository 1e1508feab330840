/*
 * Builds clients for the UdpLibrary transport alone and throws for every other API value before
 * anything is constructed. The plain and the throttled client share the same world and settings
 * and differ in their monitor: one is tied to the coroutine host, the other does nothing.
 */
#include "match/networking/udp/game_client_factory.h"

#include <stdexcept>
#include <string>

#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"

namespace udp {
namespace {

// An empty message adds no second colon: LegacyNet gives "api: LegacyNet" here, or "api:
// LegacyNet: Implementation needed" with the longer message.
[[noreturn]] void RefuseApi(networking::API api, const std::string& message) {
  std::string text = "api: " + networking::APIExtensions::Name(api);
  if (!message.empty()) text += ": " + message;
  throw std::out_of_range(text);
}

}  // namespace

std::unique_ptr<networking::IClient> GameClientFactory::CreateConnectionClient(networking::API api) const {
  if (api != networking::API::UdpLibrary) RefuseApi(api, "Implementation needed");
  return std::make_unique<UdpLibraryClient>(world_, networking_config_.GetUdpLibraryConfig(),
                                            std::make_shared<networking::LatencyMonitor>(host_));
}

std::unique_ptr<networking::IClient> GameClientFactory::CreateThrottledConnectionClient(networking::API api) const {
  if (api != networking::API::UdpLibrary) RefuseApi(api, "");
  // The engine's throttling is the other transports' own; this one differs by its monitor alone.
  return std::make_unique<UdpLibraryClient>(world_, networking_config_.GetUdpLibraryConfig(),
                                            std::make_shared<networking::NullLatencyMonitor>());
}

}  // namespace udp
