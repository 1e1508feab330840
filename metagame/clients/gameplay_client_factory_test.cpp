/*
 * Checks which client the factory builds for each throttling setting, and that it throws on an
 * unknown transport. No server is needed: the clients are never connected, and plain and throttled
 * transports are told apart by how their latency monitor behaves.
 */
#include "metagame/clients/gameplay_client_factory.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client_throttle.h"
#include "platform/engine/world.h"

namespace metagame {
namespace {

// Throttling is a public field so that a test can change it after the factory is built; the
// factory holds a reference and reads the new value on its next call.
class ThrottlingConfiguration final : public core::ReleaseRuntimeConfiguration {
 public:
  core::ThrottlingType Throttling() const override { return throttling; }
  float ThrottlingMean() const override { return 0.05f; }
  core::ThrottlingType throttling = core::ThrottlingType::Disabled;
};

// A plain transport's monitor samples at once (-1 without a link); the
// throttled one's never reports.
bool SamplesAtOnce(networking::IClient& client) {
  // Stays empty unless the callback runs before the monitor is stopped. No frame runs in between,
  // so a value means the sample came from inside the start call.
  std::optional<std::vector<int16_t>> samples;
  client.StartLatencyMonitor(100, [&](std::vector<int16_t> s) { samples = std::move(s); });
  client.StopLatencyMonitor();
  return samples.has_value();
}

TEST(GameplayClientFactory, ThrottlingPicksTheVariantAndNoneReconnectsByItself) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  ThrottlingConfiguration configuration;
  GameplayClientFactory factory(world, host, configuration);
  struct Case {
    core::ThrottlingType throttling;
    bool wrapped;
    bool plain_transport;
  };
  // The cast 7 stands for a setting the switch does not know, and expects the same result as
  // Disabled.
  for (const Case c :
       {Case{core::ThrottlingType::Custom, true, true}, Case{core::ThrottlingType::Engine, false, false},
        Case{core::ThrottlingType::Disabled, false, true}, Case{static_cast<core::ThrottlingType>(7), false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.throttling));
    configuration.throttling = c.throttling;
    for (const char* proxy : {"", "proxy.example:9000"}) {  // the proxy changes nothing
      auto client = factory.CreateGameplayClient("m-1", "127.0.0.1", 7777, networking::NetworkingConfig(),
                                                 networking::API::UdpLibrary, proxy);
      ASSERT_NE(client, nullptr);
      EXPECT_FALSE(client->Connected());
      EXPECT_EQ(dynamic_cast<networking::GameplayClientThrottle*>(client.get()) != nullptr, c.wrapped);
      if (auto* plain = dynamic_cast<networking::GameplayClient*>(client.get())) {
        EXPECT_FALSE(plain->AutoReconnect());
      } else {
        EXPECT_TRUE(c.wrapped);
      }
      ASSERT_NE(client->Client(), nullptr);
      // Custom expects an immediate sample as well: its delay sits in the wrapper, and the
      // transport underneath is a plain one.
      EXPECT_EQ(SamplesAtOnce(*client->Client()), c.plain_transport);
      client->Dispose();
    }
  }
}

TEST(GameplayClientFactory, AnUnknownTransportIsRefused) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  ThrottlingConfiguration configuration;
  GameplayClientFactory factory(world, host, configuration);
  EXPECT_THROW(factory.CreateGameClient(networking::NetworkingConfig(), static_cast<networking::API>(9), ""),
               std::out_of_range);
}

}  // namespace
}  // namespace metagame
