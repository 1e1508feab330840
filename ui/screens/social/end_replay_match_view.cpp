/*
 * Shows the result of a replayed match and plays its timed effects. Setup stores the trophy and
 * coin counts, ReplayEndMatch decides the winner from scores and forfeits and prepares the
 * counters, and PlayAnimation runs the director, whose markers start the effects. The order
 * matters: the counters are built from the stored counts, and the particles and coins go to
 * whichever side was last marked as winner. Delayed steps are linked to the view's object, while
 * the coin fly-in is an object of its own that the view has to destroy.
 */
#include "ui/screens/social/end_replay_match_view.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/tween.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

void SetText(const engine::Weak<ui::Text>& label, std::string text) {
  if (ui::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// The pointer form of any_cast returns null on a type mismatch instead of throwing, so a marker
// may carry a float, a double or nothing. Any other held type, an int included, gives a delay of
// 0.
float DelayOf(const ui::SequenceMarker& marker) {
  if (const float* delay = std::any_cast<float>(&marker.argument)) return *delay;
  if (const double* delay = std::any_cast<double>(&marker.argument)) return static_cast<float>(*delay);
  return 0.0f;
}

}  // namespace

void EndReplayMatchView::Awake() {
  MainCanvasView::Awake();
  // The asset is taken here so that PlayAnimation can mute its tracks later. The handlers capture
  // this view and one of its member functions, so each marker name leads to one effect.
  if (ui::SequenceDirector* director = animationPlayer.Get()) {
    screenAnimation_ = director->Asset();
    // The sequence's markers time the effects, each with its delay.
    const auto handler = [this](void (EndReplayMatchView::*effect)(float)) {
      return [this, effect](const ui::SequenceMarker& marker) { (this->*effect)(DelayOf(marker)); };
    };
    director->SetMarkerHandler("PlayWinnerParticles", handler(&EndReplayMatchView::PlayWinnerParticles));
    director->SetMarkerHandler("PlayCoinsAnimation", handler(&EndReplayMatchView::PlayCoinsAnimation));
    director->SetMarkerHandler("PlayTrophiesAnimation", handler(&EndReplayMatchView::PlayTrophiesAnimation));
  }
  // The template's wiring: for the view's whole life.
  if (framework::widgets::AnimatedButton* button = continueButton.Get())
    button->AddListener([this] { ContinueClick(); });
  if (framework::widgets::AnimatedButton* button = compareButton.Get()) button->AddListener([this] { CompareClick(); });
}

// The fly-in goes first because its step and completion callbacks hold a raw pointer to this view.
// The base class is torn down last, after everything that uses the view has been stopped.
void EndReplayMatchView::OnDestroy() {
  if (framework::widgets::CurrencyAnimationBehaviour* coins = currencyAnimation_.Get()) {
    coins->Cleanup();
    GetWorld().Destroy(&coins->GetGameObject());
  }
  currencyAnimation_ = nullptr;
  trophySequence_.Kill();
  MainCanvasView::OnDestroy();
}

// Has to run before ReplayEndMatch, which computes the final trophies from the counts kept here,
// and before the coin fly-in, which reads the coin total.
void EndReplayMatchView::Setup(const std::string& playerName, const std::string& opponentName, int32_t playerTrophies,
                               int32_t opponentTrophies, int32_t trophiesWon, int32_t trophiesLost, int32_t coins) {
  SetText(player.nameLabel, playerName);
  SetText(opponent.nameLabel, opponentName);
  SetText(player.coinsLabel, "0");
  SetText(opponent.coinsLabel, "0");
  SetText(player.trophiesLabel, std::to_string(playerTrophies));
  SetText(opponent.trophiesLabel, std::to_string(opponentTrophies));
  playerTrophies_ = playerTrophies;
  opponentTrophies_ = opponentTrophies;
  trophiesWon_ = trophiesWon;
  trophiesLost_ = trophiesLost;
  coins_ = coins;
}

void EndReplayMatchView::SetCallbacks(std::function<void()> continueAction, std::function<void()> compareAction) {
  continueAction_ = std::move(continueAction);
  compareAction_ = std::move(compareAction);
}

void EndReplayMatchView::SetFace(Side& side, const engine::Sprite& sprite) {
  if (ui::Image* face = side.faceImage.Get()) face->SetSprite(sprite);
}

void EndReplayMatchView::SetupExpressionHandler(std::shared_ptr<match_flow::IExpressionHandler> playerHandler,
                                                std::shared_ptr<match_flow::IExpressionHandler> opponentHandler) {
  playerExpressionHandler_ = std::move(playerHandler);
  opponentExpressionHandler_ = std::move(opponentHandler);
  // The two sides differ only in the calculator type, so one generic lambda serves both. The
  // calculator gets its rectangle before the handler receives it, and a null handler is skipped.
  const auto place = [this](match_flow::IExpressionHandler* handler, const Side& side, auto calculator) {
    if (!handler) return;
    if (ui::RectTransform* rect = side.rect.Get()) calculator->Setup(*rect);
    handler->SetPositionCalculator(std::move(calculator));
    handler->SetParent(GetTransform());
  };
  place(playerExpressionHandler_.get(), player, std::make_shared<match_flow::RectPlayerBubblePositionCalculator>());
  place(opponentExpressionHandler_.get(), opponent,
        std::make_shared<match_flow::RectOpponentBubblePositionCalculator>());
}

void EndReplayMatchView::ReplayEndMatch(int32_t playerScore, int32_t opponentScore, bool playerForfeited,
                                        bool opponentForfeited) {
  // An opponent's forfeit wins for the player whatever the scores, and a forfeit by the player
  // alone loses even at 5 to 3. Without forfeits the player needs a strictly higher score, so 3 to
  // 3 counts as the opponent's win. The controller applies the same rule for its own flag; change
  // both together.
  playerWon_ = opponentForfeited || (playerScore > opponentScore && !playerForfeited);
  SetText(player.scoreLabel, std::to_string(playerScore));
  SetText(opponent.scoreLabel, std::to_string(opponentScore));
  // The conditional yields a temporary pointer, whose life the const reference extends to the end
  // of the function. With no forfeit it is null and no bubble is set up.
  const std::shared_ptr<match_flow::IExpressionHandler>& forfeiter =
      playerForfeited ? playerExpressionHandler_ : (opponentForfeited ? opponentExpressionHandler_ : nullptr);
  if (forfeiter && forfeitIcon) forfeiter->SetupForfeitBubble(*forfeitIcon);
  SetShown(player.winnerLabel, playerWon_);
  SetShown(opponent.winnerLabel, !playerWon_);
  SetShown(player.coinsObject, playerWon_);
  SetShown(opponent.coinsObject, !playerWon_);

  if (!playerWon_) {
    SetText(player.trophiesLabel, std::to_string(playerTrophies_));
    SetText(opponent.trophiesLabel, std::to_string(opponentTrophies_));
  }
  // The same two amounts serve either outcome. With 1200 against 1180 trophies, 30 to win and 20
  // to lose, a win ends at 1230 and 1160, a loss at 1180 and 1210.
  const int32_t playerEnd = playerWon_ ? playerTrophies_ + trophiesWon_ : playerTrophies_ - trophiesLost_;
  const int32_t opponentEnd = playerWon_ ? opponentTrophies_ - trophiesLost_ : opponentTrophies_ + trophiesWon_;
  const auto writer = [](engine::Weak<ui::Text> label) {
    return [label](int value) { SetText(label, std::to_string(value)); };
  };
  // A sequence left from an earlier call does not end itself, since auto-kill is off, and would go
  // on writing to the same labels.
  trophySequence_.Kill();
  trophySequence_ = ui::Sequence::Create(GetWorld());
  // Join starts the second counter together with the first, so the whole sequence lasts 0.5 s
  // rather than 1 s.
  trophySequence_
      .Append(ui::TweenInt(GetWorld(), playerTrophies_, playerEnd, kTrophiesSeconds, writer(player.trophiesLabel)))
      .Join(ui::TweenInt(GetWorld(), opponentTrophies_, opponentEnd, kTrophiesSeconds, writer(opponent.trophiesLabel)));
  // Without auto-kill the sequence survives its own completion, so PlayTrophiesAnimation can
  // restart it for every play.
  trophySequence_.SetAutoKill(false).SetLink(GetGameObject());
  trophySequence_.Pause();
}

// The link to the view's object is what lets callers capture a raw this in their actions.
void EndReplayMatchView::After(float delay, std::function<void()> action) {
  ui::DelayedCall(GetWorld(), delay, std::move(action)).SetLink(GetGameObject());
}

void EndReplayMatchView::PlayWinnerParticles(float delay) {
  // The winner is looked up when the delay ends, not when the marker fires.
  After(delay, [this] { SetShown(Winner().winnerParticles, true); });
}

void EndReplayMatchView::PlayCoinsAnimation(float delay) {
  After(delay, [this] { RunCoins(); });
}

void EndReplayMatchView::PlayTrophiesAnimation(float delay) {
  After(delay, [this] { trophySequence_.Restart(); });
}

// A missing rectangle gives the zero point, so the fly-in can still be set up.
engine::Vector2 EndReplayMatchView::ScreenPoint(const ui::RectTransform* rect) const {
  return rect ? ui::rect_utility::ScreenCenter(*rect, Camera()) : engine::Vector2{};
}

void EndReplayMatchView::RunCoins() {
  engine::World& world = GetWorld();
  if (!world.HasTemplate(currencyAnimationTemplate)) {
    core::Logger::LogError("The coin fly-in template {template} is missing", currencyAnimationTemplate);
    return;
  }
  auto* coins = world.Instantiate<framework::widgets::CurrencyAnimationBehaviour>(currencyAnimationTemplate);
  if (!coins) {
    core::Logger::LogError("The coin fly-in template {template} has no fly-in", currencyAnimationTemplate);
    return;
  }
  const Side& winner = Winner();
  // The pool and the winner's count, moved together by each step.
  auto pool = std::make_shared<int32_t>(coins_);
  // The step callback may be copied, so both counts live behind shared pointers and every copy
  // works on the same numbers.
  auto won = std::make_shared<int32_t>(0);
  // With 50 coins, a first step of 10 leaves 40 in the pool and shows 10 at the winner. The
  // winner's label is captured by value, so a fly-in under way keeps its target even if the winner
  // changes.
  coins->Setup(coins_,
               ScreenPoint(coinPoolLabel.Get() ? ui::RectTransform::Of(coinPoolLabel.Get()->GetGameObject()) : nullptr),
               ScreenPoint(winner.coinsImage.Get()),
               [this, pool, won, label = winner.coinsLabel](int32_t increment, engine::Vector2) {
                 *pool -= increment;
                 *won += increment;
                 SetText(coinPoolLabel, economy::GroupedNumber(GetWorld(), *pool));
                 SetText(label, economy::GroupedNumber(GetWorld(), *won));
               });
  coins->SetDepth(GetDepth() + kCoinsDepthOffset);
  engine::Weak<framework::widgets::CurrencyAnimationBehaviour> weak = coins;
  // The callback is stored in the fly-in itself, so it refers back to it weakly.
  coins->SetCompletionCallback([this, weak] {
    if (framework::widgets::CurrencyAnimationBehaviour* done = weak.Get()) GetWorld().Destroy(&done->GetGameObject());
    // Clears the field only when it does not hold a newer fly-in, which must stay reachable for
    // OnDestroy.
    if (currencyAnimation_.Get() == weak.Get()) currencyAnimation_ = nullptr;
  });
  // Stored before the run starts, so that a completion arriving during RunCoins would find the
  // field filled and clear it.
  currencyAnimation_ = coins;
  coins->RunCoins();
}

void EndReplayMatchView::PlayAnimation(const std::vector<std::string>& trackNames, std::function<void()> completion) {
  ui::SequenceDirector* director = animationPlayer.Get();
  // Covers a director that was not yet available when the view woke.
  if (director && !screenAnimation_) screenAnimation_ = director->Asset();
  if (!director || !screenAnimation_) {
    core::Logger::LogError("The end-of-replay screen has no animation to play");
    return;
  }
  // Sets the flag on every track, both ways, so a selection from an earlier play does not linger.
  // With tracks A, B and C and the names {A}, B and C are muted and A is not.
  for (ui::SequenceTrack& track : screenAnimation_->tracks) {
    track.muted = std::find(trackNames.begin(), trackNames.end(), track.name) == trackNames.end();
  }
  director->Stop();
  director->Play();
  // The wait is the whole asset's duration, even when the tracks left unmuted end sooner. The
  // timer is linked to the view, so completion does not run once the view's object is gone.
  After(static_cast<float>(screenAnimation_->duration), std::move(completion));
}

// An unset callback makes the tap do nothing.
void EndReplayMatchView::ContinueClick() {
  if (continueAction_) continueAction_();
}

void EndReplayMatchView::CompareClick() {
  if (compareAction_) compareAction_();
}

}  // namespace social
