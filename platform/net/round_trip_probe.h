#pragma once

// IRoundTripProbe measures how far a host is: Start resolves the host name
// and times one round trip to its first address, both off the frame loop, and
// hands back a RoundTrip that the frame loop polls. A finished round trip
// holds the time in milliseconds, or a negative time when the name is not a
// valid host name, does not resolve, or nothing answered within the time-out.
// Host names are checked before any lookup and never reach a shell.
//
// RoundTripProbe is the platform's: an ICMP echo where the system allows
// unprivileged echo sockets, else the time a TCP connect to `tcpPort` takes to
// be answered (accepted or refused: either is the host's reply). Every probe
// runs on a thread of its own, which keeps what it needs alive; dropping the
// RoundTrip or the probe never blocks. Thread-safe.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace net {

class RoundTrip {
 public:
  using Clock = std::chrono::steady_clock;

  // Done when finished or once `deadline` has passed, whichever is first.
  explicit RoundTrip(Clock::time_point deadline = Clock::time_point::max()) : deadline_(deadline) {}

  bool IsDone() const { return time_ms_.load(std::memory_order_acquire) != kPending || Clock::now() >= deadline_; }
  // Milliseconds; negative when failed or timed out. Meaningful once IsDone().
  double TimeMs() const {
    const double time = time_ms_.load(std::memory_order_acquire);
    return time == kPending ? -1 : time;
  }

  // Called by the measuring side; the first call counts.
  void Finish(double timeMs) {
    double pending = kPending;
    time_ms_.compare_exchange_strong(pending, timeMs < 0 ? -1 : timeMs, std::memory_order_acq_rel);
  }

 private:
  static constexpr double kPending = -2;
  const Clock::time_point deadline_;
  std::atomic<double> time_ms_{kPending};
};

class IRoundTripProbe {
 public:
  virtual ~IRoundTripProbe() = default;
  virtual std::shared_ptr<const RoundTrip> Start(const std::string& host) = 0;
};

// True for 1 to 253 characters of letters, digits, '.', '-' (labels of 1 to
// 63, not starting or ending with '-'), or an IPv6 literal of hex digits,
// ':' and '.'.
bool IsValidHostName(const std::string& host);

class RoundTripProbe final : public IRoundTripProbe {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{2000};
  static constexpr uint16_t kDefaultTcpPort = 443;

  explicit RoundTripProbe(std::chrono::milliseconds timeout = kDefaultTimeout, uint16_t tcpPort = kDefaultTcpPort,
                          bool allowIcmp = true)
      : timeout_(timeout), tcp_port_(tcpPort), allow_icmp_(allowIcmp) {}

  std::shared_ptr<const RoundTrip> Start(const std::string& host) override;

 private:
  const std::chrono::milliseconds timeout_;
  const uint16_t tcp_port_;
  const bool allow_icmp_;
};

}  // namespace net
