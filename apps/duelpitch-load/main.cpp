// Load on one match server, every server on 127.0.0.1: nats-server and etcd, the test backend, and the match
// server's composition root on a thread of its own at its 60 frames a second; the backend creates N matches and N
// scripted client pairs (the gameplay client over the UDP transport) join them, get ready and then each send
// RequestTransmissions at a fixed rate through the room's relay. Over the measured window it prints the relayed
// messages per second, the share lost, the p50 and p99 relay latency (send to the other client's receive), and the
// match server thread's CPU per match.
//
//   duelpitch-load [--matches N] [--seconds S] [--rate MSGS_PER_CLIENT_S] [--client-threads T] [--reliable]
//
// The transport's limit of 32 peers per server would hold one server to 16 matches: the server built here accepts
// 2N peers, which the program itself never does.

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "core/logging/logger.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/process/server_delegate.h"
#include "server/server_defines.h"
#include "testing/local_match.h"
#include "testing/test_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using networking::GameplayMsg;
using veskel::cluster::testing::WaitFor;

constexpr int kExitUsage = 64;
// A state-sync message of the size the relay bench uses; the first 8 bytes carry the send time.
constexpr size_t kPayloadBytes = 48;
constexpr auto kClientTick = std::chrono::milliseconds(1);
constexpr auto kWarmUp = std::chrono::seconds(2);
// Create calls in flight at once: below the server's bound on pending cluster messages.
constexpr size_t kCreateBatch = 50;

struct Options {
  int32_t matches = 8;
  int32_t seconds = 10;
  int32_t rate = 30;
  int32_t clientThreads = 4;
  bool reliable = false;  // the relay's reliable channel instead of the unreliable one
};

int64_t ThreadCpuNanos(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::string MatchId(int32_t i) { return "load-" + std::to_string(i); }
std::string PlayerId(int32_t i, char side) { return "p-" + std::to_string(i) + "-" + side; }
std::string Token(int32_t i, char side) { return "token-" + std::to_string(i) + "-" + side; }

// The match server's composition root on its own thread and world, as the program runs it.
class ServerThread {
 public:
  ServerThread(server::ServerDefines defines, int32_t maxPeers) {
    thread_ = std::thread([this, defines = std::move(defines), maxPeers] { Run(defines, maxPeers); });
    std::unique_lock<std::mutex> guard(lock_);
    started_.wait(guard, [this] { return port_ != 0 || !error_.empty(); });
  }
  ~ServerThread() {
    stop_ = true;
    thread_.join();
  }
  int32_t Port() const { return port_; }
  const std::string& Error() const { return error_; }
  int64_t CpuNanos() const { return ThreadCpuNanos(cpu_clock_); }

 private:
  void Run(const server::ServerDefines& defines, int32_t maxPeers) {
    pthread_getcpuclockid(pthread_self(), &cpu_clock_);
    engine::World world;
    server::process::ServerDelegateOptions options;
    options.listenHost = "127.0.0.1";
    options.listenPort = 0;
    options.maxPeers = maxPeers;
    server::process::ServerDelegate delegate(world, defines, std::move(options));
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (const auto failure = delegate.Start()) {
        error_ = failure->reason;
      } else {
        port_ = delegate.ListeningPort();
      }
    }
    started_.notify_all();
    if (!error_.empty()) return;
    delegate.Run([this] { return stop_.load(); });
  }

  std::thread thread_;
  std::mutex lock_;
  std::condition_variable started_;
  std::atomic<bool> stop_{false};
  clockid_t cpu_clock_{};
  int32_t port_ = 0;
  std::string error_;
};

// What every client thread measured in the window.
struct Counts {
  uint64_t sent = 0;
  uint64_t received = 0;
  std::vector<uint32_t> latencyUs;
};

// One thread of scripted client pairs on a world of its own.
class ClientThread {
 public:
  ClientThread(std::vector<int32_t> matches, int32_t port, int32_t rate, bool reliable,
               const std::atomic<bool>& measuring, const std::atomic<bool>& stop)
      : matches_(std::move(matches)),
        port_(port),
        rate_(rate),
        reliable_(reliable),
        measuring_(measuring),
        stop_(stop) {
    thread_ = std::thread([this] { Run(); });
  }
  ~ClientThread() { thread_.join(); }
  int32_t Ready() const { return ready_.load(); }
  int32_t Failed() const { return failed_.load(); }
  Counts Take() {
    std::lock_guard<std::mutex> guard(lock_);
    return counts_;
  }
  // Refused joins by their code.
  std::map<int32_t, int32_t> Refusals() {
    std::lock_guard<std::mutex> guard(lock_);
    return refusals_;
  }

