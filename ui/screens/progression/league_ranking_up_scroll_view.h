#pragma once

// LeagueRankingUpScrollView is the list of the rank-up popup: the rows of
// the places within 10 of the new place, the player's row wherever it is
// and the lines tied to any of them, in list order one row apart; no
// pictures, and bags that do nothing. The swap animation lifts the
// player's row out of the list up to the new place while the rows it
// overtook slide one row down; each row is rewritten when its move ends.
// Rows hold their labels inside an inner rectangle, which is what moves.
// Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/league_ranking.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/screens/progression/league_ranking_scroll_view.h"
#include "ui/screens/progression/league_ranking_view_cell.h"

namespace progression {

class LeagueRankingUpScrollView : public engine::Component {
 public:
  // Why these: one row's height apart; the new place's row 3.5 rows below
  // the top; the lifted row ends a twentieth of a row below its target.
  static constexpr float kRowPitch = LeagueRankingScrollView::kRowHeight;
  static constexpr float kTopMargin = 3.5f * kRowPitch;
  static constexpr float kLiftOffset = 0.05f * kRowPitch;
  static constexpr float kPlacesAround = 10;
  static constexpr float kStartDelay = 0.4f;
  static constexpr float kMoveDuration = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::ScrollRect> _scrollRect;
  engine::Weak<ui::RectTransform> _content;
  std::string rowTemplate;
  std::string promotionLineTemplate;
  std::string demotionLineTemplate;

  // REQUIRES: `factory` outlives the list.
  void SetLeagueRewardInfo(std::optional<metagame::LeagueRewardsInfo> rewards_info,
                           const assets::BagAssetsFactory* factory);
  // Builds the rows (entries in the pre-match order, places from 1).
  void SetRankingInfo(const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
                      int32_t demotion, int32_t previous_place, int32_t new_place);
  engine::Routine StartSwapAnimation();

  // ---- Test hooks ----
  LeagueRankingViewCell* RowOfPlace(int32_t place) const;
  int32_t InstantiatedCellsCount() const { return _instantiatedCellsCount; }

 private:
  const metagame::LeaguePlayerEntry* EntryOfPlace(int32_t place) const;
  // The row's look at `place` with the bag of that place.
  void SetupRow(LeagueRankingViewCell& row, const metagame::LeaguePlayerEntry& entry, int32_t place) const;
  static ui::RectTransform* InnerOf(const LeagueRankingViewCell& row);
  // Lifts the row's inner rectangle onto the content, drawn above every row.
  ui::RectTransform* RemoveCellFromContainer(LeagueRankingViewCell& row);

  // Frame-loop state.
  std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> _entries;
  LeagueRankingRows _rows{0, 0, 0};
  int32_t _oldPos = 0;
  int32_t _newPos = 0;
  std::optional<metagame::LeagueRewardsInfo> _rewardsInfo;
  const assets::BagAssetsFactory* _bagAssetsFactory = nullptr;
  std::map<int32_t, float> _anchoredPositions;
  std::map<int32_t, engine::Weak<LeagueRankingViewCell>> _cellMap;
  int32_t _instantiatedCellsCount = 0;
};

}  // namespace progression
