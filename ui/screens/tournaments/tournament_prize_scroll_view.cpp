/*
 * Supplies a recycling list with prize cells on demand. Awake registers the component as the
 * list's delegate, SetRewards swaps the data and reloads, and the list then calls back into
 * CellForIndex. Setup should run before SetRewards, because the cells are filled with the lookups
 * stored there.
 */
#include "ui/screens/tournaments/tournament_prize_scroll_view.h"

#include <utility>

namespace tournaments {

void TournamentPrizeScrollView::Awake() {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetDelegate(this);
}

void TournamentPrizeScrollView::Setup(GetBagSprite getBagSprite, GetItemSprite getItemSprite,
                                      metagame::IMetagameLocalization* texts) {
  _getBagSprite = std::move(getBagSprite);
  _getItemSprite = std::move(getItemSprite);
  _texts = texts;
}

void TournamentPrizeScrollView::SetRewards(std::vector<metagame::TournamentReward> rewards) {
  _rewards = std::move(rewards);
  if (ui::RecyclingList* list = _scroller.Get()) list->ReloadData(0.0f);
}

ui::RecyclingListCell* TournamentPrizeScrollView::CellForIndex(ui::RecyclingList& list, int data_index) {
  auto* cell = dynamic_cast<TournamentPrizeViewCell*>(list.GetCell(_cellTemplate));
  // An index outside the rewards returns the cell unfilled, and a template that is not a prize
  // cell gives null.
  if (!cell || data_index < 0 || data_index >= static_cast<int>(_rewards.size())) return cell;
  cell->Reset();
  cell->ClearFixedItems();
  cell->SetTexts(_texts);
  FillPrizeCell(*cell, _rewards[static_cast<size_t>(data_index)], _getBagSprite, _getItemSprite);
  cell->OnClicked
      .Subscribe([weak = engine::Weak<TournamentPrizeScrollView>(this), data_index] {
        TournamentPrizeScrollView* self = weak.Get();
        // Checked again at tap time, since the rewards may have become fewer after this cell was
        // filled.
        if (!self || data_index >= static_cast<int>(self->_rewards.size())) return;
        // A copy: a listener may replace the rewards.
        const metagame::TournamentReward reward = self->_rewards[static_cast<size_t>(data_index)];
        self->CellClicked.Raise(reward);
      })
      .Release();
  return cell;
}

}  // namespace tournaments
