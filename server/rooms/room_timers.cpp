/*
 * Keeps pending timers in a table by serial, lists each id's serials in a second table, and uses a
 * heap of due times to pick what completes next. Schedule fills all three, while completing or
 * killing clears the tables; a heap entry counts as live only while pending_ holds its serial.
 */
#include "server/rooms/room_timers.h"

#include <algorithm>
#include <utility>

namespace server::rooms {

void RoomTimers::Schedule(std::string id, double seconds, Action completion) {
  const uint64_t serial = next_serial_++;
  by_id_[id].push_back(serial);
  pending_.emplace(serial, Timer{std::move(id), std::move(completion)});
  queue_.push_back({now_ + seconds, serial});
  std::push_heap(queue_.begin(), queue_.end(), Later);
}

// Requires a pending serial. The timer leaves both tables before Advance calls its completion, so
// that completion can kill or reschedule its own id without meeting itself.
RoomTimers::Action RoomTimers::Take(uint64_t serial) {
  auto timer = pending_.find(serial);
  Action completion = std::move(timer->second.completion);
  auto ids = by_id_.find(timer->second.id);
  std::erase(ids->second, serial);
  if (ids->second.empty()) by_id_.erase(ids);
  pending_.erase(timer);
  return completion;
}

int32_t RoomTimers::Kill(const std::string& id, bool complete) {
  const auto ids = by_id_.find(id);
  if (ids == by_id_.end()) return 0;
  // Both tables are cleared before a completion runs, so a timer that a completion schedules under
  // this id survives the kill.
  const std::vector<uint64_t> serials = std::move(ids->second);
  by_id_.erase(ids);
  std::vector<Action> killed;
  killed.reserve(serials.size());
  for (uint64_t serial : serials) {
    auto timer = pending_.find(serial);
    killed.push_back(std::move(timer->second.completion));
    pending_.erase(timer);
  }
  Compact();
  if (complete) {
    for (Action& completion : killed) completion();
  }
  return static_cast<int32_t>(killed.size());
}

void RoomTimers::Compact() {
  // With 10 timers pending, 84 entries are tolerated and 85 bring a rebuild.
  if (queue_.size() <= 2 * pending_.size() + 64) return;
  std::erase_if(queue_, [this](const Due& entry) { return !pending_.contains(entry.serial); });
  std::make_heap(queue_.begin(), queue_.end(), Later);
}

void RoomTimers::Advance(double seconds) {
  const double end = now_ + seconds;
  while (!queue_.empty() && queue_.front().due <= end) {
    const Due next = queue_.front();
    std::pop_heap(queue_.begin(), queue_.end(), Later);
    queue_.pop_back();
    if (!pending_.contains(next.serial)) continue;  // killed
    // Timers scheduled by the completion count from its due time, not from `end`; max keeps a
    // negative interval from turning time back.
    now_ = std::max(now_, next.due);
    Take(next.serial)();
  }
  now_ = end;
}

int32_t RoomTimers::PendingCount(const std::string& id) const {
  const auto ids = by_id_.find(id);
  return ids == by_id_.end() ? 0 : static_cast<int32_t>(ids->second.size());
}

}  // namespace server::rooms
