#pragma once

// RoomTimers holds the one-shot timers of the match rooms of one server: each
// carries a text id, an interval in seconds and a completion action, and
// completes on the main loop inside Advance. Kill by id stops every pending
// timer with that id, running the completions first when asked. A timer
// killed, or scheduled, from inside a completion takes effect at once: a
// killed timer never completes afterwards. Main loop only.
//
// Cost: Schedule and each completion O(log n) in the pending timers (a heap of
// due times), Kill and PendingCount O(1) for an id's few timers, and a frame in
// which nothing falls due O(1); no operation walks the other rooms' timers.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace server::rooms {

class RoomTimers {
 public:
  using Action = std::function<void()>;

  void Schedule(std::string id, double seconds, Action completion);
  // Returns the number of timers stopped; their completions run in scheduling order.
  int32_t Kill(const std::string& id, bool complete);
  // Moves time on by `seconds` and completes the timers that fell due, in the
  // order of their due times (equal times in scheduling order).
  void Advance(double seconds);
  int32_t PendingCount(const std::string& id) const;
  // The time Advance has moved on to, in seconds from construction.
  double Now() const { return now_; }

 private:
  struct Due {
    double due;
    uint64_t serial;
  };
  struct Timer {
    std::string id;
    Action completion;
  };

  // The heap's order: the earliest due time, then the first scheduled, on top.
  static bool Later(const Due& a, const Due& b) { return a.due != b.due ? a.due > b.due : a.serial > b.serial; }
  // Takes the pending timer `serial` out of the tables; its completion.
  Action Take(uint64_t serial);
  // Drops the heap's entries of killed timers once they outnumber the pending ones.
  void Compact();

  double now_ = 0;
  uint64_t next_serial_ = 0;
  // Min-heap on (due, serial); a killed timer's entry stays until it comes up or is compacted away.
  std::vector<Due> queue_;
  std::unordered_map<uint64_t, Timer> pending_;
  // The pending serials of each id, in scheduling order.
  std::unordered_map<std::string, std::vector<uint64_t>> by_id_;
};

}  // namespace server::rooms
