// The UDP match transport on ENet over loopback (127.0.0.1) with 16
// clients: the round trip of a healthcheck answered by the server, and the
// messages per second the server relays between paired clients (the per-step
// state packet, RequestTransmission in, MatchTransmission out, on the
// reliable and the unreliable channel). One loop polls the server and every
// client, as the frame loops of the two programs would.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/relay_test_support.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"

namespace {

using networking::GameplayMsg;
using networking::HandlerResult;
using networking::INetworkMessage;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;

constexpr int kClients = 16;

class NoBots final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<networking::INetworkConnection> Create(int32_t, networking::IServer&,
                                                         core::CoroutineWrapper&) override {
    return std::make_shared<networking::NullNetworkConnection>();
  }
};

// A server with 16 connected clients; client 2k and 2k+1 form a pair.
class Loop {
 public:
  Loop() {
    server_.Configure(networking::NetworkingConfig());
    server_.Listen(0);
    server_.RegisterHandler(GameplayMsg::Healthcheck, [](INetworkMessage& m) {
      m.conn().Send(GameplayMsg::Healthcheck, networking::NullMessage{});
      return HandlerResult{};
    });
    server_.RegisterHandler(
        GameplayMsg::RequestTransmission,
        networking::testing::RelayHandler(server_, [](int32_t from) { return from % 2 == 1 ? from + 1 : from - 1; }));
    int connected = 0;
    for (int i = 0; i < kClients; ++i) {
      clients_.push_back(std::make_unique<udp::UdpLibraryClient>(world_, networking::UdpLibraryConfig(),
                                                                 std::make_shared<networking::NullLatencyMonitor>()));
      clients_.back()->Connect(
          "127.0.0.1", server_.ListeningPort(), [&connected] { ++connected; }, nullptr);
      clients_.back()->On(GameplayMsg::Healthcheck, [this](networking::INetworkReader&) { ++answers_; });
      clients_.back()->On(GameplayMsg::Transmission, [this](networking::INetworkReader&) { ++relayed_; });
      while (connected <= i) Pump();
    }
  }

  void Pump() {
    server_.Update();
    for (auto& client : clients_) {
      client->Poll();
      client->Flush();
    }
  }
  std::vector<std::unique_ptr<udp::UdpLibraryClient>>& Clients() { return clients_; }
  int64_t answers_ = 0;
  int64_t relayed_ = 0;

 private:
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  udp::UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>()};
  std::vector<std::unique_ptr<udp::UdpLibraryClient>> clients_;
};

// One iteration: every client sends a healthcheck and all 16 answers arrive.
void BM_HealthcheckRoundTrip16Clients(benchmark::State& state) {
  Loop loop;
  for (auto _ : state) {
    const int64_t target = loop.answers_ + kClients;
    for (auto& client : loop.Clients()) client->Send(GameplayMsg::Healthcheck, networking::NullMessage{});
    while (loop.answers_ < target) loop.Pump();
  }
  state.SetItemsProcessed(state.iterations() * kClients);
}
BENCHMARK(BM_HealthcheckRoundTrip16Clients)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One iteration: one client of the 16 sends a healthcheck and its answer arrives.
void BM_HealthcheckRoundTripOneOf16Clients(benchmark::State& state) {
  Loop loop;
  udp::UdpLibraryClient& client = *loop.Clients().front();
  for (auto _ : state) {
    const int64_t target = loop.answers_ + 1;
    client.Send(GameplayMsg::Healthcheck, networking::NullMessage{});
    while (loop.answers_ < target) loop.Pump();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HealthcheckRoundTripOneOf16Clients)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One iteration: every client sends `batch` state packets (48-byte folded
// message) and all of them reach the partner.
void BM_RelayedStatePackets16Clients(benchmark::State& state) {
  const bool reliable = state.range(0) != 0;
  const int batch = 64;
  Loop loop;
  const Request packet(netcode::RequestTransmission(0, reliable, false, std::vector<uint8_t>(48, 0x5A)));
  int64_t sent = 0;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      for (auto& client : loop.Clients()) {
        if (reliable) {
          client->Send(GameplayMsg::RequestTransmission, packet);
        } else {
          client->SendUnreliable(GameplayMsg::RequestTransmission, packet);
        }
      }
      loop.Pump();
    }
    sent += static_cast<int64_t>(batch) * kClients;
    // Unreliable packets may be dropped when a socket buffer fills: wait a bounded while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (loop.relayed_ < sent && (reliable || std::chrono::steady_clock::now() < deadline)) loop.Pump();
  }
  state.SetItemsProcessed(loop.relayed_);
  state.counters["delivered"] = benchmark::Counter(static_cast<double>(loop.relayed_) / static_cast<double>(sent));
}
BENCHMARK(BM_RelayedStatePackets16Clients)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("reliable")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
