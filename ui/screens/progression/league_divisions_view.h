#pragma once

// The two screens over the divisions ladder. LeagueDivisionsView is the
// ladder the league tab opens, with a back control; LeagueDivisionsPopupView
// is the last screen of the week's end: the outcome ("promoted", "stay",
// "demoted") over the ladder, which pops in from a large faint text, and
// an exit control. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "metagame/models/league_info_holder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"
#include "ui/screens/progression/league_divisions_scroll_view.h"

namespace progression {

// What the ladder is built with besides the leagues and their types.
struct LeagueDivisionsLook {
  LeagueSpriteLookup sprites;
  int32_t playerRank = 0;
  PictureCallback pictureAction;
  std::string playerPicture;
};

class LeagueDivisionsView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<LeagueDivisionsScrollView> _divisionsHolderView;
  engine::Weak<ui::Button> backButton;

  // The type is both the avatar's league and the current one.
  void Setup(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& type,
             const LeagueDivisionsLook& look, metagame::IMetagameLocalization& texts);
  void SetLeagueRemainingTime(const std::string& text);
  void SetupCallbacks(std::function<void()> back) { _clickedBack = std::move(back); }
  void BackClicked();

 protected:
  void Awake() override;

 private:
  std::function<void()> _clickedBack;
};

class LeagueDivisionsPopupView : public framework::RegularView {
 public:
  static constexpr float kOutcomeStartScale = 2.4f;
  static constexpr float kOutcomeStartAlpha = 0.2f;
  static constexpr float kOutcomeScaleDuration = 0.4f;
  static constexpr float kOutcomeColorDuration = 0.6f;

  // ---- Template fields ----
  engine::Weak<LeagueDivisionsScrollView> _divisionsScrollView;
  engine::Weak<ui::Text> _outcomeText;
  engine::Weak<ui::Button> exitButton;

  void Setup(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& outcome,
             const std::string& avatar_league_type, const std::string& current_league_type,
             const LeagueDivisionsLook& look, metagame::IMetagameLocalization& texts);
  void AnimateChangeLeague(const std::string& from, const std::string& to, int32_t comparison);
  void SetLeagueRemainingTime(const std::string& text);
  void ScrollToCurrentLeague(const std::string& type);
  void SetupCallback(std::function<void()> exit) { _exitAction = std::move(exit); }
  void ExitClicked();

 protected:
  void Awake() override;

 private:
  std::function<void()> _exitAction;
  ui::Sequence _outcome;
};

}  // namespace progression
