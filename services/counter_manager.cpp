/*
 * Joins the counter storage to the engine world. Sink events and explicit action counts change
 * only memory; the files are written when the pause component fires or on Dispose. A query asks
 * the storage first, then logs the same number it returns. Watch and UnWatch call
 * shared_from_this, so the manager must be owned by a shared_ptr before either is called.
 */
#include "services/counter_manager.h"

#include <chrono>

#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

namespace {

// Saves the counters whenever the app goes to the background.
class CounterPauseSaver final : public engine::Component {
 public:
  explicit CounterPauseSaver(std::weak_ptr<CounterManager> manager) : manager_(std::move(manager)) {}

 protected:
  void OnApplicationPause(bool paused) override {
    if (!paused) return;
    // The component holds only a weak reference, so it does not prolong the manager's life; once
    // the manager is gone, a pause does nothing.
    if (auto manager = manager_.lock()) manager->Storage().Save();
  }

 private:
  std::weak_ptr<CounterManager> manager_;
};

// Whole days of 86400 seconds: 172799 seconds after the epoch is still day 1, and one second later
// is day 2.
int64_t DayNumber() {
  using Days = std::chrono::duration<int64_t, std::ratio<86400>>;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // Truncated: the instant before 1970 still counts whole days towards zero.
  return std::chrono::duration_cast<Days>(since_epoch).count();
}

std::string Line(const char* kind, const std::string& target, int64_t count, int64_t window, const char* frames) {
  return std::string("remote-actions ") + kind + " counter [" + target + "]: " + std::to_string(count) + " over " +
         std::to_string(window) + " " + frames;
}

}  // namespace

CounterManager::CounterManager(engine::World& world, int32_t session_count)
    : world_(world),
      storage_(world.GetConsole(), world.GetApplication().PersistentDataPath(), session_count, DayNumber()) {
  storage_.Load();
}

CounterManager::~CounterManager() = default;

void CounterManager::LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& /*parameters*/,
                              bool /*timed*/) {
  // Only the event name matters here; parameters and the timed flag do not affect the count.
  storage_.StoreEvent(event_id);
}

int64_t CounterManager::GetEventCountForDays(const std::string& event_name, int64_t days) {
  const int64_t count = storage_.CountEventsOverDays(event_name, days);
  world_.GetConsole().Log(Line("event", event_name, count, days, "days"));
  return count;
}

int64_t CounterManager::GetEventCountForSessions(const std::string& event_name, int64_t sessions) {
  const int64_t count = storage_.CountEventsOverSessions(event_name, sessions);
  world_.GetConsole().Log(Line("event", event_name, count, sessions, "sessions"));
  return count;
}

int64_t CounterManager::GetActionCountForDays(int64_t action_id, int64_t days) {
  const int64_t count = storage_.CountActionsOverDays(action_id, days);
  world_.GetConsole().Log(Line("action", std::to_string(action_id), count, days, "days"));
  return count;
}

int64_t CounterManager::GetActionCountForSessions(int64_t action_id, int64_t sessions) {
  const int64_t count = storage_.CountActionsOverSessions(action_id, sessions);
  world_.GetConsole().Log(Line("action", std::to_string(action_id), count, sessions, "sessions"));
  return count;
}

void CounterManager::Watch() {
  telemetry::Analytics::AddLogger(world_, shared_from_this());
  // A repeated Watch stops here, so one pause does not save through two components.
  if (pause_saver_) return;
  engine::GameObject* saver = world_.CreateGameObject("RemoteActions.CounterPauseSaver");
  saver->AddComponent<CounterPauseSaver>(weak_from_this());
  world_.DontDestroyOnLoad(saver);
  pause_saver_ = saver;
}

void CounterManager::UnWatch() {
  // Does not save: counts made since the last save stay in memory until Dispose.
  telemetry::Analytics::RemoveLogger(world_, shared_from_this());
  StopSavingOnPause();
}

void CounterManager::StopSavingOnPause() {
  world_.Destroy(pause_saver_.Get());
  pause_saver_.Reset();
}

void CounterManager::Dispose() {
  // Leaves the sink registration alone, which is UnWatch's part. The result of Save is dropped; a
  // failure shows only as a console warning.
  StopSavingOnPause();
  storage_.Save();
}

}  // namespace services
