// One wake-up of the match server's transport on loopback (127.0.0.1) with
// N client pairs connected and one of them relaying: its A sends a 48-byte
// unreliable RequestTransmission, the server's Update takes it and sends it
// on to B as a MatchTransmission, as between two frames when one datagram
// came. The other pairs are connected and quiet (their clients answer the
// server's pings between the measured wake-ups). Only the server's Update is
// timed, so the figure is what a wake-up costs with that many peers linked:
// it should not grow with the peers that sent nothing.
//
// Counters:
//   us_per_wakeup  the server's Update, wall time
//
// Instruction counts, which the machine's load does not change: run one size
// under callgrind and divide the inclusive count of PumpServer by the
// iterations.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"

namespace {

// Wake-ups between two polls of every client, so that the quiet links stay up.
constexpr int kWakeUpsPerClientPoll = 64;
constexpr size_t kPayloadBytes = 48;

using networking::GameplayMsg;
using Clock = std::chrono::steady_clock;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

// A client's partner: ids are slots plus one, and the relaying pair has the first two slots.
int32_t PartnerOf(int32_t connectionId) { return ((connectionId - 1) ^ 1) + 1; }

class ConnectedPeers {
 public:
  explicit ConnectedPeers(int32_t pairs) {
    udp::UdpLibraryServerOptions options;
    options.bind_host = "127.0.0.1";
    options.max_peers = 2 * pairs;
    options.unjoined_timeout_ms = INT64_MAX;  // nothing joins a match here
    server_ =
        std::make_unique<udp::UdpLibraryServer>(host_, bots_, std::make_shared<core::SystemDeviceClock>(), options);
    server_->Configure(networking::NetworkingConfig());
    server_->Listen(0);
    server_->RegisterHandler(GameplayMsg::RequestTransmission, [this](networking::INetworkMessage& message) {
      request_.Deserialize(message.reader());
      std::swap(relayed_.Body().data, request_.Body().data);
      const int32_t partner = PartnerOf(message.conn().connectionId());
      server_->ConnectionPool().FindConnection(partner)->SendUnreliable(GameplayMsg::Transmission, relayed_);
      return networking::HandlerResult{};
    });
    int32_t connected = 0;
    for (int32_t i = 0; i < 2 * pairs; ++i) {
      clients_.push_back(std::make_unique<udp::UdpLibraryClient>(world_, networking::UdpLibraryConfig(),
                                                                 std::make_shared<networking::NullLatencyMonitor>()));
      clients_.back()->Connect(
          "127.0.0.1", server_->ListeningPort(), [&connected] { ++connected; }, nullptr);
      // The relaying pair one at a time, so that it has the first two slots; the quiet ones all at once.
      if (i < 2) {
        while (connected <= i) PumpAll();
      }
    }
    while (connected < 2 * pairs) PumpAll();
    clients_[1]->On(GameplayMsg::Transmission, [this](networking::INetworkReader&) { ++received_; });
  }

  // One relayed message; the server's Update alone is timed.
  std::chrono::nanoseconds RelayOne() {
    if (++wake_ups_ % kWakeUpsPerClientPoll == 0) PumpAll();
    clients_[0]->SendUnreliable(GameplayMsg::RequestTransmission, message_);
    clients_[0]->Flush();
    const int64_t target = received_ + 1;
    std::chrono::nanoseconds spent{};
    // Unreliable, but on loopback it arrives.
    while (received_ < target) {
      const auto start = Clock::now();
      PumpServer();
      spent += Clock::now() - start;
      clients_[1]->Poll();
    }
    return spent;
  }

 private:
  [[gnu::noinline]] void PumpServer() { server_->Update(); }
  void PumpAll() {
    PumpServer();
    world_.RunFrame(0.0f);
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  networking::testing::NoBots bots_;
  std::unique_ptr<udp::UdpLibraryServer> server_;
  std::vector<std::unique_ptr<udp::UdpLibraryClient>> clients_;
  Request request_;
  Relayed relayed_;
  const Request message_{netcode::RequestTransmission(0, false, false, std::vector<uint8_t>(kPayloadBytes, 0x5A))};
  int64_t received_ = 0;
  int64_t wake_ups_ = 0;
};

void BM_WakeUpWithConnectedPairs(benchmark::State& state) {
  ConnectedPeers peers(static_cast<int32_t>(state.range(0)));
  for (int i = 0; i < 256; ++i) peers.RelayOne();  // warm pools
  std::chrono::nanoseconds spent{};
  for (auto _ : state) {
    const std::chrono::nanoseconds one = peers.RelayOne();
    spent += one;
    state.SetIterationTime(std::chrono::duration<double>(one).count());
  }
  state.counters["us_per_wakeup"] =
      std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WakeUpWithConnectedPairs)
    ->Arg(1)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
