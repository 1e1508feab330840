/*
 * Turns the touches of each frame into swipe and pan states. GestureHost::Update passes every
 * uncaptured touch to HandleTouch, which follows one finger, refreshes position and velocity, and
 * then calls the subclass's OnMoved or OnReleased. Those decide the next state and report it
 * through SetState, which runs the listener. Reset comes after the final report, so the listener
 * still sees the finished gesture.
 */
#include "platform/ui/gesture_recognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/world.h"

namespace ui {
namespace {

// Why 2.54: centimetres per inch; a screen without a density counts as 160
// dots per inch, the common baseline of phone layouts.
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kFallbackDpi = 160.0f;

// Held once per world. The handle is weak, so a destroyed host reads as null and Of makes a new
// one.
struct HostSlot {
  engine::Weak<GestureHost> host;
};

}  // namespace

// ---- GestureRecognizer ----

void GestureRecognizer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without a tracked finger there is nothing to drop. A touch that has not begun a gesture yet is
  // dropped without a callback.
  if (!enabled && finger_ >= 0) {
    if (state_ == GestureState::kBegan || state_ == GestureState::kExecuting) SetState(GestureState::kFailed);
    Reset();
  }
}

void GestureRecognizer::SetState(GestureState state) {
  // Stored before the callback runs, so a listener that asks State() reads the new value.
  state_ = state;
  if (state_updated_) {
    auto callback = state_updated_;  // the callback may replace itself
    callback(*this);
  }
}

float GestureRecognizer::ToUnits(float pixels, const engine::Screen& screen) {
  const float dpi = screen.Dpi() > 0.0f ? screen.Dpi() : kFallbackDpi;
  // At 254 dpi a centimetre is 254 / 2.54 = 100 pixels, so 300 pixels give 3 cm.
  return pixels / (dpi / kCentimetresPerInch);
}

// Writes the state directly, so no callback runs. Start, focus and velocity stay as they were,
// which keeps DeltaX and DeltaY readable until the next touch begins.
void GestureRecognizer::Reset() {
  finger_ = -1;
  state_ = GestureState::kPossible;
}

void GestureRecognizer::HandleTouch(const engine::Touch& touch, double now, const engine::Screen& screen) {
  if (!enabled_) return;
  if (touch.phase == engine::TouchPhase::kBegan) {
    if (finger_ >= 0) return;  // one finger at a time
    finger_ = touch.finger_id;
    began_at_ = now;
    start_ = focus_ = touch.position;
    velocity_ = {};
    state_ = GestureState::kPossible;
    return;
  }
  // Also drops the later events of a second finger, whose start was ignored above, and of a finger
  // that was down when the recognizer was disabled.
  if (touch.finger_id != finger_) return;
  focus_ = touch.position;
  const double elapsed = now - began_at_;
  // An average since the touch began, not the latest speed: -300 pixels in 0.25 s give -1200. With
  // no time elapsed it is zero, which avoids a division by zero.
  velocity_ = elapsed > 0.0 ? (focus_ - start_) / static_cast<float>(elapsed) : engine::Vector2{};
  switch (touch.phase) {
    case engine::TouchPhase::kMoved:
    case engine::TouchPhase::kStationary:
      OnMoved(screen);
      break;
    case engine::TouchPhase::kEnded:
      OnReleased(screen, elapsed);
      Reset();
      break;
    case engine::TouchPhase::kCanceled:
      SetState(GestureState::kFailed);
      Reset();
      break;
    case engine::TouchPhase::kBegan:
      break;
  }
}

// ---- SwipeGestureRecognizer ----

bool SwipeGestureRecognizer::Matches(SwipeDirection way) const {
  switch (direction_) {
    case SwipeDirection::kAny:
      return true;
    case SwipeDirection::kHorizontal:
      return way == SwipeDirection::kLeft || way == SwipeDirection::kRight;
    case SwipeDirection::kVertical:
      return way == SwipeDirection::kUp || way == SwipeDirection::kDown;
    default:
      return way == direction_;
  }
}

void SwipeGestureRecognizer::OnMoved(const engine::Screen& screen) {
  const float distance = ToUnits((Focus() - StartFocus()).Magnitude(), screen);
  if (State() == GestureState::kPossible) {
    // One move reports one state, so kExecuting starts with the move after this one.
    if (distance >= minimum_distance_) SetState(GestureState::kBegan);
  } else if (State() == GestureState::kBegan || State() == GestureState::kExecuting) {
    SetState(GestureState::kExecuting);
  }
}

