#pragma once

// TournamentPrizeScrollView is the prize list of a league, the data source of a recycling list: one prize cell per
// final rank, each reuse cleared of the previous click handler and fixed items before it is filled, and a tap raising
// CellClicked with that rank's reward. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_reward.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/screens/tournaments/tournament_prize_view_cell.h"

namespace tournaments {

class TournamentPrizeScrollView : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _scroller;
  // The builder of a prize cell.
  std::string _cellTemplate;
  int32_t _cellSize = 140;

  // The lookups, and the texts of the counters' format keys (may be null). REQUIRES: the texts outlive the list.
  void Setup(GetBagSprite getBagSprite, GetItemSprite getItemSprite, metagame::IMetagameLocalization* texts = nullptr);
  // A copy; the list reloads from its start.
  void SetRewards(std::vector<metagame::TournamentReward> rewards);
  const std::vector<metagame::TournamentReward>& Rewards() const { return _rewards; }

  core::Event<const metagame::TournamentReward&> CellClicked;

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList&) override { return static_cast<int>(_rewards.size()); }
  float CellSize(ui::RecyclingList&, int) override { return static_cast<float>(_cellSize); }
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

 protected:
  void Awake() override;

 private:
  GetBagSprite _getBagSprite;
  GetItemSprite _getItemSprite;
  metagame::IMetagameLocalization* _texts = nullptr;
  std::vector<metagame::TournamentReward> _rewards;
};

}  // namespace tournaments
