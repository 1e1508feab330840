#pragma once

// HttpClientWrapper downloads URLs with HTTP GET on the frame loop and hands
// back the body's bytes or an error text. Every request gets an index (1, 2,
// ...) by which it can be cancelled: a cancelled request still runs to its
// end, but neither of its callbacks runs. The URLs come from other players
// and servers (profile pictures, replays), so every download is bounded: a
// time-out (kDefaultTimeoutS when none is given) and a size limit. Callbacks
// never run inside Request; they run in a routine on the host, after the
// HTTP client delivered (it must be polled every frame, net::PollEveryFrame).
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "core/coroutine_wrapper.h"
#include "platform/net/http_client.h"

namespace core {

struct HttpRequestHandler {
  std::string Url;
  std::function<void(const std::vector<uint8_t>& body)> Success;
  std::function<void(const std::string& error)> Failure;
};

class HttpClientWrapper final : public ICancelableClient {
 public:
  // Why 60 s: a replay of a long match downloads in seconds on a poor mobile link; a stalled server
  // must not hold a request for ever.
  static constexpr int32_t kDefaultTimeoutS = 60;
  // Why 32 MiB: replays and profile pictures stay far below; a hostile URL cannot fill the memory.
  static constexpr int64_t kDefaultMaxResponseBytes = 32LL * 1024 * 1024;

  // REQUIRES: http != nullptr.
  HttpClientWrapper(CoroutineWrapper& routines, std::shared_ptr<net::IHttpClient> http,
                    int64_t max_response_bytes = kDefaultMaxResponseBytes);
  ~HttpClientWrapper() override;
  HttpClientWrapper(const HttpClientWrapper&) = delete;
  HttpClientWrapper& operator=(const HttpClientWrapper&) = delete;

  // Starts the download and returns its index. Later: `success(body)` for a status below 400, or
  // `failure(error text)` for a network error, a time-out, a body above the size limit or a status of
  // 400 or more (its status line, e.g. "HTTP/1.1 404 Not Found"). `timeout_s` <= 0 takes
  // kDefaultTimeoutS. When the host is gone nothing is sent and nothing calls back. The request
  // is removed after its callback has run, so the callback still counts it in Count().
  int32_t Request(const std::string& url, std::function<void(const std::vector<uint8_t>&)> success,
                  std::function<void(const std::string&)> failure, int32_t timeout_s = 0);
  // Clears the handler of a request that has not completed; otherwise nothing.
  void CancelRequest(int32_t index) override;
  // Requests that have not completed.
  int32_t Count() const { return static_cast<int32_t>(handlers_.size()); }

 private:
  engine::Routine Download(int32_t index, net::HttpRequest request);
  void Complete(int32_t index, const net::HttpResponse& response);

  // Fixed after construction.
  CoroutineWrapper& routines_;
  const std::shared_ptr<net::IHttpClient> http_;
  const int64_t max_response_bytes_;
  const std::shared_ptr<bool> life_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::map<int32_t, HttpRequestHandler> handlers_;
  int32_t last_index_ = 0;
};

}  // namespace core
