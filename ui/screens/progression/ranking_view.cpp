/*
 * Turns the merged ranking into list rows and fills a cell when the list asks for one. SetDatabase
 * stores the entries and the row mapping, reloads the list, then hands the player's row to the
 * pinned copy and scrolls there. The list calls back through CellCount, CellSize and CellForIndex,
 * which read that same stored state. Presses and picture requests leave through the callbacks
 * given to Setup.
 */
#include "ui/screens/progression/ranking_view.h"

#include <algorithm>
#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

// Rows after the skip row sit one further down than their entries. With last_top_index 2 and gap
// 50, rows 0 to 2 show entries 0 to 2, row 3 is the skip row and row 4 shows entry 3. The result
// is not checked against N; callers do that.
int32_t GlobalRankingRows::EntryForRow(int32_t row) const {
  if (!HasSkipRow()) return row;
  if (row == SkipRow()) return -1;
  return row > last_top_index ? row - 1 : row;
}

// Inverse of EntryForRow: with last_top_index 19 and a skip row, entry 22 is shown on row 23,
// while entry 19 stays on row 19.
int32_t GlobalRankingRows::RowForEntry(int32_t entry) const {
  return HasSkipRow() && entry > last_top_index ? entry + 1 : entry;
}

void RankingView::Awake() {
  framework::MainCanvasView::Awake();
  ui::RecyclingList* recycling = list.Get();
  if (recycling) recycling->SetDelegate(this);
  // The predicate tells player rows from the skip row, which is a cell of another type in the same
  // list.
  pinned_ = std::make_unique<PinnedPlayerRow>(recycling, _staticCell.Get(), [](ui::RecyclingListCell& cell) {
    return dynamic_cast<RankingViewCell*>(&cell) != nullptr;
  });
  shared::BindPress(closeButton.Get(), this, &RankingView::ClickedClose);
  shared::BindPress(backgroundButton.Get(), this, &RankingView::BackgroundClicked);
}

void RankingView::OnDestroy() {
  // The delegate is cleared only while it is still this view, so another delegate set in the
  // meantime stays.
  if (ui::RecyclingList* recycling = list.Get(); recycling && recycling->Delegate() == this) {
    recycling->SetDelegate(nullptr);
  }
  pinned_.reset();
  framework::MainCanvasView::OnDestroy();
}

void RankingView::Setup(std::function<void()> close_action, std::function<void()> background_action,
                        CellClicked row_action, PictureCallback picture_action,
                        metagame::IMetagameLocalization& texts) {
  _closeCallback = std::move(close_action);
  _backgroundClicked = std::move(background_action);
  _cellClicked = std::move(row_action);
  _pictureCallback = std::move(picture_action);
  texts_ = &texts;
}

void RankingView::SetDatabase(std::vector<metagame::RankingEntryPtr> entries, int32_t gap, int32_t last_top_index) {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
  _entries = std::move(entries);
  // Entries and mapping are replaced together and before ReloadData, because the delegate methods
  // index _entries through rows_. N is read after the move, from the vector that now holds the
  // entries.
  rows_ = GlobalRankingRows{static_cast<int32_t>(_entries.size()), gap, last_top_index};
  ui::RecyclingList* recycling = list.Get();
  if (recycling) {
    recycling->SetDelegate(this);
    recycling->ReloadData();
  }
  const auto player = std::find_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->IsPlayer(); });
  const bool found = player != _entries.end();
  // The pinned row must know the player's row before JumpToPlayer below uses it. Without a player
  // in the ranking it gets -1.
  if (pinned_) pinned_->SetPlayerRow(found ? rows_.RowForEntry(static_cast<int32_t>(player - _entries.begin())) : -1);
  JumpToPlayer(false);
  if (found) {
    SetupStaticCell(**player);
  } else if (RankingStaticViewCell* pinned = _staticCell.Get()) {
    pinned->SetHidden();
  }
}

void RankingView::JumpToPlayer(bool animated) {
  if (pinned_) pinned_->JumpToPlayer(animated);
}

const metagame::RankingEntry* RankingView::GetEntryFromDataIndex(int32_t row) const {
  const int32_t index = rows_.EntryForRow(row);
  // Covers the skip row's -1 as well as rows past the end, such as when the ranking is empty.
  if (index < 0 || index >= static_cast<int32_t>(_entries.size())) return nullptr;
  return _entries[static_cast<size_t>(index)].get();
}

void RankingView::BackgroundClicked() {
  if (_backgroundClicked) _backgroundClicked();
}

void RankingView::ClickedClose() {
  if (_closeCallback) _closeCallback();
}

int RankingView::CellCount(ui::RecyclingList&) { return rows_.RowCount(); }

float RankingView::CellSize(ui::RecyclingList&, int) { return kRowHeight; }

ui::RecyclingListCell* RankingView::CellForIndex(ui::RecyclingList& recycling, int data_index) {
  // Without a skip row SkipRow() is -1, which matches no row of the list, so each index falls
  // through to the player row.
  if (data_index == rows_.SkipRow()) {
    auto* skip = dynamic_cast<RankingSkipViewCell*>(recycling.GetCell(skipRowTemplate));
    if (skip) {
      skip->Setup(texts_ ? texts_->GetLocalizedString("ranking_positions_count", {rows_.gap})
                         : std::to_string(rows_.gap));
    }
    return skip;
  }
  auto* row = dynamic_cast<RankingViewCell*>(recycling.GetCell(playerRowTemplate));
  const int32_t index = rows_.EntryForRow(data_index);
  if (!row || index < 0 || index >= rows_.N) return row;
  const metagame::RankingEntryPtr entry = _entries[static_cast<size_t>(index)];
  row->Setup(entry->Name(), entry->Rank(), entry->Trophies(), entry->IsPlayer());
  // Cells are recycled, so the action captures its own entry; the shared pointer keeps that entry
  // valid even if SetDatabase replaces the ranking. View and cell are weak, and the row's
  // transform is looked up at the press.
  row->SetCallback([self = engine::Weak<RankingView>(this), cell = engine::Weak<RankingViewCell>(row), entry] {
    RankingView* view = self.Get();
    RankingViewCell* live = cell.Get();
    if (view && live && view->_cellClicked) view->_cellClicked(*entry, live->GetGameObject().GetTransform());
  });
  RequestRowPicture(_pictureCallback, entry->ProviderUserPicURL(), *row, entry->Rank());
  return row;
}

void RankingView::SetupStaticCell(const metagame::RankingEntry& entry) {
  RankingStaticViewCell* pinned = _staticCell.Get();
  if (!pinned) return;
  pinned->Setup(entry.Name(), entry.Rank(), entry.Trophies(), [self = engine::Weak<RankingView>(this)] {
    if (RankingView* view = self.Get()) view->JumpToPlayer(true);
  });
  if (_pictureCallback) {
    // A missing picture address is passed on as an empty string; the callback is still called.
    _pictureCallback(entry.ProviderUserPicURL().value_or(""),
                     [cell = engine::Weak<RankingStaticViewCell>(pinned)](const engine::Sprite& picture) {
                       if (RankingStaticViewCell* live = cell.Get()) live->SetPicture(picture);
                     });
  }
}

}  // namespace progression
