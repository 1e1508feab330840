#pragma once

// RoomTimers holds the one-shot timers of the match rooms of one server: each
// carries a text id, an interval in seconds and a completion action, and
// completes on the main loop inside Advance. Kill by id stops every pending
// timer with that id, running the completions first when asked. A timer
// killed, or scheduled, from inside a completion takes effect at once: a
// killed timer never completes afterwards. Main loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server::rooms {

class RoomTimers {
 public:
  using Action = std::function<void()>;

  void Schedule(std::string id, double seconds, Action completion);
  // Returns the number of timers stopped.
  int32_t Kill(const std::string& id, bool complete);
  // Moves time on by `seconds` and completes the timers that fell due, in the
  // order of their due times (equal times in scheduling order).
  void Advance(double seconds);
  int32_t PendingCount(const std::string& id) const;

 private:
  struct Timer {
    uint64_t serial;
    std::string id;
    double due;
    Action completion;
  };

  double now_ = 0;
  uint64_t next_serial_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace server::rooms
