#pragma once

// TournamentView draws the tournament screen from the values its controller gives: the header, the league and round
// title with its icon, the round timer, the ranking and prize pages behind a two-tab bar, Play and Try again with the
// fee, match counter and level cap, the deck button, the state panels, the loading panel, the round timeline, three
// scroll shortcuts over the ranking, and the screen's transitions. It computes nothing about the tournament: it shows
// what it is given and raises events. TournamentHeaderView, TournamentMatchView, TournamentBlockerView and
// TournamentTableCellView are the small widgets other tournament screens share. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/tournament_assets.h"
#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_reward.h"
#include "metagame/models/tournament_round.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/generic_scroller_button.h"
#include "ui/screens/match_flow/tournament_match_view.h"
#include "ui/screens/tournaments/tournament_character.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_logo_view.h"
#include "ui/screens/tournaments/tournament_prize_scroll_view.h"
#include "ui/screens/tournaments/tournament_ranking_scroll_view.h"
#include "ui/screens/tournaments/tournament_tab_bar_view.h"
#include "ui/screens/tournaments/tournament_timeline_view.h"

namespace tournaments {

using ViewAction = std::function<void()>;

class TournamentHeaderView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<TournamentCharacter> _character;
  engine::Weak<TournamentLogoView> _logo;
  engine::Weak<TournamentTimelineViewProxy> _timelineProxy;
  engine::Weak<ui::Image> _background;
  engine::Weak<engine::GameObject> _deactivatedMask;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void SetActive(bool active);
  void SetTitle(const std::string& title);
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets);
  void TransitionEnter(double delay, ViewAction completion);
  void TransitionExit(double delay, ViewAction completion);
};

// The banner of a tournament match (matchmaking, end of match) in the tournament's logo art.
class TournamentMatchView : public match_flow::TournamentMatchView {
 public:
  // ---- Template fields ----
  engine::Weak<TournamentLogoView> _logo;
  engine::Weak<ui::Text> _gameNumber;
  engine::Weak<engine::GameObject> _gameNumberRoot;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _transitionFade;

  // "<current>/<matches of the round>".
  void SetMatch(std::pair<int32_t, int32_t> match) override;
  void SetTitle(const std::string& title) override;
  void SetCustomization(const assets::TournamentAssets& assets) override;
  void TransitionEnter(double delay, ViewAction completion);
  void TransitionExit(double delay, ViewAction completion);
  void TransitionFade();

 protected:
  void Awake() override;
};

class TournamentBlockerView : public engine::Component {
 public:
  engine::Weak<ui::Text> _text;
  // Shown only with a text.
  void SetText(const std::string& text);
};

class TournamentTableCellView : public engine::Component {
 public:
  engine::Weak<ui::Text> _cellText;
  void SetCellText(const std::string& text);
};

class TournamentView : public framework::RegularView {
 public:
  using FlagType = TournamentTimelineViewProxy::FlagType;
  using ScrollerButton = framework::widgets::GenericScrollerButton;

  static constexpr int32_t scrollViewCellCapacity = 6;
  static constexpr float kDisabledAlpha = 0.2f;
  static constexpr float kScrollButtonMinWidth = 500.0f;
  static constexpr float kScrollButtonSlideSeconds = 0.4f;
  static constexpr float kPopInSeconds = 0.2f;
  static constexpr float kPopInOvershoot = 1.8f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _leagueIcon;
  engine::Weak<TournamentTabBarView> _tabBarView;
  engine::Weak<engine::GameObject> _rankingContent;
  engine::Weak<engine::GameObject> _rewardsContent;
  engine::Weak<TournamentRankingScrollView> _rankingScroll;
  engine::Weak<TournamentRankingScrollUpView> _rankingScrollUp;
  engine::Weak<TournamentPrizeScrollView> _rewardsScroll;
  engine::Weak<engine::GameObject> _rewardsDisclaimer;
  engine::Weak<TournamentTimelineViewProxy> _timelineProxy;
  engine::Weak<ui::Text> _timeLeft;
  std::vector<engine::Weak<engine::GameObject>> _loadedPanels;
  engine::Weak<engine::GameObject> _loadingPanel;
  engine::Weak<TournamentHeaderView> _headerView;
  engine::Weak<engine::GameObject> _waitingToStartPanel;
  engine::Weak<engine::GameObject> _waitingResultsPanel;
  engine::Weak<engine::GameObject> _finishedPanel;
  engine::Weak<engine::GameObject> _disqualifiedPanel;
  engine::Weak<ui::Button> _playButton;
  engine::Weak<ui::CanvasGroup> _playCanvas;
  engine::Weak<ui::Button> _tryAgainButton;
  engine::Weak<ui::CanvasGroup> _tryAgainCanvas;
  engine::Weak<ui::Text> _entryFee;
  engine::Weak<ui::Text> _match;
  engine::Weak<ui::Text> _capLevel;
  engine::Weak<ui::Button> _deckButton;
  engine::Weak<ui::Image> _deckCharacterImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _deckBg;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _transitionPlay;
  engine::Weak<framework::effects::FxActionPlayer> _transitionLeavePlay;
  engine::Weak<ui::RecyclingList> _rankingEnhancedScroller;
  engine::Weak<ScrollerButton> _scrollToTop;
  engine::Weak<ScrollerButton> _scrollToPlayerBottom;
  engine::Weak<ScrollerButton> _scrollToPlayerTop;
  // The offsets of the two player buttons.
  float _scrollToPlayerTopOffset = 0.0f;
  float _scrollToPlayerBottomOffset = 0.0f;

