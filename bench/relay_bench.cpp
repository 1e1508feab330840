// The match server relaying state transmissions over the UDP transport on
// loopback (127.0.0.1), beside a raw ENet relay of the same packets, in the
// same run. Two transport clients: A sends reliable RequestTransmissions of
// a 48-byte folded message; the match server sends each on to B as a
// MatchTransmission along its whole path (the transport, the gameplay
// server facade with its handler metric, the router, the started room and
// its relay and replay recorder, and back out through the facade), built
// as the server process builds it with metrics that go nowhere (statsd
// off); the raw relay, a bare ENet host, forwards the same packet bytes from
// one peer to the other and does nothing else. One thread pumps the server
// and both clients, as the frame loops would, so the clients' share is the
// same on both sides and the difference is the match server's.
//
// Counters, per relayed message (warm pools, after a warm-up):
//   user_us      user CPU of the whole loop (server and both clients)
//   msgs_per_cpu_s  relayed messages per second of CPU (user + system) of one core
//   allocs       operator new calls (our code and the standard library)
//   enet_allocs  blocks ENet took from the system (its allocator is pooled)
// BM_MatchServerVersusRawEnetUserCpu alternates the two relays batch by
// batch and reports the ratio of their user CPU per message.
//
// Instruction counts, which the machine's load does not change: run one
// relay under callgrind and divide the inclusive count of its PumpServer by
// the messages B counted (the calls of StartRelaying's lambda).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/allocation_counting.h"
#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/packet_framing.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "platform/net/block_pool.h"
#include "platform/net/udp_host.h"
#include "platform/veskel/cluster/metrics.h"
#include "server/process/server_delegate.h"
#include "server/rooms/bot_network_connection.h"
#include "server/rooms/gameplay_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/routing/gameplay_match_router.h"
#include "server/routing/router_test_support.h"
#include "server/server_config_client.h"

namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;

constexpr int kBatch = 64;
constexpr int kWarmUpBatches = 64;
constexpr size_t kFoldedBytes = 48;

int64_t UserMicros() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<int64_t>(usage.ru_utime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec;
}

int64_t CpuMicros() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return (static_cast<int64_t>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec +
         usage.ru_stime.tv_usec;
}

struct Sample {
  int64_t user_us = 0;
  int64_t cpu_us = 0;
  uint64_t news = 0;
  uint64_t enet = 0;
  static Sample Now() {
    return {UserMicros(), CpuMicros(), g_allocations.load(std::memory_order_relaxed),
            net::BlockPool::SystemAllocations()};
  }
};

void Report(benchmark::State& state, const Sample& start, int64_t messages) {
  const Sample end = Sample::Now();
  const auto n = static_cast<double>(messages);
  state.counters["user_us"] = static_cast<double>(end.user_us - start.user_us) / n;
  state.counters["msgs_per_cpu_s"] = n * 1e6 / static_cast<double>(end.cpu_us - start.cpu_us);
  state.counters["allocs"] = static_cast<double>(end.news - start.news) / n;
  state.counters["enet_allocs"] = static_cast<double>(end.enet - start.enet) / n;
  state.SetItemsProcessed(messages);
}

// The two transport clients of either relay: A sends, B counts what it gets.
class ClientPair {
 public:
  virtual ~ClientPair() = default;

  void RelayBatch() {
    for (int i = 0; i < kBatch; ++i) a_.Send(GameplayMsg::RequestTransmission, request_);
    a_.Flush();
    const int64_t target = sent_ += kBatch;
    PumpUntil([&] { return relayed_ >= target; });
  }

 protected:
  void Connect(int32_t port) {
    for (auto* client : {&a_, &b_}) {
      client->Connect("127.0.0.1", port, nullptr, nullptr);
      PumpUntil([client] { return client->Connected(); });
    }
  }
  // B counts the messages of `relayedType` from now on; then the warm-up.
  void StartRelaying(int16_t relayedType) {
    b_.On(relayedType, [this](networking::INetworkReader&) { ++relayed_; });
    for (int i = 0; i < kWarmUpBatches; ++i) RelayBatch();
  }
  void PumpUntil(const std::function<bool()>& done) {
    while (!done()) Pump();
  }
  // The server's part of one pump; kept out of line (below) so that a profile names it.
  virtual void PumpServer() = 0;

  engine::World world_;
  udp::UdpLibraryClient a_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  udp::UdpLibraryClient b_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};

 private:
  void Pump() {
    PumpServer();
    for (auto* client : {&a_, &b_}) {
      client->Poll();
      client->Flush();
    }
  }

  const Request request_{netcode::RequestTransmission(0, true, false, std::vector<uint8_t>(kFoldedBytes, 0x5A))};
  int64_t sent_ = 0;
  int64_t relayed_ = 0;
};

