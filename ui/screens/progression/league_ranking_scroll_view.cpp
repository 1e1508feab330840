/*
 * Turns a league's standings into rows for a recycling list and keeps a pinned copy of the
 * player's row. LeagueRankingRows maps between entries and rows, with the two lines taking rows of
 * their own; the list then asks for cells through the delegate methods, which read the stored
 * entries, rewards and callbacks at that moment. Rewards and the picture callback therefore belong
 * before SetRankingInfo, which sets up the pinned row immediately and leaves the centring to the
 * next Update.
 */
#include "ui/screens/progression/league_ranking_scroll_view.h"

#include <algorithm>
#include <utility>

namespace progression {

// Each bound uses the members before it, so the declaration order N, P, D matters. With 10
// entries, promotion 8 and demotion 5, P is 8 and D is cut to 2.
LeagueRankingRows::LeagueRankingRows(int32_t entries, int32_t promotion, int32_t demotion)
    : N(std::max(entries, 0)), P(std::clamp(promotion, 0, N)), D(std::clamp(demotion, 0, N - P)) {}

int32_t LeagueRankingRows::RowCount() const { return N + (P > 0 ? 1 : 0) + (D > 0 ? 1 : 0); }

int32_t LeagueRankingRows::PromotionLineRow() const { return P > 0 ? P : -1; }

// With N = 10, P = 3 and D = 2 there are 12 rows: the promotion line is row 3 and the demotion
// line row 10 + 1 - 2 = 9, just before the last two entries.
int32_t LeagueRankingRows::DemotionLineRow() const { return D > 0 ? N + (P > 0 ? 1 : 0) - D : -1; }

int32_t LeagueRankingRows::EntryForRow(int32_t row) const {
  const int32_t promotion = PromotionLineRow();
  const int32_t demotion = DemotionLineRow();
  if (row == promotion || row == demotion) return -1;
  // Takes off one for each line above the row: with N = 10, P = 3 and D = 2, row 10 lies below
  // both lines and shows entry 8. The row itself is not range-checked here; CellForIndex checks
  // the result.
  return row - (promotion >= 0 && row > promotion ? 1 : 0) - (demotion >= 0 && row > demotion ? 1 : 0);
}

int32_t LeagueRankingRows::RowForEntry(int32_t entry) const {
  // Inverse of EntryForRow: with the same numbers entry 8 is at or past both P = 3 and N - D = 8,
  // so it lands on row 10.
  return entry + (P > 0 && entry >= P ? 1 : 0) + (D > 0 && entry >= N - D ? 1 : 0);
}

void LeagueRankingScrollView::Awake() {
  ui::RecyclingList* recycling = list.Get();
  if (recycling) recycling->SetDelegate(this);
  pinned_ = std::make_unique<PinnedPlayerRow>(recycling, _staticCell.Get(), [](ui::RecyclingListCell& cell) {
    return dynamic_cast<LeagueRankingViewCell*>(&cell) != nullptr;
  });
}

void LeagueRankingScrollView::OnDestroy() {
  // Cleared only while this object is still the delegate, so a delegate set since then stays in
  // place.
  if (ui::RecyclingList* recycling = list.Get(); recycling && recycling->Delegate() == this) {
    recycling->SetDelegate(nullptr);
  }
  pinned_.reset();
}

void LeagueRankingScrollView::Update() {
  if (!_playerInitialJump) return;
  // Lowered first, so each arming causes one unanimated jump.
  _playerInitialJump = false;
  JumpToPlayer(false);
}

void LeagueRankingScrollView::SetRankingInfo(const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                             int32_t promotion, int32_t demotion) {
  _entries = entries;
  rows_ = LeagueRankingRows(static_cast<int32_t>(_entries.size()), promotion, demotion);
  // The reload comes after entries and rows are replaced, because the delegate methods read both.
  if (ui::RecyclingList* recycling = list.Get()) recycling->ReloadData();
  const auto player = std::find_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->IsPlayer(); });
  const bool found = player != _entries.end();
  if (pinned_) pinned_->SetPlayerRow(found ? rows_.RowForEntry(static_cast<int32_t>(player - _entries.begin())) : -1);
  _playerInitialJump = true;
  if (found) {
    SetupStaticCell(**player);
  } else if (LeagueRankingStaticViewCell* pinned = _staticCell.Get()) {
    pinned->SetHidden();
  }
}

void LeagueRankingScrollView::SetLeagueRewardInfo(std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                                  const assets::BagAssetsFactory* factory) {
  _rewardsInfo = std::move(rewards_info);
  _bagAssetsFactory = factory;
}

