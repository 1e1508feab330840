// The match server relaying state transmissions over the UDP transport on
// loopback (127.0.0.1), beside a raw ENet relay of the same packets, in the
// same run. Two transport clients: A sends reliable RequestTransmissions of
// a 48-byte folded message; the match server sends each on to B as a
// MatchTransmission along its whole path (a started room's pair in the
// transport, its relay's check and replay recorder, and the gameplay
// server facade's handler metric, counted once per update), built as the
// server process builds it with metrics that go nowhere (statsd off); the
// raw relay, a bare ENet host, forwards the same packet bytes from
// one peer to the other and does nothing else. One thread pumps the server
// and both clients, as the frame loops would, so the clients' share is the
// same on both sides and the difference is the match server's.
//
// Counters, per relayed message (warm pools, after a warm-up):
//   user_us      user CPU of the whole loop (server and both clients)
//   msgs_per_cpu_s  relayed messages per second of CPU (user + system) of one core
//   allocs       operator new calls (our code and the standard library)
//   enet_allocs  blocks ENet took from the system (its allocator is pooled)
// BM_MatchServerRelayByRooms runs the match server's relay with 10, 100 and
// 1,000 rooms (below).
// BM_MatchServerVersusRawEnetUserCpu alternates the two relays batch by
// batch and reports the ratio of their user CPU per message.
//
// Instruction counts, which the machine's load does not change: run one
// relay under callgrind and divide the inclusive count of its PumpServer by
// the messages B counted (the calls of StartRelaying's lambda).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

// The transport clients of either relay, in pairs: each pair's A sends, its B counts what it gets. A batch's
// messages come from the pairs in turn, and only the clients of the batch are pumped while it relays.
class ClientPair {
 public:
  virtual ~ClientPair() = default;

  void RelayBatch() {
    const size_t first = next_pair_;
    for (int i = 0; i < kBatch; ++i) {
      A(next_pair_).Send(GameplayMsg::RequestTransmission, request_);
      if (paced_) A(next_pair_).Flush();
      next_pair_ = (next_pair_ + 1) % pairs_;
    }
    const size_t count = std::min<size_t>(kBatch, pairs_);
    for (size_t i = 0; i < count; ++i) A((first + i) % pairs_).Flush();
    const int64_t target = sent_ += kBatch;
    PumpUntil([&] { return relayed_ >= target; }, first, count);
    if (paced_) AfterBatch(kBatch);
  }
  // The server thread's CPU in PumpServer and AfterBatch, in ns.
  int64_t ServerNanos() const { return server_ns_; }

 protected:
  // `paced`: each message is a datagram of its own, as a client's at 30 a second are, the server's frames run at
  // the rooms' message rate and its CPU is counted (ServerNanos); otherwise a batch of a pair shares datagrams.
  ClientPair(size_t pairs, bool paced) : pairs_(pairs), paced_(paced) {
    for (size_t i = 0; i < 2 * pairs; ++i) {
      clients_.push_back(std::make_unique<udp::UdpLibraryClient>(client_world_, networking::UdpLibraryConfig(),
                                                                 std::make_shared<networking::NullLatencyMonitor>()));
    }
  }
  udp::UdpLibraryClient& A(size_t pair) { return *clients_[2 * pair]; }
  udp::UdpLibraryClient& B(size_t pair) { return *clients_[2 * pair + 1]; }
  void Connect(int32_t port) {
    for (auto& client : clients_) client->Connect("127.0.0.1", port, nullptr, nullptr);
    PumpUntil([this] {
      return std::all_of(clients_.begin(), clients_.end(), [](const auto& client) { return client->Connected(); });
    });
  }
  // Every B counts the messages of `relayedType` from now on; then the warm-up.
  void StartRelaying(int16_t relayedType) {
    for (size_t i = 0; i < pairs_; ++i) B(i).On(relayedType, [this](networking::INetworkReader&) { ++relayed_; });
    for (int i = 0; i < kWarmUpBatches; ++i) RelayBatch();
    server_ns_ = 0;
  }
  // Pumps the server and the clients of `count` pairs from `first` (every client when `count` is 0).
  void PumpUntil(const std::function<bool()>& done, size_t first = 0, size_t count = 0) {
    while (!done()) Pump(first, count);
  }
  // The server's part of one pump; kept out of line (below) so that a profile names it.
  virtual void PumpServer() = 0;
  // After each batch: what the server does per frame, due after `messages` more relayed messages.
  virtual void AfterBatch(int /*messages*/) {}
  // Counts the server thread's CPU of `work`.
  template <typename Work>
  void OnServer(Work work) {
    if (!paced_) {
      work();
      return;
    }
    const int64_t before = ThreadNanos();
    work();
    server_ns_ += ThreadNanos() - before;
  }

  engine::World world_;
  // The clients' behaviours live apart, so the server's frames (counted as its CPU) do not run them; Pump services
  // the clients, as for the raw relay.
  engine::World client_world_;
  std::vector<std::unique_ptr<udp::UdpLibraryClient>> clients_;
  const size_t pairs_;
  const bool paced_;

