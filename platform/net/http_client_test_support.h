#pragma once

// RecordingHttpClient keeps every request sent through it and answers each
// from the next Poll with a settable response (200 with an empty body unless
// set), or not at all while holding is on. For unit tests of code that sends
// HTTP requests; it opens no socket.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/net/http_client.h"

namespace net_testing {

class RecordingHttpClient final : public net::IHttpClient {
 public:
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    requests.push_back(request);
    pending_.emplace_back(++last_id_, std::move(callback));
    return last_id_;
  }
  void Cancel(uint64_t id) override {
    std::erase_if(pending_, [id](const auto& p) { return p.first == id; });
  }
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    if (hold) return;
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, callback] : pending) {
      if (callback) callback(response);
    }
  }

  std::vector<net::HttpRequest> requests;
  // What every answered request receives.
  net::HttpResponse response = [] {
    net::HttpResponse ok;
    ok.status = 200;
    return ok;
  }();
  // Keeps requests pending across Poll.
  bool hold = false;

 private:
  std::vector<std::pair<uint64_t, net::HttpCallback>> pending_;
  uint64_t last_id_ = 0;
};

}  // namespace net_testing
