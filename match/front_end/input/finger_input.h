#pragma once

// FingerInput is the match's touch tracker. Each frame it reads the world's
// touches and keeps one Finger per touch that began inside its detection
// area (and, while the joystick or the manual special-power trigger is in
// use, not over an interface element), classifies each finger as it moves
// (tap, then swipe by distance or time, then drag after swipeMaxInterval)
// and notifies every IListener component of every subscribed object, in
// subscription order and component order. A touch refused at its begin (over
// the interface, outside the area, a duplicate id) stays refused for its
// whole life: its updates and end are never reported. A frame with no finger
// down notifies OnNoFinger. Each finger also carries a virtual-joystick value
// around a pivot near where it began, which follows the finger once it goes
// past the joystick's edge plus joystickSliding. Per world; frame-loop only.

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace ui {
class RectTransform;
}

namespace front_end {

class FingerInput : public engine::Component {
 public:
  enum class EditorSimulation : int32_t { MouseClick = 0, MouseMovement = 1, WASD = 2, None = 3 };

  class Finger {
   public:
    enum class Gesture : int32_t { Tap = 0, Swipe = 1, Drag = 2 };

    // Stamped with the world's unscaled time now.
    Finger(int32_t id, engine::Vector2 initialPixel, int32_t repeatTapCount, float timestamp);

    engine::Vector2 offsetPixel() const { return currentPixel - initialPixel; }

    int32_t id = 0;
    engine::Vector2 initialPixel;
    int32_t repeatTapCount = 0;
    float timestamp = 0.0f;
    engine::Vector2 deltaPixel;
    engine::Vector2 joystickValue;
    engine::Vector2 joystickDeltaValue;
    Gesture gesture = Gesture::Tap;
    float totalTime = 0.0f;
    float gestureTime = 0.0f;
    engine::Vector2 currentPixel;
    engine::Vector2 pivotPixel;
    std::any extra;
  };

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnFingerBegin(Finger& finger) = 0;
    virtual void OnFingerUpdate(Finger& finger) = 0;
    virtual void OnFingerEnd(Finger& finger) = 0;
    virtual void OnFingerTapBecomeSwipe(Finger& finger) = 0;
    virtual void OnFingerSwipeBecomeDrag(Finger& finger) = 0;
    virtual void OnNoFinger() = 0;
  };

  // The first live tracker created in `world`, or null.
  static FingerInput* Instance(engine::World& world);
  static void SetInstance(engine::World& world, FingerInput* tracker);

  // Adds `listener` unless present; Unsubscribe removes it when present. A
  // destroyed object is skipped and forgotten.
  void Subscribe(engine::GameObject* listener);
  void Unsubscribe(engine::GameObject* listener);
  // The fingers down, by id.
  const std::map<int32_t, Finger>& GetFingers() const { return fingers; }

  float pixelToJoystick() const { return _pixelToJoystick; }
  void SetPixelToJoystick(float value) { _pixelToJoystick = value; }
  float joystickToPixel() const { return _joystickToPixel; }
  void SetJoystickToPixel(float value) { _joystickToPixel = value; }

  // Scene values (null areas: the tracker's own rectangle; with none either,
  // the whole screen).
  ui::RectTransform* detectionArea = nullptr;
  float screenRatio = 0.3f;
  // Written by the tutorial's steps; the tracker does not read it.
  bool allowMultiTouch = false;
  ui::RectTransform* joystickSafeArea = nullptr;
  float joystickMemory = 0.2f;
  float joystickSliding = 0.5f;
  float tapMaxInterval = 0.2f;
  float tapMaxOffset = 0.1f;
  float swipeMaxInterval = 1.0f;
  EditorSimulation editorSimulation = EditorSimulation::MouseClick;

  // ---- Test hooks.
  const std::vector<Finger>& Memory() const { return memory; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BeginTouch(int32_t id, engine::Vector2 position);
  void UpdateTouch(int32_t id, engine::Vector2 position);
  void EndTouch(int32_t id, engine::Vector2 position);
  void Refresh(Finger& finger, engine::Vector2 position, float dt);
  // The joystick value of `finger`; may move its pivot.
  engine::Vector2 JoystickValue(Finger& finger) const;
  engine::Vector2 ClampIntoSafeArea(engine::Vector2 position) const;
  bool InsideDetectionArea(engine::Vector2 position) const;
  bool OverInterface(engine::Vector2 position) const;
  template <typename Call>
  void Notify(Call&& call);

  // Frame-loop state.
  std::vector<engine::Weak<engine::GameObject>> listeners;
  std::map<int32_t, Finger> fingers;
  std::vector<Finger> memory;
  float _pixelToJoystick = 1.0f;
  float _joystickToPixel = 1.0f;
};

}  // namespace front_end
