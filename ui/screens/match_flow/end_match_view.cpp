/*
 * Fills the end-of-match screen from two results and plays its sequence, whose markers start the
 * coins, trophies, particles and badge bar. Awake ties the buttons and markers to this view, Setup
 * puts back the plain sequence, one of the three results methods stores the results and writes the
 * labels, and PlayAnimation starts the sequence. SetupCommonResults sets the results and the
 * winner flag that the rewards, trophies, coins and particles read later, so it has to run before
 * them. Bubble handlers must be registered before the results, because a forfeit is shown through
 * them. Widgets are held weakly, and one that is absent is skipped.
 */
#include "ui/screens/match_flow/end_match_view.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <utility>

#include "assets/items/attribute_displayers.h"
#include "core/logging/logger.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/match_flow/bubble_position_calculator.h"

namespace match_flow {

namespace {

// A label that the template lacks or that is already destroyed is passed over, so callers need no
// check of their own.
void SetText(const engine::Weak<ui::Text>& label, std::string text) {
  if (ui::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the whole game object that carries the component, so its children appear and disappear
// with it.
template <typename T>
void SetShown(const engine::Weak<T>& component, bool shown) {
  if (T* target = component.Get()) target->GetGameObject().SetActive(shown);
}

// A game object has no GetGameObject(), so it needs this overload. Being no template, it wins over
// the one above when both match equally well.
void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) { SetShown(object.Get(), shown); }

// any_cast asks for the exact type, so a delay stored as an int, say 2, is not converted and
// counts as 0, just like a missing argument.
double DelayOf(const ui::SequenceMarker& marker) {
  if (const double* delay = std::any_cast<double>(&marker.argument)) return *delay;
  if (const float* delay = std::any_cast<float>(&marker.argument)) return *delay;
  return 0.0;
}

// Reaches the track and its direct children, not the levels below them.
void SetMuted(ui::SequenceTrack& track, bool muted) {
  track.muted = muted;
  for (ui::SequenceTrack& child : track.children) child.muted = muted;
}

// The rectangle's centre on the screen; the origin without one.
engine::Vector2 ScreenPoint(const ui::RectTransform* rect) {
  return rect ? ui::rect_utility::ScreenCenter(*rect, nullptr) : engine::Vector2{};
}

// Null when the component is gone, which ScreenPoint turns into the origin.
template <typename T>
const ui::RectTransform* RectOf(const engine::Weak<T>& component) {
  const T* target = component.Get();
  return target ? ui::RectTransform::Of(target->GetGameObject()) : nullptr;
}

}  // namespace

void EndMatchView::Awake() {
  RegularView::Awake();
  if (framework::widgets::AnimatedButton* button = compareButton.Get()) {
    // The callback is looked up at the click and not here, so SetCallbacks may come after Awake
    // and may replace a callback later.
    button->AddListener([this] {
      if (_compareButtonCallback) _compareButtonCallback();
    });
  }
  if (framework::widgets::AnimatedButton* button = continueButton.Get()) {
    button->AddListener([this] {
      if (_continueButtonCallback) _continueButtonCallback();
    });
  }
  if (ui::SequenceDirector* director = animationPlayer.Get()) {
    // Turns a member function that takes a delay into a marker handler, reading the delay from the
    // marker each time it fires.
    const auto timed = [this](void (EndMatchView::*entry)(double)) {
      return [this, entry](const ui::SequenceMarker& marker) { (this->*entry)(DelayOf(marker)); };
    };
    // The names must match those of the markers in the sequence assets, as they are the only link
    // between the two.
    director->SetMarkerHandler("PlayCoinsAnimation", timed(&EndMatchView::PlayCoinsAnimation));
    director->SetMarkerHandler("PlayTrophiesAnimation", timed(&EndMatchView::PlayTrophiesAnimation));
    director->SetMarkerHandler("PlayWinnerParticles", timed(&EndMatchView::PlayWinnerParticles));
    director->SetMarkerHandler("PlayProgressBarAnimation", timed(&EndMatchView::PlayProgressBarAnimation));
    director->SetMarkerHandler("OnChampionBadgeSlideIn", timed(&EndMatchView::OnChampionBadgeSlideIn));
    director->SetMarkerHandler("PauseAnimations", [this](const ui::SequenceMarker&) { PauseAnimations(); });
    director->SetMarkerHandler("ResumeAnimations", [this](const ui::SequenceMarker&) { ResumeAnimations(); });
  }
  // Gives the director a sequence from the start, so that PlayAnimation has one even before Setup.
  SetSequence(_endMatchAnimation);
}

void EndMatchView::OnDestroy() {
  // The fly-in is instantiated through the world as an object of its own, and its callbacks hold
  // this view, so it is cleaned up and destroyed here and must not run on.
  if (framework::widgets::CurrencyAnimationBehaviour* coins = currencyAnimator.Get()) {
    coins->Cleanup();
    GetWorld().Destroy(&coins->GetGameObject());
  }
  currencyAnimator = nullptr;
  _trophiesAnimation.Kill();
  // Kills the delayed calls from After and the balloon sequences, which carry this view as their
  // target. Their actions would otherwise reach into a destroyed view.
  ui::TweenManager::Of(GetWorld()).Kill(this);
  RegularView::OnDestroy();
}

// A null asset leaves the current sequence in place.
void EndMatchView::SetSequence(const std::shared_ptr<ui::SequenceAsset>& asset) {
  if (ui::SequenceDirector* director = animationPlayer.Get(); director && asset) director->SetAsset(asset);
}

// Replaces all five at once, so an argument left empty clears the earlier callback. Each is
// checked before it is called.
void EndMatchView::SetCallbacks(Action compare, Action continueAction, Action currencyAnimationDone, Action coinSound,
                                Action championBadgeOnboarding) {
  _compareButtonCallback = std::move(compare);
  _continueButtonCallback = std::move(continueAction);
  _onCurrencyAnimationDoneCallback = std::move(currencyAnimationDone);
  _coinSoundCallback = std::move(coinSound);
  _championBadgeOnboarding = std::move(championBadgeOnboarding);
}

void EndMatchView::SetTexts(metagame::IMetagameLocalization* texts) {
  // The panel keeps the bare pointer, so the texts must outlive it.
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get()) badge->texts = texts;
}

void EndMatchView::Setup(const std::string& playerName, const std::string& opponentName) {
  // Undoes an earlier EnableChampionBadgeAnimation. Together with the two hides at the end, this
  // means Setup has to come before the badge and tournament calls, or it would cancel them.
  SetSequence(_endMatchAnimation);
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get()) badge->SetupName(playerName);
  SetText(labelPlayerName, playerName);
  SetText(labelOpponentName, opponentName);
  SetShown(_tournamentMatchView, false);
  SetShown(_endMatchChampionBadgeView, false);
}

