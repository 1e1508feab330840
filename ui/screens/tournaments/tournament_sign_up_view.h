#pragma once

// The sign-up screen's presentation: TournamentSignUpView with its state panels, countdowns, fee and cap texts and
// sign-up button, the prize list, the round timeline and the tournament header with the league blocker; the league
// selector TournamentLeagueSelectorView, a row of one TournamentLeagueViewCell per tournament league. The views hold
// no tournament logic: the sign-up controller sets them and listens to their events. Frame-loop only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_reward.h"
#include "metagame/models/tournament_round.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_prize_scroll_view.h"
#include "ui/screens/tournaments/tournament_timeline_view.h"
#include "ui/screens/tournaments/tournament_view.h"

namespace tournaments {

class TournamentLeagueViewCell : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Image> _leagueImageBlocked;
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _selected;
  engine::Weak<ui::Image> _deselected;
  engine::Weak<engine::GameObject> _active;
  engine::Weak<engine::GameObject> _blocked;

  void SetImage(const std::optional<engine::Sprite>& sprite);
  void SetColor(engine::Color32 color);
  // Upper-cased in the texts' culture.
  void SetName(metagame::IMetagameLocalization& texts, const std::string& name);
  void SetBlocked(bool blocked);
  void SetSelected(bool selected);
  void OnClicked() { Clicked.Raise(); }

  core::Event<> Clicked;
};

class TournamentLeagueSelectorView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _rootTransform;
  std::string _cellTemplate;

  // REQUIRES: `texts` outlives the view.
  void Setup(GetLeagueSprite getLeagueSprite, metagame::IMetagameLocalization& texts);
  // One cell per league, in order, replacing the earlier ones. The leagues must outlive the cells.
  void SetLeagues(const std::vector<const metagame::TournamentLeague*>& leagues);
  // Marks the league's cell only (none when it has no cell).
  void Select(const metagame::TournamentLeague* league);
  size_t CellCount() const { return _cells.size(); }

  core::Event<const metagame::TournamentLeague&> Selected;

 private:
  void OnClicked(const metagame::TournamentLeague& league);

  struct Cell {
    engine::Weak<TournamentLeagueViewCell> view;
    core::Subscription clicked;
  };
  // By identity.
  std::map<const metagame::TournamentLeague*, Cell> _cells;
  GetLeagueSprite _getLeagueSprite;
  metagame::IMetagameLocalization* _texts = nullptr;
};

class TournamentSignUpView : public framework::RegularView,
                             public assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>> {
 public:
  using Action = std::function<void()>;
  using Rounds = std::vector<const metagame::TournamentRound*>;
  static constexpr float kDisabledAlpha = 0.2f;
  static constexpr float kPopInSeconds = 0.2f;
  static constexpr float kPopInOvershoot = 1.8f;

  // ---- Template fields ----
  engine::Weak<TournamentLeagueSelectorView> _leagueSelector;
  engine::Weak<ui::Text> _entryFee;
  engine::Weak<engine::GameObject> _entryFeeCoinIcon;
  engine::Weak<ui::Text> _capLevel;
  engine::Weak<ui::Text> _matchRegistrationFee;
  engine::Weak<ui::Text> _matchReward;
  engine::Weak<TournamentBlockerView> _blockedLeague;
  engine::Weak<ui::Text> _entryFeeButtonText;
  engine::Weak<engine::GameObject> _entryFeeButtonCoinIcon;
  engine::Weak<TournamentPrizeScrollView> _rewardsScroll;
  engine::Weak<TournamentTimelineView> _timeline;
  engine::Weak<TournamentTimelineViewProxy> _timelineProxy;
  engine::Weak<ui::Text> _timeLeft;
  engine::Weak<TournamentHeaderView> _headerView;
  engine::Weak<engine::GameObject> _signUpContainer;
  engine::Weak<engine::GameObject> _teaserContainer;
  engine::Weak<engine::GameObject> _closedForRegistrationContainer;
  engine::Weak<engine::GameObject> _finishedContainer;
  engine::Weak<engine::GameObject> _timeToOpenRegistration;
  engine::Weak<ui::Text> _timeToOpenRegistrationText;
  engine::Weak<ui::Button> _signUpButton;
  engine::Weak<ui::CanvasGroup> _signUpCanvas;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // The selector's league art, the prize list's bag and item art. REQUIRES: `texts` outlives the view.
  void Setup(GetLeagueSprite getLeagueSprite, GetBagSprite getBagSprite, GetItemSprite getItemSprite,
             metagame::IMetagameLocalization& texts);

  void SetSignUpEnabled(bool enabled);
  void SetBlockedLeagueText(const std::string& text);
  void SetEntryFee(int32_t fee);
  void SetCapLevel(int32_t level);
  void SetMatchRegistrationFee(int32_t fee);
  void SetMatchReward(int32_t reward);
  void SetQualificationRounds(const Rounds& rounds);
  void SetIntermediateRound(const metagame::TournamentRound* round);
  void SetFinalRound(const metagame::TournamentRound* round);
  void SetRewards(std::vector<metagame::TournamentReward> rewards);
  void SetLeagues(const std::vector<const metagame::TournamentLeague*>& leagues);
  void SetSelectedLeague(const metagame::TournamentLeague* league);
  void SetTitle(const std::string& title);
  void SetState(metagame::TournamentState state);
  void SetEntryOver(bool over);
  void SetDisplayRound(const metagame::TournamentRound& round);
  void SetTimeToOpenRegistration(std::optional<int64_t> seconds);
  void SetCurrentTournament(const metagame::Tournament& tournament);
  void SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& assets) override;
  ITournamentTimelineView* Timeline() { return _timelineProxy.Get(); }

  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);
  // Pops the sign-up button in after `delay` seconds when it is interactable.
  void AnimateSignUp(float delay);

  void ClickedSignUp() { SignUpClicked.Raise(); }
  void ClickedRules() { RulesClicked.Raise(); }

  core::Event<> SignUpClicked;
  core::Event<> RulesClicked;
  core::Event<const metagame::TournamentLeague&> LeagueSelected;
  core::Event<const metagame::TournamentReward&> RewardSelected;
  core::Event<> Updated;

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }

 private:
  std::string Localized(const std::string& key, const services::LocalizationArguments& arguments = {}) const;

  metagame::IMetagameLocalization* _texts = nullptr;
  core::Subscription _leagueSelected;
  core::Subscription _rewardSelected;
};

}  // namespace tournaments
