#pragma once

// Stopwatch measures elapsed real time in whole milliseconds: it runs between
// Start and Stop, sums its runs, and is set back to zero by Reset. It reads a
// clock of real (unscaled) time, by default its world's unscaled time, so the
// time scale never changes it and tests move it by running frames or by
// handing in a clock of their own. Never reads the wall clock itself.
// Frame-loop only.

#include <cstdint>
#include <functional>

namespace engine {

class World;

class Stopwatch {
 public:
  // Real time in microseconds from any fixed origin; it must never go back.
  using Clock = std::function<int64_t()>;

  // Stopped at zero, on the world's unscaled time. The world must outlive it.
  explicit Stopwatch(const World& world);
  // Stopped at zero, on `clock`. REQUIRES: clock is not empty.
  explicit Stopwatch(Clock clock);
  // A new stopwatch, already running.
  static Stopwatch StartNew(const World& world);

  // Runs from now; does nothing while running.
  void Start();
  // Stops and keeps the time so far; does nothing while stopped.
  void Stop();
  // Stopped at zero.
  void Reset();
  // Running from zero.
  void Restart();
  bool IsRunning() const { return running_; }

  // Whole milliseconds of every run so far, the current one included
  // (truncated).
  int64_t ElapsedMilliseconds() const;

 private:
  int64_t ElapsedMicroseconds() const;

  // Fixed after construction.
  Clock clock_;
  // Frame-loop state.
  int64_t banked_us_ = 0;
  int64_t started_us_ = 0;
  bool running_ = false;
};

}  // namespace engine
