/*
 * Turns a scroll position into a half-open window of item indices and keeps a cell for each item
 * the delegate fills in it. Awake swaps the scroll view's content for a container and subscribes
 * to its moves; ReloadData then fixes the cells per row and the container height and fills the
 * first window. Later moves recompute the window in OnScrollEvent, and ReloadSubset updates the
 * cells. The delegate obtains cells through GetCellView, which puts them on the active list, and
 * RecycleCell moves them to the recycled one. A changed item count, cell size or window width
 * needs a new ReloadData.
 */
#include "ui/framework/widgets/collection_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace framework::widgets {
namespace {

// trunc of a finite quotient that fits an int; 0 for anything else.
int32_t TruncToInt(float value) {
  // Casting infinity or NaN to int is undefined in C++, so both become 0.
  if (!std::isfinite(value)) return 0;
  const float t = std::trunc(value);
  // As a float the int maximum rounds up to 2147483648, one too many for an int, so >= has to
  // catch it. Quotients beyond either end are clamped to that end.
  if (t >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

}  // namespace

void CollectionView::Awake() {
  ui::ScrollRect* scroll = GetComponent<ui::ScrollRect>();
  if (!scroll) {
    core::Logger::LogError("CollectionView on {object} has no scroll view", Name());
    return;
  }
  _scrollRect = scroll;
  _scrollRectTransform = GetComponent<ui::RectTransform>();
  scrolled_ = scroll->OnValueChanged.Subscribe([this](engine::Vector2) { OnScrollEvent(); });

  ui::RectTransform* old_content = scroll->Content();
  // The container takes the old content's parent, which therefore has to be read before the old
  // content is destroyed.
  engine::GameObject* parent = old_content ? old_content->GetGameObject().Parent() : &GetGameObject();
  engine::GameObject* container = ui::CreateUiObject(GetWorld(), kContainerName, parent);
  if (old_content) GetWorld().DestroyImmediate(&old_content->GetGameObject());

  ui::RectTransform* rect = ui::RectTransform::Of(*container);
  // Stretched along the parent's top edge with zero offsets: the width follows the parent, and the
  // height starts at 0 until ReloadData sets it.
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetOffsetMin(engine::Vector2::Zero());
  rect->SetOffsetMax(engine::Vector2::Zero());
  engine::Transform& transform = container->GetTransform();
  transform.SetLocalPosition(engine::Vector3::Zero());
  transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalScale(engine::Vector3::One());
  rect->SetAnchoredPosition(engine::Vector2::Zero());
  _container = rect;
  scroll->SetContent(rect);
  _minDataIndex = 0;
}

int32_t CollectionView::NumberOfItems() { return delegate_ ? std::max(0, delegate_->GetNumberOfItems(*this)) : 0; }

engine::Vector2 CollectionView::CellSize(int32_t dataIndex) {
  return delegate_ ? delegate_->GetCellViewSize(*this, dataIndex) : engine::Vector2::Zero();
}

float CollectionView::WindowHeight() const {
  const ui::RectTransform* window = _scrollRectTransform.Get();
  return window ? window->Size().y : 0.0f;
}

void CollectionView::SetVisibleRectSize(engine::Vector2 size) {
  if (ui::RectTransform* window = _scrollRectTransform.Get()) {
    window->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, size.x);
    window->SetSizeWithCurrentAnchors(ui::Axis::kVertical, size.y);
  }
}

CollectionViewCell* CollectionView::GetCellView(const std::string& cellTemplate) {
  // The cell recycled first is reused first, whichever template is named; the name counts only
  // when a new cell has to be built.
  if (!_recycledCellViews.empty()) {
    CollectionViewCell* cell = _recycledCellViews.front();
    _activeCellViews.push_back(cell);
    _recycledCellViews.erase(_recycledCellViews.begin());
    return cell;
  }
  ui::RectTransform* container = _container.Get();
  engine::World& world = GetWorld();
  if (!container || !world.HasTemplate(cellTemplate)) return nullptr;
  engine::GameObject* object = world.Instantiate(cellTemplate, &container->GetGameObject());
  CollectionViewCell* cell = object ? object->GetComponent<CollectionViewCell>() : nullptr;
  ui::RectTransform* rect = object ? ui::RectTransform::Of(*object) : nullptr;
  if (!cell || !rect) {
    core::Logger::LogError("Cell template {template} has no CollectionViewCell", cellTemplate);
    world.DestroyImmediate(object);
    return nullptr;
  }
  // Pivot and anchors share the container's top left corner, so anchored positions are plain
  // offsets from it, with lower rows at negative y.
  rect->SetPivot({0.0f, 1.0f});
  rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  object->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  object->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  _activeCellViews.push_back(cell);
  return cell;
}

// Needs a delegate and _itemsPerRow above 0, neither of which is checked here. The callers ensure
// both, as they get this far only with a positive count and a valid layout.
void CollectionView::InstantiateOrRecycle(int32_t dataIndex) {
  const engine::Vector2 size = CellSize(dataIndex);
  CollectionViewCell* cell = delegate_->CellForItemAtIndex(*this, Index(0, dataIndex));
  if (!cell) return;
  // Recycling finds cells by this value, and a cell from GetCellView still has index 0, so it is
  // set before the placement that may be skipped.
  cell->dataIndex = dataIndex;
  cell->GetGameObject().SetName(kActiveCellName);
  ui::RectTransform* rect = ui::RectTransform::Of(cell->GetGameObject());
  if (!rect) return;
  const int32_t row = dataIndex / _itemsPerRow;
  // With height 363, spacing 10 and four cells per row, item 13 is in row 3, at y = -1119.
  rect->SetAnchoredPosition({GetXPositionForIndex(dataIndex), (-size.y - cellSpacing.y) * static_cast<float>(row)});
  const engine::Vector2 again = CellSize(dataIndex);
  rect->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, again.x);
  rect->SetSizeWithCurrentAnchors(ui::Axis::kVertical, again.y);
}

