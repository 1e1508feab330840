// Load on one match server, every server on 127.0.0.1 (the match server's UDP on --server-address): nats-server
// and etcd, the test backend, and the match server's composition root on a thread of its own at its 60 frames a
// second; the backend creates N matches and N scripted client pairs (the gameplay client over the UDP transport)
// connect over a ramp, as a fleet of phones would, join them, get ready and then each send RequestTransmissions at a
// fixed rate through the room's relay. Over the measured window it prints how the clients' joins ended, the relayed
// messages per second, the messages lost, the p50 and p99 relay latency (send to the other client's receive), and
// the match server thread's CPU per match.
// A message counts when it was sent in the window, wherever it arrives; the sends of a pair whose link or match ended
// count apart, not as lost. Exit code 0 only when every match was created, every client got ready and stayed, and
// something was relayed. With --client-netns the client threads' sockets live in that network namespace (see
// scripts/load-netns.sh), so the kernel's delivery to them runs where the namespace's device steers it, not in the
// server's sends, as with clients on other machines.
//
//   duelpitch-load [--matches N] [--seconds S] [--rate MSGS_PER_CLIENT_S] [--client-threads T] [--client-tick MS]
//                  [--ramp S] [--reliable] [--server-cpu C] [--refused K] [--server-address A]
//                  [--client-netns NAME]
//
// The transport's limit of 32 peers per server would hold one server to 16 matches: the server built here accepts
// 2N peers, which the program itself never does.

#include <fcntl.h>
#include <linux/sockios.h>
#include <pthread.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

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
#include <queue>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "app/content/builtin_content.h"
#include "apps/duelpitch-load/options.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/process/server_delegate.h"
#include "server/settings/server_defines.h"
#include "testing/local_match.h"
#include "testing/test_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using networking::GameplayMsg;
using veskel::cluster::testing::WaitFor;

constexpr int kExitUsage = 64;
// A state-sync message of the size the relay bench uses; the first 8 bytes carry the send time.
constexpr size_t kPayloadBytes = 48;
constexpr auto kWarmUp = std::chrono::seconds(2);
// After the window, how long messages sent in it may still arrive and count.
constexpr auto kDrain = std::chrono::milliseconds(500);
// How long the clients have to answer after the ramp.
constexpr auto kAnswerTimeout = std::chrono::seconds(60);
// Create calls in flight at once: every match in one burst, as a scheduler's fleet may send them (the server's bound
// on pending cluster messages grows with its matches).
constexpr size_t kCreateBatch = 2000;

using load_app::Options;

