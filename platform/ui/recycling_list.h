#pragma once

// RecyclingList shows a long list through the few cells that fit its
// viewport: a delegate says how many cells there are, how long each is and
// fills the cell of a data index, taking a cell from the list's pool of
// recycled cells of a template (GetCell). It sits beside a ScrollRect on
// the same object, which drags and flings the content; the list lays the
// content out along its one axis (padding before the first cell and after
// the last, spacing between), keeps exactly the cells that touch the
// viewport, recycles the others (deactivated, kept per template) and can
// jump to a data index at once or by a tween, snap to the cell under its
// watch point once the fling slows below its snap threshold, and report
// scrolling, scroll position and snaps. It also tells its cells' comings and
// goings: CellWillRecycle with a visible cell about to leave the window (its
// data index still set, the new window already in FirstVisibleIndex and
// LastVisibleIndex), CellVisibilityChanged with a cell that has just entered
// the window (active, placed at its data index) or left it (inactive).
//
// The scroll position is the distance in list units from the content's start
// to the viewport's start (0 at the start, MaxScrollPosition at the end).
// Disabling the list freezes its scroll rect too. The list does not loop.
// It advances in the late-update phase after its scroll rect. Frame-loop only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/easing.h"
#include "platform/ui/tween.h"

namespace ui {

class RecyclingList;
class RectTransform;
class ScrollRect;

// Base of the cells: a component on the root of a cell template.
class RecyclingListCell : public engine::Component {
 public:
  // The template it was built from; cells are recycled per template.
  const std::string& CellIdentifier() const { return identifier_; }
  int DataIndex() const { return data_index_; }
  bool Active() const { return active_; }
  // Redraw from the data (RefreshVisibleCells calls it).
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingList;
  std::string identifier_;
  int data_index_ = -1;
  bool active_ = false;
};

class IRecyclingListDelegate {
 public:
  virtual ~IRecyclingListDelegate() = default;
  virtual int CellCount(RecyclingList& list) = 0;
  // Length of the cell along the list's axis, in list units.
  virtual float CellSize(RecyclingList& list, int data_index) = 0;
  // The filled cell for `data_index`, normally from list.GetCell(template).
  virtual RecyclingListCell* CellForIndex(RecyclingList& list, int data_index) = 0;
};

class RecyclingList final : public engine::Component {
 public:
  enum class Direction : uint8_t { kHorizontal, kVertical };

  IRecyclingListDelegate* Delegate() const { return delegate_; }
  // The delegate must outlive the list or be replaced first.
  void SetDelegate(IRecyclingListDelegate* delegate) { delegate_ = delegate; }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  // Left / top and right / bottom margins, and the gap between cells.
  float PaddingBefore() const { return padding_before_; }
  float PaddingAfter() const { return padding_after_; }
  void SetPadding(float before, float after);
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);

  // ---- Cells ----
  // A recycled cell of that template made active, or a new one built from
  // the world's template under the content; null for a template that is
  // unknown or carries no RecyclingListCell.
  RecyclingListCell* GetCell(const std::string& template_name);
  // Rebuilds every cell from the delegate, then puts the scroll position at
  // `normalized_position` (0 start, 1 end).
  void ReloadData(float normalized_position = 0.0f);
  // RefreshCellView on every visible cell.
  void RefreshVisibleCells();
  // The visible cell showing `data_index`, or null.
  RecyclingListCell* CellAtIndex(int data_index) const;
  const std::vector<RecyclingListCell*>& VisibleCells() const { return visible_; }
  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // The data indexes of the window's first and last cells (last < first: no
  // window yet).
  int FirstVisibleIndex() const { return first_visible_; }
  int LastVisibleIndex() const { return last_visible_; }

