/*
 * Shows a long list with just the cells that touch the viewport, taking cells from per-template
 * pools and returning them as they leave. Relayout() asks the delegate for the count and sizes and
 * builds the offset table; RefreshWindow() turns the scroll position into an index range and swaps
 * cells to match. The position is not stored but read from the content's anchored position, so
 * dragging, tweened jumps and direct calls all meet there. LateUpdate() then catches up with the
 * scroll rect, raises the change events and starts a snap once the list has slowed down. Call
 * ReloadData() when the delegate's data changes.
 */
#include "platform/ui/recycling_list.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace ui {
namespace {
// Below this speed (list units per second) the list counts as resting.
constexpr float kRestingVelocity = 0.5f;
}  // namespace

void RecyclingList::Awake() { scroll_rect_ = GetComponent<ScrollRect>(); }

void RecyclingList::OnEnable() {
  if (ScrollRect* s = Scroller()) s->SetEnabled(true);
  jump_.Play();  // a jump frozen by OnDisable goes on
}

void RecyclingList::OnDisable() {
  if (ScrollRect* s = Scroller()) s->SetEnabled(false);
  jump_.Pause();
}

// The tween's callbacks hold this pointer, so it must not outlive the list.
void RecyclingList::OnDestroy() { jump_.Kill(); }

RectTransform* RecyclingList::ContentRect() const {
  ScrollRect* s = Scroller();
  return s ? s->Content() : nullptr;
}

// Relayout() rebuilds the offsets and the content size; cells already shown take their new places
// when RefreshWindow() next rebuilds the window.
void RecyclingList::SetPadding(float before, float after) {
  padding_before_ = before;
  padding_after_ = after;
  Relayout();
}

void RecyclingList::SetSpacing(float spacing) {
  spacing_ = spacing;
  Relayout();
}

// The first two are fractions of the viewport, the third a fraction of the cell. With 0.5 for all
// three, the cell under the middle of the viewport is brought to rest with its own middle there.
void RecyclingList::SetSnapOffsets(float watch, float jump_to, float cell_center) {
  snap_watch_ = watch;
  snap_jump_to_ = jump_to;
  snap_cell_center_ = cell_center;
}

void RecyclingList::SetSnapTween(Ease ease, float seconds) {
  snap_ease_ = ease;
  snap_seconds_ = seconds;
}

// ---- Cells ----

RecyclingListCell* RecyclingList::GetCell(const std::string& template_name) {
  auto& pool = pool_[template_name];
  while (!pool.empty()) {
    // Popped before the check, so a pooled cell that was destroyed meanwhile is dropped and the
    // next one tried.
    RecyclingListCell* cell = pool.back();
    pool.pop_back();
    if (!engine::Weak<RecyclingListCell>(cell)) continue;
    cell->active_ = true;
    cell->GetGameObject().SetActive(true);
    return cell;
  }
  RectTransform* content = ContentRect();
  engine::GameObject* root = GetWorld().Instantiate(template_name, content ? &content->GetGameObject() : nullptr);
  if (!root) return nullptr;
  auto* cell = root->GetComponentInChildren<RecyclingListCell>(true);
  if (!cell) {
    // Without a cell component the list could neither track nor pool the object, so it is not left
    // in the content.
    GetWorld().Destroy(root);
    return nullptr;
  }
  // Recycle() uses this as the key of the pool the cell goes back to.
  cell->identifier_ = template_name;
  cell->active_ = true;
  return cell;
}

// The order matters to listeners: CellWillRecycle still sees the data index and an active cell,
// while CellVisibilityChanged sees an inactive one with index -1, already back in its pool.
void RecyclingList::Recycle(RecyclingListCell* cell) {
  CellWillRecycle.Raise(*cell);
  cell->active_ = false;
  cell->data_index_ = -1;
  cell->GetGameObject().SetActive(false);
  pool_[cell->identifier_].push_back(cell);
  CellVisibilityChanged.Raise(*cell);
}