// The free width is split into n + 1 gaps. For width 1000 and four cells of 247.5 a gap is 10 / 5
// = 2, so item 5, in column 1, starts at 2 * 2 + 247.5 = 251.5.
float CollectionView::GetXPositionForIndex(int32_t dataIndex) {
  const float w = CellSize(dataIndex).x;
  const float container_width = _container ? _container->Size().x : 0.0f;
  const int32_t n = _itemsPerRow;
  const int32_t c = dataIndex % n;
  const float gap = (container_width - w * static_cast<float>(n)) / static_cast<float>(n + 1);
  return gap * static_cast<float>(c + 1) + w * static_cast<float>(c);
}

void CollectionView::RecycleCell(CollectionViewCell& cell) {
  std::erase(_activeCellViews, &cell);
  _recycledCellViews.push_back(&cell);
  cell.GetGameObject().SetName(kRecycledCellName);
  cell.dataIndex = 0;
  cell.cellIndex = 0;
}

CollectionViewCell* CollectionView::FindCellWithDataIndex(int32_t dataIndex) const {
  for (CollectionViewCell* cell : _activeCellViews) {
    if (cell->dataIndex == dataIndex) return cell;
  }
  return nullptr;
}

// Items for which the delegate returned no cell are skipped. An empty or reversed range does
// nothing, which ReloadSubset relies on.
void CollectionView::RecycleRange(int32_t from, int32_t to) {
  for (int32_t i = from; i < to; ++i) {
    if (CollectionViewCell* cell = FindCellWithDataIndex(i)) RecycleCell(*cell);
  }
}

