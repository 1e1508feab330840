/*
 * Loads the global ranking in two chained requests and merges the answers for the view. Present
 * starts the first; OnTop keeps its answer in _top and asks for the part around the player;
 * OnAround or OnAroundFailure then combines that with _top and ends in CommitDatabase or an error
 * message. Request ids go into _requestCanceler, which Dismiss empties. Callbacks hold the tab
 * weakly, so neither a pending request nor the tab's own view keeps it alive.
 */
#include "ui/screens/progression/ranking_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

namespace {

// Takes `first` by value so a temporary can be moved in and extended. It neither sorts nor removes
// duplicates: OnAround has already cut the overlap.
std::vector<metagame::RankingEntryPtr> Concatenated(std::vector<metagame::RankingEntryPtr> first,
                                                    const std::vector<metagame::RankingEntryPtr>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

RankingViewController::RankingViewController(engine::World& world, const std::string& view_template,
                                             RankingServices services)
    : main_hub::TabBarItemViewController<RankingView>(world, view_template), _services(std::move(services)) {}

// Needs the tab to be owned by a shared_ptr already, so it cannot be used in the constructor.
std::weak_ptr<RankingViewController> RankingViewController::WeakSelf() {
  return std::static_pointer_cast<RankingViewController>(shared_from_this());
}

std::string RankingViewController::GetName() { return Localized(_services.texts, "league_tab_global"); }

void RankingViewController::Present() {
  const std::weak_ptr<RankingViewController> self = WeakSelf();
  Record(_services.rankingClient->GetGlobalRanking(
      [self](const std::vector<metagame::RankingEntryPtr>& top) {
        if (auto tab = self.lock()) tab->OnTop(top);
      },
      [self](const std::string& code) {
        auto tab = self.lock();
        if (!tab) return;
        core::Logger::LogWarning("The global ranking did not arrive: {Code}", code);
        tab->ShowError();
      }));
  if (RankingView* view = TView()) {
    view->Setup(
        [self] {
          if (auto tab = self.lock()) tab->DismissRanking();
        },
        [self] {
          if (auto tab = self.lock()) tab->BackgroundClickedCallback();
        },
        [self](const metagame::RankingEntry& entry, engine::Transform& row) {
          if (auto tab = self.lock()) tab->CellClickedCallback(entry, row);
        },
        [self](const std::string& url, PictureAction on_picture) {
          if (auto tab = self.lock()) tab->PictureCallback(url, std::move(on_picture));
        },
        _services.texts);
  }
}

void RankingViewController::OnTop(const std::vector<metagame::RankingEntryPtr>& top) {
  // An empty top ends the load without a second request. The empty commit still hides the
  // placeholder and leaves a list of no rows.
  if (top.empty()) {
    CommitDatabase({}, 0, 0);
    return;
  }
  // Kept as received, unsorted: OnAround reads the last place from it, and OnAroundFailure may
  // have to show it alone.
  _top = top;
  const std::weak_ptr<RankingViewController> self = WeakSelf();
  Record(_services.rankingClient->GetGlobalRankingAroundPlayer(
      [self](const std::vector<metagame::RankingEntryPtr>& around) {
        if (auto tab = self.lock()) tab->OnAround(around);
      },
      [self](const std::string& code) {
        auto tab = self.lock();
        if (!tab) return;
        core::Logger::LogWarning("The global ranking around the player did not arrive: {Code}", code);
        tab->OnAroundFailure();
      }));
}

void RankingViewController::OnAround(const std::vector<metagame::RankingEntryPtr>& around) {
  const auto last_top_index = static_cast<int32_t>(_top.size()) - 1;
  if (around.empty()) {
    // The part around the player always holds the player; an empty one reads as the top alone.
    CommitDatabase(metagame::RankingComparer::SortRanking(_top), 0, last_top_index);
    return;
  }
  // Places are read from the parts as received, before sorting, because sorting can give tied
  // players a shared place. A top received as 1, 2, 3 may end as 1, 2, 2; against a part starting
  // at 40 the gap is 40 - 3 = 37, not 38.
  const int32_t last_top_rank = _top.back()->Rank();
  // 1 means the parts follow each other directly; above 1 the view adds a skip row; below 1 they
  // overlap.
  const int32_t gap = around.front()->Rank() - last_top_rank;
  std::vector<metagame::RankingEntryPtr> used = around;
  if (gap < 1) {
    // The parts overlap: only the entries placed after the top part.
    const int32_t overlap = around.back()->Rank() - last_top_rank;
    // Counts the entries past the top by difference of places, taking places to rise by one per
    // entry. Top 1 to 5 with 4 to 7 around: 7 - 5 = 2, so 6 and 7 are kept. With 2 to 4 around, 4
    // - 5 = -1 is clamped to 0 and nothing is added. The upper bound keeps the iterator below
    // inside the vector.
    const auto kept = static_cast<size_t>(std::clamp(overlap, 0, static_cast<int32_t>(around.size())));
    used.assign(around.end() - static_cast<std::ptrdiff_t>(kept), around.end());
  }
  CommitDatabase(
      Concatenated(metagame::RankingComparer::SortRanking(_top), metagame::RankingComparer::SortRanking(used)), gap,
      last_top_index);
}

// Runs after OnTop has filled _top. Gap 0 shows the top without a skip row.
void RankingViewController::OnAroundFailure() {
  const bool has_player = std::any_of(_top.begin(), _top.end(), [](const auto& e) { return e->IsPlayer(); });
  if (!has_player) {
    ShowError();
    return;
  }
  CommitDatabase(metagame::RankingComparer::SortRanking(_top), 0, static_cast<int32_t>(_top.size()) - 1);
}

void RankingViewController::ShowError() {
  _services.wireframe.ShowMessage(Localized(_services.texts, "popup_ranking_error_description"), nullptr);
}

void RankingViewController::CommitDatabase(std::vector<metagame::RankingEntryPtr> entries, int32_t gap,
                                           int32_t last_top_index) {
  RankingView* view = TView();
  // A second guard beside cancelling: data that still reaches a hidden tab is dropped here, and
  // the view keeps its former rows or its placeholder.
  if (!view || !view->GetGameObject().ActiveSelf()) return;
  view->SetDatabase(std::move(entries), gap, last_top_index);
}

void RankingViewController::Dismiss() {
  // Covers ranking and picture requests alike, since Record and PictureCallback add to the same
  // canceler.
  _requestCanceler.CancelRequests();
  // Cancelled once is enough: a fresh list, so it never grows with the showings.
  _requestCanceler = core::RequestCanceler();
  if (RankingView* view = TView(); view && view->ProfileTooltip()) view->ProfileTooltip()->Hide();
}

void RankingViewController::DismissRanking() {
  if (_onDismiss) _onDismiss();
}

void RankingViewController::BackgroundClickedCallback() {
  if (RankingView* view = TView(); view && view->ProfileTooltip()) view->ProfileTooltip()->Hide();
}

void RankingViewController::CellClickedCallback(const metagame::RankingEntry& entry, engine::Transform& row) {
  RankingView* view = TView();
  if (!view) return;
  const std::weak_ptr<RankingViewController> self = WeakSelf();
  // The player id is copied because the action runs later, when the tooltip's button is pressed,
  // and `entry` is only a reference.
  ToggleProfileTooltip(view->ProfileTooltip(), entry.IsPlayer(), true, row, [self, id = entry.PlayerId()] {
    auto tab = self.lock();
    if (tab) OpenProfile(*tab, tab->_services.viewControllerFactory, id);
  });
}

void RankingViewController::PictureCallback(const std::string& url, PictureAction on_picture) {
  RankingView* view = TView();
  RequestPicture(_services.pictureClient, _requestCanceler, url, view ? &view->GetGameObject() : nullptr,
                 std::move(on_picture));
}

void RankingViewController::Record(int32_t request) {
  // A client that cannot cancel is left unrecorded; its late rankings are then stopped by the
  // check in CommitDatabase.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_services.rankingClient)) {
    _requestCanceler.Add(cancelable, request);
  }
}

}  // namespace progression