void EndMatchView::SetupLocalPlayerProfileImage(const engine::Sprite& sprite) {
  if (ui::Image* face = imageFacePlayer.Get()) face->SetSprite(sprite);
  // The badge panel shows the same picture as the player's own face.
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get()) badge->SetupPicture(sprite);
}

void EndMatchView::SetupOpponentProfileImage(const engine::Sprite& sprite) {
  if (ui::Image* face = imageFaceOpponent.Get()) face->SetSprite(sprite);
}

void EndMatchView::SetupChampionBadge(const assets::ChampionBadgeAssets& art,
                                      const std::optional<engine::Sprite>& baseSprite,
                                      const std::optional<engine::Sprite>& whitesSprite, int32_t startGems,
                                      int32_t minGems, int32_t maxGems, Action progressSound) {
  // Only kept here; it is handed to the panel when the marker starts the bar.
  _playProgressSound = std::move(progressSound);
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get())
    badge->SetupChampionBadge(art, baseSprite, whitesSprite, startGems, minGems, maxGems);
}

void EndMatchView::SetupChampionBadgeEarnedGems(int32_t earnedGems) {
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get()) badge->SetupEarnedGems(earnedGems);
}

// Call it after Setup, which selects the plain sequence, and before PlayAnimation, which reads
// whichever asset the director holds at that moment.
void EndMatchView::EnableChampionBadgeAnimation() { SetSequence(_endMatchAnimationChampionBadge); }

void EndMatchView::SetupNormalMatchResultsView(const Result& myResult, const Result& opponentResult,
                                               const std::optional<engine::Sprite>& bagSprite,
                                               const std::optional<std::string>& bagName) {
  // Comes first because the rewards and trophies below read the results and the winner it stores.
  SetupCommonResults(myResult, opponentResult);
  SetupBags(bagSprite, bagName);
  SetupRewards();
  SetupTrophies();
}

