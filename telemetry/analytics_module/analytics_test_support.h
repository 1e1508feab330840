/*
 * Lets a test drive analytics code and read back what it sent. InstallRecordingSedrin returns a
 * SedrinRecord that it shares with every binding its factory makes: the bindings append calls to
 * it and read their answers from it at each query, so a test may change a fact at any time. The
 * logger keeps its events in itself instead. Both sides store RecordedEvent, so expectations
 * compare the same way.
 */
#pragma once

// Recording stand-ins for the analytics module's tests: a native-SDK binding
// that keeps every call and answers set facts, installed for a world with
// InstallRecordingSedrin, and a sink that keeps what it receives (one
// concrete type per Tag, since the registry holds one sink per type).

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "telemetry/analytics_module/analytics_internal.h"
#include "telemetry/analytics_module/analytics_logger.h"

namespace telemetry {

struct RecordedEvent {
  std::string event_id;
  AnalyticsParameters parameters;
  bool one_time = false;
  // Parameters are a vector, so the same pairs in another order compare unequal.
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

struct SedrinRecord {
  std::vector<std::pair<std::string, bool>> inits;
  std::vector<RecordedEvent> events;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string ad_id, activation_date, first_install_id, first_install_app_version;
  bool first_session = false, reinstall = false;
  int32_t session_count = 0;
  // Fault switch: the next Initialize throws.
  bool fail_next_initialize = false;
};

class RecordingSedrinBinding final : public ISedrinBinding {
 public:
  explicit RecordingSedrinBinding(std::shared_ptr<SedrinRecord> record) : record_(std::move(record)) {}
  void Initialize(const std::string& api_key, bool is_debug_build) override {
    // The switch is cleared as it is read, and a failing call leaves no entry in inits: with it
    // set, two calls throw once and record one init.
    if (std::exchange(record_->fail_next_initialize, false)) throw std::runtime_error("SDK failed");
    record_->inits.emplace_back(api_key, is_debug_build);
  }
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) override {
    record_->events.push_back({event_id, parameters, one_time});
  }
  void SetHeaderModifier(const std::string& key, const std::string& value) override {
    record_->headers.emplace_back(key, value);
  }
  // Answers consent at once, inside the registration call, and keeps no listener, so no later
  // change can be reported.
  void AddTrackingConsentListener(std::function<void(bool)> listener) override { listener(true); }
  std::string AdId() override { return record_->ad_id; }
  bool IsFirstSession() override { return record_->first_session; }
  std::string ActivationDate() override { return record_->activation_date; }
  bool IsReinstall() override { return record_->reinstall; }
  int32_t SessionCount() override { return record_->session_count; }
  std::string FirstInstallId() override { return record_->first_install_id; }
  std::string FirstInstallAppVersion() override { return record_->first_install_app_version; }

 private:
  std::shared_ptr<SedrinRecord> record_;
};

inline std::shared_ptr<SedrinRecord> InstallRecordingSedrin(engine::World& world) {
  auto record = std::make_shared<SedrinRecord>();
  // The lambda holds its own reference, so the record lives on if the test drops the returned
  // pointer.
  AnalyticsInternal::SetBindingFactory(
      world, [record](engine::World&) { return std::make_unique<RecordingSedrinBinding>(record); });
  return record;
}

template <int Tag>
class RecordingLoggerOf final : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) override {
    // Thrown before the push, so a failed event is not kept; the switch stays on until the test
    // clears it.
    if (throw_on_log) throw std::runtime_error("sink failed");
    events.push_back({event_id, parameters, timed});
  }
  std::vector<RecordedEvent> events;
  // Fault switch: every LogEvent throws.
  bool throw_on_log = false;
};
using RecordingLogger = RecordingLoggerOf<0>;

}  // namespace telemetry