 private:
  static int64_t ThreadNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
  void Pump(size_t first, size_t count) {
    OnServer([this] { PumpServer(); });
    const size_t pairs = count == 0 ? pairs_ : count;
    for (size_t i = 0; i < pairs; ++i) {
      const size_t pair = (first + i) % pairs_;
      for (auto* client : {&A(pair), &B(pair)}) {
        client->Poll();
        client->Flush();
      }
    }
  }

  const Request request_{netcode::RequestTransmission(0, true, false, std::vector<uint8_t>(kFoldedBytes, 0x5A))};
  int64_t sent_ = 0;
  int64_t relayed_ = 0;
  size_t next_pair_ = 0;
  int64_t server_ns_ = 0;
};

// The match server as its process builds it, with `rooms` started matches, each of a pair of clients.
class MatchServerRelay final : public ClientPair {
 public:
  explicit MatchServerRelay(size_t rooms = 1, bool paced = false) : ClientPair(rooms, paced) {
    facade_.Initialize(0);
    Connect(server_.ListeningPort());
    int prepared = 0;
    for (size_t i = 0; i < rooms; ++i) {
      const std::string match = MatchId(i);
      const std::string token_a = "tok-a-" + std::to_string(i);
      const std::string token_b = "tok-b-" + std::to_string(i);
      const gameplay_data::ServerMatchmakingData data(
          match, "T1", 1.0f, 7,
          server::rooms::testing::MatchmakingSeat(*catalogue_, "p-a-" + std::to_string(i), token_a, Team::A),
          server::rooms::testing::MatchmakingSeat(*catalogue_, "p-b-" + std::to_string(i), token_b, Team::B), {},
          static_cast<int32_t>(i), "normalMatch");
      router_.ReceivedCreateMatch(data);
      for (auto [client, token] : {std::pair{&A(i), token_a}, std::pair{&B(i), token_b}}) {
        client->On(GameplayMsg::PrepareMatch, [&prepared](networking::INetworkReader&) { ++prepared; });
        networking::JoinMatchMessage join;
        join.MatchId = match;
        join.AccessToken = token;
        client->Send(GameplayMsg::JoinMatch, join);
      }
    }
    PumpUntil([&] { return prepared == static_cast<int>(2 * rooms); });
    for (auto& client : clients_) client->Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
    PumpUntil([&] {
      for (size_t i = 0; i < rooms; ++i) {
        if (!router_.Matches().at(MatchId(i))->Started()) return false;
      }
      return true;
    });
    StartRelaying(GameplayMsg::Transmission);
  }

 private:
  static std::string MatchId(size_t room) { return "bench-" + std::to_string(room); }
  [[gnu::noinline]] void PumpServer() override { facade_.Update(); }
  // A frame (the rooms' timers and the world) per room's worth of messages: every room sends 60 a second, one a
  // frame, as the load program's clients do.
  void AfterBatch(int messages) override {
    messages_since_frame_ += messages;
    OnServer([&] {
      for (; messages_since_frame_ >= static_cast<int64_t>(pairs_);
           messages_since_frame_ -= static_cast<int64_t>(pairs_)) {
        world_.RunFrame(kFrameSeconds);
        timers_.Advance(kFrameSeconds);
      }
    });
  }
  static constexpr float kFrameSeconds = 1.0f / 60;
  int64_t messages_since_frame_ = 0;

  core::CoroutineWrapper host_{world_, "host"};
  server::rooms::BotNetworkConnectionFactory bots_;
  // Every room's two clients; the transport's own limit holds 16 rooms.
  udp::UdpLibraryServer server_{
      host_, bots_, core::SystemDeviceClock::Shared(),
      udp::UdpLibraryServerOptions{
          "127.0.0.1", udp::UdpLibraryServerOptions::kDefaultUnjoinedTimeoutMs,
          std::max<int32_t>(networking::NetworkingConfig::MaxConnections, static_cast<int32_t>(2 * pairs_))}};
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
  RawEnetRelay() : ClientPair(1, false) {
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

// The whole relay path's server CPU per message with 10, 100 and 1,000 started rooms side by side, each room's
// pair in turn sending and its frames run at the rooms' message rate: what grows with the rooms a server holds
// (a walk of every room or peer per message or per frame, a look-up that slows) shows as a rise from 10 to 1,000.
//   server_us  CPU of the server's pumps and frames, per relayed message
void BM_MatchServerRelayByRooms(benchmark::State& state) {
  MatchServerRelay relay(static_cast<size_t>(state.range(0)), /*paced=*/true);
  const Sample start = Sample::Now();
  for (auto _ : state) relay.RelayBatch();
  const auto messages = static_cast<int64_t>(state.iterations()) * kBatch;
  Report(state, start, messages);
  state.counters["server_us"] = static_cast<double>(relay.ServerNanos()) / 1e3 / static_cast<double>(messages);
}
BENCHMARK(BM_MatchServerRelayByRooms)
    ->ArgName("rooms")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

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