int64_t ThreadCpuNanos(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Pins the calling thread to `cpu`; false when the system refuses.
bool PinToCpu(int32_t cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return pthread_setaffinity_np(pthread_self(), sizeof(set), &set) == 0;
}

// Whether `cpu` is one of the cores this process may run on.
bool MayRunOn(int32_t cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_ISSET(cpu, &set);
}

// Keeps the calling thread (and the threads it starts) off `cpu`.
void AvoidCpu(int32_t cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (pthread_getaffinity_np(pthread_self(), sizeof(set), &set) != 0) return;
  CPU_CLR(cpu, &set);
  if (CPU_COUNT(&set) > 0) pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

std::string MatchId(int32_t i) { return "load-" + std::to_string(i); }
std::string PlayerId(int32_t i, char side) { return "p-" + std::to_string(i) + "-" + side; }
std::string Token(int32_t i, char side) { return "token-" + std::to_string(i) + "-" + side; }

// The match server's composition root on its own thread and world, as the program runs it.
class ServerThread {
 public:
  ServerThread(server::ServerDefines defines, std::string address, int32_t maxPeers, int32_t cpu) {
    thread_ = std::thread([this, defines = std::move(defines), address = std::move(address), maxPeers, cpu] {
      Run(defines, address, maxPeers, cpu);
    });
    std::unique_lock<std::mutex> guard(lock_);
    started_.wait(guard, [this] { return port_ != 0 || !error_.empty(); });
  }
  ~ServerThread() {
    stop_ = true;
    thread_.join();
  }
  int32_t Port() const { return port_; }
  // The system's id of the thread, for profilers.
  int32_t ThreadId() const { return thread_id_; }
  const std::string& Error() const { return error_; }
  // The run then measured something other than what was asked.
  bool PinFailed() const { return pin_failed_; }
  int64_t CpuNanos() const { return ThreadCpuNanos(cpu_clock_); }

 private:
  void Run(const server::ServerDefines& defines, const std::string& address, int32_t maxPeers, int32_t cpu) {
    pthread_getcpuclockid(pthread_self(), &cpu_clock_);
    thread_id_ = static_cast<int32_t>(gettid());
    engine::WorldOptions world_options;
    world_options.streaming_assets = content::BuiltinContentFolder();
    engine::World world(world_options);
    server::process::ServerDelegateOptions options;
    options.listenHost = address;
    options.listenPort = 0;
    options.maxPeers = maxPeers;
    server::process::ServerDelegate delegate(world, defines, std::move(options));
    delegate.Start();
    bool announced = false;
    // The server starts within the loop's first frames, once its bundles loaded.
    delegate.Run([&] {
      if (!announced && (delegate.ServerStarted() || delegate.StartFailed())) {
        announced = true;
        Announce(delegate, cpu);
      }
      return stop_.load();
    });
    if (!announced) Announce(delegate, cpu);
  }
  void Announce(const server::process::ServerDelegate& delegate, int32_t cpu) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (delegate.ServerStarted()) {
        port_ = delegate.ListeningPort();
      } else {
        error_ = delegate.StartFailed() ? delegate.StartFailed()->reason : "the match server stopped before it started";
      }
    }
    started_.notify_all();
    // Pinned only now: the threads the start made (the cluster's) stay off the server's core.
    if (port_ != 0 && cpu >= 0 && !PinToCpu(cpu)) {
      std::fprintf(stderr, "the match server thread cannot be pinned to %d\n", cpu);
      pin_failed_ = true;
    }
  }

  std::thread thread_;
  std::mutex lock_;
  std::condition_variable started_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> pin_failed_{false};
  clockid_t cpu_clock_{};
  int32_t port_ = 0;
  int32_t thread_id_ = 0;
  std::string error_;
};

// What one client thread counted. A pair's messages count only once both of its clients are ready; those of a pair
// whose link ended (or whose match was cancelled or ended) during the run are counted apart from the lost ones.
struct Counts {
  int32_t ready = 0;
  int32_t refused = 0;
  int32_t cancelled = 0;
  int32_t lostBeforeReady = 0;          // clients whose link ended between the connect and the answer
  int32_t ended = 0;                    // clients whose link or match ended after they were ready
  std::map<int32_t, int32_t> refusals;  // refused joins by their code
  uint64_t sent = 0;
  uint64_t received = 0;
  uint64_t sentToEndedPairs = 0;
  uint64_t receivedOfEndedPairs = 0;
  std::vector<uint32_t> latencyUs;
  // Of each latency, how long the datagram lay in the client's socket and its host before the client read it.
  std::vector<uint32_t> readWaitUs;

  void Add(const Counts& other) {
    ready += other.ready;
    refused += other.refused;
    cancelled += other.cancelled;
    lostBeforeReady += other.lostBeforeReady;
    ended += other.ended;
    for (const auto& [code, n] : other.refusals) refusals[code] += n;
    sent += other.sent;
    received += other.received;
    sentToEndedPairs += other.sentToEndedPairs;
    receivedOfEndedPairs += other.receivedOfEndedPairs;
    latencyUs.insert(latencyUs.end(), other.latencyUs.begin(), other.latencyUs.end());
    readWaitUs.insert(readWaitUs.end(), other.readWaitUs.begin(), other.readWaitUs.end());
  }
  // Clients whose connect came to an end one way or the other.
  int32_t Answered() const { return ready + refused + cancelled + lostBeforeReady; }
};