void EndMatchView::SetupTournamentMatchResultsView(const Result& myResult, const Result& opponentResult,
                                                   const std::optional<engine::Sprite>& bagSprite,
                                                   const std::optional<std::string>& bagName) {
  SetShown(_tournamentMatchView, true);
  SetupCommonResults(myResult, opponentResult);
  SetupBags(bagSprite, bagName);
  SetupRewards();
  // Trophies play no part here: both boxes are hidden and no counting animation is built.
  SetShown(rectPlayerTrophies, false);
  SetShown(rectOpponentTrophies, false);
}

// Shows neither bag nor coins, so everything that belongs to them is hidden one by one, and only
// the trophies are set up as in a normal match.
void EndMatchView::SetupFriendMatchResultsView(const Result& myResult, const Result& opponentResult) {
  SetupCommonResults(myResult, opponentResult);
  SetShown(imageEmptyBag, false);
  SetShown(imageBag, false);
  SetShown(labelBagName, false);
  SetShown(labelCoinsPool, false);
  SetShown(labelCoinsPlayer, false);
  SetShown(labelCoinsOpponent, false);
  SetShown(playerRewardSector, false);
  SetShown(oppRewardSector, false);
  SetupTrophies();
}

void EndMatchView::SetupCommonResults(const Result& myResult, const Result& opponentResult) {
  _myResult = myResult;
  _opponentResult = opponentResult;
  // The comparison is offered only against a human opponent.
  SetShown(compareButton, !_opponentResult.IsBot());
  _playerWon = _myResult.WonAgainst(_opponentResult);
  // If both players forfeited, the bubble goes to the local player.
  const Result* forfeiter = _myResult.Forfeited ? &_myResult : (_opponentResult.Forfeited ? &_opponentResult : nullptr);
  if (forfeiter && forfeitIcon) {
    // The lookup works only if SetupExpressionHandler has already run for that player; otherwise a
    // warning is logged and the results appear without the bubble.
    if (IExpressionHandler* handler = Handler(forfeiter->PlayerId, "forfeit"))
      handler->SetupForfeitBubble(*forfeitIcon);
  }
  const engine::CultureInfo culture = engine::CultureInfo::Current(GetWorld());
  const std::string playerScore = assets::ThousandSeparatorText(_myResult.Score, culture);
  SetText(labelScorePlayer, playerScore);
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get()) badge->SetupScore(playerScore);
  SetText(labelScoreOpponent, assets::ThousandSeparatorText(_opponentResult.Score, culture));
  SetShown(labelWinnerPlayer, _playerWon);
  // There is no third state: whenever WonAgainst says no, the opponent is marked as the winner.
  SetShown(labelWinnerOpponent, !_playerWon);
  GetTransform().SetAsLastSibling();
}

void EndMatchView::SetupBags(const std::optional<engine::Sprite>& sprite, const std::optional<std::string>& name) {
  // Both parts are needed. A sprite without a name, or a name without a sprite, shows the empty
  // bag.
  const bool empty = !sprite || !name;
  SetShown(imageEmptyBag, empty);
  SetShown(imageBag, !empty);
  SetShown(labelBagName, !empty);
  SetText(labelBagName, name.value_or(""));
  if (ui::Image* bag = imageBag.Get()) bag->SetSprite(sprite);
}

int32_t EndMatchView::Pool() const {
  // The winner's change is the whole pool, while the loser's change is his stake, half of it. A
  // win of 200 gives 200, and a loss of -100 gives |2 * -100| = 200, so both players see the same
  // pool.
  return _playerWon ? _myResult.SoftCurrencyDelta : std::abs(2 * _myResult.SoftCurrencyDelta);
}

void EndMatchView::SetupRewards() {
  SetShown(playerRewardSector, _playerWon);
  SetShown(oppRewardSector, !_playerWon);
  const engine::CultureInfo culture = engine::CultureInfo::Current(GetWorld());
  SetText(labelCoinsPool, assets::ThousandSeparatorText(static_cast<float>(Pool()), culture));
  // The pool starts full and the winner's count at 0, because the coins fly-in later moves the
  // amount from one to the other.
  SetText(labelCoinsPlayer, assets::ThousandSeparatorText(0, culture));
  if (!_playerWon) SetText(labelCoinsOpponent, assets::ThousandSeparatorText(0, culture));
}

