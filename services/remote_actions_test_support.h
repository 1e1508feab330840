#pragma once

// Test helpers of the remote-actions engine: a per-test persistent folder,
// an analytics sink that records every event, and a scripted HTTP client.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/net/http_client.h"
#include "telemetry/analytics_module/analytics_logger.h"

namespace services::testing_support {

// An empty folder of the current test's own under the temporary folder, removed when the test program ends.
inline std::filesystem::path FreshFolder(const std::string& prefix) {
  struct Made {
    std::vector<std::filesystem::path> folders;
    ~Made() {
      std::error_code ignored;
      for (const auto& folder : folders) std::filesystem::remove_all(folder, ignored);
    }
  };
  static Made made;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path root = std::filesystem::temp_directory_path() / (prefix + "_" + test->test_suite_name() + "_" +
                                                                         test->name() + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  made.folders.push_back(root);
  return root;
}

struct RecordedEvent {
  std::string name;
  telemetry::AnalyticsParameters parameters;
};

// The analytics module's recording sink.
class RecordingAnalytics final : public telemetry::IAnalyticsLogger {
 public:
  void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters,
                bool /*timed*/) override {
    events.push_back({event_id, parameters});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
  }
  const RecordedEvent* Find(const std::string& name) const {
    for (const auto& event : events) {
      if (event.name == name) return &event;
    }
    return nullptr;
  }
  std::vector<RecordedEvent> events;
};

// Answers each request with the next scripted response (the last one repeats) on the next Poll.
class ScriptedHttpClient final : public net::IHttpClient {
 public:
  void Script(int32_t status, std::string body) {
    net::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    script_.push_back(std::move(response));
  }
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    requests.push_back(request);
    pending_.emplace_back(std::move(callback));
    return ++last_id_;
  }
  void Cancel(uint64_t) override {}
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& callback : pending) {
      net::HttpResponse response = script_.empty() ? net::HttpResponse{} : script_.front();
      if (script_.size() > 1) script_.pop_front();
      if (callback) callback(response);
    }
  }
  std::vector<net::HttpRequest> requests;

 private:
  std::deque<net::HttpResponse> script_;
  std::vector<net::HttpCallback> pending_;
  uint64_t last_id_ = 0;
};

}  // namespace services::testing_support
