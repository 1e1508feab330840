#pragma once

// MatchmakingView is the matchmaking screen's full-screen view: the two player panels, the bets and the prize, a
// roulette of pictures that scrolls while the opponent is sought and stops on the opponent's picture, the searching
// text with its dots, the estimated-time countdown, the delayed cancel button, the string-suggestion area with the
// start countdown, and the screen's animations. MatchmakingPlayerView is one player's panel, MatchmakingSearchAnimation
// a looping flip-book and MatchmakingCinematic the cinematic camera's background blur. Views decide nothing beyond
// their own animation; the controller hands them values. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/arenas/tour_court_assets.h"
#include "core/coroutine_wrapper.h"
#include "core/task_barrier.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/image_effects/blur_camera.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/panel_compare_stats_view.h"
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"

namespace match_flow {

class MatchmakingPlayerView : public engine::Component {
 public:
  using Completion = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _imgAvatar;
  engine::Weak<ui::Image> _imgCharacter;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradientCharacter;
  engine::Weak<ui::Text> _lbName;
  engine::Weak<ui::Text> _lbTrophies;
  engine::Weak<ui::Image> _imgGlow;
  engine::Weak<engine::GameObject> _panelTrophies;
  engine::Color _colorPlayer = engine::Color::White();
  engine::Color _colorOpponent = engine::Color::White();
  engine::Weak<framework::effects::FxActionPlayer> _animEnter;
  engine::Weak<framework::effects::FxActionPlayer> _animExit;
  engine::Weak<framework::effects::FxActionPlayer> _animExitFast;

  // The avatar only when one is given; the trophies as a plain integer.
  void Setup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
             const engine::Gradient& gradient, const std::string& name, int32_t trophies);
  void SetupPlayer(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                   const engine::Gradient& gradient, const std::string& name, int32_t trophies);
  void SetupOpponent(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                     const engine::Gradient& gradient, const std::string& name, int32_t trophies);
  void AnimEnter(double delay, Completion completion);
  void AnimExit(double delay, Completion completion);
  void AnimExitFast(double delay, Completion completion);
  void UpdateAvatar(const engine::Sprite& avatar);
  void ShowTrophies();
  void HideTrophies();
};

class MatchmakingSearchAnimation : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _image;
  std::vector<engine::Sprite> _frame;
  float _animTimeTotal = 1.0f;
  float _animTimeCur = 0.0f;

  // One frame of `dt` seconds: shows the frame of the current time, then advances it, wrapping at the total.
  void Step(float dt);

 protected:
  void Update() override;
};

class MatchmakingCinematic : public engine::Component {
 public:
  static constexpr const char* kBlurTextureName = "_BackgroundBlurTex";
  // ---- Template fields ----
  engine::Weak<framework::image_effects::BlurCamera> blurCamera;

 protected:
  void Start() override;
};