void EndMatchView::SetupTrophies() {
  // The results hold the totals after the match, so the change is taken off to find where the
  // count starts: 130 with a change of +30 counts from 100 to 130.
  const int32_t playerBefore = _myResult.Trophies - _myResult.TrophiesDelta;
  const int32_t opponentBefore = _opponentResult.Trophies - _opponentResult.TrophiesDelta;
  SetText(labelTrophiesPlayer, std::to_string(playerBefore));
  SetText(labelTrophiesOpponent, std::to_string(opponentBefore));
  // The label is captured as a weak copy, so a step that arrives after the label is gone writes
  // nothing.
  const auto writer = [](engine::Weak<ui::Text> label) {
    return [label](int value) { SetText(label, std::to_string(value)); };
  };
  engine::World& world = GetWorld();
  // Without this, a second set-up would leave the earlier sequence able to write to the same
  // labels.
  _trophiesAnimation.Kill();
  _trophiesAnimation = ui::Sequence::Create(world);
  // Join starts the opponent's count together with the player's, and both take the same time.
  _trophiesAnimation
      .Append(ui::TweenInt(world, playerBefore, playerBefore + _myResult.TrophiesDelta, kTrophiesSeconds,
                           writer(labelTrophiesPlayer)))
      .Join(ui::TweenInt(world, opponentBefore, opponentBefore + _opponentResult.TrophiesDelta, kTrophiesSeconds,
                         writer(labelTrophiesOpponent)));
  // Without auto-kill the sequence survives its end, so Restart can play it again. The link ties
  // its life to this game object.
  _trophiesAnimation.SetAutoKill(false).SetLink(GetGameObject());
  // It waits here, with the labels showing the old totals, until PlayTrophiesAnimation restarts
  // it.
  _trophiesAnimation.Pause();
}

void EndMatchView::CreateCurrencyAnimation() {
  engine::World& world = GetWorld();
  // A missing template and a template without the fly-in component are logged apart. In both cases
  // no coins fly and the completion callback does not run.
  if (!world.HasTemplate(currencyAnimationTemplate)) {
    core::Logger::LogError("The coins fly-in template {template} is missing", currencyAnimationTemplate);
    return;
  }
  auto* coins = world.Instantiate<framework::widgets::CurrencyAnimationBehaviour>(currencyAnimationTemplate);
  if (!coins) {
    core::Logger::LogError("The coins fly-in template {template} has no fly-in", currencyAnimationTemplate);
    return;
  }
  // The coins fly to the winner's side, and the step callback below picks its label by the same
  // flag.
  const engine::Weak<ui::Image>& destination = _playerWon ? imageCoinsPlayer : imageCoinsOpponent;
  // The pool and the winner's coins, moved together by each step.
  auto pool = std::make_shared<int32_t>(Pool());
  auto won = std::make_shared<int32_t>(0);
  // The callback keeps both amounts through shared pointers, so they outlast this method. With a
  // pool of 200 and a step of 20, the labels go to 180 and 20, and their sum stays 200.
  coins->Setup(*pool, ScreenPoint(RectOf(labelCoinsPool)), ScreenPoint(RectOf(destination)),
               [this, pool, won, label = _playerWon ? labelCoinsPlayer : labelCoinsOpponent](int32_t increment,
                                                                                             engine::Vector2) {
                 *pool -= increment;
                 *won += increment;
                 const engine::CultureInfo culture = engine::CultureInfo::Current(GetWorld());
                 SetText(labelCoinsPool, assets::ThousandSeparatorText(static_cast<float>(*pool), culture));
                 SetText(label, assets::ThousandSeparatorText(static_cast<float>(*won), culture));
                 if (_coinSoundCallback) _coinSoundCallback();
               });
  currencyAnimator = coins;
  // The offset is counted from the view's own depth, or from 0 when it has no parent.
  coins->SetDepth((Parent() ? GetDepth() : 0.0f) + kCoinsDepthOffset);
  // The callback is stored in the fly-in itself, so it holds a weak reference and checks it before
  // destroying the object.
  engine::Weak<framework::widgets::CurrencyAnimationBehaviour> weak = coins;
  coins->SetCompletionCallback([this, weak] {
    // The listener hears of the end first, while the fly-in still exists.
    if (_onCurrencyAnimationDoneCallback) _onCurrencyAnimationDoneCallback();
    if (framework::widgets::CurrencyAnimationBehaviour* done = weak.Get()) GetWorld().Destroy(&done->GetGameObject());
    // Cleared only if it still names the finished fly-in. A newer one stays on record, so
    // OnDestroy can clean it up.
    if (currencyAnimator.Get() == weak.Get()) currencyAnimator = nullptr;
  });
  // Started last, once the step and completion callbacks and the depth are in place.
  coins->RunCoins();
}

