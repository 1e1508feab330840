#pragma once

// ScrollRect moves its content rectangle inside a viewport by drags and
// scrolls. Released, the content keeps its velocity and slows down
// (inertia), springs back inside the viewport (elastic), or never leaves it
// (clamped). The normalized position is 0 at the left / bottom end and 1 at
// the right / top end of the content; the change event reports it whenever
// the content or the bounds moved, in the late update. Time is the world's
// unscaled frame time. A disabled scroll rect takes no gestures and stops
// moving. Frame-loop only.

#include "platform/engine/event.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { kUnrestricted, kElastic, kClamped };
  engine::Event<engine::Vector2> OnValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport, or the scroll rect's own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  // The share of velocity kept after one second.
  float DecelerationRate() const { return deceleration_rate_; }
  void SetDecelerationRate(float v) { deceleration_rate_ = v; }
  float ScrollSensitivity() const { return scroll_sensitivity_; }
  void SetScrollSensitivity(float v) { scroll_sensitivity_ = v; }

  // Content units per second.
  engine::Vector2 Velocity() const { return velocity_; }
  void SetVelocity(engine::Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }
  // The content's anchored position.
  engine::Vector2 ContentPosition() const;
  void SetContentPosition(engine::Vector2 position);
  engine::Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(engine::Vector2 v);
  float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    engine::Vector2 min, max;
    engine::Vector2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  bool LocalCursor(const PointerEventData& data, engine::Vector2* local) const;

  engine::Weak<RectTransform> content_;
  engine::Weak<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::kElastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1.0f;

  engine::Vector2 velocity_;
  bool dragging_ = false;
  engine::Vector2 pointer_start_;
  engine::Vector2 content_start_;
  engine::Vector2 prev_position_;
  Bounds prev_view_{};
  Bounds prev_content_{};
  bool has_prev_ = false;
};

}  // namespace ui
