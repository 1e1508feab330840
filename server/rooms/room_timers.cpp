#include "server/rooms/room_timers.h"

#include <algorithm>
#include <utility>

namespace server::rooms {

void RoomTimers::Schedule(std::string id, double seconds, Action completion) {
  timers_.push_back({next_serial_++, std::move(id), now_ + seconds, std::move(completion)});
}

int32_t RoomTimers::Kill(const std::string& id, bool complete) {
  std::vector<Timer> killed;
  auto keep = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id != id; });
  std::move(keep, timers_.end(), std::back_inserter(killed));
  timers_.erase(keep, timers_.end());
  if (complete) {
    for (Timer& timer : killed) timer.completion();
  }
  return static_cast<int32_t>(killed.size());
}

void RoomTimers::Advance(double seconds) {
  const double end = now_ + seconds;
  for (;;) {
    auto due = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    if (due == timers_.end() || due->due > end) break;
    now_ = std::max(now_, due->due);
    Action completion = std::move(due->completion);
    timers_.erase(due);
    completion();
  }
  now_ = end;
}

int32_t RoomTimers::PendingCount(const std::string& id) const {
  return static_cast<int32_t>(
      std::count_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; }));
}

}  // namespace server::rooms
