#pragma once

// SecureNetworking is the modules' small HTTP client: it builds a request
// from a base address, a path, query parameters and headers, adds HTTP Basic
// authentication only when both a login and a password are given, sends it
// through the world's HTTP client and hands the answer to a callback as a
// Response. Every completed request is reported on the monitoring channel
// "SecureNetworking" as the event "request"; the reported address carries no
// query (query values describe the player), and no header (credentials) is
// ever reported or logged.
//
// Callbacks run on the frame loop, from the HTTP client's Poll, never inside
// the call. A transfer that ends without a response (network failure,
// time-out, a body over the size limit) reaches the callback as no
// response. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/monitoring_library.h"
#include "platform/net/http_client.h"

namespace engine {
class World;
}

namespace services {

// A multi-valued name-value collection: keys in the order first added, each with its values in the
// order added; a value may be absent.
class NameValueCollection {
 public:
  struct Entry {
    std::string key;
    std::vector<std::optional<std::string>> values;
  };

  void Add(const std::string& key, std::optional<std::string> value);
  // Every value of `other`, key by key.
  void Add(const NameValueCollection& other);
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  // The values of `key`, or null.
  const std::vector<std::optional<std::string>>* Values(const std::string& key) const;

 private:
  std::vector<Entry> entries_;
};

// The answer of one request: its body and status.
class Response {
 public:
  Response(std::string data, int32_t status_code) : data_(std::move(data)), status_code_(status_code) {}
  const std::string& Data() const { return data_; }
  int32_t StatusCode() const { return status_code_; }
  // 304, or 200 to 299.
  bool IsSuccess() const { return status_code_ == 304 || (status_code_ >= 200 && status_code_ <= 299); }
  // The body as UTF-8 text, computed once.
  const std::string& DataAsText() const;

 private:
  std::string data_;
  int32_t status_code_;
  mutable std::optional<std::string> text_;
};

struct SecureNetworkingSettings {
  // Why 60 s: the service answers in well under a second; without a bound a dead connection would
  // keep its caller's download in flight for the whole run.
  static constexpr int32_t kDefaultTimeoutS = 60;
  // Why 8 MiB: the largest document of the modules is a few hundred kilobytes.
  static constexpr int64_t kDefaultMaxResponseBytes = 8 << 20;

  // Null: a client of its own, polled every frame, is made on first use.
  std::shared_ptr<net::IHttpClient> client;
  int32_t timeout_s = kDefaultTimeoutS;
  int64_t max_response_bytes = kDefaultMaxResponseBytes;

  static SecureNetworkingSettings& Of(engine::World& world);
};

class SecureNetworking {
 public:
  static constexpr const char* kMonitorId = "SecureNetworking";
  static constexpr const char* kContentType = "application/json; charset=UTF-8";

  // `response` is null when the transfer delivered none.
  using Callback = std::function<void(const Response* response)>;

  // A GET of CreateRequest's address; `query` and `headers` may be null.
  static void Get(engine::World& world, const std::string& url, const std::string& path, const std::string& login,
                  const std::string& password, Callback callback, const NameValueCollection* query = nullptr,
                  const NameValueCollection* headers = nullptr);

  // The prepared request. Address: `url` with one trailing "/", then `path` (stripped of its
  // leading and trailing "/" when it starts with one), then "?" and the non-empty query pairs
  // percent-encoded and joined with "&" when `query` is given.
  static net::HttpRequest CreateRequest(const std::string& url, const std::string& path, net::HttpMethod method,
                                        const std::string& login, const std::string& password,
                                        const std::optional<std::string>& content, const NameValueCollection* query,
                                        const NameValueCollection* headers);

  // Sends `request`; `callback` runs once, later, on the frame loop.
  static void GetResponse(engine::World& world, net::HttpRequest request, Callback callback);

  static void LogMonitorEvent(engine::World& world, const std::string& event_id,
                              const native::MonitoringParameters& parameters);

  // The address without its query, as reported.
  static std::string WithoutQuery(const std::string& url);
};

}  // namespace services
