/*
 * Drives RoomTimers by hand through Advance and checks which completions ran and in what order.
 * Completions made by Note append their name to one log, and Take empties it, so a check sees only
 * what ran since the previous Take.
 */
#include "server/rooms/room_timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace server::rooms {
namespace {

class RoomTimersOrderTest : public ::testing::Test {
 protected:
  RoomTimers::Action Note(std::string name) {
    return [this, name = std::move(name)] { log_.push_back(name); };
  }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }

  RoomTimers timers_;
  std::vector<std::string> log_;
};

using Names = std::vector<std::string>;

TEST_F(RoomTimersOrderTest, CompletesByDueTimeThenSchedulingOrder) {
  timers_.Schedule("c", 3, Note("c"));
  timers_.Schedule("a", 1, Note("a1"));
  timers_.Schedule("b", 2, Note("b"));
  timers_.Schedule("a", 1, Note("a2"));
  timers_.Advance(0.5);
  EXPECT_TRUE(Take().empty());
  // Time reaches exactly 2, which is enough for b; c at 3 waits.
  timers_.Advance(1.5);
  EXPECT_EQ(Take(), (Names{"a1", "a2", "b"}));
  EXPECT_EQ(timers_.PendingCount("a"), 0);
  EXPECT_EQ(timers_.PendingCount("c"), 1);
  timers_.Advance(1);
  EXPECT_EQ(Take(), Names{"c"});
}

TEST_F(RoomTimersOrderTest, KillStopsEveryTimerOfTheIdAndCompletesThemInOrderWhenAsked) {
  timers_.Schedule("start-m", 5, Note("first"));
  timers_.Schedule("other", 5, Note("other"));
  // Due before "first", yet completed after it, because Kill follows scheduling order.
  timers_.Schedule("start-m", 1, Note("second"));
  EXPECT_EQ(timers_.Kill("start-m", true), 2);
  EXPECT_EQ(Take(), (Names{"first", "second"}));
  EXPECT_EQ(timers_.Kill("start-m", true), 0);
  timers_.Schedule("timeout-m", 1, Note("timeout"));
  EXPECT_EQ(timers_.Kill("timeout-m", false), 1);
  timers_.Advance(10);
  EXPECT_EQ(Take(), Names{"other"}) << "killed timers never complete";
}

TEST_F(RoomTimersOrderTest, ChangesFromInsideACompletionTakeEffectAtOnce) {
  timers_.Schedule("a", 1, [this] {
    log_.push_back("a");
    timers_.Kill("b", false);
    timers_.Schedule("c", 0.5, Note("c"));
    timers_.Schedule("late", 5, Note("late"));
  });
  timers_.Schedule("b", 1, Note("b"));
  // a and b are both due at 1, and a has the lower serial. c is scheduled at time 1, so it is due
  // at 1.5, within the advance to 2; late is due at 6.
  timers_.Advance(2);
  EXPECT_EQ(Take(), (Names{"a", "c"})) << "b, due with a, was killed by it; c fell due inside the same advance";
  EXPECT_EQ(timers_.PendingCount("late"), 1);
}

TEST_F(RoomTimersOrderTest, ManyKilledRoomsLeaveTheLiveTimersIntact) {
  // Enough kills to make the heap drop its dead entries several times over.
  for (int i = 0; i < 1000; ++i) timers_.Schedule("timeout-" + std::to_string(i), 10 + i % 7, Note(std::to_string(i)));
  // The heap is rebuilt when 467, 201 and 68 timers remain pending: at 467, for example, 1000
  // entries exceed 2 * 467 + 64 = 998.
  for (int i = 0; i < 1000; ++i) {
    if (i % 100 != 0) {
      EXPECT_EQ(timers_.Kill("timeout-" + std::to_string(i), false), 1);
    }
  }
  timers_.Advance(20);
  // Multiples of 100 survive, ordered by i % 7 and then by i: 0 and 700 are due at 10, 400 at 11,
  // 100 and 800 at 12, on to 300 at 16.
  EXPECT_EQ(Take(), (Names{"0", "700", "400", "100", "800", "500", "200", "900", "600", "300"}));
}

}  // namespace
}  // namespace server::rooms