// The match server as its process builds it, with one started match of A and B.
class MatchServerRelay final : public ClientPair {
 public:
  MatchServerRelay() {
    facade_.Initialize(0);
    Connect(server_.ListeningPort());
    const gameplay_data::ServerMatchmakingData data(
        kMatchId, "T1", 1.0f, 7, server::rooms::testing::MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
        server::rooms::testing::MatchmakingSeat(*catalogue_, "p-2", "tok-2", Team::B), {}, 0, "normalMatch");
    router_.ReceivedCreateMatch(data);
    int prepared = 0;
    for (auto [client, token] : {std::pair{&a_, "tok-1"}, std::pair{&b_, "tok-2"}}) {
      client->On(GameplayMsg::PrepareMatch, [&prepared](networking::INetworkReader&) { ++prepared; });
      networking::JoinMatchMessage join;
      join.MatchId = kMatchId;
      join.AccessToken = token;
      client->Send(GameplayMsg::JoinMatch, join);
    }
    PumpUntil([&] { return prepared == 2; });
    for (auto* client : {&a_, &b_}) client->Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
    PumpUntil([this] { return router_.Matches().at(kMatchId)->Started(); });
    StartRelaying(GameplayMsg::Transmission);
  }

 private:
  static constexpr const char* kMatchId = "bench";
  [[gnu::noinline]] void PumpServer() override { facade_.Update(); }

  core::CoroutineWrapper host_{world_, "host"};
  server::rooms::BotNetworkConnectionFactory bots_;
  udp::UdpLibraryServer server_{host_, bots_, core::SystemDeviceClock::Shared(),
                                udp::UdpLibraryServerOptions{"127.0.0.1"}};
  veskel::cluster::Metrics cluster_metrics_;  // no reporter: statsd off
  server::process::ClusterRoomMetrics metrics_{cluster_metrics_};
  server::rooms::GameplayServer facade_{server_, networking::NetworkingConfig(),
                                        networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), metrics_};
  server::rooms::testing::RecordingRemote remote_;
  server::rooms::SoccerSimulationFactory simulations_{world_};
  server::ServerDefines settings_;
  server::rooms::RoomTimers timers_;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = server::rooms::testing::TestCatalogue();
  server::rooms::GameplayMatchRouter router_{
      facade_,
      remote_,
      simulations_,
      std::make_shared<server::rooms::testing::RecordingUploader>(),
      std::make_shared<server::ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash"),
      networking::API::UdpLibrary,
      settings_,
      timers_,
      metrics_};
};

// A bare ENet host that forwards every packet of one client to the other,
// unchanged, after the transport's accept.
class RawEnetRelay final : public ClientPair {
 public:
  RawEnetRelay() {
    net::UdpHostOptions options;
    options.listen = true;
    options.bind_ip = "127.0.0.1";
    options.peer_count = 4;
    options.channel_count = udp::format::kChannelCount;
    options.max_packet_bytes = udp::format::kMaxPacketBytes;
    server_ = net::UdpHost::Create(options);
    Connect(server_->Port());
    PumpUntil([this] { return slots_.size() == 2; });
    // What B gets is the request itself.
    StartRelaying(GameplayMsg::RequestTransmission);
  }

 private:
  [[gnu::noinline]] void PumpServer() override {
    while (server_->Service(event_)) {
      if (event_.type == net::UdpEvent::Type::kConnect) {
        slots_.push_back(event_.slot);
        const uint8_t accept[udp::format::kAcceptPacketBytes] = {udp::format::kAcceptTag};
        server_->Send(event_.slot, udp::format::kControlChannel, true, accept);
      }
      if (event_.type != net::UdpEvent::Type::kReceive || slots_.size() < 2) continue;
      const size_t to = event_.slot == slots_[0] ? slots_[1] : slots_[0];
      server_->Send(to, event_.channel, event_.channel == udp::format::kReliableChannel, event_.data);
    }
    server_->Flush();
  }

  std::unique_ptr<net::UdpHost> server_;
  std::vector<size_t> slots_;
  net::UdpEvent event_;
};

template <typename Relay>
void BM_Relay(benchmark::State& state) {
  Relay relay;
  const Sample start = Sample::Now();
  for (auto _ : state) relay.RelayBatch();
  Report(state, start, static_cast<int64_t>(state.iterations()) * kBatch);
}
BENCHMARK_TEMPLATE(BM_Relay, MatchServerRelay)
    ->Name("BM_MatchServerRelay")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_Relay, RawEnetRelay)->Name("BM_RawEnetRelay")->Unit(benchmark::kMicrosecond)->UseRealTime();

// One iteration: a batch through each relay; the ratio of their user CPU.
void BM_MatchServerVersusRawEnetUserCpu(benchmark::State& state) {
  MatchServerRelay server;
  RawEnetRelay raw;
  int64_t server_us = 0;
  int64_t raw_us = 0;
  for (auto _ : state) {
    const int64_t before = UserMicros();
    server.RelayBatch();
    const int64_t middle = UserMicros();
    raw.RelayBatch();
    server_us += middle - before;
    raw_us += UserMicros() - middle;
  }
  const auto messages = static_cast<double>(state.iterations()) * kBatch;
  state.counters["server_user_us"] = static_cast<double>(server_us) / messages;
  state.counters["raw_user_us"] = static_cast<double>(raw_us) / messages;
  state.counters["ratio"] = raw_us > 0 ? static_cast<double>(server_us) / static_cast<double>(raw_us) : 0.0;
}
BENCHMARK(BM_MatchServerVersusRawEnetUserCpu)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
