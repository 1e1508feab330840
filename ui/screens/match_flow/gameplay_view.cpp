#include "ui/screens/match_flow/gameplay_view.h"

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "services/localization_format.h"

namespace match_flow {

void GameplayView::Awake() {
  MainCanvasView::Awake();
  if (!_canvasScaler.Get()) _canvasScaler = GetGameObject().GetComponent<ui::CanvasScaler>();
  if (front_end::ScoreMarkerGroupView* row = _scoreMarkerGroupView.Get()) row->GetGameObject().SetActive(false);
}

void GameplayView::SetScoresView(IGameplayScoresView& scoresView) {
  _scoresView = &scoresView;
  auto* component = dynamic_cast<engine::Component*>(&scoresView);
  _scoresIsComponent = component != nullptr;
  _scoresComponent = component;
  scoresView.SetParent(GetGameObject().GetTransform());
}

void GameplayView::SetScoreChangeAnimationView(IGameplayScoreChangeView& scoreChangeView) {
  _scoreChangeView = &scoreChangeView;
  auto* component = dynamic_cast<engine::Component*>(&scoreChangeView);
  _scoreChangeIsComponent = component != nullptr;
  _scoreChangeComponent = component;
  scoreChangeView.SetParent(GetGameObject().GetTransform());
}

IGameplayScoresView& GameplayView::GameplayScoresView() const {
  if (_scoresIsComponent && !_scoresComponent.Get()) return const_cast<NullGameplayScores&>(_nullScores);
  return *_scoresView;
}

IGameplayScoreChangeView& GameplayView::GameplayScoreChangeView() const {
  if (_scoreChangeIsComponent && !_scoreChangeComponent.Get()) {
    return const_cast<NullGameplayScoreChange&>(_nullScoreChange);
  }
  return *_scoreChangeView;
}

void GameplayView::Setup(const GameplayPlayersSetup& players, IGameplayCamera* gameplayCamera,
                         float intermissionDuration, const StringAttributes& homeStringAttributes,
                         const StringAttributes& visitorStringAttributes) {
  IGameplayScoresView& panel = GameplayScoresView();
  panel.Setup(players, UICamera());
  panel.SetupPlayerAttributes(homeStringAttributes);
  panel.SetupOpponentAttributes(visitorStringAttributes);
  // Bound to the panel of this moment: a panel installed later is not told about the banner's ends.
  engine::Weak<GameplayView> self = this;
  auto* component = dynamic_cast<engine::Component*>(&panel);
  engine::Weak<engine::Component> alive = component;
  GameplayScoreChangeView().Setup(players.homeName, players.visitorName, gameplayCamera, intermissionDuration,
                                  [self, bound = &panel, alive, isComponent = component != nullptr] {
                                    if (!self.Get() || (isComponent && !alive.Get())) return;
                                    bound->OnScoreChangeEnd();
                                  });
}

void GameplayView::SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) {
  EnqueueUIMessage(UIMessageWrapper(
      kHomeGoalSeconds, UIMessageType::MessageScoreChanged,
      [this, homeScore, visitorScore] {
        GameplayScoreChangeView().SetPlayerScored(homeScore, visitorScore);
        SetScoreChangePositionCalculators();
      },
      [this] { ResetPositionCalculatorAfterScoreChange(); }));
}

void GameplayView::SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore) {
  EnqueueUIMessage(UIMessageWrapper(
      kOpponentGoalSeconds, UIMessageType::MessageScoreChanged,
      [this, homeScore, visitorScore] {
        GameplayScoreChangeView().SetOpponentScored(homeScore, visitorScore);
        SetScoreChangePositionCalculators();
      },
      [this] { ResetPositionCalculatorAfterScoreChange(); }));
}

void GameplayView::EnqueueUIMessage(UIMessageWrapper message) {
  for (const UIMessageWrapper& queued : _messageQueue) {
    if (queued.MessageType == message.MessageType) return;
  }
  _messageQueue.push_back(std::move(message));
  if (_messageQueue.size() == 1) StartHead();
}