 private:
  struct Client {
    std::unique_ptr<networking::GameplayClient> gameplay;
    bool ready = false;
    Clock::time_point nextSend;
  };

  void Run() {
    engine::World world;
    std::vector<Client> clients;
    for (int32_t match : matches_) {
      for (char side : {'a', 'b'}) {
        Client client;
        client.gameplay = std::make_unique<networking::GameplayClient>(
            MatchId(match), "127.0.0.1", port_,
            std::make_unique<udp::UdpLibraryClient>(world, networking::UdpLibraryConfig(),
                                                    std::make_shared<networking::NullLatencyMonitor>()));
        clients.push_back(std::move(client));
        (void)side;
      }
    }
    const auto period = std::chrono::nanoseconds(1'000'000'000 / rate_);
    for (size_t i = 0; i < clients.size(); ++i) {
      Client& client = clients[i];
      const char side = i % 2 == 0 ? 'a' : 'b';
      auto* gameplay = client.gameplay.get();
      // The pairs' sends are spread over one period, as independent phones would be.
      client.nextSend = Clock::now() + period * static_cast<int64_t>(i) / static_cast<int64_t>(clients.size());
      gameplay->Connect(
          Token(matches_[i / 2], side), [] {},
          [this, &client, gameplay](const networking::PrepareMatchMessage&) {
            gameplay->SendReadyForMatch();
            client.ready = true;
            ++ready_;
          },
          [this](const networking::GameplayErrorMessage& error) {
            ++failed_;
            std::lock_guard<std::mutex> guard(lock_);
            ++refusals_[error.Code];
          },
          false);
      gameplay->Client()->On(GameplayMsg::Transmission, [this](networking::INetworkReader& reader) {
        networking::NetcodeBody<netcode::MatchTransmission> message;
        message.Deserialize(reader);
        if (!measuring_.load(std::memory_order_relaxed) || message.Body().data.size() < sizeof(int64_t)) return;
        int64_t sentAt = 0;
        std::memcpy(&sentAt, message.Body().data.data(), sizeof(sentAt));
        std::lock_guard<std::mutex> guard(lock_);
        ++counts_.received;
        counts_.latencyUs.push_back(static_cast<uint32_t>((NowNanos() - sentAt) / 1000));
      });
    }
    networking::NetcodeBody<netcode::RequestTransmission> request{
        netcode::RequestTransmission(0, reliable_, false, std::vector<uint8_t>(kPayloadBytes, 0x5A))};
    auto last = Clock::now();
    while (!stop_.load()) {
      const auto now = Clock::now();
      for (size_t i = 0; i < clients.size(); i += 2) {
        // A pair sends once both of its players are ready.
        if (!clients[i].ready || !clients[i + 1].ready) continue;
        for (size_t j = i; j < i + 2; ++j) {
          Client& client = clients[j];
          if (now < client.nextSend) continue;
          client.nextSend += period;
          const int64_t sentAt = NowNanos();
          std::memcpy(request.Body().data.data(), &sentAt, sizeof(sentAt));
          if (reliable_) {
            client.gameplay->Client()->Send(GameplayMsg::RequestTransmission, request);
          } else {
            client.gameplay->Client()->SendUnreliable(GameplayMsg::RequestTransmission, request);
          }
          if (measuring_.load(std::memory_order_relaxed)) {
            std::lock_guard<std::mutex> guard(lock_);
            ++counts_.sent;
          }
        }
      }
      world.RunFrame(std::chrono::duration<float>(now - last).count());
      last = now;
      std::this_thread::sleep_until(now + kClientTick);
    }
    for (auto& client : clients) client.gameplay->Disconnect();
    world.RunFrame(0.0f);
  }

  const std::vector<int32_t> matches_;
  const int32_t port_;
  const int32_t rate_;
  const bool reliable_;
  const std::atomic<bool>& measuring_;
  const std::atomic<bool>& stop_;
  std::atomic<int32_t> ready_{0};
  std::atomic<int32_t> failed_{0};
  std::mutex lock_;
  Counts counts_;
  std::map<int32_t, int32_t> refusals_;
  std::thread thread_;
};

std::optional<int32_t> ParseNumber(std::string_view text, int32_t low, int32_t high) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::variant<Options, std::string> ParseOptions(int argc, char** argv) {
  Options options;
  const std::map<std::string_view, std::pair<int32_t*, std::pair<int32_t, int32_t>>> flags = {
      {"--matches", {&options.matches, {1, 2000}}},
      {"--seconds", {&options.seconds, {1, 3600}}},
      {"--rate", {&options.rate, {1, 1000}}},
      {"--client-threads", {&options.clientThreads, {1, 64}}}};
  for (int i = 1; i < argc; i += 2) {
    if (std::string_view(argv[i]) == "--help") return std::string("help");
    if (std::string_view(argv[i]) == "--reliable") {
      options.reliable = true;
      --i;  // a switch takes no value
      continue;
    }
    const auto flag = flags.find(argv[i]);
    if (flag == flags.end() || i + 1 >= argc)
      return "usage: " + std::string(argv[0]) +
             " [--matches N] [--seconds S] [--rate R] [--client-threads T] [--reliable]";
    const auto [target, range] = flag->second;
    const auto value = ParseNumber(argv[i + 1], range.first, range.second);
    if (!value) {
      return std::string(flag->first) + " takes a number from " + std::to_string(range.first) + " to " +
             std::to_string(range.second);
    }
    *target = *value;
  }
  return options;
}

// Creates the matches `begin` to `end` - 1, kCreateBatch calls in flight at a time; the number answered "ZET-200".
int32_t CreateMatches(testing_support::TestBackend& backend, const std::string& serverId, int32_t begin, int32_t end) {
  auto created = std::make_shared<std::atomic<int32_t>>(0);
  auto answered = std::make_shared<std::atomic<int32_t>>(0);
  for (int32_t first = begin; first < end; first += static_cast<int32_t>(kCreateBatch)) {
    const int32_t last = std::min(end, first + static_cast<int32_t>(kCreateBatch));
    for (int32_t i = first; i < last; ++i) {
      protos::CreateMatchArg arg;
      arg.set_matchid(MatchId(i));
      arg.set_tourid("T1");
      arg.set_type("normalMatch");
      arg.set_slowdownfactor(1.0);
      arg.set_roomindex(i);
      for (char side : {'a', 'b'}) {
        auto* player = side == 'a' ? arg.add_teama() : arg.add_teamb();
        player->set_id(PlayerId(i, side));
        player->set_name(PlayerId(i, side));
        player->set_accesstoken(Token(i, side));
        player->set_tourid("T1");
      }
      backend.CallGameRemote(serverId, "createMatch", arg, [created, answered](auto result) {
        auto* response = std::get_if<protos::CreateMatchResponse>(&result);
        if (response != nullptr && response->code() == "ZET-200") ++*created;
        ++*answered;
      });
    }
    WaitFor([&] { return answered->load() == last - begin; }, std::chrono::seconds(30));
  }
  return created->load();
}

double Percentile(std::vector<uint32_t>& samples, double share) {
  if (samples.empty()) return 0;
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = ParseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    if (*error == "help") {
      std::printf(
          "usage: %s [--matches N] [--seconds S] [--rate R] [--client-threads T] [--reliable]\n\n"
          "N scripted client pairs (default 8) against one match server on 127.0.0.1, each client sending R relay\n"
          "messages a second (default 30) for S measured seconds (default 10), on T client threads (default 4).\n"
          "Messages go on the unreliable channel, as most state sync does, or with --reliable on the reliable one.\n"
          "Prints the relayed messages per second, the share lost, the p50/p99 relay latency and the server\n"
          "thread's CPU per match. Exit codes: 0 every match created and joined, 1 otherwise, %d a bad option.\n",
          argv[0], kExitUsage);
      return 0;
    }
    std::fprintf(stderr, "%s\n", error->c_str());
    return kExitUsage;
  }
  const Options options = std::get<Options>(parsed);
  // One line per join at Warning would drown the figures.
  auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Error);
  core::Logger::SetLoggingLevelSwitch(level);
  core::Logger::Install(core::LoggerFactory::CreateLogger(level));

  try {
    veskel::cluster::testing::ClusterTestServers servers;
    testing_support::TestBackendOptions backend_options;
    backend_options.natsAddress = servers.NatsAddress();
    backend_options.etcdAddress = servers.EtcdAddress();
    backend_options.requestTimeoutMs = 10000;
    testing_support::TestBackend backend(backend_options);
    backend.onConfigGet = testing_support::LocalConfigs(7);
    if (auto error = backend.Start()) throw std::runtime_error("the test backend cannot join: " + *error);

    const std::map<std::string, std::string> environment = {
        {"GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT", servers.NatsAddress()},
        {"GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS", servers.EtcdAddress()},
        {"ETCD_HEARTBEAT_TTL", "2"},
        {"ETCD_SYNC_INTERVAL", "1"},
        {"DRAVEL_URL", "http://127.0.0.1:1"},
        {"MAX_NUMBER_OF_MATCHES", std::to_string(options.matches)}};
    auto defines = server::ReadServerDefines(
        [&](const std::string& name) -> std::optional<std::string> {
          const auto found = environment.find(name);
          if (found == environment.end()) return std::nullopt;
          return found->second;
        },
        server::MachineName());
    ServerThread server(std::get<server::ServerDefines>(defines), 2 * options.matches);
    if (!server.Error().empty()) throw std::runtime_error(server.Error());
    const std::string server_id = server::MachineName();
    if (!backend.WaitForGameServer(server_id, true)) throw std::runtime_error("the match server did not join");
    // The remote exists once the configs arrived: the first match is retried until then.
    if (!WaitFor([&] { return CreateMatches(backend, server_id, 0, 1) == 1; }, std::chrono::seconds(20))) {
      throw std::runtime_error("the match server does not create matches");
    }
    const int32_t created = 1 + CreateMatches(backend, server_id, 1, options.matches);
    std::printf("%d matches created on one match server (UDP 127.0.0.1:%d)\n", created, server.Port());

    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<ClientThread>> threads;
    const int32_t thread_count = std::min(options.clientThreads, options.matches);
    for (int32_t t = 0; t < thread_count; ++t) {
      std::vector<int32_t> matches;
      for (int32_t i = t; i < options.matches; i += thread_count) matches.push_back(i);
      threads.push_back(
          std::make_unique<ClientThread>(matches, server.Port(), options.rate, options.reliable, measuring, stop));
    }
    auto ready = [&] {
      int32_t n = 0;
      for (const auto& thread : threads) n += thread->Ready();
      return n;
    };
    auto failed = [&] {
      int32_t n = 0;
      for (const auto& thread : threads) n += thread->Failed();
      return n;
    };
    WaitFor([&] { return ready() + failed() == 2 * options.matches; }, std::chrono::seconds(60));
    std::printf("%d clients ready, %d refused", ready(), failed());
    std::map<int32_t, int32_t> refusals;
    for (const auto& thread : threads) {
      for (const auto& [code, n] : thread->Refusals()) refusals[code] += n;
    }
    for (const auto& [code, n] : refusals) std::printf(" (%d with code %d)", n, code);
    std::printf("\n");

    std::this_thread::sleep_for(kWarmUp);
    measuring = true;
    const int64_t cpu_start = server.CpuNanos();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    measuring = false;
    const double cpu_s = static_cast<double>(server.CpuNanos() - cpu_start) / 1e9;
    const double window_s = std::chrono::duration<double>(Clock::now() - start).count();
    Counts total;
    for (auto& thread : threads) {
      Counts counts = thread->Take();
      total.sent += counts.sent;
      total.received += counts.received;
      total.latencyUs.insert(total.latencyUs.end(), counts.latencyUs.begin(), counts.latencyUs.end());
    }
    stop = true;
    threads.clear();

    const double lost = total.sent == 0 ? 0 : 1.0 - static_cast<double>(total.received) / total.sent;
    std::printf("%d matches, %d msgs/s per client (%s), %.1f s measured\n", options.matches, options.rate,
                options.reliable ? "reliable" : "unreliable", window_s);
    std::printf("relayed: %.0f msgs/s (%.2f%% lost)\n", total.received / window_s, 100.0 * std::max(0.0, lost));
    std::printf("relay latency: p50 %.2f ms, p99 %.2f ms\n", Percentile(total.latencyUs, 0.5),
                Percentile(total.latencyUs, 0.99));
    std::printf("match server thread: %.1f%% of a core, %.3f%% of a core per match (%.3f ms CPU per match-second)\n",
                100.0 * cpu_s / window_s, 100.0 * cpu_s / window_s / options.matches,
                1000.0 * cpu_s / window_s / options.matches);
    return created == options.matches && failed() == 0 ? 0 : 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
