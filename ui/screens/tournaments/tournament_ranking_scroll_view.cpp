/*
 * Feeds ranking rows to a recycling list and animates a climb. The list calls back through the
 * delegate set in Awake: SetRanking stores the data and reloads, and CellForIndex then fills a
 * cell for a data index. Both lists share FillRow, SetRankLook and MarkerCell. For the animation,
 * call SetPlayerNewPosition before SetRanking, which converts that index, and then JumpToPlayer so
 * that the target row is on screen. SwapRoutine finds its rows in the cell map that CellForIndex
 * fills.
 */
#include "ui/screens/tournaments/tournament_ranking_scroll_view.h"

#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/easing.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween_shortcuts.h"

namespace tournaments {

namespace {

using metagame::TournamentPlayerEntry;

// The row's texts and the picture fetch, shared by both lists.
void FillRow(TournamentRankingViewCell& row, const TournamentPlayerEntry& entry, const GetPicture& get_picture) {
  // Rows are reused, so what an earlier entry left is cleared first. The entry id is set before
  // the fetch because the picture callback compares against it, even if it runs at once.
  row.Reset();
  row.SetEntryId(entry.Id);
  row.SetName(entry.Name);
  row.SetTotalMatches(entry.TotalMatches);
  row.SetScore(entry.Score);
  row.SetBalance(entry.Balance);
  // Clears the earlier picture, so an entry without one, or one still loading, does not show
  // someone else's.
  row.SetPicture(std::nullopt);
  if (!entry.HasPicture() || !get_picture) return;
  get_picture(entry.PictureUrl,
              [cell = engine::Weak<TournamentRankingViewCell>(&row), id = entry.Id](const engine::Sprite& sprite) {
                // Two checks: the cell may have been destroyed, or it may be showing another entry
                // by now.
                TournamentRankingViewCell* live = cell.Get();
                if (live && live->EntryId() == id) live->SetPicture(sprite);
              });
}

void SetRankLook(TournamentRankingViewCell& row, const TournamentRanking& ranking, int data_index,
                 const TournamentPlayerEntry& entry, bool is_player, bool highlight) {
  // IsDisqualified takes a data index, not an index into Entries.
  TournamentRankingViewCell::RankInfo info{entry.Rank, ranking.IsDisqualified(data_index), is_player, highlight};
  if (ranking.HasQualificationZone) {
    row.SetQualificationRank(info);
  } else {
    row.SetFinalRank(info);
  }
}

}  // namespace

// ---- Both lists ----

void TournamentRankingListBase::Awake() {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetDelegate(this);
}

float TournamentRankingListBase::ScrollPosition() const {
  const ui::RecyclingList* list = _scroller.Get();
  return list ? list->ScrollPosition() : 0.0f;
}

void TournamentRankingListBase::SetScrollPosition(float position) {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetScrollPosition(position);
}

void TournamentRankingListBase::SetVisible(bool visible) {
  if (ui::CanvasGroup* canvas = _canvasGroup.Get()) canvas->SetAlpha(visible ? 1.0f : 0.0f);
}

ui::RecyclingListCell* TournamentRankingListBase::MarkerCell(ui::RecyclingList& list) {
  // Null when the template gives another kind of cell. Before Setup has supplied the texts, the
  // marker is returned unfilled.
  auto* marker = dynamic_cast<TournamentQualificationZoneCellView*>(list.GetCell(markerTemplate));
  if (marker && _texts) marker->Setup(*_texts, _ranking.QualifiedPercentage, _ranking.MinMatches);
  return marker;
}

// ---- The ranking ----

void TournamentRankingScrollView::Setup(metagame::IMetagameLocalization& texts, GetPicture get_picture,
                                        std::function<void()> on_tied_clicked) {
  _texts = &texts;
  _getPicture = std::move(get_picture);
  _onTiedClicked = std::move(on_tied_clicked);
}

void TournamentRankingScrollView::SetRanking(TournamentRanking ranking) {
  _ranking = std::move(ranking);
  // An inactive list keeps its old _playerIndex and rows, so the ranking has to be set again once
  // the list is active.
  if (!GetGameObject().ActiveInHierarchy()) return;
  // Found before the reload, because CellForIndex uses it for the highlight and the tie marker.
  _playerIndex = _ranking.PlayerDataIndex();
  if (ui::RecyclingList* list = _scroller.Get()) list->ReloadData();
}

void TournamentRankingScrollView::JumpToPlayer(bool animated) {
  ui::RecyclingList* list = _scroller.Get();
  if (_playerIndex == -1 || !list || _ranking.Size() == 0) return;
  // Places the row in the viewport in proportion to its rank: data index 5 of 20 entries lands a
  // quarter of the way along. With a marker the last row has index 20, which gives exactly 1. The
  // size check above prevents a division by zero.
  const float offset = static_cast<float>(_playerIndex) / static_cast<float>(_ranking.Size());
  list->JumpToIndex(_playerIndex, offset, offset, true, ui::Ease::kOutQuart, animated ? kScrollSeconds : 0.0f);
}

void TournamentRankingScrollView::ScrollToTop(bool) {
  if (ui::RecyclingList* list = _scroller.Get()) {
    list->JumpToIndex(0, 0.0f, 0.0f, true, ui::Ease::kOutQuart, kScrollSeconds);
  }
}

ui::RecyclingListCell* TournamentRankingScrollView::CellForIndex(ui::RecyclingList& list, int data_index) {
  if (_ranking.IsMarker(data_index)) return MarkerCell(list);
  auto* row = dynamic_cast<TournamentRankingViewCell*>(list.GetCell(rowTemplate));
  const TournamentPlayerEntry* entry = _ranking.EntryAt(data_index);
  // With no entry at this index the row goes back unfilled; with no row the result is null.
  if (!row || !entry) return row;
  FillRow(*row, *entry, _getPicture);
  const bool is_player = data_index == _playerIndex;
  SetRankLook(*row, _ranking, data_index, *entry, is_player, is_player && HighlightPlayerCell);
  row->SetTied(_ranking.IsTied(data_index, _playerIndex));
  // The entry is captured by value, so a click reports what the row showed even if the ranking has
  // been replaced since. The weak pointer covers a list destroyed before the click.
  row->SetOnClicked([self = engine::Weak<TournamentRankingScrollView>(this), clicked = *entry] {
    if (TournamentRankingScrollView* view = self.Get()) view->CellClicked.Raise(clicked);
  });
  row->SetOnTiedClicked([self = engine::Weak<TournamentRankingScrollView>(this)] {
    TournamentRankingScrollView* view = self.Get();
    if (view && view->_onTiedClicked) view->_onTiedClicked();
  });
  return row;
}

// ---- The rank-up animation ----

void TournamentRankingScrollUpView::Setup(metagame::IMetagameLocalization& texts, GetPicture get_picture) {
  _texts = &texts;
  _getPicture = std::move(get_picture);
}

void TournamentRankingScrollUpView::SetRanking(TournamentRanking ranking) {
  _ranking = std::move(ranking);
  if (!GetGameObject().ActiveInHierarchy()) return;
  int32_t old_index = -1;
  for (int32_t i = 0; i < _ranking.Size(); ++i) {
    const TournamentPlayerEntry& entry = _ranking.Entries[static_cast<size_t>(i)];
    const TournamentPlayerEntry& player = _ranking.PlayerEntry;
    // Matches the whole result and not just the id, so a row for the same player with other
    // figures is passed over. BeforeClimb copies PlayerEntry from the list, so its own row
    // matches.
    if (entry.Id == player.Id && entry.Rank == player.Rank && entry.Score == player.Score &&
        entry.Balance == player.Balance && entry.TotalMatches == player.TotalMatches) {
      old_index = i;
      break;
    }
  }
  _playerOldPosition = old_index < 0 ? -1 : _ranking.DataIndexOf(old_index);
  // Converted here, so a later SetPlayerNewPosition has no effect until the next SetRanking.
  _playerNewPosition = _ranking.DataIndexOf(_playerNewIndex);
  // Cleared before the reload, which fills the map again through CellForIndex.
  _cellMap.clear();
  if (ui::RecyclingList* list = _scroller.Get()) list->ReloadData();
}

void TournamentRankingScrollUpView::JumpToPlayer() {
  if (ui::RecyclingList* list = _scroller.Get()) list->JumpToIndex(_playerNewPosition, 0.5f, 0.5f);
}

ui::RecyclingListCell* TournamentRankingScrollUpView::CellForIndex(ui::RecyclingList& list, int data_index) {
  ui::RecyclingListCell* cell = nullptr;
  if (_ranking.IsMarker(data_index)) {
    cell = MarkerCell(list);
  } else if (auto* row = dynamic_cast<TournamentRankingViewCell*>(list.GetCell(rowTemplate))) {
    SetupRow(*row, data_index);
    cell = row;
  }
  // Remembers the last cell handed out for this index, for SwapRoutine to look up.
  if (cell) _cellMap[data_index] = cell;
  return cell;
}

void TournamentRankingScrollUpView::SetupRow(TournamentRankingViewCell& row, int data_index) {
  const TournamentPlayerEntry* entry = _ranking.EntryAt(data_index);
  if (!entry) return;
  FillRow(row, *entry, _getPicture);
  SetRankLook(row, _ranking, data_index, *entry, data_index == _playerOldPosition, false);
  row.SetTied(false);
}

// Null when the index was never shown, the cell is gone or it does not implement
// ITournamentRankCell; callers test for this.
ITournamentRankCell* TournamentRankingScrollUpView::Mapped(int32_t data_index) const {
  const auto it = _cellMap.find(data_index);
  return it == _cellMap.end() ? nullptr : dynamic_cast<ITournamentRankCell*>(it->second.Get());
}

void TournamentRankingScrollUpView::PlayRankingUpAnimation(std::function<void()> on_complete) {
  StartRoutine(SwapRoutine(std::move(on_complete)));
}

engine::Routine TournamentRankingScrollUpView::SwapRoutine(std::function<void()> on_complete) {
  ui::ScrollRect* scroll = _scrollRect.Get();
  // Stops the player from scrolling while the rows are about to move.
  if (scroll) scroll->SetEnabled(false);
  co_await engine::WaitSeconds{kStartSeconds};
  // Fetched again because the scroll area may have been destroyed during the wait.
  scroll = _scrollRect.Get();
  if (scroll) {
    if (auto* layout = scroll->GetGameObject().GetComponentInChildren<ui::VerticalLayoutGroup>(true)) {
      // A layout group positions its children itself, and would compete with the places measured
      // and tweened below.
      layout->SetEnabled(false);
    }
  }
  ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
  ITournamentRankCell* moving = Mapped(_playerOldPosition);
  ITournamentRankCell* target = Mapped(_playerNewPosition);
  // Fewer than two rows: nothing to move, the animation still ends.
  if (content && target && _cellMap.size() >= 2) {
    // The old place may be too far down to have a cell. A row is then built from the same template
    // and starts at the content's bottom edge, half its width across.
    if (!moving) {
      engine::GameObject* object = GetWorld().Instantiate(rowTemplate, &content->GetGameObject());
      auto* row = object ? object->GetComponentInChildren<TournamentRankingViewCell>(true) : nullptr;
      if (row) {
        const engine::Vector2 size = content->Size();
        object->GetTransform().SetPosition({size.x * 0.5f, -size.y, 0.0f});
        SetupRow(*row, _playerOldPosition);
        moving = row;
      }
    }
    // The rows' places before anything moves.
    std::vector<std::pair<ui::RectTransform*, float>> slides;
    for (const auto& [k, cell] : _cellMap) {
      // Only the rows from the new place up to the one before the old place slide. For a climb
      // from 6 to 3 these are 3, 4 and 5, which move to 4, 5 and 6.
      if (k < _playerNewPosition || k >= _playerOldPosition) continue;
      ITournamentRankCell* row = Mapped(k);
      ITournamentRankCell* below = Mapped(k + 1);
      // A row with no mapped neighbour below has no distance to measure, so it stays where it is.
      if (!row || !below || !row->GetInnerContentTransform()) continue;
      // A row at y -360 with its neighbour at -480 gets a delta of -120.
      const float delta =
          below->GetRectTransform()->AnchoredPosition().y - row->GetRectTransform()->AnchoredPosition().y;
      slides.emplace_back(row->GetInnerContentTransform(), delta);
    }
    if (moving && moving->GetInnerContentTransform()) {
      const float target_y = target->GetRectTransform()->AnchoredPosition().y;
      // Comes after the slides are measured, since the row just above the old place takes its
      // distance from this one. The moving row is tweened to an absolute y, the others by their
      // delta.
      moving->RemoveCellFromContainer(*content);
      ui::TweenAnchoredPositionY(*moving->GetInnerContentTransform(), target_y, kSwapSeconds)
          .SetEase(ui::Ease::kOutExpo);
    }
    for (const auto& [inner, delta] : slides) {
      ui::TweenAnchoredPositionY(*inner, inner->AnchoredPosition().y + delta, kSwapSeconds).SetEase(ui::Ease::kOutExpo);
    }
  }
  // Outside the branch above, so the completion keeps the same timing when nothing moved: 0.4 s
  // plus 1 s after the start.
  co_await engine::WaitSeconds{kSwapSeconds};
  if (on_complete) on_complete();
}

}  // namespace tournaments
