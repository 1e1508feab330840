/*
 * Builds real clients through the factory and checks what came out: the concrete class, the
 * behaviour of the latency monitor, the connector's numbers and the text of refusals. The fixture
 * supplies a world, a coroutine host and a configuration with fixed throttling figures, which the
 * factory refers to throughout. No client is connected, so the ping samples are the values that
 * each transport reports without a link.
 */
#include "match/networking/transports/game_client_factory.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/legacy/legacy_net_client.h"
#include "match/networking/package/multiplayer_package_client.h"
#include "match/networking/udp/udp_library_client.h"
#include "platform/engine/world.h"

namespace transports {
namespace {

// Overrides the two throttling figures and inherits the rest of the release configuration.
class ThrottledConfiguration final : public core::ReleaseRuntimeConfiguration {
 public:
  // In seconds: 0.1234 * 1000 is about 123.4, so a latency of 123 shows that the fraction was
  // dropped.
  float ThrottlingMean() const override { return 0.1234f; }
  float ThrottlingVariance() const override { return 10.0f; }
};

class GameClientFactoryTest : public ::testing::Test {
 protected:
  // Declaration order matters: host_ is built from world_, and factory_ refers to all three
  // members above it. Destruction runs in reverse, so the factory goes first.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  const ThrottledConfiguration configuration_;
  const GameClientFactory factory_{world_, host_, networking::NetworkingConfig(), configuration_};
};

// The plain client's monitor samples the ping; the throttled one's does nothing.
std::optional<std::vector<int16_t>> SampleOnce(networking::IClient& client) {
  // Stays empty unless the callback runs, which tells a monitor that does nothing from one that
  // delivers a list. The callback writes to this local by reference, so the monitor is stopped
  // before the function returns.
  std::optional<std::vector<int16_t>> samples;
  client.StartLatencyMonitor(100, [&](std::vector<int16_t> s) { samples = std::move(s); });
  client.StopLatencyMonitor();
  return samples;
}

TEST_F(GameClientFactoryTest, BuildsTheClientOfEachTransport) {
  struct Case {
    networking::API api;
    // The reading expected from an unconnected client: -1 on UdpLibrary, 0 on the other two.
    int16_t ping_without_link;
  };
  for (const Case& c : {Case{networking::API::UdpLibrary, -1}, Case{networking::API::LegacyNet, 0},
                        Case{networking::API::MultiplayerPackage, 0}}) {
    SCOPED_TRACE(networking::APIExtensions::Name(c.api));
    for (const bool throttled : {false, true}) {
      const auto client =
          throttled ? factory_.CreateThrottledConnectionClient(c.api) : factory_.CreateConnectionClient(c.api);
      switch (c.api) {
        case networking::API::UdpLibrary:
          EXPECT_NE(dynamic_cast<udp::UdpLibraryClient*>(client.get()), nullptr);
          break;
        case networking::API::LegacyNet:
          EXPECT_NE(dynamic_cast<legacy::LegacyNetClient*>(client.get()), nullptr);
          break;
        case networking::API::MultiplayerPackage:
          EXPECT_NE(dynamic_cast<package::MultiplayerPackageClient*>(client.get()), nullptr);
          break;
      }
      const auto samples = SampleOnce(*client);
      if (throttled) {
        EXPECT_FALSE(samples.has_value());
      } else {
        EXPECT_EQ(samples, (std::vector<int16_t>{c.ping_without_link}));
      }
      // Dispose comes after the monitor has stopped and while the client is still owned here.
      client->Dispose();
    }
  }
}

TEST_F(GameClientFactoryTest, ThrottlersTakeTheMeanInWholeMillisecondsAndTheVarianceAsLoss) {
  const auto legacy_client = factory_.CreateThrottledConnectionClient(networking::API::LegacyNet);
  // Casting to a reference throws std::bad_cast on a wrong type, so a client with another
  // connector fails the test here instead of being read as a throttler.
  const auto& legacy_throttler = dynamic_cast<const legacy::LegacyNetClient::Throttler&>(
      dynamic_cast<legacy::LegacyNetClient&>(*legacy_client).connector());
  EXPECT_EQ(legacy_throttler.latency(), 123);
  EXPECT_EQ(legacy_throttler.packetLoss(), 10.0f);

  const auto package_client = factory_.CreateThrottledConnectionClient(networking::API::MultiplayerPackage);
  const auto& package_throttler = dynamic_cast<const package::MultiplayerPackageClient::Throttler&>(
      dynamic_cast<package::MultiplayerPackageClient&>(*package_client).connector());
  EXPECT_EQ(package_throttler.latency(), 123);
  EXPECT_EQ(package_throttler.packetLoss(), 10.0f);

  // The plain clients connect plainly.
  const auto plain = factory_.CreateConnectionClient(networking::API::LegacyNet);
  EXPECT_NE(dynamic_cast<const legacy::LegacyNetClient::Connector*>(
                &dynamic_cast<legacy::LegacyNetClient&>(*plain).connector()),
            nullptr);
}

TEST_F(GameClientFactoryTest, RefusesValuesOutsideTheThreeTransports) {
  // The named transports are 0, 1 and 2, so 3 is the first value that no case handles.
  const networking::API unknown{3};
  try {
    factory_.CreateConnectionClient(unknown);
    // Reached if the call returns without throwing; otherwise a missing exception would pass
    // unnoticed.
    ADD_FAILURE() << "built a client for 3";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(unknown) + ": Implementation needed");
  }
  try {
    factory_.CreateThrottledConnectionClient(unknown);
    ADD_FAILURE() << "built a throttled client for 3";
  } catch (const std::out_of_range& e) {
    // The throttled path passes an empty message, so the text ends after the name, with no
    // trailing colon.
    EXPECT_EQ(std::string(e.what()), "api: " + networking::APIExtensions::Name(unknown));
  }
}

}  // namespace
}  // namespace transports
