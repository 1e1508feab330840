#pragma once

// LeagueDivisionsScrollView is the divisions ladder: one cell per league of
// the configuration, its last league at the top, stacked down the content
// from its top edge; the current league's cell is the taller one and the
// avatar shows in the avatar league's cell. It scrolls from the top
// league's ("master1") cell to a league's cell over a second, centring the
// cell within the viewport as far as the content allows, and moves the
// avatar between two leagues' cells. A league without a cell (absent from
// the configuration) is logged and neither scrolls nor moves anything.
// Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "metagame/models/league_info_holder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"
#include "ui/screens/progression/league_division_cell_view.h"

namespace progression {

class LeagueDivisionsScrollView : public framework::RegularView {
 public:
  static constexpr float _animationDuration = 1.0f;
  // What the avatar's move waits for after the outcome shows.
  static constexpr float kAvatarMoveDelay = 1.0f;

  // ---- Template fields ----
  std::string cellTemplate;
  engine::Weak<ui::RectTransform> _content;
  engine::Weak<ui::RectTransform> _viewport;

  // Builds the ladder (replacing an earlier one) and starts the scroll to
  // the avatar league. `player_picture` is the URL handed to `picture_action`.
  // REQUIRES: `texts` outlives the call.
  void Setup(const std::vector<metagame::LeagueInfoHolder>& divisions, const std::string& avatar_league_type,
             const std::string& current_league_type, const LeagueSpriteLookup& sprites, int32_t player_rank,
             const PictureCallback& picture_action, const std::string& player_picture,
             metagame::IMetagameLocalization& texts);
  void SetLeagueRemainingTime(const std::string& text);
  void ScrollAnimationToCurrentLeague(const std::string& league_type);
  // 1: the avatar moves up from `from`'s cell to `to`'s; -1: down; 0: stays.
  void AnimateChangeLeague(const std::string& from, const std::string& to, int32_t comparison);

  const std::vector<engine::Weak<LeagueDivisionCellView>>& Cells() const { return _cells; }
  // The first cell of `type`, or null.
  LeagueDivisionCellView* FindCellByLeagueType(const std::string& type) const;
  // The content's y that centres `cell` in the viewport, clamped.
  float GetCellCenteringAnchoredPosition(const LeagueDivisionCellView& cell) const;

 private:
  void ScrollAnimation(const LeagueDivisionCellView& from, const LeagueDivisionCellView& to);

  // Frame-loop state.
  std::vector<engine::Weak<LeagueDivisionCellView>> _cells;
  ui::Sequence _scroll;
};

}  // namespace progression
