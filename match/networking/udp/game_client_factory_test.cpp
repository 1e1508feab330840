/*
 * Checks the single-transport factory in one test, first by building a plain and a throttled
 * client and sampling each monitor, then by asking for transports it must refuse. Nothing is
 * connected, so the ping reading is the transport's value for no link.
 */
#include "match/networking/udp/game_client_factory.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/udp/udp_library_client.h"
#include "platform/engine/world.h"

namespace udp {
namespace {

TEST(GameClientFactory, BuildsUdpLibraryClientsAndRefusesOtherTransports) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  const core::ReleaseRuntimeConfiguration configuration;
  const GameClientFactory factory(world, host, networking::NetworkingConfig(), configuration);

  // The plain client's monitor samples the ping (-1 without a link); the throttled one's does nothing.
  for (const bool throttled : {false, true}) {
    const auto client = throttled ? factory.CreateThrottledConnectionClient(networking::API::UdpLibrary)
                                  : factory.CreateConnectionClient(networking::API::UdpLibrary);
    EXPECT_NE(dynamic_cast<UdpLibraryClient*>(client.get()), nullptr);
    // An optional tells a callback that never ran from one that delivered an empty list.
    std::optional<std::vector<int16_t>> samples;
    client->StartLatencyMonitor(100, [&](std::vector<int16_t> s) { samples = std::move(s); });
    client->StopLatencyMonitor();
    if (throttled) {
      EXPECT_FALSE(samples.has_value());
    } else {
      EXPECT_EQ(samples, (std::vector<int16_t>{-1}));
    }
    client->Dispose();
  }

  // Two named transports that this factory does not build, and 3, which has no name; all must be
  // refused alike.
  for (const auto api : {networking::API::LegacyNet, networking::API::MultiplayerPackage, networking::API{3}}) {
    try {
      factory.CreateConnectionClient(api);
      // Reached if no exception was thrown, so a client built by mistake fails the test.
      ADD_FAILURE() << "built a client for " << networking::APIExtensions::Name(api);
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(api) + ": Implementation needed");
    }
    try {
      factory.CreateThrottledConnectionClient(api);
      ADD_FAILURE() << "built a throttled client for " << networking::APIExtensions::Name(api);
    } catch (const std::out_of_range& e) {
      // The whole text is compared: the throttled refusal stops after the name, while the plain
      // one adds its message.
      EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(api));
    }
  }
}

}  // namespace
}  // namespace udp