// Spacing goes between cells and not after the last. With padding 10 and 20, sizes 50 and 60 and
// spacing 5, the offsets are 10 and 65 and the content size is 145. Without a delegate the list is
// empty, and negative counts and sizes are taken as 0.
void RecyclingList::Relayout() {
  const int count = delegate_ ? std::max(delegate_->CellCount(*this), 0) : 0;
  sizes_.assign(static_cast<size_t>(count), 0.0f);
  offsets_.assign(static_cast<size_t>(count), 0.0f);
  float at = padding_before_;
  for (int i = 0; i < count; ++i) {
    sizes_[i] = std::max(delegate_->CellSize(*this, i), 0.0f);
    offsets_[i] = at;
    at += sizes_[i] + (i + 1 < count ? spacing_ : 0.0f);
  }
  content_size_ = at + padding_after_;
  // The content is pinned to the left or top edge and stretched across the other axis, so its
  // anchored position along the list is the scroll distance.
  if (RectTransform* content = ContentRect()) {
    if (direction_ == Direction::kHorizontal) {
      content->SetAnchors({0, 0}, {0, 1});
      content->SetPivot({0, 0.5f});
      content->SetSizeDelta({content_size_, 0});
    } else {
      content->SetAnchors({0, 1}, {1, 1});
      content->SetPivot({0.5f, 1});
      content->SetSizeDelta({0, content_size_});
    }
  }
}

void RecyclingList::ReloadData(float normalized_position) {
  std::vector<RecyclingListCell*> leaving;
  for (RecyclingListCell* cell : visible_) {
    if (engine::Weak<RecyclingListCell>(cell)) leaving.push_back(cell);
  }
  // The window is emptied before recycling, so listeners find no old cell through CellAtIndex().
  // The range 0 to -1 matches no real window, so the next refresh cannot be skipped.
  visible_.clear();
  first_visible_ = 0;
  last_visible_ = -1;
  for (RecyclingListCell* cell : leaving) Recycle(cell);
  Relayout();
  jump_.Kill();
  SetScrollPosition(std::clamp(normalized_position, 0.0f, 1.0f) * MaxScrollPosition());
  // Forced, because SetScrollPosition() returns early when there is no content, and the cells are
  // wanted even so.
  RefreshWindow(true);
}

void RecyclingList::RefreshVisibleCells() {
  // A copy, since a cell's refresh may lead to a change of visible_.
  const auto cells = visible_;
  for (RecyclingListCell* cell : cells) {
    if (engine::Weak<RecyclingListCell>(cell)) cell->RefreshCellView();
  }
}

RecyclingListCell* RecyclingList::CellAtIndex(int data_index) const {
  for (RecyclingListCell* cell : visible_) {
    if (cell->data_index_ == data_index) return cell;
  }
  return nullptr;
}

// Needs an index within the current tables. Vertical offsets are negated because the content hangs
// from its top edge and y grows upwards. Without a RectTransform just the index is set.
void RecyclingList::Place(RecyclingListCell& cell, int data_index) {
  cell.data_index_ = data_index;
  auto* rect = RectTransform::Of(cell.GetGameObject());
  if (!rect) return;
  if (direction_ == Direction::kHorizontal) {
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({sizes_[data_index], 0});
    rect->SetAnchoredPosition({offsets_[data_index], 0});
  } else {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, sizes_[data_index]});
    rect->SetAnchoredPosition({0, -offsets_[data_index]});
  }
}

