/*
 * Serves scripted faults and records batches over a local HTTP server. The constructor binds the
 * port and starts the listening thread; each POST then goes through Take, which applies the next
 * scripted fault, checks the body and stores what is new. One mutex guards the script and the
 * records, and the accessors return copies or counts taken under it.
 */
#include "testing/analytics_collector.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace testing_support {
namespace {

using Json = nlohmann::ordered_json;

// Checks every field that Take later reads with a typed get, which would throw on a wrong type. A
// missing key falls back to a null Json and fails its type test. "dropped" must be an unsigned
// integer, so -1 or 1.5 is refused.
bool IsBatch(const Json& body) {
  if (!body.is_object() || !body.contains("batchId") || !body["batchId"].is_string() || !body.contains("events") ||
      !body["events"].is_array() || !body.value("dropped", Json()).is_number_unsigned()) {
    return false;
  }
  for (const Json& event : body["events"]) {
    if (!event.is_object() || !event.value("id", Json()).is_string() || !event.value("seq", Json()).is_number() ||
        !event.value("name", Json()).is_string()) {
      return false;
    }
  }
  return true;
}

}  // namespace

AnalyticsCollector::AnalyticsCollector(int port, const std::filesystem::path& batch_log) {
  if (!batch_log.empty()) {
    batch_log_.open(batch_log, std::ios::binary | std::ios::trunc);
    if (!batch_log_) throw std::runtime_error("the collector cannot write " + batch_log.string());
  }
  for (const std::string service : kServices) {
    // The service name is captured by value because the loop variable is gone by the time a
    // request arrives.
    server_.Post("/" + service, [this, service](const httplib::Request& request, httplib::Response& response) {
      Take(service, request, response);
    });
  }
  // Bound here and not on the thread, so that the port is known and a failure can throw before
  // there is a thread to join.
  port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error("the collector cannot listen on 127.0.0.1:" + std::to_string(port));
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop() before the thread listens would be lost and the join would never end.
  while (!server_.is_running()) std::this_thread::yield();
}

AnalyticsCollector::~AnalyticsCollector() {
  // Must come first: a handler still waiting in a late answer would keep the server from
  // finishing, and the join would hang.
  ReleaseLateAnswers();
  server_.stop();
  thread_.join();
}

void AnalyticsCollector::Script(Scripted fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  script_.push_back(std::move(fault));
}

void AnalyticsCollector::ReleaseLateAnswers() {
  {
    // Set under the mutex so that a handler between its check and its sleep cannot miss the
    // notification. The flag is never cleared.
    std::lock_guard<std::mutex> lock(mutex_);
    release_ = true;
  }
  released_.notify_all();
}

void AnalyticsCollector::Take(const std::string& service, const httplib::Request& request,
                              httplib::Response& response) {
  std::unique_lock<std::mutex> lock(mutex_);
  ++requests_;
  Scripted fault{Fault::kStatus, 200, {}};
  // Every request uses up one entry, whatever its service and even if its body is then refused.
  // With an empty script the default 200 stands.
  if (!script_.empty()) {
    fault = script_.front();
    script_.pop_front();
  }
  // Returns before the batch id is recorded, so a retry with the same id is still taken as new.
  if (fault.fault == Fault::kStatus && fault.status != 200) {
    response.status = fault.status;
    if (!fault.retry_after.empty()) response.set_header("Retry-After", fault.retry_after);
    return;
  }
  // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
  // ends in the 400 below.
  const Json body = Json::parse(request.body, nullptr, false);
  if (!IsBatch(body)) {
    response.status = 400;
    return;
  }
  if (batch_ids_.insert(body["batchId"].get<std::string>()).second) {
    if (batch_log_.is_open())
      batch_log_ << body.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    dropped_[service] += body["dropped"].get<uint64_t>();
    for (const Json& event : body["events"]) {
      // One id set serves all services and batches: an event repeated inside a new batch is
      // skipped while the rest of that batch is kept.
      if (!event_ids_.insert(event["id"].get<std::string>()).second) continue;
      events_.push_back(Event{service, event["id"], event["seq"].get<uint64_t>(), event["name"],
                              event.value("params", Json::object()).dump()});
    }
  } else {
    ++duplicates_;
  }
  switch (fault.fault) {
    case Fault::kCutAfterBody:
      // Announces a body and breaks off: the client sees the connection end without an answer.
      response.set_content_provider(
          16, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; }, nullptr);
      return;
    case Fault::kLateAnswer:
      // The wait gives up the mutex, so other requests and the accessors go on meanwhile and
      // already see this batch.
      released_.wait(lock, [this] { return release_; });
      break;
    case Fault::kStatus:
      break;
  }
  response.status = 200;
  response.set_content("{}", "application/json");
}

std::vector<AnalyticsCollector::Event> AnalyticsCollector::Events(const std::string& service) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Event> events;
  for (const Event& event : events_) {
    if (event.service == service) events.push_back(event);
  }
  return events;
}

// Takes no lock itself, since Events locks the same non-recursive mutex.
size_t AnalyticsCollector::EventCount(const std::string& service) const { return Events(service).size(); }

uint64_t AnalyticsCollector::Dropped(const std::string& service) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = dropped_.find(service);
  return it == dropped_.end() ? 0 : it->second;
}

size_t AnalyticsCollector::EventCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_.size();
}

uint64_t AnalyticsCollector::Dropped() const {
  std::lock_guard<std::mutex> lock(mutex_);
  uint64_t dropped = 0;
  for (const auto& [service, count] : dropped_) dropped += count;
  return dropped;
}

size_t AnalyticsCollector::Batches() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return batch_ids_.size();
}

size_t AnalyticsCollector::DuplicateBatches() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return duplicates_;
}

// Counts refused and faulted requests too: a scripted 503 and its successful retry make two
// requests but one batch.
size_t AnalyticsCollector::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

}  // namespace testing_support
