/*
 * Turns a callback-style HTTP client into downloads that finish on the frame loop. Request files
 * the callbacks under a fresh index and starts a Download routine, which sends, waits frame by
 * frame for the answer and passes it to Complete. Complete runs at most one callback and then
 * drops the entry. The three share handlers_, so CancelRequest works by emptying an entry and
 * leaves the transfer alone.
 */
#include "core/connection/http_client_wrapper.h"

#include <cassert>
#include <utility>

namespace core {

HttpClientWrapper::HttpClientWrapper(CoroutineWrapper& routines, std::shared_ptr<net::IHttpClient> http,
                                     int64_t max_response_bytes)
    : routines_(routines), http_(std::move(http)), max_response_bytes_(max_response_bytes) {
  assert(http_ != nullptr);
}

HttpClientWrapper::~HttpClientWrapper() = default;

int32_t HttpClientWrapper::Request(const std::string& url, std::function<void(const std::vector<uint8_t>&)> success,
                                   std::function<void(const std::string&)> failure, int32_t timeout_s) {
  const int32_t index = ++last_index_;
  handlers_[index] = HttpRequestHandler{url, std::move(success), std::move(failure)};
  net::HttpRequest request;
  request.url = url;
  request.timeout_s = timeout_s > 0 ? timeout_s : kDefaultTimeoutS;
  request.max_response_bytes = max_response_bytes_;
  // The entry is filed before the start so that Complete can find it by index. If no routine
  // starts, it is taken back, or Count() would stay above zero for a request that never ends.
  if (!routines_.StartRoutine(Download(index, std::move(request)))) handlers_.erase(index);
  return index;
}

engine::Routine HttpClientWrapper::Download(int32_t index, net::HttpRequest request) {
  struct Outcome {
    bool done = false;
    net::HttpResponse response;
  };
  // Shared with the response callback, so an answer that arrives after this routine was destroyed
  // still writes into live memory.
  auto outcome = std::make_shared<Outcome>();
  // Copied before the wait, along with http_: the wrapper may be destroyed while the routine is
  // suspended, so members may be used afterwards only if life.lock() succeeds.
  std::weak_ptr<bool> life = life_;
  const std::shared_ptr<net::IHttpClient> http = http_;
  const uint64_t id = http->Send(std::move(request), [outcome](const net::HttpResponse& response) {
    outcome->response = response;
    outcome->done = true;
  });
  // Stopped with its host: the transfer goes too.
  struct CancelOnExit {
    std::shared_ptr<net::IHttpClient> http;
    uint64_t id;
    const Outcome& outcome;
    ~CancelOnExit() {
      if (!outcome.done) http->Cancel(id);
    }
  } cancel_on_exit{http, id, *outcome};
  // Not WaitUntil: GCC 12 destroys a co_await temporary holding a capturing lambda twice.
  while (!outcome->done) co_await engine::NextFrame{};
  if (life.lock()) Complete(index, outcome->response);
}

void HttpClientWrapper::Complete(int32_t index, const net::HttpResponse& response) {
  const auto it = handlers_.find(index);
  if (it == handlers_.end()) return;
  // Moved out, since the callback may start requests (moving the entries) or
  // cancel this one; the entry itself stays until the callback has run.
  const auto success = std::move(it->second.Success);
  const auto failure = std::move(it->second.Failure);
  // A local copy, because the callback may destroy the wrapper and life_ with it; the erase below
  // must then be skipped.
  const std::weak_ptr<bool> life = life_;
  if (response.Ok()) {
    if (success) success(std::vector<uint8_t>(response.body.begin(), response.body.end()));
  } else if (failure) {
    failure(response.ErrorText());
  }
  if (life.lock()) handlers_.erase(index);
}

void HttpClientWrapper::CancelRequest(int32_t index) {
  const auto it = handlers_.find(index);
  if (it == handlers_.end()) return;
  // The entry stays, so Count() includes the request until its download ends; Complete then finds
  // both functions empty and calls neither.
  it->second.Url.clear();
  it->second.Success = nullptr;
  it->second.Failure = nullptr;
}

}  // namespace core
