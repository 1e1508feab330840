#pragma once

// NtpClock asks a network-time server for the current time, one exchange per
// Sync. Each Sync moves to the next host of its list (the first exchange
// goes to the second host, wrapping from the last to the first), resolves it
// and exchanges one datagram (ntp_format.h) on a worker thread. An exchange
// ends within its time-out: with a checked reply it writes ServerTime, then
// sets Ready and calls OnReady (on the worker thread); otherwise it ends
// without a result. A new Sync clears Ready and drops the result of an
// exchange still in flight. Warnings (no address, resolve errors, refused
// replies) are queued for the frame loop to log. Destroying the clock never
// waits for a worker: one still resolving finishes on its own and publishes
// nothing.
//
// Threads: Sync, TakeWarnings and the accessors belong to one thread (the
// frame loop); Ready publishes ServerTime (release on the worker, acquire on
// the reader).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// How the warning of a reply that came but was refused begins ("NTP reply refused: mode 3"); the others say a host
// was not found.
inline constexpr std::string_view kNtpReplyRefused = "NTP reply refused: ";

struct NtpClockOptions {
  // Tried in rotation; empty: Sync does nothing.
  std::vector<std::string> servers;
  uint16_t port = 123;
  // Why 5 s: a time server answers within a few hundred ms; longer means the datagram was lost.
  int32_t timeout_ms = 5000;
};

class NtpClock {
 public:
  explicit NtpClock(NtpClockOptions options);
  ~NtpClock();
  NtpClock(const NtpClock&) = delete;
  NtpClock& operator=(const NtpClock&) = delete;

  // Starts one exchange with the next host.
  void Sync();
  bool Ready() const;
  // REQUIRES: Ready().
  std::chrono::system_clock::time_point ServerTime() const;
  // An exchange is in flight.
  bool Busy() const;
  // Called on the worker thread each time Ready becomes true; may be empty. It must not call
  // SetOnReady; destroying the clock waits for a call under way.
  void SetOnReady(std::function<void()> on_ready);
  // Index in the host list of the last exchange's host.
  uint32_t LastServerIndex() const { return last_server_; }
  // The warnings written since the last call, oldest first.
  std::vector<std::string> TakeWarnings();

  // Test hook: blocks up to `max_wait_ms` until no exchange is in flight; answers whether none is.
  bool WaitForExchange(int32_t max_wait_ms) const;

  // The state an exchange shares with its worker thread.
  struct Shared;

 private:
  // Fixed after construction.
  const NtpClockOptions options_;
  std::shared_ptr<Shared> shared_;
  // Frame-loop state.
  uint32_t last_server_ = 0;
};

}  // namespace services