// Judges the whole movement from start to release and ignores the state so far. A swipe that began
// can still fail, for example when the finger returns to its start.
void SwipeGestureRecognizer::OnReleased(const engine::Screen& screen, double elapsed_seconds) {
  const float dx = DeltaX();
  const float dy = DeltaY();
  const float distance = ToUnits(std::sqrt(dx * dx + dy * dy), screen);
  // Infinite speed lets a release with no elapsed time pass the speed test, so distance alone
  // decides.
  const double speed = elapsed_seconds > 0.0 ? distance / elapsed_seconds : std::numeric_limits<double>::infinity();
  const SwipeDirection way = std::fabs(dx) >= std::fabs(dy)
                                 ? (dx < 0.0f ? SwipeDirection::kLeft : SwipeDirection::kRight)
                                 : (dy < 0.0f ? SwipeDirection::kDown : SwipeDirection::kUp);
  // The test against zero matters when both minimums are set to 0: a motionless tap would
  // otherwise count as a swipe to the right.
  const bool recognized = distance > 0.0f && distance >= minimum_distance_ && speed >= minimum_speed_ && Matches(way);
  if (recognized) {
    // Set before the report, so the listener can read it. A failed swipe keeps the previous
    // direction.
    end_direction_ = way;
    SetState(GestureState::kEnded);
  } else {
    SetState(GestureState::kFailed);
  }
}

// ---- PanGestureRecognizer ----

void PanGestureRecognizer::Report(GestureState state) {
  // Must be computed before reported_ moves on, or the difference would be zero.
  movement_ = Focus() - reported_;
  reported_ = Focus();
  SetState(state);
}

void PanGestureRecognizer::OnMoved(const engine::Screen& screen) {
  if (State() == GestureState::kPossible) {
    if (ToUnits((Focus() - StartFocus()).Magnitude(), screen) < threshold_) return;
    // Counting from the start puts the travel under the threshold into the first report, so no
    // pixels are lost.
    reported_ = StartFocus();
    Report(GestureState::kBegan);
  } else if ((State() == GestureState::kBegan || State() == GestureState::kExecuting) && Focus() != reported_) {
    Report(GestureState::kExecuting);
  }
}

void PanGestureRecognizer::OnReleased(const engine::Screen&, double) {
  if (State() == GestureState::kBegan || State() == GestureState::kExecuting) {
    Report(GestureState::kEnded);
  } else {
    // Cleared so that a listener adding up movements does not count the last step of an earlier
    // drag again.
    movement_ = {};
    SetState(GestureState::kFailed);
  }
}

// ---- GestureHost ----

GestureHost& GestureHost::Of(engine::World& world) {
  if (GestureHost* host = Find(world)) return *host;
  engine::GameObject* object = world.CreateGameObject("[Gestures]");
  auto* host = object->AddComponent<GestureHost>();
  world.DontDestroyOnLoad(object);
  world.PerWorld<HostSlot>().host = host;
  return *host;
}

GestureHost* GestureHost::Find(engine::World& world) { return world.PerWorld<HostSlot>().host.Get(); }

void GestureHost::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
  if (!gesture) return;
  for (const auto& g : gestures_) {
    if (g == gesture) return;
  }
  gestures_.push_back(std::move(gesture));
}

bool GestureHost::RemoveGesture(const GestureRecognizer* gesture) {
  // Compares addresses. Null matches nothing, because AddGesture refuses null.
  return std::erase_if(gestures_, [gesture](const auto& g) { return g.get() == gesture; }) > 0;
}

void GestureHost::RemoveAllGestures() { gestures_.clear(); }

void GestureHost::Update() {
  engine::World& world = GetWorld();
  const double now = world.GetTime().UnscaledTimeAsDouble();
  const engine::Screen& screen = world.GetScreen();
  for (const engine::Touch& touch : world.GetInput().Touches()) {
    const bool ends = touch.phase == engine::TouchPhase::kEnded || touch.phase == engine::TouchPhase::kCanceled;
    // The rule is asked only when a touch begins, so a captured finger stays captured wherever it
    // moves.
    if (touch.phase == engine::TouchPhase::kBegan && capture_rule_ && capture_rule_(touch)) {
      captured_fingers_.push_back(touch.finger_id);
    }
    auto captured = std::find(captured_fingers_.begin(), captured_fingers_.end(), touch.finger_id);
    if (captured != captured_fingers_.end()) {
      // Released on the last event, so a later touch with the same id is put to the rule afresh.
      if (ends) captured_fingers_.erase(captured);
      continue;
    }
    // A copy: callbacks may register or remove recognizers.
    const auto gestures = gestures_;
    // The copied shared pointers also keep a recognizer alive while its own callback removes it
    // from the host.
    for (const auto& gesture : gestures) gesture->HandleTouch(touch, now, screen);
  }
}

}  // namespace ui
