#include "match/networking/udp/game_client_factory.h"

#include <gtest/gtest.h>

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

  EXPECT_NE(dynamic_cast<UdpLibraryClient*>(factory.CreateConnectionClient(networking::API::UdpLibrary).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<UdpLibraryClient*>(factory.CreateThrottledConnectionClient(networking::API::UdpLibrary).get()),
            nullptr);

  for (const auto api : {networking::API::LegacyNet, networking::API::MultiplayerPackage, networking::API{3}}) {
    try {
      factory.CreateConnectionClient(api);
      ADD_FAILURE() << "built a client for " << networking::APIExtensions::Name(api);
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(api) + ": Implementation needed");
    }
    try {
      factory.CreateThrottledConnectionClient(api);
      ADD_FAILURE() << "built a throttled client for " << networking::APIExtensions::Name(api);
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(api));
    }
  }
}

}  // namespace
}  // namespace udp
