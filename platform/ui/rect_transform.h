#pragma once

// RectTransform is the interface placement of one object: a rectangle laid
// against its parent's rectangle by anchors (fractions of the parent, min and
// max), a pivot (fraction of its own rectangle), an anchored position (the
// pivot's offset from the anchor point) and a size delta (its size minus the
// anchors' span). It writes the object's engine Transform, whose local x and y
// are the pivot's place in the parent's rectangle space, so world corners and
// hit tests follow the engine's transform chain. Changing anchors, pivot or
// size keeps the anchored position of this rectangle and of every rectangle
// below it (their local positions follow), and tells the UiBehaviours of
// every rectangle whose size changed. A parent without a RectTransform counts
// as an empty rectangle at its origin. Frame-loop only.

#include <array>
#include <cstdint>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"

namespace ui {

enum class Axis { kHorizontal = 0, kVertical = 1 };
enum class Edge { kLeft, kRight, kTop, kBottom };

class RectTransform : public engine::Component {
 public:
  // The object's RectTransform, or null.
  static RectTransform* Of(const engine::GameObject& object) { return object.GetComponent<RectTransform>(); }

  engine::Vector2 AnchorMin() const { return anchor_min_; }
  void SetAnchorMin(engine::Vector2 v);
  engine::Vector2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMax(engine::Vector2 v);
  // Both anchors at once.
  void SetAnchors(engine::Vector2 min, engine::Vector2 max);
  engine::Vector2 Pivot() const { return pivot_; }
  void SetPivot(engine::Vector2 v);
  engine::Vector2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(engine::Vector2 v);
  engine::Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(engine::Vector2 v);
  // Lower-left and upper-right corners relative to their anchors.
  engine::Vector2 OffsetMin() const;
  void SetOffsetMin(engine::Vector2 v);
  engine::Vector2 OffsetMax() const;
  void SetOffsetMax(engine::Vector2 v);

  // The rectangle in its own local space (the pivot at the origin).
  engine::Rect GetRect() const;
  engine::Vector2 Size() const;
  // Corners in local and world space: bottom left, top left, top right,
  // bottom right.
  std::array<engine::Vector3, 4> GetLocalCorners() const;
  std::array<engine::Vector3, 4> GetWorldCorners() const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge at `inset` from it with `size`
  // along that edge's axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's RectTransform, or null.
  RectTransform* ParentRect() const;

 private:
  struct Kept {
    RectTransform* rect;
    engine::Vector2 anchored;
    engine::Vector2 size;
  };
  template <typename Fn>
  void ChangeGeometry(Fn&& change);
  void Collect(std::vector<Kept>& kept);
  void PlaceAt(engine::Vector2 anchored);
  engine::Vector2 AnchorReference() const;

  engine::Vector2 anchor_min_{0.5f, 0.5f};
  engine::Vector2 anchor_max_{0.5f, 0.5f};
  engine::Vector2 pivot_{0.5f, 0.5f};
  engine::Vector2 size_delta_{100.0f, 100.0f};
  // Size() as computed inside a RectSizeCacheScope; valid while the stamp is
  // the scope's.
  mutable engine::Vector2 cached_size_{};
  mutable uint64_t cached_stamp_ = 0;
};

// While one is alive in a world, its rectangles remember their sizes between
// calls: for passes that read many of them (a layout rebuild, a geometry
// change over a subtree). A rectangle's change forgets the sizes of its
// subtree; re-parenting any object or adding or removing any component
// forgets them all. Scopes nest; sizes are not remembered outside them.
class RectSizeCacheScope {
 public:
  explicit RectSizeCacheScope(engine::World& world);
  ~RectSizeCacheScope();
  RectSizeCacheScope(const RectSizeCacheScope&) = delete;
  RectSizeCacheScope& operator=(const RectSizeCacheScope&) = delete;

 private:
  engine::World& world_;
};

// Projections between screen pixels and rectangles. `camera` is the event
// camera of the rectangle's canvas: null for an overlay canvas, whose world
// space is the screen's pixel space.
namespace rect_utility {

// The screen pixel of a world point.
engine::Vector2 WorldToScreenPoint(const engine::Camera* camera, engine::Vector3 world);
// Where the ray through `screen` meets the rectangle's plane, in its local
// space. False (and `local` untouched) when the ray runs parallel to it.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, engine::Vector2 screen, const engine::Camera* camera,
                                        engine::Vector2* local);
// Edges included.
bool RectangleContainsScreenPoint(const RectTransform& rect, engine::Vector2 screen, const engine::Camera* camera);
// The rectangle's centre in screen pixels.
engine::Vector2 ScreenCenter(const RectTransform& rect, const engine::Camera* camera);

}  // namespace rect_utility

// Anchors `panel` to the part of the screen that `safe_area` (pixels) covers
// and zeroes its offsets, so it fills the safe area of a full-screen parent.
void FitToSafeArea(RectTransform& panel, engine::Rect safe_area, engine::Vector2 screen_size);

}  // namespace ui
