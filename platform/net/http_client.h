#pragma once

// IHttpClient sends HTTP GET, HEAD, PUT and POST requests and hands each one's
// response, or the reason it has none, to its callback. Delivery guarantee:
// callbacks never run inside Send; they run from inside Poll(), on the thread
// that calls Poll() (the frame loop: PollEveryFrame does it in Update), and
// Poll() never blocks. Every request ends by its time-out at the latest.
// Single-threaded: use one client from one thread.
//
// CurlHttpClient is the real client over libcurl. It speaks http and https
// only (also across redirects, at most kMaxRedirects of them), verifies TLS
// peers against the system's roots, and aborts a response whose body grows
// beyond the request's size limit.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace net {

enum class HttpMethod { kGet, kHead, kPut, kPost };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  HttpHeaders headers;
  // Sent by PUT and POST; ignored by GET and HEAD.
  std::string body;
  // Whole exchange, seconds; 0: no limit of its own (the connect time-out still holds).
  int32_t timeout_s = 0;
  // Until the connection is open, seconds; 0: kDefaultConnectTimeoutS.
  int32_t connect_timeout_s = 0;
  // Largest response body accepted; 0: no limit. A HEAD receives no body, so
  // its announced length is not held against the limit.
  int64_t max_response_bytes = 0;
};

// What kind of failure left a request without a complete response.
enum class HttpError {
  kNone,      // a response arrived (any status, 4xx and 5xx included)
  kTimeout,   // the time-out ran out
  kTooLarge,  // the body exceeded max_response_bytes
  kBadUrl,    // malformed URL or a scheme other than http and https
  kNetwork,   // resolve, connect, TLS or transfer failure
};

struct HttpResponse {
  // 0 when no status line arrived.
  int32_t status = 0;
  // The final status line without its line end, e.g. "HTTP/1.1 404 Not Found".
  std::string status_line;
  // Headers of the final response (after redirects), in arrival order.
  HttpHeaders headers;
  std::string body;
  HttpError error = HttpError::kNone;
  // Why there is no complete response; empty when error is kNone.
  std::string error_text;

  // A complete response with a status below 400.
  bool Ok() const { return error == HttpError::kNone && status > 0 && status < 400; }
  // The error text, or for a status of 400 or above its status line (or "HTTP <status>").
  std::string ErrorText() const;
  // The first header of that name, compared without case.
  std::optional<std::string> Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class IHttpClient {
 public:
  // Why 30 s: long enough for a slow mobile network, short enough to surface a dead host.
  static constexpr int32_t kDefaultConnectTimeoutS = 30;

  virtual ~IHttpClient() = default;

  // Starts the request and returns its id (never 0). The callback (may be empty) runs once from a
  // later Poll() with the response or the failure, unless the request is cancelled first.
  virtual uint64_t Send(HttpRequest request, HttpCallback callback) = 0;
  // Aborts the transfer; its callback never runs. Unknown or finished ids are ignored.
  virtual void Cancel(uint64_t id) = 0;
  // Requests sent and not yet delivered or cancelled.
  virtual size_t PendingCount() const = 0;
  // Body bytes received so far by a pending request; 0 for an unknown id (and by default).
  virtual int64_t BytesReceived(uint64_t /*id*/) const { return 0; }
  // Runs the transfer work that is ready and delivers every finished request. Never blocks. A call
  // from inside one of its own callbacks does nothing.
  virtual void Poll() = 0;
};

// Answers nothing: every request stays pending until cancelled.
class NullHttpClient final : public IHttpClient {
 public:
  uint64_t Send(HttpRequest, HttpCallback) override { return ++last_id_; }
  void Cancel(uint64_t) override {}
  size_t PendingCount() const override { return 0; }
  void Poll() override {}

 private:
  uint64_t last_id_ = 0;
};

// A device without a network: every request fails with kNetwork ("offline") at the next Poll, so
// nothing leaves the process and nobody waits for a time-out.
class OfflineHttpClient final : public IHttpClient {
 public:
  static constexpr const char* kErrorText = "offline";
  uint64_t Send(HttpRequest request, HttpCallback callback) override;
  void Cancel(uint64_t id) override;
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override;

 private:
  uint64_t last_id_ = 0;
  std::vector<std::pair<uint64_t, HttpCallback>> pending_;
  bool polling_ = false;
};

class CurlHttpClient final : public IHttpClient {
 public:
  // Why 5: enough for a storage or CDN hop, few enough to stop a redirect loop early.
  static constexpr long kMaxRedirects = 5;

  CurlHttpClient();
  // Aborts every transfer without calling back.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  uint64_t Send(HttpRequest request, HttpCallback callback) override;
  void Cancel(uint64_t id) override;
  size_t PendingCount() const override;
  int64_t BytesReceived(uint64_t id) const override;
  void Poll() override;

  // Test hooks.
  // Waits up to `max_wait_ms` for network work, then polls. Blocks: for tests and tools, never in a frame.
  void PollFor(int32_t max_wait_ms);
  // The next Send fails to start, as when libcurl runs out of memory.
  void FailNextStart();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Polls `client` once per frame, in Update, from a new scene object named `name` that is kept across
// scene loads, for as long as the client lives. Returns that object; destroying it stops the polling.
engine::GameObject* PollEveryFrame(engine::World& world, std::weak_ptr<IHttpClient> client,
                                   std::string name = "HttpClient");

}  // namespace net
