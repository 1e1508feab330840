/*
 * Turns the touches of each frame into finger records and reports their changes to listeners.
 * Update first refreshes the pixel scale and drops old records, then sends each touch to the
 * begin, update or end step. A finger lives in the map of fingers while it is down and moves to
 * memory when it ends. The begin step reads memory to count repeated taps and to start the
 * joystick near its last pivot.
 */
#include "match/front_end/input/finger_input.h"

#include <algorithm>
#include <cmath>

#include "match/front_end/input/screen_utils.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Vector2;
using Gesture = FingerInput::Finger::Gesture;

// One slot per world. The pointer is weak, so a destroyed tracker reads as null instead of
// dangling.
struct InstanceSlot {
  engine::Weak<FingerInput> tracker;
};

// Unscaled, so slowing or pausing game time does not stretch the tap and memory intervals.
float Now(const engine::World& world) { return world.GetTime().UnscaledTime(); }

}  // namespace

// Current and pivot start at the touch point, so the offset is zero. BeginTouch then replaces the
// pivot.
FingerInput::Finger::Finger(int32_t fingerId, Vector2 initial, int32_t repeatTaps, float stamp)
    : id(fingerId),
      initialPixel(initial),
      repeatTapCount(repeatTaps),
      timestamp(stamp),
      currentPixel(initial),
      pivotPixel(initial) {}

FingerInput* FingerInput::Instance(engine::World& world) { return world.PerWorld<InstanceSlot>().tracker.Get(); }

void FingerInput::SetInstance(engine::World& world, FingerInput* tracker) {
  world.PerWorld<InstanceSlot>().tracker = tracker;
}

// A tracker already registered keeps its place; a later one still works but is not returned by
// Instance. Without a rectangle of its own, unset areas stay null, which the checks below treat as
// no limit.
void FingerInput::Awake() {
  ScreenUtils::RefreshScreenDpiCache(GetWorld());
  if (!Instance(GetWorld())) SetInstance(GetWorld(), this);
  ui::RectTransform* own = GetComponent<ui::RectTransform>();
  if (!detectionArea) detectionArea = own;
  if (!joystickSafeArea) joystickSafeArea = own;
}

// Clears the slot only if it holds this tracker, so destroying a second one leaves the first
// registered.
void FingerInput::OnDestroy() {
  if (Instance(GetWorld()) == this) SetInstance(GetWorld(), nullptr);
}

void FingerInput::Subscribe(engine::GameObject* listener) {
  if (!listener) return;
  for (const auto& l : listeners) {
    if (l.Get() == listener) return;
  }
  listeners.emplace_back(listener);
}

void FingerInput::Unsubscribe(engine::GameObject* listener) {
  std::erase_if(listeners, [listener](const engine::Weak<engine::GameObject>& l) { return l.Get() == listener; });
}

template <typename Call>
void FingerInput::Notify(Call&& call) {
  std::erase_if(listeners, [](const engine::Weak<engine::GameObject>& l) { return !l; });
  // A copy: a listener may subscribe or unsubscribe while it is notified.
  const std::vector<engine::Weak<engine::GameObject>> targets = listeners;
  // A listener unsubscribed during this loop is still called in this round, and one added waits
  // for the next. The pointer is tested again because an earlier listener may have destroyed the
  // object.
  for (const auto& target : targets) {
    engine::GameObject* object = target.Get();
    if (!object) continue;
    for (IListener* listener : object->GetComponents<IListener>()) call(*listener);
  }
}

