#pragma once

// RankingView is the global ranking tab's view and the delegate of its list:
// the top of the ranking, then, when the two parts do not follow each
// other, a skip row saying how many places lie between, then the part
// around the player (GlobalRankingRows), each row 148 high; the pinned copy
// of the player's row (PinnedPlayerRow); a loading placeholder shown until
// the first ranking is set; the profile tooltip. Setting the ranking centres
// the list on the player's row at once. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/ranking_entry.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/ranking_static_view_cell.h"
#include "ui/screens/progression/ranking_view_cell.h"
#include "ui/screens/shared/profile_tooltip_view.h"

namespace progression {

// The rows of N entries whose top part ends at entry `last_top_index`, with
// `gap` places between the top's last place and the first place after it.
struct GlobalRankingRows {
  int32_t RowCount() const { return N + (HasSkipRow() ? 1 : 0); }
  bool HasSkipRow() const { return gap > 1; }
  // -1 without one.
  int32_t SkipRow() const { return HasSkipRow() ? last_top_index + 1 : -1; }
  // The entry a row shows; -1 for the skip row.
  int32_t EntryForRow(int32_t row) const;
  int32_t RowForEntry(int32_t entry) const;

  int32_t N = 0;
  int32_t gap = 0;
  int32_t last_top_index = 0;
};

class RankingView : public framework::MainCanvasView, public ui::IRecyclingListDelegate {
 public:
  // Why 148: a row with its picture and name.
  static constexpr float kRowHeight = 148.0f;

  using CellClicked = std::function<void(const metagame::RankingEntry& entry, engine::Transform& row)>;

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> list;
  // The builders of a player row and of the skip row.
  std::string playerRowTemplate;
  std::string skipRowTemplate;
  engine::Weak<RankingStaticViewCell> _staticCell;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  engine::Weak<shared::ProfileTooltipView> _profileTooltip;
  engine::Weak<ui::Button> closeButton;
  engine::Weak<ui::Button> backgroundButton;

  // Keeps the actions; `texts` says the skip row's text. REQUIRES: `texts`
  // outlives the view.
  void Setup(std::function<void()> close_action, std::function<void()> background_action, CellClicked row_action,
             PictureCallback picture_action, metagame::IMetagameLocalization& texts);
  // Hides the placeholder, keeps the ranking, reloads, centres on the
  // player's row (the first entry marked IsPlayer) and sets the pinned row
  // up from that entry, hidden.
  void SetDatabase(std::vector<metagame::RankingEntryPtr> entries, int32_t gap, int32_t last_top_index);
  void JumpToPlayer(bool animated);
  shared::ProfileTooltipView* ProfileTooltip() const { return _profileTooltip.Get(); }
  // The entry of a row; null for the skip row or off the list.
  const metagame::RankingEntry* GetEntryFromDataIndex(int32_t row) const;
  // The controls' presses: each runs its action when there is one.
  void BackgroundClicked();
  void ClickedClose();

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int data_index) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

  // ---- Test hooks ----
  int32_t PlayerIndex() const { return pinned_ ? pinned_->PlayerRow() : -1; }
  const GlobalRankingRows& Rows() const { return rows_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetupStaticCell(const metagame::RankingEntry& entry);

  // Frame-loop state.
  std::function<void()> _backgroundClicked;
  std::function<void()> _closeCallback;
  CellClicked _cellClicked;
  PictureCallback _pictureCallback;
  metagame::IMetagameLocalization* texts_ = nullptr;
  std::vector<metagame::RankingEntryPtr> _entries;
  GlobalRankingRows rows_;
  std::unique_ptr<PinnedPlayerRow> pinned_;
};

}  // namespace progression
