#pragma once

// GameplayView is the in-match overlay's canvas view. It holds two replaceable parts, the scores panel and the goal
// banner (null parts until installed), and passes most display calls on to them. Its own logic: a queue that
// spaces the goal banners (UIMessageWrapper, at most one message of a type queued: a goal while another goal's
// message is queued is dropped), three sets of bubble position calculators (play, goal banner, victory) between
// which the players' bubbles are switched, and the goal-marker row of marker-counted matches. A queued message
// starts at the first frame update after it reaches the head. Frame-loop only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "match/front_end/tutorial/score_marker_group_view.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/tween.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/match_flow/bubble_position_calculator.h"
#include "ui/screens/match_flow/expression_handler.h"
#include "ui/screens/match_flow/gameplay_hud_interfaces.h"
#include "ui/screens/match_flow/gameplay_scores_view.h"

namespace match_flow {

enum class UIMessageType : int32_t { MessageScoreChanged = 0 };

struct UIMessageWrapper {
  UIMessageWrapper(float exposureTime, UIMessageType type, std::function<void()> onStartAction,
                   std::function<void()> onCompleteAction)
      : ExposureTime(exposureTime),
        MessageType(type),
        OnStartAction(std::move(onStartAction)),
        OnCompleteAction(std::move(onCompleteAction)) {}

  float ExposureTime;
  UIMessageType MessageType;
  std::function<void()> OnStartAction;
  std::function<void()> OnCompleteAction;
};

using PositionCalculators = std::map<int32_t, std::shared_ptr<IBubblePositionCalculator>>;

class GameplayView final : public framework::MainCanvasView {
 public:
  static constexpr float kHomeGoalSeconds = 0.7f;
  static constexpr float kOpponentGoalSeconds = 1.2f;
  static constexpr const char* kObjectiveKey = "tutorial_v2_basic_swipe_objective";

  // ---- Template fields ----
  engine::Weak<ui::CanvasScaler> _canvasScaler;
  engine::Weak<front_end::ScoreMarkerGroupView> _scoreMarkerGroupView;

  // Texts show their keys without one. REQUIRES: `texts` outlives the view.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }

  // A part that is a component counts as gone (the null part answers) once the engine destroyed it; any other
  // part must outlive the view.
  void SetScoresView(IGameplayScoresView& scoresView);
  void SetScoreChangeAnimationView(IGameplayScoreChangeView& scoreChangeView);
  IGameplayScoresView& GameplayScoresView() const;
  IGameplayScoreChangeView& GameplayScoreChangeView() const;

  // The panel's Setup and attributes, then the banner's Setup, whose end goes to the panel installed now.
  void Setup(const GameplayPlayersSetup& players, IGameplayCamera* gameplayCamera, float intermissionDuration,
             const StringAttributes& homeStringAttributes, const StringAttributes& visitorStringAttributes);
  // Queue a goal banner of the local player (0.7 s) or the opponent (1.2 s).
  void SetupHomeScore(const std::string& homeScore, const std::string& visitorScore);
  void SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore);
  void HideScoreChangeView() { GameplayScoreChangeView().Hide(); }
  void EnqueueUIMessage(UIMessageWrapper message);
  size_t QueuedMessageCount() const { return _messageQueue.size(); }

  // ---- Bubbles ----
  // Replaces the id's handler and calculators; the handler's bubbles go under this view.
  void SetExpressionHandler(int32_t playerId, std::shared_ptr<ExpressionHandler> expressionHandler,
                            std::shared_ptr<IBubblePositionCalculator> gameplayPositionCalculator,
                            std::shared_ptr<IBubblePositionCalculator> scoreChangePositionCalculator,
                            std::shared_ptr<IBubblePositionCalculator> victoryPositionCalculator);
  // An id without a handler (the other client's number) is logged and ignored.
  void ShowEmoji(int32_t playerId, const std::string& emojiId);
  void ShowSpeech(int32_t playerId, const std::string& emojiId);
  void ChangeMuteStatus();
  void SetGameplayPositionCalculators() { SetPositionCalculators(_gameplayPositionCalculators); }
  void SetScoreChangePositionCalculators() { SetPositionCalculators(_scoreChangePositionCalculators); }
  void SetVictoryPositionCalculators() { SetPositionCalculators(_victoryPositionCalculators); }
  void OnVictoryAnimation();
  void ResetPositionCalculatorAfterScoreChange();
  bool IsPlayingVictoryAnimation() const { return _isPlayingVictoryAnimation; }

  // ---- Goal markers ----
  void SetupScoreMarker(int32_t targetScore);
  // Lights the next marker; `onComplete` runs at once, or, for the last marker, after its lighting and the row's
  // out animation.
  void IncreaseScore(std::function<void()> onComplete);

  engine::Camera* UICamera() const { return Camera(); }
  ui::CanvasScaler* CanvasScaler() const { return _canvasScaler.Get(); }

 protected:
  void Awake() override;

 private:
  // For every registered id, its calculator of `calculators` (an id the set lacks keeps its calculator).
  void SetPositionCalculators(const PositionCalculators& calculators);
  void StartHead();
  ExpressionHandler* HandlerOf(int32_t playerId, const char* what);

  metagame::IMetagameLocalization* _texts = nullptr;
  NullGameplayScores _nullScores;
  NullGameplayScoreChange _nullScoreChange;
  IGameplayScoresView* _scoresView = &_nullScores;
  IGameplayScoreChangeView* _scoreChangeView = &_nullScoreChange;
  // Set when the part is a component.
  engine::Weak<engine::Component> _scoresComponent;
  engine::Weak<engine::Component> _scoreChangeComponent;
  bool _scoresIsComponent = false;
  bool _scoreChangeIsComponent = false;
  std::map<int32_t, std::shared_ptr<ExpressionHandler>> _expressionHandlers;
  PositionCalculators _gameplayPositionCalculators;
  PositionCalculators _scoreChangePositionCalculators;
  PositionCalculators _victoryPositionCalculators;
  bool _isPlayingVictoryAnimation = false;
  std::deque<UIMessageWrapper> _messageQueue;
  ui::Tween _running;
};

}  // namespace match_flow
