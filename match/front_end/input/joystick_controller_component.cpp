/*
 * Carries a press from pointer down through drags to release, updating the state the match reads
 * and swapping the active and idle graphics. Lifting the pointer and a forced reset both end in
 * Release, so listeners get the same event from either. Offsets are measured from the active
 * base's current position, which a press or a drag may move, so it matters whether a step reads
 * the base before or after moving it.
 */
#include "match/front_end/input/joystick_controller_component.h"

#include <algorithm>

#include "match/front_end/presentation/transform_extensions.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Vector2;
using engine::Vector3;

void Show(ui::RectTransform* part, bool shown) {
  if (part) part->GetGameObject().SetActive(shown);
}

// Clamped to [low, high]; the middle when the range is empty (a base larger
// than its touch area).
float ClampOrMiddle(float v, float low, float high) {
  // std::clamp is undefined for low > high, so an empty range such as 60 to 40 gives its middle,
  // 50.
  return low <= high ? std::clamp(v, low, high) : (low + high) / 2.0f;
}

}  // namespace

void JoystickControllerComponent::Awake() {
  _self = GetComponent<ui::RectTransform>();
  RefreshIdleParts();
}

void JoystickControllerComponent::RefreshIdleParts() {
  Show(_disabledBackground, !HideJoystickIfIdle);
  Show(_disabledHandle, !HideHandleIfIdle);
}

float JoystickControllerComponent::Radius() const {
  return _background ? _handleLimit * _background->SizeDelta().x / 2.0f : 0.0f;
}

Vector2 JoystickControllerComponent::Constrained(Vector2 o) const {
  const float half = _background ? _background->SizeDelta().x / 2.0f : 0.0f;
  // Squared lengths are compared, so a root is needed only outside the circle. With limit 1 and a
  // base 200 wide, (300, 0) becomes (100, 0) and (30, 40) is unchanged.
  if (o.SqrMagnitude() > _handleLimit * _handleLimit * half * half) return o.Normalized() * Radius();
  return o;
}

Vector2 JoystickControllerComponent::BoundaryLimited(Vector2 c) const {
  if (!_self || !_background) return c;
  // Half the base's size is kept free at each edge: in an area from 0 to 400, a base 100 wide has
  // its center held between 50 and 350.
  const Vector2 h = _background->GetRect().Size() / 2.0f;
  return {
      ClampOrMiddle(c.x, RectTransformExtensions::Left(*_self) + h.x, RectTransformExtensions::Right(*_self) - h.x),
      ClampOrMiddle(c.y, RectTransformExtensions::Bottom(*_self) + h.y, RectTransformExtensions::Top(*_self) - h.y)};
}

Vector2 JoystickControllerComponent::BasePosition() const {
  return _background ? static_cast<Vector2>(_background->GetTransform().Position()) : Vector2{};
}

void JoystickControllerComponent::MoveBase(Vector2 position) {
  if (!_background) return;
  const float z = _background->GetTransform().Position().z;
  _background->GetTransform().SetPosition({position.x, position.y, z});
}

void JoystickControllerComponent::OnPointerDown(ui::PointerEventData& data) {
  _magnitude = 1.0f;
  _moving = true;
  _direction = Vector2::Zero();
  _lastPosition = data.position;
  Show(_disabledBackground, true);
  // The idle handle is shown during a press even if HideHandleIfIdle is set; RefreshIdleParts
  // applies that flag again on release.
  Show(_disabledHandle, true);
  Show(_disabledBackground, false);
  Show(_background, true);
  if (_disabledBackground) MoveBase(static_cast<Vector2>(_disabledBackground->GetTransform().Position()));
  // Runs after the move to the idle base's place, so the pointer position wins when
  // AdjustCenterOnPress is set.
  if (AdjustCenterOnPress) MoveBase(ConstrainInBounds ? BoundaryLimited(data.position) : data.position);
  if (_handle) _handle->GetTransform().SetLocalPosition(Vector3::Zero());
  OnTouchStarted.Raise(Vector2::Zero());
}

void JoystickControllerComponent::OnDrag(ui::PointerEventData& data) {
  // Read once before the base can be carried, so the magnitude, handle and direction of this drag
  // all refer to the old position.
  const Vector2 base = BasePosition();
  const Vector2 o = data.position - base;
  const Vector2 k = Constrained(o);
  const float r = Radius();
  _magnitude = r > 0.0f ? k.Magnitude() / r : 0.0f;
  if (_handle) _handle->GetTransform().SetLocalPosition(k);
  _lastPosition = data.position;
  if (CarryJoystickIfDragTooFar && o.Magnitude() > r) {
    // With factor 0.1 and limit 1, a base at x = 100 and a pointer at 400 give 130, before the
    // bounds and data.delta are applied.
    Vector2 c = base + (data.position - base) * _carryAlignmentFactor * _handleLimit;
    if (ConstrainInBounds) c = BoundaryLimited(c);
    MoveBase(c + data.delta);
  }
  _direction = k.Normalized();
  OnDragging.Raise(_direction);
}

void JoystickControllerComponent::OnPointerUp(ui::PointerEventData& data) { Release(data.position); }

void JoystickControllerComponent::ForceResetJoystick() { Release(static_cast<Vector2>(_lastPosition)); }

void JoystickControllerComponent::Release(Vector2 p) {
  _magnitude = 1.0f;
  _moving = false;
  _direction = Vector2::Zero();
  Show(_disabledBackground, true);
  Show(_background, false);
  _lastPosition = p;
  // Comes after the idle base was shown above, so HideJoystickIfIdle has the last word.
  RefreshIdleParts();
  // Listeners receive the direction at release as the argument, while Direction() already reads
  // zero.
  const Vector2 d = Constrained(p - BasePosition()).Normalized();
  if (KeepJoystickPosition && _disabledBackground && _background) {
    // The next press starts from the idle base's position, so this keeps the joystick where it was
    // released.
    _disabledBackground->GetTransform().SetPosition(_background->GetTransform().Position());
  }
  OnTouchEnded.Raise(d);
}

void JoystickControllerComponent::SetScale(Vector2 scale) { GetTransform().SetLocalScale({scale.x, scale.y, 1.0f}); }

void JoystickControllerComponent::SetPosition(Vector2 position) {
  if (_self) _self->SetAnchoredPosition(position);
}

void JoystickControllerComponent::SetTouchAreaVisible(bool visible) {
  if (_touchAreaDebug) _touchAreaDebug->SetActive(visible);
}

}  // namespace front_end