// What a relayed message carries in its first bytes.
struct Stamp {
  int64_t sentAtNs = 0;
  uint8_t measured = 0;  // sent inside the window: counted wherever it arrives
};
static_assert(sizeof(Stamp) <= kPayloadBytes);

// How the client threads run.
struct ClientPlan {
  std::string address;
  int32_t port = 0;
  int netns = -1;  // the network namespace the threads enter before they open a socket; -1: the program's own
  int32_t rate = 30;
  bool reliable = false;
  std::chrono::nanoseconds tick{};
  Clock::time_point connectStart;
  std::chrono::nanoseconds ramp{};
  int32_t totalClients = 0;
  int32_t refusedMatches = 0;  // the first matches' first clients join with a token no match knows
};

// The first of `first`, `first` + `period`, ... that is not before `at`: a send at its place in the period.
Clock::time_point FirstOnOrAfter(Clock::time_point first, std::chrono::nanoseconds period, Clock::time_point at) {
  if (at <= first) return first;
  return first + period * ((at - first + period - std::chrono::nanoseconds(1)) / period);
}

// How often each client gets a whole service (its poll and flush) whatever its traffic, as a phone's frame
// would: ENet's resends, pings and time-outs run then.
constexpr auto kWholeServicePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
// Ready sockets taken from one wait.
constexpr int kReadyPerWait = 64;

// One thread of scripted client pairs on a world of its own. Each client connects at its place in the ramp. The
// thread waits on its clients' sockets until one is readable or the next timed step (a connect, a send, a whole
// service) is due, and then polls and flushes only the clients concerned, each as its world's frame would: a
// datagram is read as soon as it arrives, however many clients the thread holds. A world frame would poll all of
// them in turn, and with hundreds of clients the frame alone outlasts the gap between two messages.
class ClientThread {
 public:
  ClientThread(std::vector<int32_t> matches, const ClientPlan& plan, const std::atomic<bool>& measuring,
               const std::atomic<bool>& stop)
      : matches_(std::move(matches)), plan_(plan), measuring_(measuring), stop_(stop) {
    thread_ = std::thread([this] { Run(); });
  }
  ~ClientThread() { thread_.join(); }
  // The thread's CPU time so far.
  int64_t CpuNanos() {
    std::lock_guard<std::mutex> guard(lock_);
    return started_ ? ThreadCpuNanos(cpu_clock_) : 0;
  }
  int32_t Answered() {
    std::lock_guard<std::mutex> guard(lock_);
    return counts_.Answered();
  }
  // What was counted so far; the pairs' sends and receipts split by whether the pair ended.
  Counts Take() {
    std::lock_guard<std::mutex> guard(lock_);
    Counts counts = counts_;
    for (const Pair& pair : pairs_) {
      const uint64_t sent = pair.sent[0] + pair.sent[1];
      const uint64_t received = pair.received[0] + pair.received[1];
      (pair.ended ? counts.sentToEndedPairs : counts.sent) += sent;
      (pair.ended ? counts.receivedOfEndedPairs : counts.received) += received;
    }
    return counts;
  }

 private:
  enum class State { kWaiting, kConnecting, kReady, kOver };
  struct Client {
    std::unique_ptr<networking::GameplayClient> gameplay;
    udp::UdpLibraryClient* transport = nullptr;  // the gameplay client's own
    int socket = -1;                             // the transport's socket the thread waits on
    State state = State::kWaiting;
    Clock::time_point connectAt;
    Clock::time_point firstSend;
  };
  // A timed step of one client.
  struct Step {
    enum class Kind { kConnect, kSend, kWholeService };
    Clock::time_point at;
    size_t index = 0;
    Kind kind = Kind::kConnect;
    bool operator>(const Step& other) const { return at > other.at; }
  };
  // Guarded by lock_.
  struct Pair {
    uint64_t sent[2] = {0, 0};      // measured messages each side sent
    uint64_t received[2] = {0, 0};  // measured messages each side received
    bool ended = false;
  };