void CollectionView::ReloadData() {
  const int32_t count = NumberOfItems();
  for (auto it = _activeCellViews.rbegin(); it != _activeCellViews.rend();) {
    CollectionViewCell* cell = *it;
    ++it;  // RecycleCell takes it out of the list
    RecycleCell(*cell);
  }
  ui::RectTransform* container = _container.Get();
  if (!container) return;
  // Back to the top: the window below is built from item 0.
  if (ui::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
  container->SetAnchoredPosition(engine::Vector2::Zero());
  _scrollPosition = engine::Vector2::Zero();
  _minDataIndex = 0;

  const engine::Vector2 size = count > 0 ? CellSize(0) : engine::Vector2::Zero();
  const float width = container->Size().x;
  // Capped by count, so a list shorter than one row is still spread over the full width. The size
  // test comes first to keep zero out of the divisions.
  _itemsPerRow = size.x > 0.0f && size.y > 0.0f ? std::min(TruncToInt(width / size.x), count) : 0;
  if (_itemsPerRow <= 0) {
    _itemsPerRow = 0;
    _maxDataIndex = 0;
    container->SetSizeWithCurrentAnchors(ui::Axis::kVertical, 0.0f);
    return;
  }
  const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(_itemsPerRow));
  container->SetSizeWithCurrentAnchors(ui::Axis::kVertical, (cellSpacing.y + size.y) * rows);
  // The extra row covers a window that ends inside a row: 800 / 363 truncates to 2, so 3 rows of
  // four, or 12 items. The sum and product are 64-bit so that a clamped quotient cannot overflow
  // them.
  const int64_t window_items = static_cast<int64_t>(_itemsPerRow) * (TruncToInt(WindowHeight() / size.y) + 1LL);
  _maxDataIndex = static_cast<int32_t>(std::min<int64_t>(count, window_items));
  for (int32_t i = 0; i < _maxDataIndex; ++i) InstantiateOrRecycle(i);
}

void CollectionView::OnScrollEvent() {
  ui::RectTransform* container = _container.Get();
  if (!container) return;
  _scrollPosition = container->AnchoredPosition();
  if (_itemsPerRow <= 0) return;
  const int32_t count = NumberOfItems();
  if (count == 0) return;
  // _maxDataIndex is one past the last item of the window and the count may have dropped since, so
  // the index is held below count.
  const engine::Vector2 size = CellSize(std::min(_maxDataIndex, count - 1));
  const float row_height = size.y + cellSpacing.y;
  if (!(row_height > 0.0f)) return;
  const float y = _scrollPosition.y;
  const int64_t n = _itemsPerRow;
  // y grows as the list moves down. With rows of 373 and a window of 800, y = 400 gives rows 1 to
  // 3, which at four per row is the window [4, 16).
  const int64_t first_row = TruncToInt(y / row_height);
  const int64_t last_row = TruncToInt((y + WindowHeight()) / row_height);
  // Pulling past the top gives negative rows, and past the end rows without items. newMax is
  // clamped first because it is the upper bound for newMin.
  const auto newMax = static_cast<int32_t>(std::clamp<int64_t>(n * (last_row + 1), 0, count));
  const auto newMin = static_cast<int32_t>(std::clamp<int64_t>(first_row * n, 0, newMax));
  if (newMin == _minDataIndex && newMax == _maxDataIndex) return;
  // ReloadSubset reads the old window from the members, so they change only after it returns.
  ReloadSubset(newMin, newMax);
  _maxDataIndex = newMax;
  _minDataIndex = newMin;
}

// Recycling comes first so that the freed cells can serve the entering items. Moving from [0, 12)
// to [4, 16) recycles 0 to 3, then fills 12 to 15.
void CollectionView::ReloadSubset(int32_t newMin, int32_t newMax) {
  const int32_t min = _minDataIndex;
  const int32_t max = _maxDataIndex;
  // Only what the old window held leaves, and only what it lacked is filled,
  // so a jump past a whole window neither misses a cell nor makes two.
  RecycleRange(min, std::min(newMin, max));
  RecycleRange(std::max(newMax, min), max);
  for (int32_t i = std::max(max, newMin); i < newMax; ++i) InstantiateOrRecycle(i);
  for (int32_t i = newMin; i < std::min(min, newMax); ++i) InstantiateOrRecycle(i);
}

void CollectionView::OnBeginDrag(ui::PointerEventData& data) {
  if (ui::ScrollRect* parent = _parentScroll.Get()) parent->OnBeginDrag(data);
}

void CollectionView::OnDrag(ui::PointerEventData& data) {
  if (ui::ScrollRect* parent = _parentScroll.Get()) parent->OnDrag(data);
}

void CollectionView::OnEndDrag(ui::PointerEventData& data) {
  if (ui::ScrollRect* parent = _parentScroll.Get()) parent->OnEndDrag(data);
}

void CollectionView::OnScroll(ui::PointerEventData& data) {
  if (ui::ScrollRect* parent = _parentScroll.Get()) parent->OnScroll(data);
}

}  // namespace framework::widgets
