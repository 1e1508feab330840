#pragma once

// MatchLogView is the match-history tab's view and the delegate of its list:
// a loading placeholder until the battle log is set, then one cell per entry
// (each 808 high) or, for an empty log, the no-matches label alone. The list
// does not scroll until the last cell handed out has played its enter
// effect. A tournament entry's cell gets the tournament look and its art
// (the default at once, the downloaded art when it comes); a cell reused for
// another entry drops the art request of its earlier one. The opponent
// tooltip opens under a given anchor, one at a time. Frame-loop only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "metagame/models/battle_log_entry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/social/match_log_view_cell.h"
#include "ui/screens/social/tooltip_match_log_view.h"

namespace social {

class MatchLogView : public framework::MainCanvasView, public ui::IRecyclingListDelegate {
 public:
  // Why 808: a cell with both decks of eight cards and its header.
  static constexpr float kCellHeight = 808.0f;
  // Why 0.025 s: the cells come in one after the other, as a wave.
  static constexpr double kCellEnterStepSeconds = 0.025;

  // ---- Template fields ----
  std::optional<engine::Sprite> _tabIcon;
  std::string _cellTemplate;
  std::string _tooltipTemplate;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  engine::Weak<engine::GameObject> _noMatchesLabel;
  engine::Weak<ui::RecyclingList> _list;
  engine::Weak<ui::ScrollRect> _scrollRect;

  // Keeps the entries and the cells' services and actions, hides the
  // placeholder, shows the no-matches label exactly for no entries, and
  // with entries reloads the list at its start.
  void Setup(bool replayEnabled, bool consumablesEnabled, std::vector<metagame::BattleLogEntry> entries,
             MatchLogCellServices services, MatchLogActions actions);
  // Cell i of those handed out plays its enter effect after `delay` + 0.025 s x i; the last one's end enables
  // scrolling. `completion` is not run.
  void TransitionEnter(double delay, std::function<void()> completion);
  // A new tooltip under `anchor`, set up and shown (an open one hides first); null without a template.
  TooltipMatchLogView* OpenTooltip(engine::GameObject& anchor, std::function<void()> seeProfile,
                                   std::function<void()> addFriend, bool showAddFriend);
  const std::optional<engine::Sprite>& GetIcon() const { return _tabIcon; }

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int data_index) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

  // ---- Test hooks ----
  std::vector<MatchLogViewCell*> HandedOutCells() const;
  bool ScrollingEnabled() const;
  TooltipMatchLogView* OpenedTooltip() const { return tooltip_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetScrolling(bool enabled);

  // Frame-loop state.
  std::vector<metagame::BattleLogEntry> entries_;
  bool replayEnabled_ = false;
  bool consumablesEnabled_ = false;
  MatchLogCellServices services_;
  MatchLogActions actions_;
  std::vector<engine::Weak<MatchLogViewCell>> handedOut_;
  // The art request of each cell's tournament entry, by cell.
  std::map<const MatchLogViewCell*, assets::UnregisterAssetPromise> lookRequests_;
  engine::Weak<TooltipMatchLogView> tooltip_;
};

}  // namespace social