void FingerInput::Update() {
  engine::World& world = GetWorld();
  const engine::Screen& screen = world.GetScreen();
  const float shorter = static_cast<float>(std::min(screen.Width(), screen.Height()));
  // A joystick value of 1 is half of screenRatio times the shorter side. With 1080 pixels and 0.3
  // that is 162 pixels. Recomputed each frame, so it follows a change of screen size and replaces
  // a value set from outside.
  _pixelToJoystick = 2.0f / (screenRatio * shorter);
  _joystickToPixel = 1.0f / _pixelToJoystick;

  const float now = Now(world);
  // Kept for the longer of the two uses of memory. With both at 0.2, a touch that began at 10.0
  // and lasted 0.3 is dropped at 10.5.
  const float keep = std::max(tapMaxInterval, joystickMemory);
  std::erase_if(memory, [&](const Finger& f) { return now >= f.timestamp + f.totalTime + keep; });

  for (const engine::Touch& touch : world.GetInput().Touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::kBegan:
        BeginTouch(touch.finger_id, touch.position);
        break;
      case engine::TouchPhase::kMoved:
      case engine::TouchPhase::kStationary:
        UpdateTouch(touch.finger_id, touch.position);
        break;
      // A cancelled touch is handled as a normal end: listeners get OnFingerEnd and the finger
      // enters memory.
      case engine::TouchPhase::kEnded:
      case engine::TouchPhase::kCanceled:
        EndTouch(touch.finger_id, touch.position);
        break;
    }
  }
  // Checked after the touches, so the frame that lifts the last finger reports its end first and
  // then OnNoFinger. Refused touches are not in the map and do not hold this back.
  if (fingers.empty()) Notify([](IListener& l) { l.OnNoFinger(); });
}

bool FingerInput::OverInterface(Vector2 position) const {
  const tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  if (!cheats.UseJoystick() && !cheats.SpecialPowerManualTrigger()) return false;
  const ui::EventSystem* events = ui::EventSystem::Current(GetWorld());
  return events && !events->RaycastAll(position).empty();
}

