#pragma once

// Test support: HeldHttpClient keeps every request until the test answers
// it (oldest first), so a test decides each exchange's outcome and timing.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_client.h"

namespace net_testing {

// Holds every request until the test answers it.
class HeldHttpClient final : public net::IHttpClient {
 public:
  struct Held {
    uint64_t id;
    net::HttpRequest request;
    net::HttpCallback callback;
  };
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    held.push_back({++last_id, std::move(request), std::move(callback)});
    ++sent;
    return last_id;
  }
  void Cancel(uint64_t id) override {
    std::erase_if(held, [id](const Held& h) { return h.id == id; });
    ++cancelled;
  }
  size_t PendingCount() const override { return held.size(); }
  void Poll() override {}

  // Answers the oldest request with `status` (0: no answer, with `error`).
  // The request's body parsed as JSON.
  nlohmann::ordered_json Answer(int32_t status, net::HttpError error = net::HttpError::kNone,
                                net::HttpHeaders headers = {}) {
    Held h = std::move(held.front());
    held.erase(held.begin());
    net::HttpResponse response;
    response.status = status;
    response.error = error;
    response.headers = std::move(headers);
    h.callback(response);
    return nlohmann::ordered_json::parse(h.request.body);
  }

  // Answers the oldest request with `status`, the status line "HTTP/1.1 <status> <reason>" and `body`.
  void Respond(int32_t status, const std::vector<uint8_t>& body, const std::string& reason = "") {
    Held h = std::move(held.front());
    held.erase(held.begin());
    net::HttpResponse response;
    response.status = status;
    response.status_line = "HTTP/1.1 " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
    response.body.assign(body.begin(), body.end());
    h.callback(response);
  }

  std::vector<Held> held;
  uint64_t last_id = 0;
  int sent = 0;
  int cancelled = 0;
};

}  // namespace net_testing
