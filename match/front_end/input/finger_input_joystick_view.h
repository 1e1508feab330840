#pragma once

// FingerInputJoystickView draws a joystick graphic under every finger of the
// touch tracker once it is no longer a tap: the graphic sits at the finger's
// pivot and its first child (the knob) is pushed along the finger's joystick
// value; it is removed when the finger ends. With no finger down it shows one
// idle graphic at its rest position until a finger's graphic replaces it.
// Graphics are built from a world template, sized to the tracker's joystick
// diameter in canvas units. Frame-loop only.

#include <cstdint>
#include <map>
#include <string>

#include "match/front_end/input/finger_input.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"

namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui

namespace front_end {

class FingerInputJoystickView final : public engine::Component, public FingerInput::IListener {
 public:
  void OnFingerBegin(FingerInput::Finger&) override {}
  void OnFingerUpdate(FingerInput::Finger& finger) override;
  void OnFingerEnd(FingerInput::Finger& finger) override;
  void OnFingerTapBecomeSwipe(FingerInput::Finger&) override {}
  void OnFingerSwipeBecomeDrag(FingerInput::Finger&) override {}
  void OnNoFinger() override;

  // The graphic of finger `id`, or null.
  ui::RectTransform* JoystickOf(int32_t id) const;
  engine::GameObject* RestJoystick() const { return _restJoystick.Get(); }

  // Scene values (null: found when created).
  ui::Canvas* canvas = nullptr;
  FingerInput* input = nullptr;
  // The world template of one graphic; its root is a rectangle whose first
  // child is the knob.
  std::string joystickModel;
  float offset = 0.2f;
  engine::Transform* restPosition = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ui::RectTransform* Make();
  void Place(ui::RectTransform& graphic, const FingerInput::Finger& finger) const;

  std::map<int32_t, engine::Weak<ui::RectTransform>> _joysticks;
  float _joystickRatio = 0.0f;
  engine::Weak<engine::GameObject> _restJoystick;
};

}  // namespace front_end