class MatchmakingView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kFindingOpponentKey = "matchmaking_finding_opponent_text";
  static constexpr const char* kEstimatedTimeLabelKey = "matchmaking_estimated_time_label";
  static constexpr const char* kPickStringKey = "consumable_pick_string";
  static constexpr const char* kTimeoutKey = "consumables_timeout";
  static constexpr const char* kTimeoutEndKey = "consumables_timeout_end";
  static constexpr const char* kBetFormat = "{0:N0}";
  static constexpr const char* kSearchingFormat = "{0}{1}";
  // Why fixed per frame: the roulette's speed is art, tuned at the game's frame rate.
  static constexpr float kRouletteStep = 32.0f;
  static constexpr float kRouletteGlideSeconds = 0.5f;
  // Without the suggestion its four blocks move down by this much.
  static constexpr float kNoSuggestionShift = 445.0f;
  static constexpr double kEnterDelay = 0.5;
  static constexpr float kPrizeGlowSeconds = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _background;
  engine::Weak<ui::RectTransform> _rectBackButton;
  engine::Weak<ui::Text> _textSearching;
  engine::Weak<ui::Image> _imageTour;
  engine::Weak<MatchmakingPlayerView> _playerView;
  engine::Weak<MatchmakingPlayerView> _opponentView;
  engine::Weak<ui::Text> _textPlayerBet;
  engine::Weak<ui::Text> _textOpponentBet;
  engine::Weak<ui::Text> _textTotalBet;
  engine::Weak<ui::Image> _imageOpponent1;
  engine::Weak<ui::Image> _imageOpponent2;
  engine::Weak<ui::RectTransform> _rectOpponent1;
  engine::Weak<ui::RectTransform> _rectOpponent2;
  engine::Weak<engine::GameObject> _opponentCoinsObject;
  std::vector<engine::Sprite> _imagePool;
  engine::Weak<engine::GameObject> _opponentRoot;
  engine::Weak<engine::GameObject> _playerCoinsContainer;
  engine::Weak<engine::GameObject> _opponentCoinsContainer;
  engine::Weak<engine::GameObject> _totalCoinsContainer;
  engine::Weak<ui::Image> _prizeGlow;
  engine::Weak<ui::RectTransform> _totalBetObject;
  engine::Weak<ui::RectTransform> _estimatedTimeCanvas;
  engine::Weak<ui::Text> _estimatedTimeLabel;
  engine::Weak<ui::Text> _estimatedTimeValue;
  engine::Weak<ui::RectTransform> _consumableHolder;
  engine::Weak<ui::Text> _consumableText;
  engine::Weak<IMatchmakingConsumableCardView> _consumableEquipped;
  engine::Weak<IMatchmakingConsumableCardView> _consumableRecommended;
  engine::Weak<IMatchmakingConsumableButtonView> _consumableButton;
  engine::Weak<IMatchmakingEquipConsumableView> _consumableEquipView;
  engine::Weak<engine::GameObject> _consumableClockHolder;
  engine::Weak<ui::Image> _consumableClock;
  engine::Weak<framework::widgets::PanelCompareStatsView> _statsView;
  engine::Weak<ui::Image> _imgCompareDeck;
  engine::Weak<engine::GameObject> _pnTournamentCap;
  engine::Weak<ui::Text> _textCap;
  engine::Weak<ui::RectTransform> _versus;
  engine::Weak<framework::effects::FxActionPlayer> _animEnter;
  engine::Weak<framework::effects::FxActionPlayer> _animExit;
  engine::Weak<framework::effects::FxActionPlayer> _animEstimatedTimeIn;
  engine::Weak<framework::effects::FxActionPlayer> _animEstimatedTimeOut;
  engine::Weak<framework::effects::FxActionPlayer> _animMatchFound;
  engine::Weak<engine::GameObject> _animMatchPrepareRoot;
  engine::Weak<framework::effects::FxActionPlayer> _animMatchStarting;

  // Set by the owner before Setup; both outlive the view.
  metagame::IMetagameLocalization* texts = nullptr;
  std::optional<core::CoroutineWrapper> routines;

  void Setup(Action cancel, Action prepareMatch, const assets::TourCourtAssets& tour, int32_t betValue,
             bool showConsumableSuggestion, engine::GameObject* cinematicCamera, Action suggestionButton);
  void SetupPlayerAvatar(const engine::Sprite& avatar);
  void SetupOpponentAvatar(const engine::Sprite& avatar);
  // Ignored unless above 0: the countdown starts and its block comes in.
  void SetEstimatedTime(float estimatedTime);
  // Hides the cancel button and shows it again after `seconds` (one frame for 0 or less) unless hidden forever.
  void HideCancel(float seconds);
  void HideCancelForever();
  void Cancel();
  void MatchFoundOnFindMatch(const engine::Sprite& opponentPicture, const std::optional<engine::Sprite>& character,
                             const engine::Gradient& gradient, const std::string& name, int32_t trophies,
                             const framework::widgets::PanelCompareStatsView::Attributes& opponentAttributes,
                             const framework::widgets::PanelCompareStatsView::Attributes& playerAttributes,
                             float slowdownFactor, Action completion);
  void MatchFoundAndStarting(int32_t delayTime, Action matchCanStart);
  void PlayExitSequenceAnimation(Action completion, Action tourAnimation);
  void ShowBet();
  void HideBet();
  void ShowTrophies();
  void HideTrophies();
  void SetCapText(std::string capText) { _capText = std::move(capText); }
  void ConsumableEquippedShow();
  void ConsumableEquippedHide();

  IMatchmakingConsumableCardView* ConsumableEquipped() const { return _consumableEquipped.Get(); }
  IMatchmakingConsumableCardView* ConsumableRecommended() const { return _consumableRecommended.Get(); }
  IMatchmakingEquipConsumableView* ConsumableEquipView() const { return _consumableEquipView.Get(); }
  ui::RectTransform* BackgroundTransform() const { return _background.Get(); }
  bool CancelButtonVisible() const;

  // One frame of `dt` seconds (the frame loop calls it from Update).
  void Step(float dt);

  // ---- Test hooks ----
  bool MatchFound() const { return _matchFound; }
  bool ShouldScroll() const { return _shouldScroll; }
  float MatchStartingTime() const { return _matchStartingTime; }
  // The dots for a time on screen: ".", ".." or "...".
  static const char* DotsFor(float waitTime);

 protected:
  void Awake() override;
  void Update() override;
  // Stops the delayed cancel button: its routine outlives the view otherwise.
  void OnDestroy() override;

 private:
  std::string Localized(const char* key, services::LocalizationArguments arguments = {}) const;
  std::optional<engine::Sprite> NextPicture();
  // Moves one roulette picture; true when it wrapped after the match was found.
  bool MovePicture(ui::RectTransform& rect, ui::Image* image);
  void PlayMatchFound();
  void PlayCoinsAnimation();

  Action _cancelCallback;
  Action _prepareMatchCallback;
  std::string _capText;
  engine::Weak<engine::GameObject> _cinematicCamera;
  bool _countDown = false;
  float _remainingTime = 0.0f;
  bool _hideCancelForever = false;
  std::optional<engine::RoutineHandle> _showCancelRoutine;
  bool _matchFound = false;
  Action _matchFoundAnimCompleted;
  bool _matchStarting = false;
  float _matchStartingDelay = 0.0f;
  float _matchStartingTime = 0.0f;
  Action _matchCanStart;
  int32_t _nextPoolIndex = 0;
  std::optional<engine::Sprite> _opponentCharacterSprite;
  float _pictureCenterPosY = 0.0f;
  float _pictureStartPosY = 0.0f;
  int32_t _playersBet = 0;
  std::string _searchOpponentString;
  bool _shouldScroll = false;
  bool _showConsumableSuggestion = false;
  float _waitTime = 0.0f;
  std::vector<engine::Weak<framework::effects::FxActionPlayer>> _animMatchPrepare;
  std::unique_ptr<core::TaskBarrier> _prepareBarrier;
};

}  // namespace match_flow