  // The client's link or match ended: after it was ready its pair stops sending and counts apart.
  void End(size_t index, Client& client, bool cancelled) {
    const State was = std::exchange(client.state, State::kOver);
    std::lock_guard<std::mutex> guard(lock_);
    if (was == State::kReady) {
      ++counts_.ended;
      pairs_[index / 2].ended = true;
    } else if (was == State::kConnecting) {
      ++(cancelled ? counts_.cancelled : counts_.lostBeforeReady);
    }
  }

  void Connect(size_t index, Client& client) {
    const int32_t match = matches_[index / 2];
    const char side = index % 2 == 0 ? 'a' : 'b';
    const bool refused = side == 'a' && match < plan_.refusedMatches;
    auto* gameplay = client.gameplay.get();
    client.state = State::kConnecting;
    gameplay->OnMatchCancelled([this, index, &client](const networking::NullMessage&) { End(index, client, true); });
    gameplay->OnMatchEnded([this, index, &client](const networking::MatchEndedMessage&) { End(index, client, false); });
    // The other player's link ended on the server's side.
    gameplay->OnLeftMatch([this, index, &client](const networking::LeftMatchMessage&) { End(index, client, false); });
    gameplay->OnDisconnectedHandler().Subscribe([this, index, &client] { End(index, client, false); }).Release();
    gameplay->Connect(
        refused ? "no-such-token" : Token(match, side), [] {},
        [this, &client, gameplay](const networking::PrepareMatchMessage&) {
          gameplay->SendReadyForMatch();
          std::lock_guard<std::mutex> guard(lock_);
          client.state = State::kReady;
          ++counts_.ready;
        },
        [this, &client](const networking::GameplayErrorMessage& error) {
          std::lock_guard<std::mutex> guard(lock_);
          if (client.state != State::kConnecting) return;
          client.state = State::kOver;
          ++counts_.refused;
          ++counts_.refusals[error.Code];
        },
        false);
  }

