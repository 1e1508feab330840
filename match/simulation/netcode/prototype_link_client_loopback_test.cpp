/*
 * Runs the match client over the networking layer's in-process transport instead of a fake, to
 * show that the message bodies survive the adapters in both directions. A request goes from
 * SendPacket to the server's handler, which answers with a transmission, and the client hands that
 * to the listener. Delivery needs the world to run frames, so the result is checked only after a
 * few of them.
 */
#include <gtest/gtest.h>

#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/local_client.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/loopback.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/netcode_test_support.h"
#include "match/simulation/netcode/prototype_link_client.h"
#include "platform/engine/world.h"

namespace netcode {
namespace {

// Notes each packet as "id:size@latency" in one list with the other events, so an unexpected leave
// or disconnect would fail the comparison too.
class Listener final : public IMatchClientListener {
 public:
  void OnMatchStart(bool) override {}
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) override {
    received.push_back(std::to_string(id) + ":" + std::to_string(data.size()) + "@" + std::to_string(latency));
  }
  void OnMatchOpponentLeave() override { received.push_back("opponent left"); }
  void OnDisconnected() override { received.push_back("disconnected"); }
  std::vector<std::string> received;
};

// The match client over the networking layer's own gameplay client on the
// in-process transport, with a server that relays each request back.
TEST(MatchClientOverGameplayClient, RelaysThroughTheLocalServer) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  networking::Loopback loopback;
  networking::LocalNetworkConnectionPool pool(loopback, host);
  loopback.SetupLoopback(pool);
  networking::LocalGameplayServer server(loopback, pool, host, world.GetPreferences());
  // Stands in for the relay: it keeps the sender's id and data and adds a fixed latency of 40.
  server.RegisterHandler(format::kMsgRequestTransmission, [](networking::INetworkMessage& m) {
    const auto request = m.ReadMessage<networking::NetcodeBody<RequestTransmission>>().Body();
    m.conn().Send(format::kMsgTransmission,
                  networking::NetcodeBody<MatchTransmission>(MatchTransmission(request.id, request.data, 40)));
    return networking::HandlerResult{};
  });

  auto gameplay = std::make_shared<networking::GameplayClient>(
      "match-1", "", 0, std::make_unique<networking::LocalClient>(loopback, host));
  // Connected before StartGame, which itself only registers handlers and does not connect.
  gameplay->Client()->Connect("", 0, nullptr, nullptr);
  testing::RecordingLog log;
  MatchClientSlot slot;
  Listener listener;
  {
    PrototypeLinkClient client(slot, log);
    client.SetListener(&listener);
    // Bob is on team B, so his packets carry sender slot 1.
    client.StartGame(gameplay, {{"alice", Team::A, false}, {"bob", Team::B, false}}, "bob");
    client.SendPacket(std::vector<uint8_t>{1, 2, 3}, true, false);
    for (int frame = 0; frame < 4; ++frame) world.RunFrame(1.0f / 60.0f);
    // Slot 1, three bytes, latency 40, and exactly one delivery.
    EXPECT_EQ(listener.received, (std::vector<std::string>{"1:3@40"}));
  }
}

}  // namespace
}  // namespace netcode
