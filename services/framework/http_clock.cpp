/*
 * Runs the exchange as a coroutine: Sync sends one request, waits until the client's callback has
 * filled a shared Outcome, then checks the answer step by step, with a failed check ending in
 * DownloadFailed. The member request_id_ marks the request in flight, 0 meaning none; Busy reads
 * it and Cancel uses it.
 */
#include "services/framework/http_clock.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/date_time_extensions.h"
#include "core/logging/logger.h"
#include "platform/engine/console.h"
#include "services/framework/plausible_time.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

// What the request's callback leaves for the routine.
struct Outcome {
  bool done = false;
  net::HttpResponse response;
};

}  // namespace

HTTPClock::HTTPClock(std::string server_url, std::shared_ptr<net::IHttpClient> client, engine::Console& console,
                     int32_t timeout_s)
    : server_url_(std::move(server_url)), client_(std::move(client)), console_(console), timeout_s_(timeout_s) {}

HTTPClock::~HTTPClock() { Cancel(); }

void HTTPClock::Cancel() {
  if (request_id_ != 0 && client_) client_->Cancel(request_id_);
  request_id_ = 0;
}

engine::Routine HTTPClock::Sync() {
  ready_ = false;
  Cancel();
  if (!HasServer()) co_return;
  // Shared with the callback, so a late answer still has somewhere to write if the routine is
  // gone.
  auto outcome = std::make_shared<Outcome>();
  net::HttpRequest request;
  request.url = server_url_;
  request.timeout_s = timeout_s_;
  request.max_response_bytes = kMaxBodyBytes;
  const uint64_t id = client_->Send(std::move(request), [outcome](const net::HttpResponse& response) {
    outcome->response = response;
    outcome->done = true;
  });
  request_id_ = id;
  engine::WaitUntil answered{[outcome] { return outcome->done; }};
  co_await std::move(answered);
  // A newer Sync may have stored its own id during the wait; clearing that would make its request
  // look finished and put it out of Cancel's reach.
  if (request_id_ == id) request_id_ = 0;
  const net::HttpResponse& response = outcome->response;
  if (!response.Ok()) {
    DownloadFailed(response.ErrorText());
    co_return;
  }
  if (TrimText(response.body).empty()) {
    DownloadFailed("an empty answer");
    co_return;
  }
  const std::optional<int64_t> seconds = ParseIntegerText(response.body);
  if (!seconds) {
    DownloadFailed("failed to parse text to date " + response.body);
    co_return;
  }
  // A service that lost its own clock answers 0 or so; one far in the future is as wrong.
  if (const std::string implausible = ImplausibleCurrentTime(*seconds); !implausible.empty()) {
    DownloadFailed(implausible);
    co_return;
  }
  // The time is written before Ready is set and the callback runs, so the callback can read it.
  // After a failure the earlier time stays, with Ready false.
  server_time_ = core::FromEpoch(*seconds);
  ready_ = true;
  if (on_ready_) on_ready_();
}

void HTTPClock::DownloadFailed(const std::string& error) {
  console_.LogWarning("Core: error while getting remote clock: " + error);
  // The console stays in the world; the logger's line is what a run shows.
  core::Logger::LogWarning("Trusted clock: the time service {url} did not validate the clock: {reason}", server_url_,
                           error);
}

}  // namespace services
