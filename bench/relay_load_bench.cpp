// Relay latency, loss and server CPU under load on loopback (127.0.0.1): N
// client pairs, each client sending 30 unreliable 48-byte state messages a
// second to its partner through the UDP transport's server. The server runs
// the match server's loop on a thread of its own: 60 Hz frames, and between
// them the transport serviced as traffic arrives. It relays at transport
// level (no room), so the figures are the transport's and its loop's; the
// whole server with its rooms is measured by duelpitch-load. The clients run
// on four threads that poll every 100 us. Each run measures one window after
// a warm-up; a message counts when it was sent in the window, wherever it
// arrives.
//
// Counters per run:
//   p50_ms, p99_ms   relay latency, send to the partner's receive
//   lost_pct         messages of the window that never arrived
//   server_cpu_pct   the server thread's CPU, in % of one core
//   cpu_pct_per_match  the same per match
//   cpu_us_per_msg   the server thread's CPU per relayed message

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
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

using Clock = std::chrono::steady_clock;
using networking::GameplayMsg;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

constexpr int kRate = 30;
constexpr size_t kPayloadBytes = 48;
constexpr int kClientThreads = 4;
constexpr auto kClientTick = std::chrono::microseconds(100);
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kWindow = std::chrono::seconds(1);
constexpr auto kDrain = std::chrono::milliseconds(200);

int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// What a message carries in its first bytes.
struct Stamp {
  int64_t sentAtNs = 0;
  int32_t pair = 0;
  uint8_t measured = 0;
};
static_assert(sizeof(Stamp) <= kPayloadBytes);

// The transport's server on its own thread, relaying each pair's messages to the partner.
class RelayServer {
 public:
  explicit RelayServer(int32_t pairs) : pairs_(static_cast<size_t>(pairs)) {
    thread_ = std::thread([this, pairs] { Run(pairs); });
    while (port_.load() == 0) std::this_thread::yield();
  }
  ~RelayServer() {
    stop_ = true;
    thread_.join();
  }
  int32_t Port() const { return port_.load(); }
  int64_t CpuNanos() const {
    timespec now{};
    clock_gettime(cpu_clock_, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }

 private:
  void Run(int32_t pairs) {
    pthread_getcpuclockid(pthread_self(), &cpu_clock_);
    engine::World world;
    core::CoroutineWrapper host(world, "host");
    networking::testing::NoBots bots;
    udp::UdpLibraryServerOptions options;
    options.bind_host = "127.0.0.1";
    options.max_peers = 2 * pairs;
    udp::UdpLibraryServer server(host, bots, std::make_shared<core::SystemDeviceClock>(), options);
    server.Configure(networking::NetworkingConfig());
    server.Listen(0);
    Request request;
    Relayed relayed;
    server.RegisterHandler(GameplayMsg::RequestTransmission, [&](networking::INetworkMessage& message) {
      request.Deserialize(message.reader());
      Stamp stamp;
      std::memcpy(&stamp, request.Body().data.data(), sizeof(stamp));
      std::array<int32_t, 2>& pair = pairs_[static_cast<size_t>(stamp.pair)];
      const int32_t sender = message.conn().connectionId();
      if (pair[0] != sender && pair[1] != sender) (pair[0] == 0 ? pair[0] : pair[1]) = sender;
      const int32_t partner = pair[0] == sender ? pair[1] : pair[0];
      if (partner == 0) return networking::HandlerResult{};
      std::swap(relayed.Body().data, request.Body().data);
      server.ConnectionPool().FindConnection(partner)->SendUnreliable(GameplayMsg::Transmission, relayed);
      return networking::HandlerResult{};
    });
    port_ = server.ListeningPort();
    // The match server's loop: a frame, then the transport serviced as traffic arrives until the next.
    auto next = Clock::now();
    while (!stop_.load()) {
      server.Update();
      next += kFrame;
      if (next < Clock::now()) next = Clock::now();
      while (Clock::now() < next && server.WaitForTraffic(next)) server.Update();
    }
    server.Stop();
  }

  std::vector<std::array<int32_t, 2>> pairs_;  // the server thread's: connection ids by pair
  std::thread thread_;
  std::atomic<int32_t> port_{0};
  std::atomic<bool> stop_{false};
  clockid_t cpu_clock_{};
};

struct Counts {
  uint64_t sent = 0;
  uint64_t received = 0;
  int32_t connected = 0;
  std::vector<uint32_t> latencyUs;
};

// Client pairs `first` to `end` - 1 on one thread and world, sending once both of a pair are connected.
class ClientThread {
 public:
  ClientThread(int32_t first, int32_t end, int32_t port, const std::atomic<bool>& measuring)
      : first_(first), end_(end), port_(port), measuring_(measuring) {
    thread_ = std::thread([this] { Run(); });
  }
  ~ClientThread() {
    stop_ = true;
    thread_.join();
  }
  Counts Take() {
    std::lock_guard<std::mutex> guard(lock_);
    return counts_;
  }