void GameplayView::StartHead() {
  // The sequence dies with the view's object, so its callbacks never outlive `this`.
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  sequence.AppendInterval(_messageQueue.front().ExposureTime);
  sequence.SetLink(GetGameObject());
  sequence.OnStart([this] {
    if (!_messageQueue.empty() && _messageQueue.front().OnStartAction) _messageQueue.front().OnStartAction();
  });
  sequence.OnComplete([this] {
    if (_messageQueue.empty()) return;
    UIMessageWrapper done = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    if (done.OnCompleteAction) done.OnCompleteAction();
    if (!_messageQueue.empty()) StartHead();
  });
  _running = sequence;
}

// ---- Bubbles ----

void GameplayView::SetExpressionHandler(int32_t playerId, std::shared_ptr<ExpressionHandler> expressionHandler,
                                        std::shared_ptr<IBubblePositionCalculator> gameplayPositionCalculator,
                                        std::shared_ptr<IBubblePositionCalculator> scoreChangePositionCalculator,
                                        std::shared_ptr<IBubblePositionCalculator> victoryPositionCalculator) {
  expressionHandler->SetParent(GetGameObject().GetTransform());
  _expressionHandlers[playerId] = std::move(expressionHandler);
  _gameplayPositionCalculators[playerId] = std::move(gameplayPositionCalculator);
  _scoreChangePositionCalculators[playerId] = std::move(scoreChangePositionCalculator);
  _victoryPositionCalculators[playerId] = std::move(victoryPositionCalculator);
}

ExpressionHandler* GameplayView::HandlerOf(int32_t playerId, const char* what) {
  auto it = _expressionHandlers.find(playerId);
  if (it != _expressionHandlers.end()) return it->second.get();
  // Why not an error: the id comes from the other client.
  core::Logger::LogWarning("No bubble handler for player {PlayerId}: {What} not shown", playerId, what);
  return nullptr;
}

void GameplayView::ShowEmoji(int32_t playerId, const std::string& emojiId) {
  if (ExpressionHandler* handler = HandlerOf(playerId, "emoji")) handler->SetupEmojiBubble(emojiId);
}

void GameplayView::ShowSpeech(int32_t playerId, const std::string& emojiId) {
  if (ExpressionHandler* handler = HandlerOf(playerId, "speech")) handler->SetupSpeechBubble(emojiId);
}

void GameplayView::ChangeMuteStatus() {
  for (auto& [id, handler] : _expressionHandlers) handler->ChangeMuteStatus();
}

void GameplayView::SetPositionCalculators(const PositionCalculators& calculators) {
  for (auto& [id, handler] : _expressionHandlers) {
    auto it = calculators.find(id);
    if (it != calculators.end() && it->second) handler->SetPositionCalculator(it->second);
  }
}

void GameplayView::OnVictoryAnimation() {
  _isPlayingVictoryAnimation = true;
  SetVictoryPositionCalculators();
}

void GameplayView::ResetPositionCalculatorAfterScoreChange() {
  if (_isPlayingVictoryAnimation) {
    SetVictoryPositionCalculators();
  } else {
    SetGameplayPositionCalculators();
  }
}

// ---- Goal markers ----

void GameplayView::SetupScoreMarker(int32_t targetScore) {
  front_end::ScoreMarkerGroupView* row = _scoreMarkerGroupView.Get();
  if (!row) return;
  row->SetMaxScore(targetScore);
  const services::LocalizationArguments arguments{services::LocalizationArgument(targetScore)};
  row->SetObjective(_texts ? _texts->GetLocalizedString(kObjectiveKey, arguments)
                           : services::FormatLocalizedText(kObjectiveKey, arguments));
  row->GetGameObject().SetActive(true);
  row->ResetScore();
  row->AnimateIn(0.0f, nullptr);
}

void GameplayView::IncreaseScore(std::function<void()> onComplete) {
  if (front_end::ScoreMarkerGroupView* row = _scoreMarkerGroupView.Get()) {
    row->IncreaseScore(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

}  // namespace match_flow
