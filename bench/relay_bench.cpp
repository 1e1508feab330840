// A match room relaying state transmissions over the UDP transport on
// loopback (127.0.0.1), beside a raw ENet relay of the same packets, in the
// same run. Two transport clients: A sends reliable RequestTransmissions of
// a 48-byte folded message; the room's relay sends each on to B as a
// MatchTransmission, while the raw relay, a bare ENet host, forwards the
// same packet bytes from one peer to the other and does nothing else. One
// thread pumps the server and both clients, as the frame loops would, so
// the clients' share is the same on both sides and the difference is the
// match server's.
//
// Counters, per relayed message (warm pools, after a warm-up):
//   user_us      user CPU of the whole loop (server and both clients)
//   msgs_per_cpu_s  relayed messages per second of CPU (user + system) of one core
//   allocs       operator new calls (our code and the standard library)
//   enet_allocs  blocks ENet took from the system (its allocator is pooled)
// BM_RoomVersusRawEnetUserCpu alternates the two relays batch by batch and
// reports the ratio of their user CPU per message.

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
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace {

using networking::GameplayMsg;
using networking::HandlerResult;
using networking::INetworkMessage;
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

class NoBots final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<networking::INetworkConnection> Create(int32_t, networking::IServer&,
                                                         core::CoroutineWrapper&) override {
    return std::make_shared<networking::NullNetworkConnection>();
  }
};

// The two transport clients of either relay: A sends, B counts what it gets.
class ClientPair {
 public:
  virtual ~ClientPair() = default;

  void RelayBatch() {
    for (int i = 0; i < kBatch; ++i) a_.Send(GameplayMsg::RequestTransmission, request_);
    a_.Flush();
    const int64_t target = sent_ += kBatch;
    while (relayed_ < target) Pump();
  }

 protected:
  // Connects both clients to `port`, B counting messages of `relayedType`, then warms up.
  void Start(int32_t port, int16_t relayedType, const std::function<bool()>& serverSawBoth) {
    for (auto* client : {&a_, &b_}) {
      client->Connect("127.0.0.1", port, nullptr, nullptr);
      while (!client->Connected()) Pump();
    }
    while (!serverSawBoth()) Pump();
    b_.On(relayedType, [this](networking::INetworkReader&) { ++relayed_; });
  }
  void WarmUp() {
    for (int i = 0; i < kWarmUpBatches; ++i) RelayBatch();
  }
  virtual void PumpServer() = 0;

  engine::World world_;

 private:
  void Pump() {
    PumpServer();
    for (auto* client : {&a_, &b_}) {
      client->Poll();
      client->Flush();
    }
  }

  udp::UdpLibraryClient a_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  udp::UdpLibraryClient b_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  const Request request_{netcode::RequestTransmission(0, true, false, std::vector<uint8_t>(kFoldedBytes, 0x5A))};
  int64_t sent_ = 0;
  int64_t relayed_ = 0;
};

// A started room on the UDP server.
class RoomRelay final : public ClientPair {
 public:
  RoomRelay() {
    server_.Configure(networking::NetworkingConfig());
    server_.Listen(0);
    server_.SetOnConnectedHandler([this](networking::INetworkConnection& c) { ids_.push_back(c.connectionId()); });
    server_.RegisterHandler(GameplayMsg::RequestTransmission, [this](INetworkMessage& m) {
      room_->ReceivedAction(m);
      return HandlerResult{};
    });
    auto catalogue = server::rooms::testing::TestCatalogue();
    auto data = server::rooms::testing::TwoSeatMatch("bench", *catalogue);
    room_ = std::make_unique<server::rooms::GameplayMatchServer>(
        data, data->MetagameIdsByAccessToken(), router_,
        std::make_shared<server::ServerConfigCollection>(catalogue, nullptr, nullptr, "hash"), 0, config_, settings_,
        timers_, metrics_);
    simulation_ = server::rooms::SoccerSimulationFactory(world_).CreateSimulation(config_, *data->MatchData(), *room_);
    Start(server_.ListeningPort(), GameplayMsg::Transmission, [this] { return ids_.size() == 2; });
    room_->AddConnection("tok-1", ids_[0]);
    room_->AddConnection("tok-2", ids_[1]);
    WarmUp();
  }

 private:
  void PumpServer() override { server_.Update(); }

  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  udp::UdpLibraryServer server_{
      host_, bots_, std::make_shared<core::ManualDeviceClock>(),
      udp::UdpLibraryServerOptions{"127.0.0.1", udp::UdpLibraryServerOptions::kDefaultUnjoinedTimeoutMs}};
  server::rooms::testing::TransportRouter router_{server_};
  networking::GameplayRemoteConfig config_{2, 0.02f, 1, 0.5f, 0.1f, 0.5f};
  server::ServerDefines settings_;
  server::rooms::RoomTimers timers_;
  server::rooms::testing::RecordingMetrics metrics_;
  std::unique_ptr<server::rooms::GameplayMatchServer> room_;
  std::shared_ptr<server::rooms::Simulation> simulation_;
  std::vector<int32_t> ids_;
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
    // What B gets is the request itself.
    Start(server_->Port(), GameplayMsg::RequestTransmission, [this] { return slots_.size() == 2; });
    WarmUp();
  }

 private:
  void PumpServer() override {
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
BENCHMARK_TEMPLATE(BM_Relay, RoomRelay)->Name("BM_RoomRelay")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Relay, RawEnetRelay)->Name("BM_RawEnetRelay")->Unit(benchmark::kMicrosecond)->UseRealTime();

// One iteration: a batch through each relay; the ratio of their user CPU.
void BM_RoomVersusRawEnetUserCpu(benchmark::State& state) {
  RoomRelay room;
  RawEnetRelay raw;
  int64_t room_us = 0;
  int64_t raw_us = 0;
  for (auto _ : state) {
    const int64_t before = UserMicros();
    room.RelayBatch();
    const int64_t middle = UserMicros();
    raw.RelayBatch();
    room_us += middle - before;
    raw_us += UserMicros() - middle;
  }
  const auto messages = static_cast<double>(state.iterations()) * kBatch;
  state.counters["room_user_us"] = static_cast<double>(room_us) / messages;
  state.counters["raw_user_us"] = static_cast<double>(raw_us) / messages;
  state.counters["ratio"] = raw_us > 0 ? static_cast<double>(room_us) / static_cast<double>(raw_us) : 0.0;
}
BENCHMARK(BM_RoomVersusRawEnetUserCpu)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