  // REQUIRES: `texts` outlives the view. Must come before the view is first enabled for its tab texts.
  // The timeline names its rounds with them.
  void SetTexts(metagame::IMetagameLocalization& texts);
  void Setup(GetLeagueSprite getLeagueSprite, GetBagSprite getSmallBagSprite, GetItemSprite getItemSprite,
             GetPicture getPicture, const metagame::Tournament& tournament, ViewAction onTiedClicked);
  void SetupDeckButton(std::optional<engine::Sprite> character, const engine::Gradient& gradient);

  void SetLoadingEnabled(bool enabled);
  void SetPlayEnabled(bool enabled);
  void SetTryAgainEnabled(bool enabled);
  void SetQualificationRounds(const Rounds& rounds);
  void SetIntermediateRound(const metagame::TournamentRound* round);
  void SetFinalRound(const metagame::TournamentRound* round);
  void SetActiveRoundType(metagame::TournamentRoundType type);
  // The icon and the prizes; a league without rewards is logged and shows none.
  void SetLeague(const metagame::TournamentLeague& league);
  void SetRanking(TournamentRanking ranking);
  void SetRankingUp(TournamentRanking ranking);
  void SetPlayerNewPosition(int32_t position);
  void SetRoundType(metagame::TournamentRoundType type);
  void SetTimeLeft(int64_t seconds);
  void SetTimeToStart(int64_t seconds);
  void SetWaitingRoundType(metagame::TournamentRoundType type);
  void SetLeagueTitle(const std::string& title);
  void SetState(metagame::PlayerTournamentState state);
  void SetDisqualified(FlagType type);
  void SetMatch(std::pair<int32_t, int32_t> match);
  void SetCapLevel(int32_t level);
  void SetEntryFee(int32_t fee);
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets);

  // Pops in the interactable one of Play and Try again with the deck button, after `delay` seconds.
  void AnimatePlay(float delay);
  void ShowRanking();
  void ShowPrizes();
  void ShowAnimatedRankingUp(bool on);
  void PlayRankingUpAnimation();
  void TransitionEnter(double delay, ViewAction completion);
  void TransitionExit(double delay, ViewAction completion);
  void TransitionPlay(double delay, ViewAction completion);
  void TransitionLeavePlay(double delay, ViewAction completion);

  // The shortcuts after a change of the ranking's scrolling: `index` the cell at the scroll position, `playerIndex`
  // the player's row, `velocity` positive while the content moves towards later rows.
  void UpdateScrollButtons(int32_t index, int32_t playerIndex, float velocity);

  void ClickedPlay() { RaiseIfHeard(PlayClicked); }
  void ClickedTryAgain() { RaiseIfHeard(TryAgainClicked); }
  void ClickedRules() { RaiseIfHeard(RulesClicked); }
  void ClickedDeck() { RaiseIfHeard(DeckClicked); }
  void ClickedRanking() { RaiseIfHeard(RankingClicked); }
  void ClickedPrizes() { RaiseIfHeard(PrizesClicked); }

  core::Event<> PlayClicked;
  core::Event<> TryAgainClicked;
  core::Event<> RulesClicked;
  core::Event<> DeckClicked;
  core::Event<> RankingClicked;
  core::Event<> PrizesClicked;
  core::Event<const metagame::TournamentPlayerEntry&> PlayerSelected;
  core::Event<const metagame::TournamentReward&> RewardSelected;
  core::Event<> Updated;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { Updated.Raise(); }

 private:
  static void RaiseIfHeard(core::Event<>& event) {
    if (!event.Empty()) event.Raise();
  }
  std::string Localized(const std::string& key, const services::LocalizationArguments& arguments = {}) const;
  std::string Countdown(const char* key, int64_t seconds) const;
  void SetupScrollButtons();
  void ScrollingChanged();

  metagame::IMetagameLocalization* _texts = nullptr;
  GetLeagueSprite _getLeagueSprite;
  bool _scrollButtonsSetUp = false;
  core::Subscription _rankingClicked;
  core::Subscription _rewardClicked;
  core::Subscription _scrolling;
};

}  // namespace tournaments
