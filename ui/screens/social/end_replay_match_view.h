#pragma once

// EndReplayMatchView is the end-of-replay screen's canvas view: for each side a name, a face, trophies, a score, a
// winner label, a coins group with its label and image, winner particles and the rectangle its bubbles sit on; and
// the coin pool the winner's coins fly from, the forfeit icon and the screen's sequence. ReplayEndMatch marks the
// winner and builds the trophy counters (paused, kept to be replayed); the sequence's markers call the timed
// effects (winner particles, coin fly-in, trophy counters), each after its delay. A fly-in still running when the
// view is destroyed is cleaned up with it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/match_flow/expression_handler.h"

namespace social {

class EndReplayMatchView : public framework::MainCanvasView {
 public:
  // Why 0.5 s: the counters' run, both sides together.
  static constexpr float kTrophiesSeconds = 0.5f;
  // Above the view's camera, so the coins fly over the screen.
  static constexpr float kCoinsDepthOffset = 0.5f;

  // One side's template fields.
  struct Side {
    engine::Weak<ui::RectTransform> rect;
    engine::Weak<ui::Text> nameLabel;
    engine::Weak<ui::Image> faceImage;
    engine::Weak<ui::Text> trophiesLabel;
    engine::Weak<ui::Text> scoreLabel;
    engine::Weak<engine::GameObject> winnerLabel;
    engine::Weak<engine::GameObject> coinsObject;
    engine::Weak<ui::Text> coinsLabel;
    engine::Weak<ui::RectTransform> coinsImage;
    engine::Weak<engine::GameObject> winnerParticles;
  };

  // ---- Template fields ----
  Side player;
  Side opponent;
  engine::Weak<ui::Text> coinPoolLabel;
  // The template of the coin fly-in (a CurrencyAnimationBehaviour on its root).
  std::string currencyAnimationTemplate;
  std::optional<engine::Sprite> forfeitIcon;
  engine::Weak<ui::SequenceDirector> animationPlayer;
  // Bound to ContinueClick and CompareClick when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> continueButton;
  engine::Weak<framework::widgets::AnimatedButton> compareButton;

  // ---- Operations ----
  // Both coins labels show "0"; keeps the counts for the effects.
  void Setup(const std::string& playerName, const std::string& opponentName, int32_t playerTrophies,
             int32_t opponentTrophies, int32_t trophiesWon, int32_t trophiesLost, int32_t coins);
  void SetCallbacks(std::function<void()> continueAction, std::function<void()> compareAction);
  void SetupLocalPlayerProfileImage(const engine::Sprite& sprite) { SetFace(player, sprite); }
  void SetupOpponentProfileImage(const engine::Sprite& sprite) { SetFace(opponent, sprite); }
  // Places each handler's bubbles on its side's rectangle (the opponent's mirrored), under this view.
  void SetupExpressionHandler(std::shared_ptr<match_flow::IExpressionHandler> playerHandler,
                              std::shared_ptr<match_flow::IExpressionHandler> opponentHandler);
  void ReplayEndMatch(int32_t playerScore, int32_t opponentScore, bool playerForfeited, bool opponentForfeited);
  // Each after `delay` seconds of game time.
  void PlayWinnerParticles(float delay);
  void PlayCoinsAnimation(float delay);
  void PlayTrophiesAnimation(float delay);
  // Mutes every root track not named, plays the sequence and runs `completion` after its duration.
  void PlayAnimation(const std::vector<std::string>& trackNames, std::function<void()> completion);
  void ContinueClick();
  void CompareClick();

  // ---- Test hooks ----
  bool PlayerWon() const { return playerWon_; }
  const ui::Sequence& TrophySequence() const { return trophySequence_; }
  framework::widgets::CurrencyAnimationBehaviour* RunningCoins() const { return currencyAnimation_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const Side& Winner() const { return playerWon_ ? player : opponent; }
  void SetFace(Side& side, const engine::Sprite& sprite);
  void RunCoins();
  // `action` after `delay` seconds, dropped with this view.
  void After(float delay, std::function<void()> action);
  // The point on the screen of the rectangle's centre.
  engine::Vector2 ScreenPoint(const ui::RectTransform* rect) const;

  // Set up at run time.
  int32_t coins_ = 0;
  int32_t playerTrophies_ = 0;
  int32_t opponentTrophies_ = 0;
  int32_t trophiesWon_ = 0;
  int32_t trophiesLost_ = 0;
  bool playerWon_ = false;
  std::function<void()> continueAction_;
  std::function<void()> compareAction_;
  std::shared_ptr<match_flow::IExpressionHandler> playerExpressionHandler_;
  std::shared_ptr<match_flow::IExpressionHandler> opponentExpressionHandler_;
  engine::Weak<framework::widgets::CurrencyAnimationBehaviour> currencyAnimation_;
  // The sequence as the view was made, its tracks muted per play.
  std::shared_ptr<ui::SequenceAsset> screenAnimation_;
  ui::Sequence trophySequence_;
};

}  // namespace social
