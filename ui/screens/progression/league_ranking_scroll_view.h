#pragma once

// LeagueRankingScrollView is the league standings list: one row per entry in
// the order received, a promotion line after the top P rows and a demotion
// line before the last D rows (LeagueRankingRows), each 165 high; the
// reward bag of each place from the league's rewards; and the pinned copy of
// the player's row (PinnedPlayerRow), on which the list centres itself at
// the first frame after the standings arrive. Pictures arriving for a row
// that shows another place by then are dropped. The list (its recycling
// list, templates and pinned row) comes from the view template; this object
// is its delegate. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/league_ranking.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/screens/progression/league_ranking_view_cell.h"
#include "ui/screens/progression/ranking_static_view_cell.h"

namespace progression {

// The rows of N entries with P promoted and D demoted places. P is taken
// within [0, N] and D within [0, N - P], so that the two lines never meet
// whatever the server sends.
struct LeagueRankingRows {
  LeagueRankingRows(int32_t entries, int32_t promotion, int32_t demotion);

  int32_t RowCount() const;
  // -1 when there is no such line.
  int32_t PromotionLineRow() const;
  int32_t DemotionLineRow() const;
  // The entry a row shows; -1 for a line.
  int32_t EntryForRow(int32_t row) const;
  int32_t RowForEntry(int32_t entry) const;

  int32_t N;
  int32_t P;
  int32_t D;
};

// The bag a place wins (the first bag type of its reward, with the reward's
// tour); none without rewards, a reward or bags.
struct LeaguePlaceBag {
  std::string type;
  std::string tourId;
};
std::optional<LeaguePlaceBag> LeagueBagForPlace(const std::optional<metagame::LeagueRewardsInfo>& rewards,
                                                int32_t place);

class LeagueRankingScrollView : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  // Why 165: a row with its picture and bag; the lines take the same.
  static constexpr float kRowHeight = 165.0f;

  using CellClicked = std::function<void(const metagame::LeaguePlayerEntry& entry, engine::Transform& row)>;
  using BagClicked = std::function<void(const std::string& bag_type, const std::string& bag_tour_id)>;

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> list;
  // The builders of a player row and of the two lines.
  std::string playerRowTemplate;
  std::string promotionLineTemplate;
  std::string demotionLineTemplate;
  engine::Weak<LeagueRankingStaticViewCell> _staticCell;

  // A copy of the entries; reloads; the pinned row set up from the player's
  // entry (the first marked IsPlayer), shown at the edge the row lies
  // beyond; the centring armed for the next frame.
  void SetRankingInfo(const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
                      int32_t demotion);
  // None: no row shows a bag. REQUIRES: `factory` outlives the list.
  void SetLeagueRewardInfo(std::optional<metagame::LeagueRewardsInfo> rewards_info,
                           const assets::BagAssetsFactory* factory);
  void JumpToPlayer(bool animated);
  void SetPictureCallback(PictureCallback callback) { _pictureCallback = std::move(callback); }
  void SetupCellClickedCallback(CellClicked callback) { _cellClicked = std::move(callback); }
  void SetBagClickedCallback(BagClicked callback) { _chestClickedCallback = std::move(callback); }

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int data_index) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

  // ---- Test hooks ----
  int32_t PlayerDataIndex() const { return pinned_ ? pinned_->PlayerRow() : -1; }
  const LeagueRankingRows& Rows() const { return rows_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Bag = LeaguePlaceBag;
  std::function<void()> BagAction(const Bag& bag) const;
  void SetupStaticCell(const metagame::LeaguePlayerEntry& entry);

  // Frame-loop state.
  std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> _entries;
  LeagueRankingRows rows_{0, 0, 0};
  std::optional<metagame::LeagueRewardsInfo> _rewardsInfo;
  const assets::BagAssetsFactory* _bagAssetsFactory = nullptr;
  bool _playerInitialJump = false;
  CellClicked _cellClicked;
  BagClicked _chestClickedCallback;
  PictureCallback _pictureCallback;
  std::unique_ptr<PinnedPlayerRow> pinned_;
};

}  // namespace progression
