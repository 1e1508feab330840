/*
 * Elapsed time is the banked microseconds of finished runs plus, while running, the clock's
 * distance from the current run's start.
 */
#include "platform/engine/stopwatch.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/engine/world.h"

namespace engine {

Stopwatch::Stopwatch(const World& world)
    : Stopwatch([&world] {
        // Whole microseconds absorb the rounding of summed frame deltas, so
        // 600 frames of 1/60 s read as 10 000 ms, not 9 999.
        return static_cast<int64_t>(std::llround(world.GetTime().UnscaledTimeAsDouble() * 1e6));
      }) {}

Stopwatch::Stopwatch(Clock clock) : clock_(std::move(clock)) { assert(clock_); }

Stopwatch Stopwatch::StartNew(const World& world) {
  Stopwatch watch(world);
  watch.Start();
  return watch;
}

void Stopwatch::Start() {
  if (running_) return;
  started_us_ = clock_();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  // Must come before running_ is cleared: once stopped, ElapsedMicroseconds returns only the old
  // bank.
  banked_us_ = ElapsedMicroseconds();
  running_ = false;
}

void Stopwatch::Reset() {
  banked_us_ = 0;
  running_ = false;
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

int64_t Stopwatch::ElapsedMicroseconds() const {
  if (!running_) return banked_us_;
  const int64_t run = clock_() - started_us_;
  // A clock that went back counts the current run as zero rather than eating into the bank.
  return banked_us_ + (run > 0 ? run : 0);
}

// Truncation applies to the sum, so two runs of 600 us read as 1 ms, not 0.
int64_t Stopwatch::ElapsedMilliseconds() const { return ElapsedMicroseconds() / 1000; }

}  // namespace engine
