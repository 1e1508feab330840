// The ENet transport's receive on both ends, over loopback: the first byte
// picks the end and the channel, the rest is one packet sent by a raw peer
// (to the server, after a join) or a raw server (to the client, after the
// accept), followed by a
// Healthcheck that tells when the packet has been handled. Every id's
// handler reads its body; a bad packet is dropped and the link stays up.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "fuzz/wire_samples.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "platform/engine/world.h"
#include "platform/net/udp_host.h"

namespace {

using networking::GameplayMsg;

// Why 2000: about two seconds of 1 ms waits, far beyond a loopback round trip.
constexpr int kMaxPumpRounds = 2000;
const std::vector<uint8_t> kHealthcheck = {0x70, 0x17};

class NoBots final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<networking::INetworkConnection> Create(int32_t, networking::IServer&,
                                                         core::CoroutineWrapper&) override {
    return nullptr;
  }
};

std::unique_ptr<net::UdpHost> RawHost(bool listen) {
  net::UdpHostOptions options;
  options.listen = listen;
  options.bind_ip = listen ? "127.0.0.1" : "";
  options.channel_count = udp::format::kChannelCount;
  return net::UdpHost::Create(options);
}

// The server with a raw peer, the client with a raw server, in one world.
struct Rig {
  engine::World world;
  core::CoroutineWrapper host{world, "host"};
  NoBots bots;
  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(1'000'000);
  udp::UdpLibraryServer server{host, bots, clock, udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  std::unique_ptr<net::UdpHost> peer = RawHost(false);
  std::optional<size_t> peer_slot;
  int server_healthchecks = 0;

  std::unique_ptr<net::UdpHost> raw_server = RawHost(true);
  udp::UdpLibraryClient client{world, networking::UdpLibraryConfig(),
                               std::make_shared<networking::NullLatencyMonitor>()};
  std::optional<size_t> client_slot;
  int client_healthchecks = 0;

  Rig() {
    server.Configure(networking::NetworkingConfig());
    if (!server.Listen(0) || !peer || !raw_server) __builtin_trap();
    for (const fuzz::SampleBody& body : fuzz::WireBodies()) {
      if (body.toServer) {
        server.RegisterHandler(body.msgType, [read = body.read](networking::INetworkMessage& m) {
          read(m.reader());
          return networking::HandlerResult{};
        });
      } else {
        client.On(body.msgType, body.read);
      }
    }
    server.RegisterHandler(GameplayMsg::Healthcheck, [this](networking::INetworkMessage&) {
      ++server_healthchecks;
      return networking::HandlerResult{};
    });
    client.On(GameplayMsg::Healthcheck, [this](networking::INetworkReader&) { ++client_healthchecks; });
  }

  void Pump() {
    net::UdpEvent event;
    while (peer->Service(event)) {
      if (event.type == net::UdpEvent::Type::kDisconnect) peer_slot.reset();
    }
    while (raw_server->Service(event)) {
      if (event.type == net::UdpEvent::Type::kConnect) {
        client_slot = event.slot;
        const uint8_t accept[udp::format::kAcceptPacketBytes] = {udp::format::kAcceptTag};
        raw_server->Send(event.slot, udp::format::kControlChannel, true, accept);
      }
      if (event.type == net::UdpEvent::Type::kDisconnect) client_slot.reset();
    }
    server.Update();
    world.RunFrame(1.0f / 60.0f);
  }
  bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < kMaxPumpRounds && !done(); ++round) {
      Pump();
      if (!done()) raw_server->WaitForTraffic(std::chrono::milliseconds(1));
    }
    return done();
  }

  // The raw peer joined to the server: a fresh link after the server dropped one.
  bool PeerLinked() {
    if (peer_slot && peer->State(*peer_slot) == net::UdpPeerState::kConnected) return true;
    peer_slot = peer->Connect("127.0.0.1", server.ListeningPort(), 0);
    if (!peer_slot) return false;
    const size_t slot = *peer_slot;
    if (!PumpUntil([&] { return peer->State(slot) == net::UdpPeerState::kConnected; })) return false;
    const auto join = fuzz::WireBodies().front().encode(fuzz::Encoding::UdpLibrary);
    std::vector<uint8_t> packet = {0xE8, 0x03};  // JoinMatch (1000): the join is accepted
    packet.insert(packet.end(), join.begin(), join.end());
    peer->Send(slot, udp::format::kReliableChannel, true, packet);
    return true;
  }
  bool ClientLinked() {
    if (client_slot && client.Connected()) return true;
    bool done = false;
    client.Connect(
        "127.0.0.1", raw_server->Port(), [&] { done = true; }, [&](int32_t) { done = true; });
    return PumpUntil([&] { return done && client_slot.has_value(); }) && client.Connected();
  }

  void ToServer(bool reliable, std::span<const uint8_t> packet) {
    if (!PeerLinked()) return;
    const uint8_t channel = reliable ? udp::format::kReliableChannel : udp::format::kUnreliableChannel;
    peer->Send(*peer_slot, channel, reliable, packet);
    peer->Send(*peer_slot, udp::format::kReliableChannel, true, kHealthcheck);
    const int before = server_healthchecks;
    PumpUntil([&] { return server_healthchecks > before || !peer_slot; });
  }
  void ToClient(bool reliable, std::span<const uint8_t> packet) {
    if (!ClientLinked()) return;
    const uint8_t channel = reliable ? udp::format::kReliableChannel : udp::format::kUnreliableChannel;
    raw_server->Send(*client_slot, channel, reliable, packet);
    raw_server->Send(*client_slot, udp::format::kReliableChannel, true, kHealthcheck);
    const int before = client_healthchecks;
    PumpUntil([&] { return client_healthchecks > before || !client_slot; });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig* rig = new Rig();  // lives for the process: ENet links are slow to set up
  if (size < 1) return 0;
  std::span<const uint8_t> packet(data + 1, size - 1);
  const bool reliable = (data[0] & 2) == 0;
  if (data[0] & 1) {
    rig->ToClient(reliable, packet);
  } else {
    rig->ToServer(reliable, packet);
  }
  return 0;
}