// Keeps the cells touching [position, position + viewport] and no others.
void RecyclingList::RefreshWindow(bool force) {
  if (!delegate_ || sizes_.empty()) return;
  const float start = ScrollPosition();
  const float end = start + ViewportSize();
  // With cells of 100, no spacing, a viewport of 250 and position 150, the first is 1. The end is
  // 400, and a cell starting exactly there does not count, so the last is 3.
  int first = IndexAtPosition(start);
  int last = first;
  while (last + 1 < NumberOfCells() && offsets_[last + 1] < end) ++last;
  if (!force && first == first_visible_ && last == last_visible_) return;
  std::vector<RecyclingListCell*> kept;
  std::vector<RecyclingListCell*> leaving;
  for (RecyclingListCell* cell : visible_) {
    if (!engine::Weak<RecyclingListCell>(cell)) continue;
    const bool stays = cell->data_index_ >= first && cell->data_index_ <= last;
    (stays ? kept : leaving).push_back(cell);
  }
  // The new window first, so that the listeners of a leaving cell see it.
  visible_ = kept;
  first_visible_ = first;
  last_visible_ = last;
  // Leaving cells reach the pool before new ones are requested, so GetCell() can hand the same
  // objects out again.
  for (RecyclingListCell* cell : leaving) Recycle(cell);
  // Rebuilt in index order. Cells that stay are placed again too, since their sizes or offsets may
  // have changed.
  visible_.clear();
  for (int i = first; i <= last; ++i) {
    auto it = std::find_if(kept.begin(), kept.end(), [i](RecyclingListCell* c) { return c->data_index_ == i; });
    const bool entering = it == kept.end();
    RecyclingListCell* cell = entering ? delegate_->CellForIndex(*this, i) : *it;
    // A null cell leaves a gap; the delegate is not asked for it again until the window is next
    // rebuilt.
    if (!cell) continue;
    cell->active_ = true;
    Place(*cell, i);
    visible_.push_back(cell);
    if (entering) CellVisibilityChanged.Raise(*cell);
  }
}

// ---- Position ----

float RecyclingList::ViewportSize() const {
  ScrollRect* s = Scroller();
  RectTransform* viewport = s ? s->Viewport() : nullptr;
  if (!viewport) return 0.0f;
  const engine::Vector2 size = viewport->Size();
  return direction_ == Direction::kHorizontal ? size.x : size.y;
}

float RecyclingList::MaxScrollPosition() const { return std::max(content_size_ - ViewportSize(), 0.0f); }

// Scrolling forward moves the content left or up, so the position is -x horizontally and y
// vertically.
float RecyclingList::ScrollPosition() const {
  RectTransform* content = ContentRect();
  if (!content) return 0.0f;
  const engine::Vector2 p = content->AnchoredPosition();
  return direction_ == Direction::kHorizontal ? -p.x : p.y;
}

void RecyclingList::SetScrollPosition(float position) {
  RectTransform* content = ContentRect();
  if (!content) return;
  position = std::clamp(position, 0.0f, MaxScrollPosition());
  const engine::Vector2 p = content->AnchoredPosition();
  content->SetAnchoredPosition(direction_ == Direction::kHorizontal ? engine::Vector2{-position, p.y}
                                                                    : engine::Vector2{p.x, position});
  // The cells are updated before Scrolled is raised, so listeners find the new window.
  RefreshWindow(false);
  if (position != last_reported_) {
    // LateUpdate() compares with the same field, so a position reported here is not reported
    // twice. It is set before raising, so a listener that sets this position again causes no
    // second event.
    last_reported_ = position;
    Scrolled.Raise(position);
  }
}

float RecyclingList::NormalizedScrollPosition() const {
  const float max = MaxScrollPosition();
  return max > 0.0f ? ScrollPosition() / max : 0.0f;
}

float RecyclingList::ScrollPositionForIndex(int data_index, bool before) const {
  if (sizes_.empty()) return 0.0f;
  const int i = std::clamp(data_index, 0, NumberOfCells() - 1);
  // The first cell maps to 0 and not to its offset, so that the leading padding shows as well.
  if (before) return i == 0 ? 0.0f : offsets_[i];
  return offsets_[i] + sizes_[i];
}

// Binary search for the last offset not beyond the position. With offsets 10 and 65, position 40
// gives 0 and 65 gives 1; a position in the gap belongs to the cell before it, and one in the
// leading padding gives 0.
int RecyclingList::IndexAtPosition(float position) const {
  if (offsets_.empty()) return 0;
  auto it = std::upper_bound(offsets_.begin(), offsets_.end(), position);
  return std::max(static_cast<int>(it - offsets_.begin()) - 1, 0);
}

