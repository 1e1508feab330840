/*
 * Feeds battle log entries to a recycling list and controls when that list may scroll. Awake shows
 * the placeholder and locks scrolling; Setup stores the data and reloads the list, which asks back
 * through the delegate methods for its cells. CellForIndex fills a cell, starts the art request of
 * a tournament entry and records the cell in handedOut_. TransitionEnter then walks those records,
 * and the last cell's effect unlocks scrolling.
 */
#include "ui/screens/social/match_log_view.h"

#include <utility>

namespace social {

void MatchLogView::Awake() {
  framework::MainCanvasView::Awake();
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Show();
  if (engine::GameObject* label = _noMatchesLabel.Get()) label->SetActive(false);
  if (ui::RecyclingList* list = _list.Get()) list->SetDelegate(this);
  SetScrolling(false);
}

void MatchLogView::OnDestroy() {
  // Pending art requests are cancelled while the view still exists, so none is left to deliver art
  // to a cell after it.
  for (auto& [cell, unregister] : lookRequests_) {
    if (unregister) unregister();
  }
  lookRequests_.clear();
  // The delegate is cleared only if it is still this view, so another one set in the meantime
  // stays in place.
  if (ui::RecyclingList* list = _list.Get(); list && list->Delegate() == this) list->SetDelegate(nullptr);
  framework::MainCanvasView::OnDestroy();
}

// The axis, not the component: the list turns its scroll rect back on whenever it is enabled.
void MatchLogView::SetScrolling(bool enabled) {
  if (ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVertical(enabled);
}

// Both conditions count: a disabled scroll rect does not scroll even with its vertical axis on.
bool MatchLogView::ScrollingEnabled() const {
  const ui::ScrollRect* scroll = _scrollRect.Get();
  return scroll && scroll->Enabled() && scroll->Vertical();
}

void MatchLogView::Setup(bool replayEnabled, bool consumablesEnabled, std::vector<metagame::BattleLogEntry> entries,
                         MatchLogCellServices services, MatchLogActions actions) {
  replayEnabled_ = replayEnabled;
  consumablesEnabled_ = consumablesEnabled;
  // Entries, services and actions must be in place before the reload below, since CellCount and
  // CellForIndex read them.
  entries_ = std::move(entries);
  services_ = std::move(services);
  actions_ = std::move(actions);
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
  if (engine::GameObject* label = _noMatchesLabel.Get()) label->SetActive(entries_.empty());
  // Emptied before the reload, so that the enter wave covers the cells handed out for the new
  // entries and not those of the earlier log.
  handedOut_.clear();
  if (entries_.empty()) return;
  if (ui::RecyclingList* list = _list.Get()) {
    list->SetDelegate(this);
    list->ReloadData(0.0f);
  }
}

int MatchLogView::CellCount(ui::RecyclingList&) { return static_cast<int>(entries_.size()); }

float MatchLogView::CellSize(ui::RecyclingList&, int) { return kCellHeight; }

ui::RecyclingListCell* MatchLogView::CellForIndex(ui::RecyclingList& list, int data_index) {
  auto* cell = dynamic_cast<MatchLogViewCell*>(list.GetCell(_cellTemplate));
  // An index outside the entries returns the cell unfilled, and it is not recorded for the enter
  // wave. With 3 entries, indices 0 to 2 are filled.
  if (!cell || data_index < 0 || data_index >= static_cast<int>(entries_.size())) return cell;
  // The cell's earlier entry may still be waiting for its art: that art is not this entry's.
  if (auto found = lookRequests_.find(cell); found != lookRequests_.end()) {
    if (found->second) found->second();
    lookRequests_.erase(found);
  }
  const metagame::BattleLogEntry& entry = entries_[static_cast<size_t>(data_index)];
  // Setup comes first for tournament entries too: it restores the default look and writes the
  // result and score texts that SetupTournament copies.
  cell->Setup(entry, replayEnabled_, consumablesEnabled_, services_, actions_);
  if (entry.IsTournament()) {
    cell->SetupTournament(entry);
    if (services_.assetLoader) {
      // Requested after SetupTournament, because the art replaces the background gradient set
      // there. The returned unregister function is kept so that reuse of the cell or OnDestroy can
      // cancel the request.
      lookRequests_[cell] =
          assets::AssetPromiseExtensionMethods::ApplyToCustomizable<std::shared_ptr<const assets::TournamentAssets>>(
              services_.assetLoader->LoadTournamentAssets(entry.tournamentCustomization), cell);
    }
  }
  handedOut_.emplace_back(cell);
  return cell;
}

std::vector<MatchLogViewCell*> MatchLogView::HandedOutCells() const {
  std::vector<MatchLogViewCell*> cells;
  for (const engine::Weak<MatchLogViewCell>& cell : handedOut_) {
    if (MatchLogViewCell* live = cell.Get()) cells.push_back(live);
  }
  return cells;
}

void MatchLogView::TransitionEnter(double delay, std::function<void()>) {
  // Cells already destroyed are left out here, so the last index belongs to a live cell and its
  // completion can unlock scrolling.
  const std::vector<MatchLogViewCell*> cells = HandedOutCells();
  const engine::Weak<MatchLogView> self(this);
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool last = i + 1 == cells.size();
    // With a delay of 0.5 and three cells, the effects start at 0.5, 0.525 and 0.55 seconds, and
    // only the third completion enables scrolling.
    cells[i]->TransitionEnter(delay + kCellEnterStepSeconds * static_cast<double>(i), [self, last] {
      if (MatchLogView* live = self.Get(); live && last) live->SetScrolling(true);
    });
  }
}

TooltipMatchLogView* MatchLogView::OpenTooltip(engine::GameObject& anchor, std::function<void()> seeProfile,
                                               std::function<void()> addFriend, bool showAddFriend) {
  // Comes before the template check, so an open tooltip is hidden even when no new one can be
  // made.
  if (TooltipMatchLogView* open = tooltip_.Get()) open->Hide();
  if (_tooltipTemplate.empty()) return nullptr;
  auto* tooltip = GetWorld().Instantiate<TooltipMatchLogView>(_tooltipTemplate, &anchor);
  if (!tooltip) return nullptr;
  tooltip->Setup(std::move(seeProfile), std::move(addFriend), showAddFriend);
  tooltip->Show();
  tooltip_ = tooltip;
  return tooltip;
}

}  // namespace social