// A negative delay counts as 0. The target lets OnDestroy find and kill the call, and the link
// ties it to the game object, so an action may use `this` freely.
void EndMatchView::After(double delay, Action action) {
  ui::DelayedCall(GetWorld(), static_cast<float>(std::max(delay, 0.0)), std::move(action))
      .SetTarget(this)
      .SetLink(GetGameObject());
}

void EndMatchView::PlayCoinsAnimation(double delay) {
  After(delay, [this] { CreateCurrencyAnimation(); });
}

void EndMatchView::PlayTrophiesAnimation(double delay) {
  // Restart goes back to the totals before the match, whether the sequence is still waiting or has
  // already finished.
  After(delay, [this] { _trophiesAnimation.Restart(); });
}

void EndMatchView::PlayWinnerParticles(double delay) {
  // The side is picked when the delay ends, from the winner flag as it stands then.
  After(delay, [this] { SetShown(_playerWon ? particlesPlayer : particlesOpponent, true); });
}

// The marker's delay is not used: the bar starts at the marker itself and always runs for
// kProgressBarSeconds.
void EndMatchView::PlayProgressBarAnimation(double) {
  if (EndMatchChampionBadgeView* badge = _endMatchChampionBadgeView.Get())
    badge->PlayProgressBarAnimation(kProgressBarSeconds, _playProgressSound);
}

// Fires at the marker without a delay, and does nothing when no onboarding was given to
// SetCallbacks.
void EndMatchView::OnChampionBadgeSlideIn(double) {
  if (_championBadgeOnboarding) _championBadgeOnboarding();
}

// Holds the director only. Delayed calls and tweens that markers have already started belong to
// the tween manager and are not touched here.
void EndMatchView::PauseAnimations() {
  if (ui::SequenceDirector* director = animationPlayer.Get()) director->Pause();
}

void EndMatchView::ResumeAnimations() {
  if (ui::SequenceDirector* director = animationPlayer.Get()) director->Resume();
}

void EndMatchView::PlayAnimation(const std::vector<std::string>& trackNames, Action completion) {
  ui::SequenceDirector* director = animationPlayer.Get();
  const std::shared_ptr<ui::SequenceAsset> asset = director ? director->Asset() : nullptr;
  // Without a director or an asset the call ends here, and `completion` does not run.
  if (!asset) {
    core::Logger::LogError("The end-of-match screen has no sequence to play");
    return;
  }
  // Each top-level track is set anew on every call, so nothing carries over from an earlier
  // choice. A name that matches no track has no effect, and an empty list mutes them all.
  for (ui::SequenceTrack& track : asset->tracks)
    SetMuted(track, std::find(trackNames.begin(), trackNames.end(), track.name) == trackNames.end());
  // Stopping first makes Play begin at the start, even if the sequence was already running.
  director->Stop();
  director->Play();
  // The end is timed by the asset's full length, whichever tracks are muted.
  After(asset->duration, [completion = std::move(completion)] {
    if (completion) completion();
  });
}

// The handler gets a calculator for its side of the screen and this view as its parent. A second
// handler for the same number replaces the first, while a null one is ignored and leaves the
// registered one in place.
void EndMatchView::SetupExpressionHandler(int32_t playerNumber, std::shared_ptr<IExpressionHandler> handler,
                                          bool isPlayer) {
  if (!handler) return;
  std::shared_ptr<RectBubblePositionCalculator> calculator;
  if (isPlayer) {
    calculator = std::make_shared<RectPlayerBubblePositionCalculator>();
  } else {
    calculator = std::make_shared<RectOpponentBubblePositionCalculator>();
  }
  // Without the rectangle the calculator is still handed over, only not set up.
  if (ui::RectTransform* rect = (isPlayer ? rectPlayer : rectOpponent).Get()) calculator->Setup(*rect);
  handler->SetPositionCalculator(std::move(calculator));
  handler->SetParent(GetTransform());
  _expressionHandlers[playerNumber] = std::move(handler);
}

