#pragma once

// AnalyticsCollector is a stand-in for the telemetry collectors in tests and
// local runs: an HTTP server on 127.0.0.1 that takes uplink batches
// (platform/net/uplink.h) POSTed to "/analytics", "/monitoring", "/crash",
// "/attribution" and "/social" (each path names its service), keeps
// their events in arrival order and drops every batch id and event id it
// has already taken, so a retried batch never counts twice. Faults are
// scripted per request, in order: an answer with a status of choice (and a
// Retry-After), a connection cut after the body was read and taken, an
// answer held back until the client has given up (taken too). With a batch
// log it appends every batch it takes, once, as one JSON line. Requests run
// on the server's thread; everything here is thread-safe.

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class AnalyticsCollector {
 public:
  enum class Fault {
    kStatus,        // answers `status` (and Retry-After when set) without taking the batch
    kCutAfterBody,  // takes the batch, then closes the connection without an answer
    kLateAnswer,    // takes the batch, answers 200 only after ReleaseLateAnswers
  };
  struct Scripted {
    Fault fault = Fault::kStatus;
    int status = 500;
    std::string retry_after;
  };
  // The services whose batches it takes, each POSTed to "/<service>".
  static constexpr const char* kServices[] = {"analytics", "monitoring", "crash", "attribution", "social"};

  struct Event {
    std::string service;  // the path without its "/"
    std::string id;
    uint64_t seq = 0;
    std::string name;
    std::string params;  // compact JSON
  };

  // Listens on `port` of 127.0.0.1 (0: a free one), writing the batches it takes to `batch_log` (made anew)
  // when given. Throws std::runtime_error when it cannot listen or open the log.
  explicit AnalyticsCollector(int port = 0, const std::filesystem::path& batch_log = {});
  // Releases held answers, stops and joins.
  ~AnalyticsCollector();
  AnalyticsCollector(const AnalyticsCollector&) = delete;
  AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Script(Scripted fault);
  // Lets every held answer, and every later one, go.
  void ReleaseLateAnswers();

  std::vector<Event> Events(const std::string& service) const;
  size_t EventCount(const std::string& service) const;
  // Of every service.
  size_t EventCount() const;
  // The sum of the "dropped" counts of the batches taken.
  uint64_t Dropped(const std::string& service) const;
  uint64_t Dropped() const;
  // The batches taken, each once.
  size_t Batches() const;
  size_t DuplicateBatches() const;
  size_t Requests() const;

 private:
  void Take(const std::string& service, const httplib::Request& request, httplib::Response& response);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::deque<Scripted> script_;
  std::set<std::string> batch_ids_;
  std::set<std::string> event_ids_;
  std::vector<Event> events_;
  std::map<std::string, uint64_t> dropped_;
  std::ofstream batch_log_;
  size_t duplicates_ = 0;
  size_t requests_ = 0;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing_support