 private:
  void Run() {
    engine::World world;
    std::vector<std::unique_ptr<udp::UdpLibraryClient>> clients;
    std::vector<Clock::time_point> next_send;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / kRate);
    const size_t count = 2 * static_cast<size_t>(end_ - first_);
    for (size_t i = 0; i < count; ++i) {
      clients.push_back(std::make_unique<udp::UdpLibraryClient>(world, networking::UdpLibraryConfig(),
                                                                std::make_shared<networking::NullLatencyMonitor>()));
      next_send.push_back(Clock::now() + period * static_cast<int64_t>(i) / static_cast<int64_t>(count));
      clients.back()->Connect(
          "127.0.0.1", port_,
          [this] {
            std::lock_guard<std::mutex> guard(lock_);
            ++counts_.connected;
          },
          nullptr);
      clients.back()->On(GameplayMsg::Transmission, [this](networking::INetworkReader& reader) {
        Relayed message;
        message.Deserialize(reader);
        Stamp stamp;
        std::memcpy(&stamp, message.Body().data.data(), sizeof(stamp));
        if (stamp.measured == 0) return;
        const auto latency = static_cast<uint32_t>((NowNanos() - stamp.sentAtNs) / 1000);
        std::lock_guard<std::mutex> guard(lock_);
        ++counts_.received;
        counts_.latencyUs.push_back(latency);
      });
    }
    Request request{netcode::RequestTransmission(0, false, false, std::vector<uint8_t>(kPayloadBytes, 0x5A))};
    while (!stop_.load()) {
      const auto now = Clock::now();
      for (size_t i = 0; i < count; ++i) {
        if (!clients[i]->Connected() || !clients[i ^ 1]->Connected() || now < next_send[i]) continue;
        next_send[i] += period;
        const Stamp stamp{NowNanos(), first_ + static_cast<int32_t>(i / 2),
                          static_cast<uint8_t>(measuring_.load(std::memory_order_relaxed))};
        std::memcpy(request.Body().data.data(), &stamp, sizeof(stamp));
        clients[i]->SendUnreliable(GameplayMsg::RequestTransmission, request);
        if (stamp.measured != 0) {
          std::lock_guard<std::mutex> guard(lock_);
          ++counts_.sent;
        }
      }
      world.RunFrame(0.0f);
      std::this_thread::sleep_until(now + kClientTick);
    }
    for (auto& client : clients) client->Disconnect();
    world.RunFrame(0.0f);
  }

  const int32_t first_;
  const int32_t end_;
  const int32_t port_;
  const std::atomic<bool>& measuring_;
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  Counts counts_;
  std::thread thread_;
};

double Percentile(std::vector<uint32_t>& samples, double share) {
  if (samples.empty()) return 0;
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at] / 1000.0;
}

void BM_RelayUnderLoad(benchmark::State& state) {
  const auto matches = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    RelayServer server(matches);
    std::atomic<bool> measuring{false};
    std::vector<std::unique_ptr<ClientThread>> threads;
    for (int32_t t = 0; t < kClientThreads; ++t) {
      threads.push_back(std::make_unique<ClientThread>(matches * t / kClientThreads, matches * (t + 1) / kClientThreads,
                                                       server.Port(), measuring));
    }
    auto connected = [&] {
      int32_t n = 0;
      for (auto& thread : threads) n += thread->Take().connected;
      return n;
    };
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (connected() < 2 * matches && Clock::now() < until) std::this_thread::sleep_for(kClientTick * 10);
    std::this_thread::sleep_for(kWarmUp);
    measuring = true;
    const int64_t cpu_start = server.CpuNanos();
    const auto start = Clock::now();
    std::this_thread::sleep_for(kWindow);
    measuring = false;
    const double cpu_s = static_cast<double>(server.CpuNanos() - cpu_start) / 1e9;
    const double window_s = std::chrono::duration<double>(Clock::now() - start).count();
    std::this_thread::sleep_for(kDrain);
    Counts total;
    for (auto& thread : threads) {
      Counts counts = thread->Take();
      total.sent += counts.sent;
      total.received += counts.received;
      total.connected += counts.connected;
      total.latencyUs.insert(total.latencyUs.end(), counts.latencyUs.begin(), counts.latencyUs.end());
    }
    threads.clear();
    if (total.connected < 2 * matches || total.received == 0) state.SkipWithError("the clients did not all connect");
    const double lost = total.sent > total.received ? static_cast<double>(total.sent - total.received) : 0.0;
    state.counters["p50_ms"] = Percentile(total.latencyUs, 0.5);
    state.counters["p99_ms"] = Percentile(total.latencyUs, 0.99);
    state.counters["lost_pct"] = total.sent == 0 ? 0.0 : 100.0 * lost / static_cast<double>(total.sent);
    state.counters["server_cpu_pct"] = 100.0 * cpu_s / window_s;
    state.counters["cpu_pct_per_match"] = 100.0 * cpu_s / window_s / matches;
    state.counters["cpu_us_per_msg"] = total.received == 0 ? 0.0 : 1e6 * cpu_s / static_cast<double>(total.received);
  }
}
BENCHMARK(BM_RelayUnderLoad)->Arg(100)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
