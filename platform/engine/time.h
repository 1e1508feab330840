#pragma once

// Time is one world's clock as its frame loop sees it: game time (scaled by
// the time scale), unscaled time, the frame's deltas, the fixed step and the
// frame and fixed-step counts. Only World::RunFrame moves it; programs feed it
// wall-clock deltas, tests feed chosen ones. Frame-loop only.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Why 1/60 s: the match advances 60 fixed steps per second.
  static constexpr double kDefaultFixedDeltaSeconds = 1.0 / 60.0;

  // Game time in seconds at the start of the current frame (scaled).
  float GameTime() const { return static_cast<float>(time_); }
  double GameTimeAsDouble() const { return time_; }
  float UnscaledTime() const { return static_cast<float>(unscaled_time_); }
  double UnscaledTimeAsDouble() const { return unscaled_time_; }
  // Unscaled seconds since the world started; the same as UnscaledTime.
  float RealtimeSinceStartup() const { return static_cast<float>(unscaled_time_); }
  // Scaled seconds of this frame; inside a fixed step, the fixed delta.
  float DeltaTime() const { return in_fixed_step_ ? static_cast<float>(fixed_delta_) : static_cast<float>(delta_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaled_delta_); }
  float FixedDeltaTime() const { return static_cast<float>(fixed_delta_); }
  // Game time of the current (or last) fixed step.
  float FixedTime() const { return static_cast<float>(fixed_time_); }
  float TimeScale() const { return time_scale_; }
  // Frames started so far; 1 during the first RunFrame.
  int64_t FrameCount() const { return frame_count_; }
  // Fixed steps started so far.
  int64_t FixedStepCount() const { return fixed_step_count_; }
  bool InFixedTimeStep() const { return in_fixed_step_; }

  // REQUIRES: scale >= 0 and finite.
  void SetTimeScale(float scale);
  // REQUIRES: seconds > 0 and finite.
  void SetFixedDeltaTime(float seconds);
  // Caps the game time one frame may advance (0 = no cap, the default); a
  // program driven by the wall clock sets one so that a stall does not run
  // a burst of fixed steps.
  void SetMaximumDeltaTime(float seconds) { maximum_delta_ = seconds; }
  float MaximumDeltaTime() const { return static_cast<float>(maximum_delta_); }

 private:
  friend class World;
  double time_ = 0.0;
  double unscaled_time_ = 0.0;
  double delta_ = 0.0;
  double unscaled_delta_ = 0.0;
  double fixed_delta_ = kDefaultFixedDeltaSeconds;
  double fixed_time_ = 0.0;
  double fixed_accumulator_ = 0.0;
  double maximum_delta_ = 0.0;
  float time_scale_ = 1.0f;
  int64_t frame_count_ = 0;
  int64_t fixed_step_count_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
