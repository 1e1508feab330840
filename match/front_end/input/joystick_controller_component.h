#pragma once

// JoystickControllerComponent is the on-screen movement joystick of a match:
// a touch area that follows one pointer of the interface's event system,
// shows an active base and handle while pressed (an idle pair otherwise) and
// exposes Direction (the handle's unit direction while dragged, zero when
// pressed and released), Magnitude (the handle's distance over the allowed
// radius _handleLimit x base width / 2 while dragged, 1 when pressed and
// released) and Moving (between press and release). A base of zero width
// reads Magnitude 0 while dragged. Missing parts of the scene are skipped.
// Frame-loop only.

#include <string>

#include "core/event.h"
#include "match/front_end/input/joystick_controller.h"
#include "platform/engine/vector.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
class RectTransform;
}

namespace front_end {

class JoystickControllerComponent final : public ui::UiBehaviour,
                                          public IJoystickController,
                                          public ui::IPointerDownHandler,
                                          public ui::IDragHandler,
                                          public ui::IPointerUpHandler {
 public:
  float Magnitude() const override { return _magnitude; }
  engine::Vector2 Direction() const override { return _direction; }
  bool Moving() const override { return _moving; }

  void OnPointerDown(ui::PointerEventData& data) override;
  void OnDrag(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;

  // Releases at the last pointer position seen ((0, 0) before any).
  void ForceResetJoystick() override;
  // Local scale (x, y, 1).
  void SetScale(engine::Vector2 scale) override;
  // The anchored position of the touch area.
  void SetPosition(engine::Vector2 position);
  void SetTouchAreaVisible(bool visible);

  core::Event<engine::Vector2> OnTouchStarted;
  core::Event<engine::Vector2> OnDragging;
  core::Event<engine::Vector2> OnTouchEnded;

  // Scene values.
  float _handleLimit = 1.0f;
  float _carryAlignmentFactor = 0.1f;
  ui::RectTransform* _background = nullptr;
  ui::RectTransform* _handle = nullptr;
  ui::RectTransform* _disabledBackground = nullptr;
  ui::RectTransform* _disabledHandle = nullptr;
  engine::GameObject* _touchAreaDebug = nullptr;
  std::string Id;
  bool AdjustCenterOnPress = false;
  bool HideJoystickIfIdle = false;
  bool HideHandleIfIdle = false;
  bool KeepJoystickPosition = false;
  bool ConstrainInBounds = true;
  bool CarryJoystickIfDragTooFar = false;

 protected:
  void Awake() override;

 private:
  void Release(engine::Vector2 position);
  void RefreshIdleParts();
  float Radius() const;
  engine::Vector2 Constrained(engine::Vector2 offset) const;
  engine::Vector2 BoundaryLimited(engine::Vector2 center) const;
  engine::Vector2 BasePosition() const;
  void MoveBase(engine::Vector2 position);

  // Fixed after creation.
  ui::RectTransform* _self = nullptr;

  // Frame-loop state.
  engine::Vector3 _lastPosition;
  float _magnitude = 0.0f;
  engine::Vector2 _direction;
  bool _moving = false;
};

}  // namespace front_end
