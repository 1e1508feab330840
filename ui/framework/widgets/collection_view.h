#pragma once

// CollectionView is a vertically scrolling grid of cells over the scroll view
// on its object. Only the rows inside the window (the scroll view's own
// rectangle) are backed by cell objects: cells of rows that leave the window
// are recycled (renamed "Recycled", indices zeroed, left where they stand)
// and reused for rows that enter it, so a long list needs only as many cells
// as the window's rows hold. Cells are created only when none is free and
// are never destroyed by the view.
//
// The data side is an ICollectionViewDelegate: the number of items, the size
// of a cell, and the filled cell of an item, which the delegate takes from
// GetCellView. The view lays its cells out in a "Container" content object
// that spans the top of the window and grows downwards: per row as many
// cells as fit the container's width, the free width shared equally by the
// gaps left of, between and right of them, rows cellSpacing.y apart.
//
// Beyond the bare grid: ReloadData returns a scrolled list to the top (its
// window is rebuilt from item 0); no items, a container narrower than one
// cell or a cell without size lays out nothing with a container height of
// 0; a window that jumps by more than its own length fills only the rows it
// now shows. Gestures it receives go to the outer scroll view set with
// PropagateTouchEvents, and nowhere otherwise. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_behaviour.h"

namespace framework::widgets {

class CollectionView;

// The component on each cell object.
class CollectionViewCell : public engine::Component {
 public:
  int32_t cellIndex = 0;
  // The item the cell shows.
  int32_t dataIndex = 0;
};

struct Index {
  Index(int32_t row, int32_t col) : Row(row), Column(col) {}
  int32_t Row;
  int32_t Column;
};

class ICollectionViewDelegate {
 public:
  virtual ~ICollectionViewDelegate() = default;
  virtual int32_t GetNumberOfItems(CollectionView& collectionView) = 0;
  // The filled cell of the item at index.Column, normally from GetCellView;
  // null shows nothing for it.
  virtual CollectionViewCell* CellForItemAtIndex(CollectionView& collectionView, Index index) = 0;
  // (width, height) of the item's cell.
  virtual engine::Vector2 GetCellViewSize(CollectionView& scroller, int32_t dataIndex) = 0;
};

class CollectionView : public ui::UiBehaviour,
                       public ui::IBeginDragHandler,
                       public ui::IDragHandler,
                       public ui::IEndDragHandler,
                       public ui::IScrollHandler {
 public:
  static constexpr const char* kContainerName = "Container";
  static constexpr const char* kActiveCellName = "Active";
  static constexpr const char* kRecycledCellName = "Recycled";

  // ---- Template fields ----
  // Spacing between cells; only y (between rows) is used.
  engine::Vector2 cellSpacing;

  // The data source; it must outlive the view or be replaced first.
  ICollectionViewDelegate* Delegate() const { return delegate_; }
  void SetDelegate(ICollectionViewDelegate* delegate) { delegate_ = delegate; }

  // ---- Operations ----
  // Lays the grid out again from the delegate, back at the top, and fills
  // the window from item 0.
  void ReloadData();
  // A recycled cell when there is one (left where it stands), else a new
  // one from the named template under the container, anchored top left;
  // the cell becomes active. Null (nothing built) for an unknown template or
  // one without a CollectionViewCell on its root.
  CollectionViewCell* GetCellView(const std::string& cellTemplate);
  ui::ScrollRect* GetScroll() const { return _scrollRect.Get(); }
  // Sets the size of the window rectangle.
  void SetVisibleRectSize(engine::Vector2 size);
  ui::RectTransform* GetVisibleRect() const { return _scrollRectTransform.Get(); }
  void PropagateTouchEvents(ui::ScrollRect* parentScroll) { _parentScroll = parentScroll; }

  void OnBeginDrag(ui::PointerEventData& data) override;
  void OnDrag(ui::PointerEventData& data) override;
  void OnEndDrag(ui::PointerEventData& data) override;
  void OnScroll(ui::PointerEventData& data) override;

  // ---- Test hooks ----
  ui::RectTransform* Container() const { return _container.Get(); }
  int32_t ItemsPerRow() const { return _itemsPerRow; }
  int32_t MinDataIndex() const { return _minDataIndex; }
  int32_t MaxDataIndex() const { return _maxDataIndex; }
  const std::vector<CollectionViewCell*>& ActiveCells() const { return _activeCellViews; }
  const std::vector<CollectionViewCell*>& RecycledCells() const { return _recycledCellViews; }
  // The active cell showing that item, or null.
  CollectionViewCell* FindCellWithDataIndex(int32_t dataIndex) const;

 protected:
  // Takes the scroll view on the object and gives it a new "Container"
  // content in place of its old one.
  void Awake() override;

 private:
  int32_t NumberOfItems();
  engine::Vector2 CellSize(int32_t dataIndex);
  float WindowHeight() const;
  void InstantiateOrRecycle(int32_t dataIndex);
  float GetXPositionForIndex(int32_t dataIndex);
  void RecycleCell(CollectionViewCell& cell);
  void RecycleRange(int32_t from, int32_t to);
  void OnScrollEvent();
  void ReloadSubset(int32_t newMin, int32_t newMax);

  // Fixed after Awake.
  engine::Weak<ui::ScrollRect> _scrollRect;
  engine::Weak<ui::RectTransform> _scrollRectTransform;
  engine::Weak<ui::RectTransform> _container;
  engine::Subscription scrolled_;

  // Set up by the owner.
  ICollectionViewDelegate* delegate_ = nullptr;
  engine::Weak<ui::ScrollRect> _parentScroll;

  // Frame-loop state. Cells live as long as the container holds them.
  std::vector<CollectionViewCell*> _activeCellViews;
  std::vector<CollectionViewCell*> _recycledCellViews;
  int32_t _itemsPerRow = 0;
  int32_t _minDataIndex = 0;
  int32_t _maxDataIndex = 0;
  engine::Vector2 _scrollPosition;
};

}  // namespace framework::widgets
