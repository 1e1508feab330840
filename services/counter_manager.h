#pragma once

// CounterManager is the facade of the remote-actions counters: an analytics
// sink that counts every event it receives, counts executed actions on
// request and answers window queries (each also written to the console).
// The day number (whole UTC days since 1970) and the session number are
// taken once, at construction, which also loads the stored counts. The
// counts are saved on Dispose and, so that a background kill keeps them,
// every time the app is paused while the manager is alive. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/weak.h"
#include "services/counter_storage.h"
#include "telemetry/analytics_module/analytics_logger.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class CounterManager final : public telemetry::IAnalyticsLogger, public std::enable_shared_from_this<CounterManager> {
 public:
  CounterManager(engine::World& world, int32_t session_count);
  ~CounterManager() override;
  CounterManager(const CounterManager&) = delete;
  CounterManager& operator=(const CounterManager&) = delete;

  void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters, bool timed) override;
  void CountAction(int64_t action_id) { storage_.StoreAction(action_id); }

  int64_t GetEventCountForDays(const std::string& event_name, int64_t days);
  int64_t GetEventCountForSessions(const std::string& event_name, int64_t sessions);
  int64_t GetActionCountForDays(int64_t action_id, int64_t days);
  int64_t GetActionCountForSessions(int64_t action_id, int64_t sessions);

  // Register / unregister as an analytics sink; Watch also starts saving on pause.
  void Watch();
  void UnWatch();
  // Saves; completes even when the files cannot be written.
  void Dispose();

  CounterStorage& Storage() { return storage_; }

 private:
  void StopSavingOnPause();

  engine::World& world_;
  CounterStorage storage_;
  engine::Weak<engine::GameObject> pause_saver_;
};

}  // namespace services