float RecyclingList::Velocity() const {
  ScrollRect* s = Scroller();
  if (!s) return 0.0f;
  // The content moves against the scroll position horizontally.
  return direction_ == Direction::kHorizontal ? -s->Velocity().x : s->Velocity().y;
}

void RecyclingList::SetVelocity(float velocity) {
  ScrollRect* s = Scroller();
  if (!s) return;
  s->SetVelocity(direction_ == Direction::kHorizontal ? engine::Vector2{-velocity, 0} : engine::Vector2{0, velocity});
}

// Lines up a point of the cell with a point of the viewport, each given as a fraction. For offset
// 300, size 100, viewport 400 and both fractions 0.5, the target is 300 + 50 - 200 = 150, then
// clamped to the scroll range. An empty list or a zero duration completes before this returns.
void RecyclingList::JumpToIndex(int data_index, float list_offset, float cell_offset, bool use_spacing, Ease ease,
                                float tween_seconds, std::function<void()> on_complete) {
  jump_.Kill();
  if (sizes_.empty()) {
    if (on_complete) on_complete();
    return;
  }
  const int i = std::clamp(data_index, 0, NumberOfCells() - 1);
  const float extent = sizes_[i] + (use_spacing && i + 1 < NumberOfCells() ? spacing_ : 0.0f);
  const float target =
      std::clamp(offsets_[i] + cell_offset * extent - list_offset * ViewportSize(), 0.0f, MaxScrollPosition());
  SetVelocity(0.0f);
  if (tween_seconds <= 0.0f) {
    SetScrollPosition(target);
    if (on_complete) on_complete();
    return;
  }
  jump_ = TweenFloat(GetWorld(), ScrollPosition(), target, tween_seconds,
                     [this](float p) {
                       // Cleared at each step, so that leftover speed does not work against the
                       // tween.
                       SetVelocity(0.0f);
                       SetScrollPosition(p);
                     })
              .SetEase(ease)
              .SetLink(GetGameObject())
              .SetTarget(this);
  if (on_complete) jump_.OnComplete(std::move(on_complete));
}

// ---- Snapping ----

void RecyclingList::Snap() {
  if (sizes_.empty()) return;
  const int index = IndexAtPosition(ScrollPosition() + snap_watch_ * ViewportSize());
  // Both flags are set before the jump, because with a zero duration the callback runs inside
  // JumpToIndex() and clears snap_jumping_ there.
  snap_armed_ = false;
  snap_jumping_ = true;
  JumpToIndex(index, snap_jump_to_, snap_cell_center_, false, snap_ease_, snap_seconds_, [this, index] {
    snap_jumping_ = false;
    Snapped.Raise(index);
  });
}

// Raises each event on a change of state and not per frame. A tween counts as scrolling although
// the jump keeps the velocity at zero.
void RecyclingList::UpdateScrolling() {
  const bool moving =
      std::fabs(Velocity()) > kRestingVelocity || IsTweening() || (Scroller() && Scroller()->IsDragging());
  if (moving != scrolling_) {
    scrolling_ = moving;
    ScrollingChanged.Raise(moving);
  }
  if (IsTweening() != tweening_) {
    tweening_ = IsTweening();
    TweeningChanged.Raise(tweening_);
  }
}

void RecyclingList::LateUpdate() {
  // The scroll rect moved the content already (it ran first on this object).
  RefreshWindow(false);
  const float position = ScrollPosition();
  if (position != last_reported_) {
    last_reported_ = position;
    Scrolled.Raise(position);
  }
  UpdateScrolling();
  // Covers a snap jump that ended without its callback, which would otherwise block later snaps.
  if (!jump_.IsPlaying()) snap_jumping_ = false;
  const bool dragging = Scroller() && Scroller()->IsDragging();
  const float speed = std::fabs(Velocity());
  // A drag or a speed above the threshold arms the snap and Snap() disarms it, so a resting list
  // snaps once and not in each frame.
  if (dragging || speed > snap_velocity_threshold_) snap_armed_ = true;
  if (snapping_ && snap_armed_ && !dragging && !snap_jumping_ && speed <= snap_velocity_threshold_) Snap();
}

}  // namespace ui