  // ---- Position ----
  float ScrollPosition() const;
  // Clamped to [0, MaxScrollPosition]; cells follow at once.
  void SetScrollPosition(float position);
  float MaxScrollPosition() const;
  float NormalizedScrollPosition() const;
  float ViewportSize() const;
  // Where `data_index` starts (before) or ends, as a scroll position; the
  // first cell's start is 0, the content's start.
  float ScrollPositionForIndex(int data_index, bool before = true) const;
  // The data index of the cell under `position` (clamped to the cells).
  int IndexAtPosition(float position) const;
  // Along the list's axis, in list units per second.
  float Velocity() const;
  void SetVelocity(float velocity);
  bool IsScrolling() const { return scrolling_; }
  bool IsTweening() const { return jump_.IsPlaying(); }

  // Moves so that the point `cell_offset` (0 start, 1 end) of the cell
  // stands at the point `list_offset` of the viewport (clamped to the
  // content); with `use_spacing` the cell's extent includes the spacing
  // after it. With `tween_seconds` > 0 it eases there and `on_complete`
  // runs when it arrives (a later jump cancels it without completing);
  // otherwise it moves at once and `on_complete` runs inside the call.
  void JumpToIndex(int data_index, float list_offset = 0.0f, float cell_offset = 0.0f, bool use_spacing = true,
                   Ease ease = Ease::kLinear, float tween_seconds = 0.0f, std::function<void()> on_complete = nullptr);

  // ---- Snapping ----
  bool Snapping() const { return snapping_; }
  void SetSnapping(bool snapping) { snapping_ = snapping; }
  float SnapVelocityThreshold() const { return snap_velocity_threshold_; }
  void SetSnapVelocityThreshold(float units_per_second) { snap_velocity_threshold_ = units_per_second; }
  // The viewport point that picks the cell, where that cell goes and which
  // point of the cell goes there (each 0 start to 1 end).
  void SetSnapOffsets(float watch, float jump_to, float cell_center);
  void SetSnapTween(Ease ease, float seconds);
  // Jumps to the cell under the watch point; Snapped follows on arrival.
  void Snap();

  // The scroll position after every change; scrolling started or stopped;
  // a tweened jump started or stopped (arrived, cancelled or paused), told
  // in the late update of the frame it changed in; the data index snapped to.
  engine::Event<float> Scrolled;
  engine::Event<bool> ScrollingChanged;
  engine::Event<bool> TweeningChanged;
  engine::Event<int> Snapped;
  // See the header's opening paragraph. Listeners must not reload the list.
  engine::Event<RecyclingListCell&> CellWillRecycle;
  engine::Event<RecyclingListCell&> CellVisibilityChanged;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  ScrollRect* Scroller() const { return scroll_rect_.Get(); }
  RectTransform* ContentRect() const;
  int Axis() const { return direction_ == Direction::kHorizontal ? 0 : 1; }
  void Relayout();
  void RefreshWindow(bool force);
  void Recycle(RecyclingListCell* cell);
  void Place(RecyclingListCell& cell, int data_index);
  void UpdateScrolling();

  // Set up by templates and screens.
  IRecyclingListDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::kHorizontal;
  float padding_before_ = 0.0f;
  float padding_after_ = 0.0f;
  float spacing_ = 0.0f;
  bool snapping_ = false;
  // Why 200 units/s: a card-wide list slowed this far settles visibly.
  float snap_velocity_threshold_ = 200.0f;
  float snap_watch_ = 0.5f;
  float snap_jump_to_ = 0.5f;
  float snap_cell_center_ = 0.5f;
  Ease snap_ease_ = Ease::kOutQuad;
  float snap_seconds_ = 0.2f;

  // Frame-loop state.
  engine::Weak<ScrollRect> scroll_rect_;
  std::vector<float> sizes_;
  std::vector<float> offsets_;  // start of each cell from the content's start
  float content_size_ = 0.0f;
  std::vector<RecyclingListCell*> visible_;  // in data order
  std::map<std::string, std::vector<RecyclingListCell*>> pool_;
  int first_visible_ = 0;
  int last_visible_ = -1;
  float last_reported_ = -1.0f;
  bool scrolling_ = false;
  bool tweening_ = false;
  bool snap_armed_ = false;
  bool snap_jumping_ = false;
  Tween jump_;
};

}  // namespace ui