// The point is brought into the rectangle's local space because GetRect is given there. The edges
// count as inside.
bool FingerInput::InsideDetectionArea(Vector2 position) const {
  if (!detectionArea) return true;
  const engine::Vector3 local = detectionArea->GetTransform().InverseTransformPoint(position);
  const engine::Rect r = detectionArea->GetRect();
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 FingerInput::ClampIntoSafeArea(Vector2 position) const {
  if (!joystickSafeArea) return position;
  const auto corners = joystickSafeArea->GetWorldCorners();
  const engine::Vector3 low = corners[0];
  const engine::Vector3 high = corners[2];
  // The corners are ordered by min and max because std::clamp requires its lower bound not to
  // exceed the upper one, which a mirrored rectangle would break.
  return {std::clamp(position.x, std::min(low.x, high.x), std::max(low.x, high.x)),
          std::clamp(position.y, std::min(low.y, high.y), std::max(low.y, high.y))};
}

Vector2 FingerInput::JoystickValue(Finger& finger) const {
  const Vector2 v = (finger.currentPixel - finger.pivotPixel) * _pixelToJoystick;
  // Values inside the unit circle are returned as they are, which also keeps a zero length away
  // from the division below.
  if (v.SqrMagnitude() <= 1.0f) return v;
  const float length = v.Magnitude();
  // With the default sliding of 0.5 the pivot moves only once the value is longer than 1.5. The
  // result returned still comes from the old pivot; the moved one counts from the next call.
  if (joystickSliding > 0.0f && length > joystickSliding + 1.0f) {
    finger.pivotPixel += v * _joystickToPixel * (length - (joystickSliding + 1.0f));
    finger.pivotPixel = ClampIntoSafeArea(finger.pivotPixel);
  }
  return v / length;
}

void FingerInput::BeginTouch(int32_t id, Vector2 position) {
  if (OverInterface(position)) return;
  if (!InsideDetectionArea(position)) return;
  if (fingers.count(id) != 0) return;

  int32_t repeat = 0;
  // Only fingers that ended as taps count, measured from where they lifted. The highest count plus
  // one wins, so a third quick tap on one spot gets 2. At 162 pixels per unit, the default offset
  // of 0.1 allows 16.2 pixels.
  for (const Finger& m : memory) {
    if (m.gesture != Gesture::Tap) continue;
    if (Vector2::Distance(m.currentPixel, position) * _pixelToJoystick <= tapMaxOffset) {
      repeat = std::max(repeat, m.repeatTapCount + 1);
    }
  }
  const float now = Now(GetWorld());
  Finger finger(id, position, repeat, now);
  finger.pivotPixel = ClampIntoSafeArea(position);
  // Blends from the last finger's pivot to the new one by the time since it lifted: with 0.2, a
  // touch 0.1 later starts halfway. The test above zero also guards the division.
  if (joystickMemory > 0.0f && fingers.empty() && !memory.empty()) {
    const Finger& m = memory.back();
    const float weight = std::clamp((now - (m.timestamp + m.totalTime)) / joystickMemory, 0.0f, 1.0f);
    finger.pivotPixel = Vector2::LerpUnclamped(m.pivotPixel, finger.pivotPixel, weight);
  }
  finger.joystickValue = finger.joystickDeltaValue = JoystickValue(finger);
  // Stored before notifying, so listeners find it in GetFingers and what they write to it lasts.
  Finger& stored = fingers.emplace(id, std::move(finger)).first->second;
  Notify([&](IListener& l) { l.OnFingerBegin(stored); });
}

// The order matters: each delta is taken before the old value is overwritten, and the joystick
// value needs the new position.
void FingerInput::Refresh(Finger& finger, Vector2 position, float dt) {
  finger.totalTime += dt;
  finger.gestureTime += dt;
  finger.deltaPixel = position - finger.currentPixel;
  finger.currentPixel = position;
  const Vector2 v = JoystickValue(finger);
  finger.joystickDeltaValue = v - finger.joystickValue;
  finger.joystickValue = v;
}

void FingerInput::UpdateTouch(int32_t id, Vector2 position) {
  auto it = fingers.find(id);
  if (it == fingers.end()) return;
  Finger& finger = it->second;
  Refresh(finger, position, GetWorld().GetTime().UnscaledDeltaTime());

  const tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  // Length is the straight distance from the start, not the path travelled. Listeners are told
  // before the gesture changes, so they still read Tap during the call.
  if (finger.gesture == Gesture::Tap &&
      (finger.gestureTime > cheats.MaxTapDuration() ||
       finger.offsetPixel().Magnitude() * ScreenUtils::GetNormalizedScreenDpi(GetWorld()) >= cheats.MaxTapLength())) {
    Notify([&](IListener& l) { l.OnFingerTapBecomeSwipe(finger); });
    finger.gesture = Gesture::Swipe;
    finger.gestureTime = std::max(0.0f, finger.gestureTime - tapMaxInterval);
  }
  // Not an else, so a long frame can pass both stages. With the defaults, a tap turned swipe at
  // 1.5 keeps 1.3, exceeds 1.0 and becomes a drag with 0.3.
  if (finger.gesture == Gesture::Swipe && finger.gestureTime > swipeMaxInterval) {
    Notify([&](IListener& l) { l.OnFingerSwipeBecomeDrag(finger); });
    finger.gesture = Gesture::Drag;
    finger.gestureTime = std::max(0.0f, finger.gestureTime - swipeMaxInterval);
  }
  Notify([&](IListener& l) { l.OnFingerUpdate(finger); });
}

void FingerInput::EndTouch(int32_t id, Vector2 position) {
  auto it = fingers.find(id);
  if (it == fingers.end()) return;
  Finger& finger = it->second;
  Refresh(finger, position, GetWorld().GetTime().UnscaledDeltaTime());
  Notify([&](IListener& l) { l.OnFingerEnd(finger); });
  // Looked up again: a listener may have caused other fingers to change.
  it = fingers.find(id);
  if (it == fingers.end()) return;
  // Appended in order of ending, which is why BeginTouch can take the last entry as the latest
  // finger.
  memory.push_back(std::move(it->second));
  fingers.erase(it);
}

}  // namespace front_end
