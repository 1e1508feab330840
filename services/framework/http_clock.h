#pragma once

// HTTPClock asks the HTTP time service for the current time: one GET of its
// address per Sync, whose body is the Unix time in seconds as a decimal
// integer. A usable answer writes ServerTime, sets Ready and calls OnReady.
// An HTTP or network error, the time-out, an empty body, one that is not an
// integer and a time outside the build's plausible span (plausible_time.h:
// before the build's date, or decades after it) end the exchange without a
// result: "Core: error while getting remote clock: {0}"
// goes to the world's console as a warning, and the same reason, with the
// address, to the logger. Frame-loop only: the exchange is a routine hosted
// by the caller, and the HTTP client must be polled (the owner of the clock
// does it every frame).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"
#include "platform/net/http_client.h"

namespace engine {
class Console;
}

namespace services {

class HTTPClock {
 public:
  // Why 10 s: the body is a few bytes; a slower answer is a dead connection.
  static constexpr int32_t kDefaultTimeoutS = 10;
  // Why 64: a 64-bit integer with room for white space; anything longer is not a time.
  static constexpr int64_t kMaxBodyBytes = 64;

  // An empty `server_url` makes Sync end at once without a request.
  HTTPClock(std::string server_url, std::shared_ptr<net::IHttpClient> client, engine::Console& console,
            int32_t timeout_s = kDefaultTimeoutS);
  ~HTTPClock();
  HTTPClock(const HTTPClock&) = delete;
  HTTPClock& operator=(const HTTPClock&) = delete;

  // One exchange; clears Ready first. Starting another (or destroying the clock) drops the
  // request in flight.
  engine::Routine Sync();
  bool Ready() const { return ready_; }
  std::chrono::system_clock::time_point ServerTime() const { return server_time_; }
  bool Busy() const { return request_id_ != 0; }
  void SetOnReady(std::function<void()> on_ready) { on_ready_ = std::move(on_ready); }
  void DownloadFailed(const std::string& error);
  const std::string& ServerUrl() const { return server_url_; }
  // False when Sync would end at once without a request.
  bool HasServer() const { return !server_url_.empty() && client_ != nullptr; }

 private:
  void Cancel();

  // Fixed after construction.
  const std::string server_url_;
  const std::shared_ptr<net::IHttpClient> client_;
  engine::Console& console_;
  const int32_t timeout_s_;
  // Frame-loop state.
  bool ready_ = false;
  std::chrono::system_clock::time_point server_time_{};
  std::function<void()> on_ready_;
  uint64_t request_id_ = 0;
};

}  // namespace services
