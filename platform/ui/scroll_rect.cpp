/*
 * Moves a content rect behind a viewport by drag, wheel, fling or normalized position. Drag and
 * wheel handlers write the content's anchored position as events arrive; LateUpdate then applies
 * inertia, spring or clamping, samples the drag's velocity and raises OnValueChanged if something
 * moved or changed size. Both halves share velocity_ and dragging_, and while a drag runs
 * LateUpdate leaves the position to the handlers. Edge checks compare view and content bounds in
 * the viewport's local space.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/mathf.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards `target`, as game engines smooth values.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // Approximates e^-x without calling exp. From 0 towards 100 at rest, with smooth_time and dt
  // both 0.1, x is 2 and decay 1 / 6.8, giving an output near 55.9 and a velocity near 588.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the step has passed the target from either side; it then lands exactly there and the
  // velocity becomes 0, so the spring does not oscillate.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

// Turns an overshoot into a smaller one that approaches view_size but never reaches it: 100 units
// over in a view of 1000 give about 52.
float RubberDelta(float over, float view_size) {
  if (view_size <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / view_size + 1.0f)) * view_size * engine::mathf::Sign(over);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return RectTransform::Of(GetGameObject());
}

Vector2 ScrollRect::ContentPosition() const {
  const RectTransform* content = content_.Get();
  return content ? content->AnchoredPosition() : Vector2{};
}

// Drag, wheel and inertia all write through here, so a locked axis keeps its current value
// whatever they computed. SetNormalizedOnAxis bypasses it and can move a locked axis.
void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = Viewport();
  if (!view) return {};
  const engine::Rect r = view->GetRect();
  return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (!content || !view) return {};
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{-min.x, -min.y};
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 p = view->GetTransform().InverseTransformPoint(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Bounds view_bounds = ViewBounds();
  const Vector2 view_size = view_bounds.Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(view_size, axis) - (At(max, axis) - At(min, axis));
    if (excess > 0.0f) {
      // Widens the bounds around the pivot. In a view from -50 to 50, content from -50 to -10 with
      // pivot 0 has excess 60 and shift -30, so its centre becomes 0 and its left edge stays at
      // -50.
      const float shift = excess * (At(content->Pivot(), axis) - 0.5f);
      const float centre = (At(min, axis) + At(max, axis)) * 0.5f - shift;
      At(min, axis) = centre - At(view_size, axis) * 0.5f;
      At(max, axis) = centre + At(view_size, axis) * 0.5f;
    }
  }
  return {min, max};
}

// Returns the correction that closes a gap at an edge once the content has moved by delta. With a
// view of 0 to 100 and content of -10 to 190, a delta of 30 leaves a gap of 20 at the start, so
// offset.x is -20. The 0.001 tolerance keeps rounding noise from waking the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::kUnrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  if (horizontal_) {
    const float min_offset = view.min.x - (content.min.x + delta.x);
    const float max_offset = view.max.x - (content.max.x + delta.x);
    if (min_offset < -0.001f) {
      offset.x = min_offset;
    } else if (max_offset > 0.001f) {
      offset.x = max_offset;
    }
  }
  if (vertical_) {
    const float min_offset = view.min.y - (content.min.y + delta.y);
    const float max_offset = view.max.y - (content.max.y + delta.y);
    if (max_offset > 0.001f) {
      offset.y = max_offset;
    } else if (min_offset < -0.001f) {
      offset.y = min_offset;
    }
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
  // With nothing hidden the division below has no meaning, so the answer is one end or the other.
  if (hidden <= 0.001f) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
  return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || !std::isfinite(value)) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
  // The value is not clamped: 0 aligns the minimum edges, 1 the maximum edges, and values beyond
  // push the content past an edge.
  const float wanted_min = At(view.min, axis) - value * hidden;
  Vector2 position = content->AnchoredPosition();
  const float moved = wanted_min - At(bounds.min, axis);
  if (std::fabs(moved) > 0.01f) {
    At(position, axis) += moved;
    content->SetAnchoredPosition(position);
    // Otherwise a running fling would carry the content away from the position just set.
    At(velocity_, axis) = 0.0f;
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2* local) const {
  const RectTransform* view = Viewport();
  const Canvas* canvas = Canvas::Of(GetGameObject());
  return view && rect_utility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                  canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button == PointerButton::kLeft) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::kLeft || !IsActiveAndEnabled() || !content_.Get()) return;
  if (!LocalCursor(data, &pointer_start_)) return;
  // OnDrag works from this start pair instead of adding up steps, so errors do not accumulate and
  // the content returns when the pointer does.
  content_start_ = ContentPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::kLeft || !IsActiveAndEnabled()) return;
  Vector2 local;
  if (!LocalCursor(data, &local)) return;
  Vector2 position = content_start_ + (local - pointer_start_);
  const Vector2 offset = CalculateOffset(position - ContentPosition());
  // This puts the content exactly at the edge; elastic movement then gives back the damped part of
  // the overshoot.
  position += offset;
  if (movement_ == MovementType::kElastic) {
    const Vector2 view = ViewBounds().Size();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == PointerButton::kLeft) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content_.Get()) return;
  Vector2 delta = data.scroll_delta;
  // Wheel up moves the content down.
  delta.y *= -1.0f;
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  // A single-axis scroller takes the stronger wheel component, so an ordinary vertical wheel also
  // moves a horizontal list.
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = ContentPosition() + delta * scroll_sensitivity_;
  if (movement_ == MovementType::kClamped) position += CalculateOffset(position - ContentPosition());
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  // Unscaled time keeps scrolling alive while the game's time scale is 0.
  const float dt = GetWorld().GetTime().UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::kElastic && At(offset, axis) != 0.0f) {
        float speed = At(velocity_, axis);
        At(position, axis) =
            SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(velocity_, axis) = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at a rate of 0.1,
        // 1000 units/s become 100 after one second, however many frames it took.
        At(velocity_, axis) *= std::pow(deceleration_rate_, dt);
        if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0.0f;
      }
    }
    if (movement_ == MovementType::kClamped) position += CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.0f) {
    // prev_position_ still holds the last frame's value, as it is updated further down. The blend
    // takes a sixth of the fresh speed at 60 frames per second, so holding the pointer still
    // before release lets the fling die away.
    const Vector2 fresh = (ContentPosition() - prev_position_) / dt;
    velocity_ = Vector2::LerpUnclamped(velocity_, fresh, std::min(1.0f, dt * 10.0f));
  }
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const Vector2 position = ContentPosition();
  if (!has_prev_ || view != prev_view_ || bounds != prev_content_ || position != prev_position_) {
    // The first pass only records a baseline. Later ones store the new state before raising, so a
    // move made by a listener is noticed in the next late update.
    const bool first = !has_prev_;
    prev_view_ = view;
    prev_content_ = bounds;
    prev_position_ = position;
    has_prev_ = true;
    if (!first) OnValueChanged.Raise(NormalizedPosition());
  }
}

}  // namespace ui
