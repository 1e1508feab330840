#pragma once

// CounterStorage keeps, per analytics event name and per remote action id,
// how often it happened in each of the latest days (at most 100) and
// analytics sessions (at most 10), newest first, and answers window queries
// over them. The day and session numbers are fixed when the storage is made.
// Load and Save move the counts to and from two files of the persistent data
// folder (layout: FORMAT.md); a file that is missing, unreadable or not of
// that layout reads as empty, and a save writes each file to a temporary name
// and renames it over the old one, so a failed save keeps the previous
// counts. Frame-loop only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Console;
}

namespace services {

struct Counter {
  int64_t timeFrameValue = 0;
  int64_t countValue = 0;
  bool operator==(const Counter&) const = default;
};

struct CounterHolder {
  static constexpr size_t kMaxDays = 100;
  static constexpr size_t kMaxSessions = 10;
  // Newest first; none until first used.
  std::optional<std::vector<Counter>> sessions;
  std::optional<std::vector<Counter>> days;
  bool operator==(const CounterHolder&) const = default;
};

using ActionCounters = std::map<int64_t, CounterHolder>;
using EventCounters = std::map<std::string, CounterHolder>;

// The two stored shapes; a refused stream reads as none.
std::string WriteActionCounters(const ActionCounters& counters);
std::string WriteEventCounters(const EventCounters& counters);
std::optional<ActionCounters> ReadActionCounters(std::string_view bytes);
std::optional<EventCounters> ReadEventCounters(std::string_view bytes);

class CounterStorage {
 public:
  static constexpr const char* kActionsFileName = "ra_counterstorage_actions.bin";
  static constexpr const char* kEventsFileName = "ra_counterstorage_events.bin";

  // `folder` empty: nothing is loaded or saved.
  CounterStorage(engine::Console& console, std::filesystem::path folder, int32_t session_count, int64_t today);

  std::filesystem::path ActionsFilePath() const { return folder_ / kActionsFileName; }
  std::filesystem::path EventsFilePath() const { return folder_ / kEventsFileName; }

  void Load();
  // False when a file could not be written (a console warning says which).
  bool Save() const;

  void StoreEvent(const std::string& event_name);
  void StoreAction(int64_t action_id);

  int64_t CountEventsOverDays(const std::string& event_name, int64_t days) const;
  int64_t CountEventsOverSessions(const std::string& event_name, int64_t sessions) const;
  int64_t CountActionsOverDays(int64_t action_id, int64_t days) const;
  int64_t CountActionsOverSessions(int64_t action_id, int64_t sessions) const;

  const ActionCounters& Actions() const { return _actionHolders; }
  const EventCounters& Events() const { return _eventHolders; }

 private:
  void Store(CounterHolder& holder);

  engine::Console& console_;
  std::filesystem::path folder_;
  ActionCounters _actionHolders;
  EventCounters _eventHolders;
  int32_t _currSessionCount;
  int64_t _today;
};

}  // namespace services
