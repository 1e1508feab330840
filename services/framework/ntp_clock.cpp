/*
 * Runs each time query on a detached thread that shares ownership of the state, so the state
 * outlives a destroyed clock. Sync raises a generation number and hands it to the worker;
 * RunExchange resolves the host, trades one datagram and publishes the time only if that number is
 * still current. One mutex guards the bookkeeping and another the callback; the first is released
 * before the second is taken, so the callback can read the clock without a deadlock.
 */
#include "services/framework/ntp_clock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include "services/framework/ntp_format.h"

namespace services {

struct NtpClock::Shared {
  std::mutex lock;
  std::condition_variable settled;
  // Guarded by lock.
  uint64_t generation = 0;
  // Workers still running, and whether the current exchange is one of them.
  int in_flight = 0;
  bool current_busy = false;
  bool closed = false;
  // Held while OnReady runs, so that the clock's end waits for a call under way.
  std::mutex callback_lock;
  std::function<void()> on_ready;  // guarded by callback_lock
  std::vector<std::string> warnings;
  // Published: server_time_ms before ready.
  std::atomic<int64_t> server_time_ms{0};
  std::atomic<bool> ready{false};

  // The answer can go stale once the lock is released, so it only serves to stop waiting early;
  // RunExchange repeats the test under the lock before it publishes.
  bool Current(uint64_t exchange) {
    std::lock_guard<std::mutex> guard(lock);
    return !closed && exchange == generation;
  }
  void Warn(uint64_t exchange, std::string warning) {
    std::lock_guard<std::mutex> guard(lock);
    // Once Sync has moved on to generation 2, a failure of exchange 1 leaves no warning.
    if (!closed && exchange == generation) warnings.push_back(std::move(warning));
  }
};

namespace {

// Closes the socket when the exchange ends.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// A random request timestamp: the reply must echo it, which a blind spoofer cannot guess.
uint64_t RandomTimestamp() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  // Zero is drawn again, so a reply with an all-zero originate field never matches a request.
  uint64_t value = 0;
  while (value == 0) value = generator();
  return value;
}

// The host's first IPv4 address, or none with the warning written.
std::optional<sockaddr_in> Resolve(NtpClock::Shared& shared, uint64_t exchange, const std::string& host,
                                   uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  // Blocks for as long as the resolver takes; timeout_ms does not cover it. No service is passed,
  // so the port is filled in below, in network byte order.
  const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (error != 0) {
    shared.Warn(exchange, std::string("Exception occurred acquiring NTP server: ") + gai_strerror(error));
    return std::nullopt;
  }
  std::optional<sockaddr_in> address;
  for (addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
      address = *reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      address->sin_port = htons(port);
      break;
    }
  }
  freeaddrinfo(found);
  if (!address) shared.Warn(exchange, "No NTP server found!");
  return address;
}

// One exchange; answers the server's Unix milliseconds or none. Socket errors end it silently.
std::optional<int64_t> Exchange(NtpClock::Shared& shared, uint64_t exchange, const sockaddr_in& address,
                                int32_t timeout_ms) {
  const Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (socket.Fd() < 0) return std::nullopt;
  // Connecting a datagram socket sends nothing; it fixes the peer, so recv takes datagrams from
  // that address and port only.
  if (connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) return std::nullopt;
  const uint64_t request_timestamp = RandomTimestamp();
  const NtpPacket request = BuildNtpRequest(request_timestamp);
  if (send(socket.Fd(), request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    return std::nullopt;
  }
  // The steady clock keeps a change of the system time from stretching or cutting the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Short slices, so that an exchange made stale by a new Sync or the clock's end stops soon.
  constexpr int kSliceMs = 50;
  while (shared.Current(exchange)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd waiting{socket.Fd(), POLLIN, 0};
    // With 5000 ms left this waits up to 50 ms, with 20 ms left up to 20. A time-out or an
    // interrupting signal goes round the loop, where staleness and the deadline are checked anew.
    const int ready = poll(&waiting, 1, static_cast<int>(std::min<int64_t>(left.count(), kSliceMs)));
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    // One byte more than a packet, so that an oversized datagram is seen as such.
    std::array<uint8_t, kNtpPacketBytes + 1> reply{};
    const ssize_t received = recv(socket.Fd(), reply.data(), reply.size(), 0);
    if (received < 0) return std::nullopt;
    const NtpReplyCheck check =
        CheckNtpReply(std::span<const uint8_t>(reply.data(), static_cast<size_t>(received)), request_timestamp);
    if (check.unix_millis) return check.unix_millis;
    shared.Warn(exchange, std::string(kNtpReplyRefused) + check.refusal);
    return std::nullopt;
  }
  return std::nullopt;
}

void RunExchange(std::shared_ptr<NtpClock::Shared> shared, uint64_t exchange, std::string host, uint16_t port,
                 int32_t timeout_ms) {
  if (const std::optional<sockaddr_in> address = Resolve(*shared, exchange, host, port)) {
    if (const std::optional<int64_t> millis = Exchange(*shared, exchange, *address, timeout_ms)) {
      bool published = false;
      {
        // The test and both stores share one hold of the lock; otherwise Sync could clear ready
        // between them and the old result would set it again.
        std::lock_guard<std::mutex> guard(shared->lock);
        if (!shared->closed && exchange == shared->generation) {
          shared->server_time_ms.store(*millis, std::memory_order_relaxed);
          shared->ready.store(true, std::memory_order_release);
          published = true;
        }
      }
      if (published) {
        std::lock_guard<std::mutex> guard(shared->callback_lock);
        if (shared->on_ready) shared->on_ready();
      }
    }
  }
  // Reached on success and failure alike, and after the callback, so WaitForExchange waits for
  // that too. If worker 1 ends while worker 2 runs, in_flight goes from 2 to 1 and current_busy
  // stays true.
  std::lock_guard<std::mutex> guard(shared->lock);
  --shared->in_flight;
  if (exchange == shared->generation) shared->current_busy = false;
  shared->settled.notify_all();
}

}  // namespace

