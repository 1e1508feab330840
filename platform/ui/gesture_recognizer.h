#pragma once

// Touch gestures over the engine's touch input. A GestureHost (one per
// world, a hidden object kept across scene loads) reads the touches of every
// frame in the update phase and hands each to its registered recognizers in
// registration order; a capture rule may claim a touch when it begins (a tap
// on a tab button), and a claimed touch reaches no recognizer until it ends.
// A recognizer reports each change of its state through its state callback.
//
// SwipeGestureRecognizer follows the first finger down: it begins once the
// finger has moved its minimum distance, executes while it moves on, and on
// release ends when the whole movement is long enough, fast enough (distance
// over the time the finger was down) and points its way; otherwise it fails.
// Distances are in centimetres of screen (pixels over the screen's density)
// and speeds in centimetres per second; movements (DeltaX, DeltaY) are in
// pixels, x to the right and y up. PanGestureRecognizer reports a drag as
// it goes (below). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/vector.h"

namespace engine {
class Screen;
class World;
}  // namespace engine

namespace ui {

enum class GestureState : uint8_t { kPossible, kBegan, kExecuting, kEnded, kFailed };

class GestureRecognizer {
 public:
  using StateCallback = std::function<void(GestureRecognizer&)>;

  virtual ~GestureRecognizer() = default;

  GestureState State() const { return state_; }
  bool Enabled() const { return enabled_; }
  // Disabling drops a gesture in progress (it fails).
  void SetEnabled(bool enabled);
  // Called after every state change (not on the quiet return to possible).
  void SetStateUpdated(StateCallback callback) { state_updated_ = std::move(callback); }

  // The tracked touch: where it started and is now (pixels) and its
  // movement since it started; zero without one.
  engine::Vector2 StartFocus() const { return start_; }
  engine::Vector2 Focus() const { return focus_; }
  float DeltaX() const { return focus_.x - start_.x; }
  float DeltaY() const { return focus_.y - start_.y; }
  // Pixels per second over the whole touch.
  engine::Vector2 Velocity() const { return velocity_; }
  int TrackedFinger() const { return finger_; }

  // Called by the host.
  void HandleTouch(const engine::Touch& touch, double now_seconds, const engine::Screen& screen);

 protected:
  // A touch this recognizer tracks moved or ended; `elapsed_seconds` since it began.
  virtual void OnMoved(const engine::Screen& screen) = 0;
  virtual void OnReleased(const engine::Screen& screen, double elapsed_seconds) = 0;
  void SetState(GestureState state);
  // Centimetres of screen in `pixels`.
  static float ToUnits(float pixels, const engine::Screen& screen);

 private:
  void Reset();

  GestureState state_ = GestureState::kPossible;
  bool enabled_ = true;
  StateCallback state_updated_;
  int finger_ = -1;  // none
  double began_at_ = 0.0;
  engine::Vector2 start_;
  engine::Vector2 focus_;
  engine::Vector2 velocity_;
};

enum class SwipeDirection : uint8_t { kAny, kLeft, kRight, kUp, kDown, kHorizontal, kVertical };

class SwipeGestureRecognizer final : public GestureRecognizer {
 public:
  SwipeDirection Direction() const { return direction_; }
  void SetDirection(SwipeDirection direction) { direction_ = direction; }
  float MinimumDistanceUnits() const { return minimum_distance_; }
  void SetMinimumDistanceUnits(float centimetres) { minimum_distance_ = centimetres; }
  float MinimumSpeedUnits() const { return minimum_speed_; }
  void SetMinimumSpeedUnits(float centimetres_per_second) { minimum_speed_ = centimetres_per_second; }
  // The way the last ended swipe went: left, right, up or down (a swipe at
  // exactly 45 degrees counts as horizontal).
  SwipeDirection EndDirection() const { return end_direction_; }

 protected:
  void OnMoved(const engine::Screen& screen) override;
  void OnReleased(const engine::Screen& screen, double elapsed_seconds) override;

 private:
  bool Matches(SwipeDirection way) const;

  SwipeDirection direction_ = SwipeDirection::kAny;
  // Why 1 cm and 3 cm/s: a deliberate flick on a phone, not a tap's wobble.
  float minimum_distance_ = 1.0f;
  float minimum_speed_ = 3.0f;
  SwipeDirection end_direction_ = SwipeDirection::kAny;
};

// PanGestureRecognizer follows the first finger down as a drag: it begins
// once the finger has moved its threshold, executes on every further move
// and ends on release (a release before it began fails). MovementX and
// MovementY give the pixels moved since the previous state update, so a
// listener that adds them up follows the finger exactly.
class PanGestureRecognizer final : public GestureRecognizer {
 public:
  float ThresholdUnits() const { return threshold_; }
  void SetThresholdUnits(float centimetres) { threshold_ = centimetres; }
  float MovementX() const { return movement_.x; }
  float MovementY() const { return movement_.y; }

 protected:
  void OnMoved(const engine::Screen& screen) override;
  void OnReleased(const engine::Screen& screen, double elapsed_seconds) override;

 private:
  // Reports the movement since the last report with `state`.
  void Report(GestureState state);

  // Why 0.1 cm: past a resting finger's jitter, short of any intended drag.
  float threshold_ = 0.1f;
  engine::Vector2 reported_;
  engine::Vector2 movement_;
};

class GestureHost final : public engine::Component {
 public:
  // Answers true for a touch (as it begins) that no recognizer may see.
  using CaptureRule = std::function<bool(const engine::Touch& touch)>;

  // The world's host, made on first use.
  static GestureHost& Of(engine::World& world);
  // The world's host, or null when there is none (or it was destroyed).
  static GestureHost* Find(engine::World& world);

  // A recognizer is registered at most once; adding it again does nothing.
  void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
  // Answers whether it was registered.
  bool RemoveGesture(const GestureRecognizer* gesture);
  void RemoveAllGestures();
  const std::vector<std::shared_ptr<GestureRecognizer>>& Gestures() const { return gestures_; }
  void SetCaptureRule(CaptureRule rule) { capture_rule_ = std::move(rule); }
  // The rule in force; empty when none.
  const CaptureRule& GetCaptureRule() const { return capture_rule_; }

 protected:
  void Update() override;

 private:
  std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
  CaptureRule capture_rule_;
  std::vector<int> captured_fingers_;
};

}  // namespace ui