// The quiet lookup: null for an unknown number. Handler below adds the warning.
IExpressionHandler* EndMatchView::HandlerOf(int32_t playerNumber) const {
  const auto found = _expressionHandlers.find(playerNumber);
  return found == _expressionHandlers.end() ? nullptr : found->second.get();
}

// `what` only names the dropped request in the log, and callers must still check for null.
IExpressionHandler* EndMatchView::Handler(int32_t playerNumber, const char* what) const {
  IExpressionHandler* handler = HandlerOf(playerNumber);
  if (!handler) {
    core::Logger::LogWarning("The end-of-match screen has no bubbles for player {player}: {what} ignored", playerNumber,
                             std::string(what));
  }
  return handler;
}

void EndMatchView::ShowEmoji(int32_t playerNumber, const std::string& emojiId) {
  if (IExpressionHandler* handler = Handler(playerNumber, "emoji")) handler->SetupEmojiBubble(emojiId);
}

void EndMatchView::ShowSpeech(int32_t playerNumber, const std::string& phraseId) {
  if (IExpressionHandler* handler = Handler(playerNumber, "phrase")) handler->SetupSpeechBubble(phraseId);
}

void EndMatchView::ShowRetry(const std::string& text) {
  // Switched off before the text is written, so that the localizer does not put its own text back
  // over it.
  if (services::LocalizedText* localizer = continueLabelLocalizer.Get()) localizer->SetEnabled(false);
  SetText(continueLabel, text);
}

void EndMatchView::SetTitle(const std::string& title) {
  // The header is hidden by Setup and shown by the tournament results, but it can be filled in
  // either state. The two setters below work the same way.
  if (TournamentMatchView* header = _tournamentMatchView.Get()) header->SetTitle(title);
}

void EndMatchView::SetMatch(std::pair<int32_t, int32_t> match) {
  if (TournamentMatchView* header = _tournamentMatchView.Get()) header->SetMatch(match);
}

void EndMatchView::SetCustomization(const assets::TournamentAssets& tournament) {
  if (TournamentMatchView* header = _tournamentMatchView.Get()) header->SetCustomization(tournament);
}

void EndMatchView::ShowPlayerMessageBalloon(const std::string& message) {
  ShowBalloon(playerBalloon, playerMsgText, message);
}

void EndMatchView::ShowOpponentMessageBalloon(const std::string& message) {
  ShowBalloon(opponentBalloon, opponentMsgText, message);
}

void EndMatchView::ShowBalloon(const engine::Weak<engine::GameObject>& balloon, const engine::Weak<ui::Text>& text,
                               const std::string& message) {
  engine::GameObject* shownBalloon = balloon.Get();
  ui::Text* label = text.Get();
  // Both the balloon and its label are needed; with either missing, nothing changes.
  if (!shownBalloon || !label) return;
  // Repeating the message already on show does not replay the animation. A different text, or a
  // hidden balloon, does.
  if (shownBalloon->ActiveSelf() && label->GetText() == message) return;
  label->SetText(message);
  // The label's grandparent is what grows, so the frame around the text scales with it. If the
  // label is not nested that deep, the balloon itself is scaled.
  engine::Transform* grown = label->GetTransform().Parent() ? label->GetTransform().Parent()->Parent() : nullptr;
  if (!grown) grown = &shownBalloon->GetTransform();
  engine::World& world = GetWorld();
  ui::Sequence sequence = ui::Sequence::Create(world);
  // The balloon appears only when the sequence starts, already at its small scale, so it is not
  // seen at full size first.
  sequence.OnStart([balloon] {
    if (engine::GameObject* shown = balloon.Get()) {
      shown->SetActive(true);
      shown->GetTransform().SetLocalScale(engine::Vector3{kBalloonStartScale, kBalloonStartScale, kBalloonStartScale});
    }
  });
  sequence.Join(ui::TweenScale(*grown, 1.0f, kBalloonSeconds).SetEase(ui::Ease::kInCirc));
  // Appended, so the punch begins once the growth has reached full scale, and it swings around
  // that scale.
  sequence.Append(ui::PunchScale(*grown, engine::Vector3{kBalloonPunch, kBalloonPunch, kBalloonPunch},
                                 kBalloonPunchSeconds, kBalloonPunchVibrato, kBalloonPunchElasticity));
  // The target and the link are the same as in After, so the sequence ends with the view.
  sequence.SetTarget(this).SetLink(GetGameObject());
}

}  // namespace match_flow