  // Waits on the client's current socket (a connect after the first would open another).
  void Watch(size_t index) {
    Client& client = clients_[index];
    const int socket = client.transport->SocketDescriptor();
    if (socket == client.socket) return;
    if (client.socket >= 0) epoll_ctl(epoll_, EPOLL_CTL_DEL, client.socket, nullptr);
    client.socket = socket;
    if (socket < 0) return;
    epoll_event watched{};
    watched.events = EPOLLIN;
    watched.data.u64 = index;
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &watched) != 0) {
      std::fprintf(stderr, "a client socket cannot be watched: %s\n", std::strerror(errno));
    }
    // Asking once turns the kernel's receive stamps on: each read then keeps its datagram's arrival time.
    timespec arrived{};
    ioctl(socket, SIOCGSTAMPNS, &arrived);
  }

  // What the client's polling component does in a frame: deliver what arrived, then send what is queued.
  void Service(size_t index) {
    Client& client = clients_[index];
    client.transport->Poll();
    Watch(index);
    client.transport->Flush();
  }

  // When the datagram the client read last arrived at its socket, on the system clock; 0 when unknown.
  int64_t ArrivalNanos(const Client& client) const {
    timespec arrived{};
    if (client.socket < 0 || ioctl(client.socket, SIOCGSTAMPNS, &arrived) != 0) return 0;
    return static_cast<int64_t>(arrived.tv_sec) * 1'000'000'000 + arrived.tv_nsec;
  }

  void Send(size_t index, const networking::NetcodeBody<netcode::RequestTransmission>& request) {
    Client& client = clients_[index];
    if (plan_.reliable) {
      client.gameplay->Client()->Send(GameplayMsg::RequestTransmission, request);
    } else {
      client.gameplay->Client()->SendUnreliable(GameplayMsg::RequestTransmission, request);
    }
    client.transport->Flush();
  }

  void Run() {
    // Checked by the program before any client thread starts.
    if (plan_.netns >= 0) setns(plan_.netns, CLONE_NEWNET);
    {
      std::lock_guard<std::mutex> guard(lock_);
      pthread_getcpuclockid(pthread_self(), &cpu_clock_);
      started_ = true;
    }
    // The clients' polling objects live here; the loop below polls the clients itself.
    engine::World world;
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    if (epoll_ < 0) {
      std::fprintf(stderr, "a client thread cannot wait on its sockets: %s\n", std::strerror(errno));
      return;
    }
    const auto period = std::chrono::nanoseconds(1'000'000'000 / plan_.rate);
    clients_.resize(2 * matches_.size());
    pairs_.resize(matches_.size());
    std::priority_queue<Step, std::vector<Step>, std::greater<>> steps;
    const auto begin = Clock::now();
    for (size_t i = 0; i < clients_.size(); ++i) {
      Client& client = clients_[i];
      const int32_t match = matches_[i / 2];
      auto transport = std::make_unique<udp::UdpLibraryClient>(world, networking::UdpLibraryConfig(),
                                                               std::make_shared<networking::NullLatencyMonitor>());
      client.transport = transport.get();
      client.gameplay =
          std::make_unique<networking::GameplayClient>(MatchId(match), plan_.address, plan_.port, std::move(transport));
      // Every client of the run has its place in the ramp, and its sends their place in one period, as
      // independent phones would.
      const int64_t place = 2 * static_cast<int64_t>(match) + static_cast<int64_t>(i % 2);
      client.connectAt = plan_.connectStart + plan_.ramp * place / plan_.totalClients;
      client.firstSend = begin + period * place / plan_.totalClients;
      steps.push({client.connectAt, i, Step::Kind::kConnect});
      client.gameplay->Client()->On(GameplayMsg::Transmission, [this, i](networking::INetworkReader& reader) {
        networking::NetcodeBody<netcode::MatchTransmission> message;
        message.Deserialize(reader);
        Stamp stamp;
        if (message.Body().data.size() < sizeof(stamp)) return;
        std::memcpy(&stamp, message.Body().data.data(), sizeof(stamp));
        if (stamp.measured == 0) return;
        const int64_t arrived = ArrivalNanos(clients_[i]);
        const int64_t read =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const auto latency = static_cast<uint32_t>((NowNanos() - stamp.sentAtNs) / 1000);
        std::lock_guard<std::mutex> guard(lock_);
        ++pairs_[i / 2].received[i % 2];
        counts_.latencyUs.push_back(latency);
        if (arrived > 0 && read >= arrived)
          counts_.readWaitUs.push_back(static_cast<uint32_t>((read - arrived) / 1000));
      });
    }
    networking::NetcodeBody<netcode::RequestTransmission> request{
        netcode::RequestTransmission(0, plan_.reliable, false, std::vector<uint8_t>(kPayloadBytes, 0x5A))};
    epoll_event ready[kReadyPerWait];
    while (!stop_.load()) {
      for (auto now = Clock::now(); !steps.empty() && steps.top().at <= now; now = Clock::now()) {
        const Step step = steps.top();
        steps.pop();
        Client& client = clients_[step.index];
        switch (step.kind) {
          case Step::Kind::kConnect:
            Connect(step.index, client);
            Watch(step.index);
            client.transport->Flush();
            steps.push({step.at + kWholeServicePeriod, step.index, Step::Kind::kWholeService});
            steps.push({FirstOnOrAfter(client.firstSend, period, step.at), step.index, Step::Kind::kSend});
            break;
          case Step::Kind::kWholeService:
            Service(step.index);
            steps.push({step.at + kWholeServicePeriod, step.index, Step::Kind::kWholeService});
            break;
          case Step::Kind::kSend: {
            if (client.state == State::kOver) break;  // the pair sends no more
            steps.push({step.at + period, step.index, Step::Kind::kSend});
            // A pair sends once both of its players are ready, and until either's link ends.
            const size_t first = step.index - step.index % 2;
            if (clients_[first].state != State::kReady || clients_[first + 1].state != State::kReady) break;
            const Stamp stamp{NowNanos(), static_cast<uint8_t>(measuring_.load(std::memory_order_relaxed))};
            std::memcpy(request.Body().data.data(), &stamp, sizeof(stamp));
            Send(step.index, request);
            if (stamp.measured != 0) {
              std::lock_guard<std::mutex> guard(lock_);
              ++pairs_[step.index / 2].sent[step.index % 2];
            }
            break;
          }
        }
      }
      // Until a socket is readable or the next step is due, and at most a tick.
      auto wait = plan_.tick;
      if (!steps.empty()) wait = std::clamp(steps.top().at - Clock::now(), std::chrono::nanoseconds(0), wait);
      const timespec timeout{static_cast<time_t>(wait.count() / 1'000'000'000),
                             static_cast<long>(wait.count() % 1'000'000'000)};
      const int count = epoll_pwait2(epoll_, ready, kReadyPerWait, &timeout, nullptr);
      for (int k = 0; k < count; ++k) Service(static_cast<size_t>(ready[k].data.u64));
    }
    for (auto& client : clients_) client.gameplay->Disconnect();
    world.RunFrame(0.0f);
    close(epoll_);
  }

  const std::vector<int32_t> matches_;
  const ClientPlan plan_;
  const std::atomic<bool>& measuring_;
  const std::atomic<bool>& stop_;
  std::vector<Client> clients_;  // the thread's own; a match's two clients side by side
  int epoll_ = -1;
  std::mutex lock_;
  Counts counts_;
  std::vector<Pair> pairs_;
  bool started_ = false;
  clockid_t cpu_clock_{};
  std::thread thread_;
};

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

// The network namespace /run/netns/`name`, open, once a thread could enter it; else a reason.
std::variant<int, std::string> OpenNetns(const std::string& name) {
  const std::string path = "/run/netns/" + name;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return "the network namespace " + path + " cannot be opened: " + std::strerror(errno) +
           " (scripts/load-netns.sh up makes it)";
  }
  int error = 0;
  std::thread([&] { error = setns(fd, CLONE_NEWNET) == 0 ? 0 : errno; }).join();
  if (error == 0) return fd;
  close(fd);
  return "the network namespace " + path + " cannot be entered: " + std::strerror(error);
}

double Percentile(std::vector<uint32_t>& samples, double share) {
  if (samples.empty()) return 0;
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = load_app::ParseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    if (*error == "help") {
      std::printf(
          "usage: %s%s\n\n"
          "N scripted client pairs (default 8) against one match server, each client sending R relay\n"
          "messages a second (default 30) for S measured seconds (default 10), on T client threads (default 4). A\n"
          "client thread reads each of its clients as soon as a datagram arrives, sends at each client's rate and\n"
          "services every client whole 60 times a second; it waits at most MS milliseconds (--client-tick, default\n"
          "1) between two looks at the clock. The clients connect spread over S seconds (--ramp, default 1).\n"
          "Messages go on the unreliable channel, as most state sync does, or with --reliable on the reliable one.\n"
          "--server-cpu pins the match server's thread to core C and keeps everything else off it; --refused makes\n"
          "K clients join with a token no match knows (each is refused, and the run fails). The match server\n"
          "listens on --server-address (default 127.0.0.1), where the clients connect; --client-netns puts the\n"
          "clients' sockets in the network namespace NAME (scripts/load-netns.sh makes one).\n"
          "Prints, on standard error (standard output holds the JSON log lines), how the joins ended, the relayed\n"
          "messages per second, the messages lost, the p50/p99 relay latency (and of it, how long a datagram waited\n"
          "in the client's socket before it was read), the server thread's CPU per match and the client threads' CPU.\n"
          "Exit codes: 0 every match created, every client ready until the end and messages relayed; 1 otherwise;\n"
          "%d a bad option; %d a TMPDIR that is not a folder or cannot be written (an empty one is /tmp), where\n"
          "nats-server and etcd keep their files (nothing is started then).\n",
          argv[0], load_app::kUsage, kExitUsage, engine::kExitUnusableTempFolder);
      return 0;
    }
    std::fprintf(stderr, "%s\n", error->c_str());
    return kExitUsage;
  }
  const Options options = std::get<Options>(parsed);
  if (const std::optional<std::string> unusable = engine::UnusableTempFolder()) {
    std::fprintf(stderr, "%s: nats-server and etcd cannot keep their files there\n", unusable->c_str());
    return engine::kExitUnusableTempFolder;
  }
  if (options.serverCpu >= 0 && !MayRunOn(options.serverCpu)) {
    std::fprintf(stderr, "the match server thread cannot be pinned to %d: not one of this process's cores\n",
                 options.serverCpu);
    return 1;
  }
  // Before any thread or server process starts, so that they all inherit it.
  if (options.serverCpu >= 0) AvoidCpu(options.serverCpu);
  // One line per join at Warning would drown the figures.
  auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Error);
  core::Logger::SetLoggingLevelSwitch(level);
  core::Logger::Install(core::LoggerFactory::CreateLogger(level));

  int netns = -1;
  if (!options.clientNetns.empty()) {
    auto opened = OpenNetns(options.clientNetns);
    if (const auto* error = std::get_if<std::string>(&opened)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      return 1;
    }
    netns = std::get<int>(opened);
  }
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
    ServerThread server(std::get<server::ServerDefines>(defines), options.serverAddress, 2 * options.matches,
                        options.serverCpu);
    if (!server.Error().empty()) throw std::runtime_error(server.Error());
    const std::string server_id =
        server::ClusterServerId(std::get<server::ServerDefines>(defines), server::MachineName(), server.Port());
    if (!backend.WaitForGameServer(server_id, true)) throw std::runtime_error("the match server did not join");
    // The remote exists once the configs arrived: the first match is retried until then.
    if (!WaitFor([&] { return CreateMatches(backend, server_id, 0, 1) == 1; }, std::chrono::seconds(20))) {
      throw std::runtime_error("the match server does not create matches");
    }
    const int32_t created = 1 + CreateMatches(backend, server_id, 1, options.matches);
    std::fprintf(stderr, "%d matches created on one match server (UDP %s:%d, thread %d%s%s)\n", created,
                 options.serverAddress.c_str(), server.Port(), server.ThreadId(),
                 netns >= 0 ? ", clients in network namespace " : "", options.clientNetns.c_str());

    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
    ClientPlan plan;
    plan.address = options.serverAddress;
    plan.port = server.Port();
    plan.netns = netns;
    plan.rate = options.rate;
    plan.reliable = options.reliable;
    plan.tick = std::chrono::nanoseconds(static_cast<int64_t>(options.clientTickMs * 1e6));
    plan.ramp = std::chrono::nanoseconds(static_cast<int64_t>(options.rampSeconds * 1e9));
    plan.totalClients = 2 * options.matches;
    plan.refusedMatches = options.refused;
    plan.connectStart = Clock::now();
    std::vector<std::unique_ptr<ClientThread>> threads;
    const int32_t thread_count = std::min(options.clientThreads, options.matches);
    for (int32_t t = 0; t < thread_count; ++t) {
      std::vector<int32_t> matches;
      for (int32_t i = t; i < options.matches; i += thread_count) matches.push_back(i);
      threads.push_back(std::make_unique<ClientThread>(matches, plan, measuring, stop));
    }
    auto answered = [&] {
      int32_t n = 0;
      for (const auto& thread : threads) n += thread->Answered();
      return n;
    };
    WaitFor([&] { return answered() == plan.totalClients; },
            std::chrono::duration_cast<std::chrono::milliseconds>(plan.ramp + kAnswerTimeout));
    auto take = [&] {
      Counts total;
      for (const auto& thread : threads) total.Add(thread->Take());
      return total;
    };
    const Counts joined = take();
    std::fprintf(stderr, "%d clients ready, %d refused", joined.ready, joined.refused);
    for (const auto& [code, n] : joined.refusals) std::fprintf(stderr, " (%d with code %d)", n, code);
    std::fprintf(stderr, ", %d cancelled, %d lost before ready, %d never answered\n", joined.cancelled,
                 joined.lostBeforeReady, plan.totalClients - joined.Answered());

    std::this_thread::sleep_for(kWarmUp);
    measuring = true;
    auto client_cpu = [&] {
      int64_t nanos = 0;
      for (const auto& thread : threads) nanos += thread->CpuNanos();
      return nanos;
    };
    const int64_t cpu_start = server.CpuNanos();
    const int64_t client_cpu_start = client_cpu();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    measuring = false;
    const double cpu_s = static_cast<double>(server.CpuNanos() - cpu_start) / 1e9;
    const double client_cpu_s = static_cast<double>(client_cpu() - client_cpu_start) / 1e9;
    const double window_s = std::chrono::duration<double>(Clock::now() - start).count();
    // What was sent in the window and is still on its way counts once it arrives.
    std::this_thread::sleep_for(kDrain);
    // Counted while the client threads still run: nothing of theirs is read after they are gone.
    Counts total = take();
    stop = true;
    threads.clear();

    const uint64_t lost = total.sent > total.received ? total.sent - total.received : 0;
    std::fprintf(stderr, "%d matches, %d msgs/s per client (%s), client tick %.2f ms, ramp %.1f s, %.1f s measured\n",
                 options.matches, options.rate, options.reliable ? "reliable" : "unreliable", options.clientTickMs,
                 options.rampSeconds, window_s);
    std::fprintf(stderr, "relayed: %.0f msgs/s, %llu of %llu lost (%.3f%%)\n",
                 static_cast<double>(total.received) / window_s, static_cast<unsigned long long>(lost),
                 static_cast<unsigned long long>(total.sent),
                 total.sent == 0 ? 0.0 : 100.0 * static_cast<double>(lost) / static_cast<double>(total.sent));
    if (total.ended > 0) {
      std::fprintf(
          stderr,
          "%d clients' link or match ended during the run: their pairs' %llu sends (%llu arrived) not counted\n",
          total.ended, static_cast<unsigned long long>(total.sentToEndedPairs),
          static_cast<unsigned long long>(total.receivedOfEndedPairs));
    }
    std::fprintf(stderr, "relay latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(total.latencyUs, 0.5),
                 Percentile(total.latencyUs, 0.99), Percentile(total.latencyUs, 1.0));
    std::fprintf(stderr,
                 "of it in the receiving client after arrival (%zu stamped): p50 %.3f ms, p99 %.3f ms, max %.2f ms\n",
                 total.readWaitUs.size(), Percentile(total.readWaitUs, 0.5), Percentile(total.readWaitUs, 0.99),
                 Percentile(total.readWaitUs, 1.0));
    std::fprintf(
        stderr,
        "match server thread: %.1f%% of a core, %.3f%% of a core per match (%.3f ms CPU per match-second, %.2f us "
        "per relayed message)\n",
        100.0 * cpu_s / window_s, 100.0 * cpu_s / window_s / options.matches,
        1000.0 * cpu_s / window_s / options.matches,
        total.received == 0 ? 0.0 : 1e6 * cpu_s / static_cast<double>(total.received));
    std::fprintf(stderr, "client threads: %d, %.1f%% of a core each\n", thread_count,
                 100.0 * client_cpu_s / window_s / thread_count);
    const bool everyone_ran = created == options.matches && total.ready == plan.totalClients && total.ended == 0;
    if (total.received == 0) std::fprintf(stderr, "nothing was relayed\n");
    return everyone_ran && total.received > 0 && !server.PinFailed() ? 0 : 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