NtpClock::NtpClock(NtpClockOptions options) : options_(std::move(options)), shared_(std::make_shared<Shared>()) {}

NtpClock::~NtpClock() {
  {
    // The callback itself must not destroy the clock: its thread already holds this mutex.
    std::lock_guard<std::mutex> guard(shared_->callback_lock);
    shared_->on_ready = nullptr;
  }
  std::lock_guard<std::mutex> guard(shared_->lock);
  shared_->closed = true;
}

void NtpClock::Sync() {
  uint64_t exchange = 0;
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    // From here a running worker no longer matches, so it cannot publish, and its wait for a reply
    // ends at the next slice.
    exchange = ++shared_->generation;
    shared_->current_busy = false;
    shared_->ready.store(false, std::memory_order_relaxed);
  }
  // Must precede the modulo, which would divide by zero on an empty list. The previous result is
  // already invalidated here.
  if (options_.servers.empty()) return;
  last_server_ = static_cast<uint32_t>((last_server_ + 1) % options_.servers.size());
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    // Counted before the thread starts, so a fast worker cannot decrement first.
    ++shared_->in_flight;
    shared_->current_busy = true;
  }
  try {
    std::thread(RunExchange, shared_, exchange, options_.servers[last_server_], options_.port, options_.timeout_ms)
        .detach();
  } catch (const std::system_error& error) {
    // No worker exists to settle the count, so it is undone here.
    std::lock_guard<std::mutex> guard(shared_->lock);
    --shared_->in_flight;
    shared_->current_busy = false;
    shared_->warnings.push_back(std::string("Exception occurred acquiring NTP server: ") + error.what());
  }
}

// Pairs with the release store in RunExchange: a caller that sees true also sees the time stored
// before it.
bool NtpClock::Ready() const { return shared_->ready.load(std::memory_order_acquire); }

std::chrono::system_clock::time_point NtpClock::ServerTime() const {
  // Relaxed is enough once Ready has answered true. Before the first accepted reply the value is
  // 0, which reads as 1970-01-01.
  return std::chrono::system_clock::time_point(
      std::chrono::milliseconds(shared_->server_time_ms.load(std::memory_order_relaxed)));
}

bool NtpClock::Busy() const {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->current_busy;
}

void NtpClock::SetOnReady(std::function<void()> on_ready) {
  std::lock_guard<std::mutex> guard(shared_->callback_lock);
  shared_->on_ready = std::move(on_ready);
}

std::vector<std::string> NtpClock::TakeWarnings() {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return std::exchange(shared_->warnings, {});
}

bool NtpClock::WaitForExchange(int32_t max_wait_ms) const {
  std::unique_lock<std::mutex> guard(shared_->lock);
  // Superseded workers count too, so this can block while Busy is already false.
  return shared_->settled.wait_for(guard, std::chrono::milliseconds(max_wait_ms),
                                   [this] { return shared_->in_flight == 0; });
}

}  // namespace services