void LeagueRankingScrollView::JumpToPlayer(bool animated) {
  if (pinned_) pinned_->JumpToPlayer(animated);
}

int LeagueRankingScrollView::CellCount(ui::RecyclingList&) { return rows_.RowCount(); }

float LeagueRankingScrollView::CellSize(ui::RecyclingList&, int) { return kRowHeight; }

ui::RecyclingListCell* LeagueRankingScrollView::CellForIndex(ui::RecyclingList& recycling, int data_index) {
  if (data_index == rows_.PromotionLineRow()) return recycling.GetCell(promotionLineTemplate);
  if (data_index == rows_.DemotionLineRow()) return recycling.GetCell(demotionLineTemplate);
  const int32_t index = rows_.EntryForRow(data_index);
  auto* row = dynamic_cast<LeagueRankingViewCell*>(recycling.GetCell(playerRowTemplate));
  if (!row || index < 0 || index >= rows_.N) return row;
  // The click handler below keeps this shared pointer, so the entry outlives a later replacement
  // of `_entries`.
  const std::shared_ptr<metagame::LeaguePlayerEntry> entry = _entries[static_cast<size_t>(index)];
  row->Setup(entry->Name(), entry->Rank(), entry->Earnings());
  RequestRowPicture(_pictureCallback, entry->ProviderUserPicUrl(), *row, entry->Rank());
  if (const std::optional<Bag> bag = LeagueBagForPlace(_rewardsInfo, entry->Rank())) {
    row->SetupBag(_bagAssetsFactory ? _bagAssetsFactory->GetBagSprite(bag->type) : std::nullopt, BagAction(*bag));
  } else {
    // Cells are reused, so a bag left from another place has to be hidden.
    row->HideBag();
  }
  if (entry->IsPlayer()) row->SetCurrentPlayer(true);
  row->SetupCellClickedCallback(
      [self = engine::Weak<LeagueRankingScrollView>(this), cell = engine::Weak<LeagueRankingViewCell>(row), entry] {
        LeagueRankingScrollView* view = self.Get();
        LeagueRankingViewCell* live = cell.Get();
        if (view && live && view->_cellClicked) view->_cellClicked(*entry, live->GetGameObject().GetTransform());
      });
  return row;
}

std::optional<LeaguePlaceBag> LeagueBagForPlace(const std::optional<metagame::LeagueRewardsInfo>& rewards,
                                                int32_t place) {
  if (!rewards) return std::nullopt;
  const metagame::LeagueRewardInfo* reward = rewards->GetPositionsReward(place);
  if (!reward || reward->Chests().empty()) return std::nullopt;
  return LeaguePlaceBag{reward->Chests().begin()->first, reward->ChestTourId()};
}

std::function<void()> LeagueRankingScrollView::BagAction(const Bag& bag) const {
  // The bag is captured by value, so the press still works after the rewards have been replaced.
  return [self = engine::Weak<const LeagueRankingScrollView>(this), bag] {
    const LeagueRankingScrollView* view = self.Get();
    if (view && view->_chestClickedCallback) view->_chestClickedCallback(bag.type, bag.tourId);
  };
}

void LeagueRankingScrollView::SetupStaticCell(const metagame::LeaguePlayerEntry& entry) {
  LeagueRankingStaticViewCell* pinned = _staticCell.Get();
  if (!pinned) return;
  pinned->Setup(entry.Name(), entry.Rank(), entry.Earnings(), [self = engine::Weak<LeagueRankingScrollView>(this)] {
    if (LeagueRankingScrollView* view = self.Get()) view->JumpToPlayer(true);
  });
  // Runs after SetRankingInfo has told `pinned_` the player's row.
  if (pinned_) pinned_->PlaceForWindow();
  if (_pictureCallback) {
    _pictureCallback(entry.ProviderUserPicUrl().value_or(""),
                     [cell = engine::Weak<LeagueRankingStaticViewCell>(pinned)](const engine::Sprite& picture) {
                       if (LeagueRankingStaticViewCell* live = cell.Get()) live->SetPicture(picture);
                     });
  }
  if (const std::optional<Bag> bag = LeagueBagForPlace(_rewardsInfo, entry.Rank())) {
    pinned->SetupBag(_bagAssetsFactory ? _bagAssetsFactory->GetBagSprite(bag->type) : std::nullopt, BagAction(*bag));
  } else {
    pinned->HideBag();
  }
}

}  // namespace progression
