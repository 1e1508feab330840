/*
 * Works out rectangle sizes from the chain of parents and writes each rectangle's place into its
 * engine Transform. Size() climbs through the parents on demand; the anchored position is not
 * stored but read back from the local position by subtracting AnchorReference(). The anchor, pivot
 * and size setters go through ChangeGeometry, which records the subtree, applies the change, puts
 * the rectangles back at their recorded anchored positions and then notifies those that were
 * resized. While a RectSizeCacheScope is open, sizes are remembered under a per-world stamp. The
 * helpers at the end project between the screen and a rectangle through the same Transform.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {

// A thread's objects are destroyed before the statics at exit, and a world destroyed then still changes geometry:
// from then on each change keeps its rectangles in a buffer of its own.
thread_local bool t_kept_gone = false;

// Test t_kept_gone before calling this: once Held is destroyed the buffer must not be touched. The
// flag is a plain bool with no destructor, so it can still be read then.
template <typename Buffer>
Buffer& KeptBuffer() {
  struct Held {
    Buffer buffer;
    ~Held() { t_kept_gone = true; }
  };
  thread_local Held held;
  return held.buffer;
}

// The per-world state of RectSizeCacheScope: a cached size is valid when its
// stamp is the current one, and 0 means "no scope".
struct RectSizeCache {
  int depth = 0;
  uint64_t stamp = 0;
  // Counts up and is not reset when a scope closes, so a stamp left in a rectangle by an earlier
  // scope cannot match a later one.
  uint64_t last_stamp = 0;
  uint64_t hierarchy_version = 0;
};

// Returns 0 outside a scope. A changed hierarchy version takes a new stamp, which outdates the
// remembered sizes in one step without visiting any rectangle.
uint64_t CurrentStamp(engine::World& world) {
  RectSizeCache& cache = world.PerWorld<RectSizeCache>();
  if (cache.depth == 0) return 0;
  if (cache.hierarchy_version != world.HierarchyVersion()) {
    cache.stamp = ++cache.last_stamp;
    cache.hierarchy_version = world.HierarchyVersion();
  }
  return cache.stamp;
}

float Get(Vector2 v, Axis a) { return a == Axis::kHorizontal ? v.x : v.y; }
void Set(Vector2& v, Axis a, float value) { (a == Axis::kHorizontal ? v.x : v.y) = value; }
}  // namespace

RectTransform* RectTransform::ParentRect() const {
  engine::GameObject* parent = GetGameObject().Parent();
  return parent ? Of(*parent) : nullptr;
}

RectSizeCacheScope::RectSizeCacheScope(engine::World& world) : world_(world) {
  RectSizeCache& cache = world_.PerWorld<RectSizeCache>();
  // A nested scope shares the outer one's stamp, so sizes remembered so far stay valid.
  if (cache.depth++ > 0) return;
  cache.stamp = ++cache.last_stamp;
  cache.hierarchy_version = world_.HierarchyVersion();
}

RectSizeCacheScope::~RectSizeCacheScope() {
  RectSizeCache& cache = world_.PerWorld<RectSizeCache>();
  if (--cache.depth == 0) cache.stamp = 0;
}

// Size is the parent's size times the anchors' span, plus the size delta. A parent of 1000 x 2000,
// anchors (0, 0) to (1, 0.5) and a delta of (-40, -60) give 960 x 940. Without a scope each call
// climbs the whole chain again.
Vector2 RectTransform::Size() const {
  const uint64_t stamp = CurrentStamp(GetWorld());
  if (stamp != 0 && cached_stamp_ == stamp) return cached_size_;
  const RectTransform* parent = ParentRect();
  const Vector2 parent_size = parent ? parent->Size() : Vector2::Zero();
  const Vector2 size = Vector2::Scale(parent_size, anchor_max_ - anchor_min_) + size_delta_;
  if (stamp != 0) {
    cached_size_ = size;
    cached_stamp_ = stamp;
  }
  return size;
}

engine::Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space that the anchored position is measured from: the pivot's
// fraction of the way between the two anchors. It depends on the parent's size and pivot as well
// as on this rectangle's anchors and pivot, which is why a change to any of them calls for placing
// again.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Vector2::Zero();
  const engine::Rect r = parent->GetRect();
  const Vector2 anchor{anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x,
                       anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y};
  return r.Position() + Vector2::Scale(r.Size(), anchor);
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 local = GetTransform().LocalPosition();
  return Vector2{local.x, local.y} - AnchorReference();
}

// The inverse of AnchoredPosition(). It keeps the local z and notifies nobody, since a move does
// not resize anything.
void RectTransform::PlaceAt(Vector2 anchored) {
  engine::Transform& t = GetTransform();
  const Vector2 p = anchored + AnchorReference();
  t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) { PlaceAt(v); }

// Stops at a child without a RectTransform: what lies below it measures against an empty
// rectangle, so a change up here cannot reach it.
void RectTransform::Collect(std::vector<Kept>& kept) {
  kept.push_back({this, AnchoredPosition(), Size()});
  for (engine::GameObject* child : GetGameObject().Children()) {
    if (RectTransform* rect = Of(*child)) rect->Collect(kept);
  }
}

template <typename Fn>
void RectTransform::ChangeGeometry(Fn&& change) {
  RectSizeCacheScope sizes(GetWorld());
  // One buffer for every change, so that a steady frame allocates nothing. A
  // handler below may change geometry again: that change keeps its subtree
  // after this one's and drops it when done, so this one reads by index.
  std::vector<Kept> own;
  std::vector<Kept>& kept = t_kept_gone ? own : KeptBuffer<std::vector<Kept>>();
  const size_t begin = kept.size();
  // Must run before the change, because both recorded values are derived from the geometry about
  // to be altered.
  Collect(kept);
  const size_t end = kept.size();
  change();
  // Collect() has just remembered the old sizes under the current stamp; they must be forgotten
  // before PlaceAt() reads parent sizes again.
  for (size_t i = begin; i < end; ++i) kept[i].rect->cached_stamp_ = 0;
  // A rectangle depends only on its ancestors' sizes, never on positions, so
  // the order of re-placing does not matter.
  for (size_t i = begin; i < end; ++i) kept[i].rect->PlaceAt(kept[i].anchored);
  // Handlers run after the whole subtree is placed, so they see finished geometry. Sizes are read
  // afresh here, so what an earlier handler changed counts as well.
  for (size_t i = begin; i < end; ++i) {
    if (kept[i].rect->Size() == kept[i].size) continue;
    const engine::GameObject& object = kept[i].rect->GetGameObject();
    for (const auto& c : object.Components()) {
      if (auto* behaviour = object.As<UiBehaviour>(*c)) behaviour->OnRectTransformDimensionsChange();
    }
  }
  // Cuts back to where this change began, leaving an outer change's entries in place.
  kept.resize(begin);
}

// In this and the setters below, an equal value returns early and so costs no walk over the
// subtree and raises no notification.
void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchor_min_) return;
  ChangeGeometry([&] { anchor_min_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchor_max_) return;
  ChangeGeometry([&] { anchor_max_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  ChangeGeometry([&] {
    anchor_min_ = min;
    anchor_max_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  ChangeGeometry([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == size_delta_) return;
  ChangeGeometry([&] { size_delta_ = v; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(size_delta_, pivot_); }
Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(size_delta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. On one axis with delta 100, pivot
// 0.5 and anchored 0 the offsets are -50 and 50; setting the minimum to 10 gives offset 60,
// anchored 30 and delta 40, so the offsets become 10 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - OffsetMin();
  // Worked out before SetSizeDelta(), while the old size delta still holds.
  const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_);
  SetSizeDelta(size_delta_ - offset);
  PlaceAt(anchored);
}

// The mirror case: the share of the move that the pivot takes is its own fraction, since the
// lower-left corner stays.
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, pivot_);
  SetSizeDelta(size_delta_ + offset);
  PlaceAt(anchored);
}

// Solves the size formula for the delta: size 300 in a parent of 500 with a span of 1 needs a
// delta of -200. The other axis is untouched.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = ParentRect();
  const float parent_size = parent ? Get(parent->Size(), axis) : 0.0f;
  Vector2 delta = size_delta_;
  Set(delta, axis, size - parent_size * (Get(anchor_max_, axis) - Get(anchor_min_, axis)));
  SetSizeDelta(delta);
}

// Both anchors go to the chosen edge, so the span is 0 and the delta is the size itself. For the
// top edge, inset 25, size 100 and pivot 0.5 give an anchored position of -75, which puts the
// upper edge at -25.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = edge == Edge::kTop || edge == Edge::kBottom ? Axis::kVertical : Axis::kHorizontal;
  const bool end = edge == Edge::kTop || edge == Edge::kRight;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 min = anchor_min_, max = anchor_max_;
  Set(min, axis, anchor);
  Set(max, axis, anchor);
  Vector2 delta = size_delta_;
  Set(delta, axis, size);
  Vector2 anchored = AnchoredPosition();
  const float pivot = Get(pivot_, axis);
  Set(anchored, axis, end ? -inset - size * (1.0f - pivot) : inset + size * pivot);
  // The three fields change together, so the subtree is walked and notified once.
  ChangeGeometry([&] {
    anchor_min_ = min;
    anchor_max_ = max;
    size_delta_ = delta;
  });
  // Comes last, because ChangeGeometry restores the old anchored position.
  PlaceAt(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const engine::Rect r = GetRect();
  return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
          Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const engine::Transform& t = GetTransform();
  for (Vector3& c : corners) c = t.TransformPoint(c);
  return corners;
}

namespace rect_utility {

Vector2 WorldToScreenPoint(const engine::Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Intersects the ray with the plane through the rectangle's position. The distance may be
// negative, so for an overlay the start at z -1 does not limit which planes are met.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const engine::Camera* camera,
                                        Vector2* local) {
  const engine::Ray ray =
      camera ? camera->ScreenPointToRay(screen) : engine::Ray{{screen.x, screen.y, -1.0f}, Vector3::Forward()};
  const engine::Transform& t = rect.GetTransform();
  const Vector3 normal = t.Rotation() * Vector3::Back();
  const float denom = Vector3::Dot(ray.direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;
  const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / denom;
  const Vector3 p = t.InverseTransformPoint(ray.GetPoint(distance));
  *local = {p.x, p.y};
  return true;
}

// Tests in local space, so rotation and scale of the rectangle are taken into account.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const engine::Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, &local)) return false;
  const engine::Rect r = rect.GetRect();
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 ScreenCenter(const RectTransform& rect, const engine::Camera* camera) {
  const Vector2 c = rect.GetRect().Center();
  return WorldToScreenPoint(camera, rect.GetTransform().TransformPoint({c.x, c.y, 0.0f}));
}

}  // namespace rect_utility

// A screen without area is ignored, as the fractions divide by its size. On 1000 x 2000, a safe
// area from y 100 to 1900 gives anchors 0.05 and 0.95.
void FitToSafeArea(RectTransform& panel, engine::Rect safe_area, Vector2 screen_size) {
  if (screen_size.x <= 0.0f || screen_size.y <= 0.0f) return;
  panel.SetAnchors({safe_area.x / screen_size.x, safe_area.y / screen_size.y},
                   {safe_area.XMax() / screen_size.x, safe_area.YMax() / screen_size.y});
  panel.SetOffsetMin(Vector2::Zero());
  panel.SetOffsetMax(Vector2::Zero());
}

}  // namespace ui
