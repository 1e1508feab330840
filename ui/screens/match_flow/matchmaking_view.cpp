/*
 * Runs the matchmaking screen from the search to the start of the match. Setup fills in the texts
 * and hides what belongs to later stages, and Step then advances the picture roulette, the
 * starting clock and the estimated time, each under its own flag. A found match is only stored at
 * first: the roulette shows the opponent's picture at its next wrap, stops, and sets off the chain
 * PlayMatchFound, PlayCoinsAnimation and the caller's completion. MatchFoundAndStarting separately
 * runs the clock that ends in the start callback. Widgets are weak references looked up at each
 * use, so a missing one is skipped.
 */
#include "ui/screens/match_flow/matchmaking_view.h"

#include <cmath>
#include <random>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"

namespace match_flow {

namespace {

void SetText(const engine::Weak<ui::Text>& text, std::string value) {
  if (ui::Text* shown = text.Get()) shown->SetText(std::move(value));
}

// A GameObject is switched directly, while for a component its whole GameObject is switched, along
// with anything else on it.
template <typename T>
void SetShown(const engine::Weak<T>& weak, bool shown) {
  if (T* found = weak.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      found->SetActive(shown);
    } else {
      found->GetGameObject().SetActive(shown);
    }
  }
}

// If the player is missing, the completion is dropped without being run. Callers whose flow
// depends on it check for the widget first, as Step does with _animMatchStarting.
void Play(const engine::Weak<framework::effects::FxActionPlayer>& player, double delay,
          std::function<void()> completion = nullptr) {
  if (framework::effects::FxActionPlayer* found = player.Get()) found->Play(delay, std::move(completion));
}

// The shift is relative to the current position, so repeated calls add up.
void MoveDown(const engine::Weak<ui::RectTransform>& rect, float by) {
  if (ui::RectTransform* found = rect.Get()) {
    engine::Vector2 position = found->AnchoredPosition();
    position.y -= by;
    found->SetAnchoredPosition(position);
  }
}

// Calling an empty std::function throws, and several of the view's callbacks may be left empty.
void Call(const std::function<void()>& action) {
  if (action) action();
}

// A new list of the old one's elements, each drawn uniformly from what is left; a fresh seed each time.
void ShuffleList(std::vector<engine::Sprite>& list) {
  std::mt19937 random{std::random_device{}()};
  std::vector<engine::Sprite> shuffled;
  shuffled.reserve(list.size());
  while (!list.empty()) {
    // Both bounds are inclusive, hence the minus one, which cannot wrap because the loop runs only
    // while elements remain. For A, B, C and a first draw of 1, B leads the new list and the next
    // draw picks 0 or 1 from A, C.
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    const size_t index = pick(random);
    shuffled.push_back(std::move(list[index]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  }
  list = std::move(shuffled);
}

}  // namespace

// ---- MatchmakingPlayerView ----

void MatchmakingPlayerView::Setup(const std::optional<engine::Sprite>& avatar,
                                  const std::optional<engine::Sprite>& character, const engine::Gradient& gradient,
                                  const std::string& name, int32_t trophies) {
  // Without an avatar the image keeps the sprite it has, whereas an absent character is passed on
  // to its image.
  if (avatar) {
    if (ui::Image* image = _imgAvatar.Get()) image->SetSprite(avatar);
  }
  if (ui::Image* image = _imgCharacter.Get()) image->SetSprite(character);
  if (auto* widget = _gradientCharacter.Get()) widget->SetGradient(gradient);
  SetText(_lbName, name);
  SetText(_lbTrophies, std::to_string(trophies));
}

// Differs from SetupOpponent only in the glow colour; both share Setup for the rest.
void MatchmakingPlayerView::SetupPlayer(const std::optional<engine::Sprite>& avatar,
                                        const std::optional<engine::Sprite>& character,
                                        const engine::Gradient& gradient, const std::string& name, int32_t trophies) {
  Setup(avatar, character, gradient, name, trophies);
  if (ui::Image* glow = _imgGlow.Get()) glow->SetColor(_colorPlayer);
}

void MatchmakingPlayerView::SetupOpponent(const std::optional<engine::Sprite>& avatar,
                                          const std::optional<engine::Sprite>& character,
                                          const engine::Gradient& gradient, const std::string& name, int32_t trophies) {
  Setup(avatar, character, gradient, name, trophies);
  if (ui::Image* glow = _imgGlow.Get()) glow->SetColor(_colorOpponent);
}

void MatchmakingPlayerView::AnimEnter(double delay, Completion completion) {
  Play(_animEnter, delay, std::move(completion));
}
void MatchmakingPlayerView::AnimExit(double delay, Completion completion) {
  Play(_animExit, delay, std::move(completion));
}
void MatchmakingPlayerView::AnimExitFast(double delay, Completion completion) {
  Play(_animExitFast, delay, std::move(completion));
}

void MatchmakingPlayerView::UpdateAvatar(const engine::Sprite& avatar) {
  if (ui::Image* image = _imgAvatar.Get()) image->SetSprite(avatar);
}

void MatchmakingPlayerView::ShowTrophies() { SetShown(_panelTrophies, true); }
void MatchmakingPlayerView::HideTrophies() { SetShown(_panelTrophies, false); }

// ---- MatchmakingSearchAnimation ----

void MatchmakingSearchAnimation::Step(float dt) {
  // With no frames, size() - 1 would wrap around, and a total time of zero would be divided by
  // below.
  if (_frame.empty() || _animTimeTotal <= 0.0f) return;
  const auto last = static_cast<float>(_frame.size() - 1);
  // The index is taken before the time advances, so the animation opens on its first frame. With 5
  // frames over 1 second, a time of 0.3 gives 0.3 * 4 = 1.2, which rounds to frame 1.
  const auto index = static_cast<size_t>(std::nearbyint(_animTimeCur / _animTimeTotal * last));
  _animTimeCur += dt;
  // Subtracting keeps the remainder, so the loop does not drift. One very long dt can still leave
  // the time above the total, which is why the index is clamped on the next line.
  if (_animTimeCur > _animTimeTotal) _animTimeCur -= _animTimeTotal;
  if (ui::Image* image = _image.Get()) image->SetSprite(_frame[std::min(index, _frame.size() - 1)]);
}

void MatchmakingSearchAnimation::Update() { Step(GetWorld().GetTime().DeltaTime()); }

// ---- MatchmakingCinematic ----

void MatchmakingCinematic::Start() {
  if (auto* camera = blurCamera.Get()) camera->RunDynamic(kBlurTextureName);
}

// ---- MatchmakingView ----

void MatchmakingView::Awake() {
  MainCanvasView::Awake();
  // Players inactive now are left out for the view's whole life.
  if (engine::GameObject* root = _animMatchPrepareRoot.Get()) {
    for (auto* player : root->GetComponentsInChildren<framework::effects::FxActionPlayer>()) {
      // Held weakly, so a player destroyed before the match is found is simply left out when the
      // prepare animations start.
      _animMatchPrepare.emplace_back(player);
    }
  }
}

// Without a text source the key itself is shown and the arguments are ignored.
std::string MatchmakingView::Localized(const char* key, services::LocalizationArguments arguments) const {
  return texts ? texts->GetLocalizedString(key, arguments) : std::string(key);
}

void MatchmakingView::Setup(Action cancel, Action prepareMatch, const assets::TourCourtAssets& tour, int32_t betValue,
                            bool showConsumableSuggestion, engine::GameObject* cinematicCamera,
                            Action suggestionButton) {
  // Index zero makes the first NextPicture call shuffle the pool, so this has to come before the
  // two pictures are set below.
  _nextPoolIndex = 0;
  SetText(_textPlayerBet, services::FormatLocalizedText(kBetFormat, {betValue}));
  SetText(_textOpponentBet, services::FormatLocalizedText(kBetFormat, {betValue}));
  // Widened before doubling, because a bet above 1,073,741,823 would overflow 32 bits:
  // 1,500,000,000 becomes 3,000,000,000.
  SetText(_textTotalBet, services::FormatLocalizedText(kBetFormat, {int64_t{betValue} * 2}));
  _waitTime = 1.0f;
  _cancelCallback = std::move(cancel);
  _prepareMatchCallback = std::move(prepareMatch);
  // The roulette's geometry comes from the layout: the second picture's height is where a wrapped
  // picture re-enters, the first one's is where the opponent's picture comes to rest. Both must be
  // read before Step moves the pictures.
  if (ui::RectTransform* second = _rectOpponent2.Get()) _pictureStartPosY = second->AnchoredPosition().y;
  if (ui::RectTransform* first = _rectOpponent1.Get()) _pictureCenterPosY = first->AnchoredPosition().y;
  if (ui::Image* image = _imageOpponent1.Get()) image->SetSprite(NextPicture());
  if (ui::Image* image = _imageOpponent2.Get()) image->SetSprite(NextPicture());
  _showConsumableSuggestion = showConsumableSuggestion;
  _shouldScroll = true;
  _playersBet = betValue;
  _searchOpponentString = Localized(kFindingOpponentKey);
  if (ui::Image* image = _imgCompareDeck.Get()) image->SetColor(tour.mainColor);

  // PlayMatchFound shows this view and the opponent's coins again once the roulette has stopped.
  SetShown(_opponentView, false);
  SetShown(_opponentCoinsObject, false);
  SetShown(_totalBetObject, false);
  SetShown(_estimatedTimeCanvas, false);
  SetText(_estimatedTimeLabel, Localized(kEstimatedTimeLabelKey));
  SetShown(_imgCompareDeck, false);
  SetShown(_pnTournamentCap, false);

  _cinematicCamera = cinematicCamera;
  if (cinematicCamera) cinematicCamera->SetParent(&GetGameObject(), true);

  SetShown(_consumableClockHolder, false);
  if (IMatchmakingConsumableButtonView* button = _consumableButton.Get()) button->Setup(std::move(suggestionButton));
  SetText(_consumableText, Localized(kPickStringKey));

  if (!showConsumableSuggestion) {
    SetShown(_consumableText, false);
    SetShown(_consumableEquipped, false);
    SetShown(_consumableRecommended, false);
    SetShown(_consumableButton, false);
    // Closes the gap left by the hidden suggestion widgets by lowering the remaining blocks by the
    // same distance, which keeps their spacing.
    MoveDown(_consumableHolder, kNoSuggestionShift);
    MoveDown(_versus, kNoSuggestionShift);
    MoveDown(_totalBetObject, kNoSuggestionShift);
    MoveDown(_estimatedTimeCanvas, kNoSuggestionShift);
  }

  SetShown(_imageTour, false);
  if (MatchmakingPlayerView* player = _playerView.Get()) player->AnimEnter(kEnterDelay, nullptr);
  Play(_animEnter, kEnterDelay);
}

void MatchmakingView::SetupPlayerAvatar(const engine::Sprite& avatar) {
  if (MatchmakingPlayerView* player = _playerView.Get()) player->UpdateAvatar(avatar);
}

void MatchmakingView::SetupOpponentAvatar(const engine::Sprite& avatar) {
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) opponent->UpdateAvatar(avatar);
}

void MatchmakingView::SetEstimatedTime(float estimatedTime) {
  // Written as a negated comparison so that NaN is turned away together with zero and negative
  // estimates; the countdown then stays hidden.
  if (!(estimatedTime > 0.0f)) return;
  _remainingTime = estimatedTime;
  _countDown = true;
  SetShown(_estimatedTimeCanvas, true);
  Play(_animEstimatedTimeIn, 0.0);
}

// Asks for the state in the hierarchy, so a button under an inactive parent counts as hidden even
// if it is active itself.
bool MatchmakingView::CancelButtonVisible() const {
  ui::RectTransform* button = _rectBackButton.Get();
  return button && button->GetGameObject().ActiveInHierarchy();
}

// Hides the button now and shows it again after the given seconds. A second call replaces the
// pending one: hiding for 5 seconds and again 3 seconds later brings the button back at second 8,
// not 5. Without routines there is nothing to bring it back, so it stays hidden.
void MatchmakingView::HideCancel(float seconds) {
  SetShown(_rectBackButton, false);
  if (!routines) return;
  if (_showCancelRoutine) routines->StopRoutine(*_showCancelRoutine);
  _showCancelRoutine = routines->DispatchAsync(
      [this] {
        // The routine has run, so its handle is cleared and no later call tries to stop it.
        _showCancelRoutine.reset();
        // HideCancelForever does not stop a pending routine; this check is what keeps the button
        // hidden when that routine fires.
        if (!_hideCancelForever) SetShown(_rectBackButton, true);
      },
      seconds);
}

void MatchmakingView::OnDestroy() {
  // The routine's lambda holds a bare pointer to this view, so it must not outlive it.
  if (_showCancelRoutine && routines) routines->StopRoutine(*_showCancelRoutine);
  _showCancelRoutine.reset();
  MainCanvasView::OnDestroy();
}

void MatchmakingView::HideCancelForever() {
  _hideCancelForever = true;
  SetShown(_rectBackButton, false);
}

void MatchmakingView::Cancel() { Call(_cancelCallback); }

// Stores the result without interrupting the roulette. From here NextPicture returns the
// opponent's picture, and the completion waits until the animations after the next wrap are
// through.
void MatchmakingView::MatchFoundOnFindMatch(
    const engine::Sprite& opponentPicture, const std::optional<engine::Sprite>& character,
    const engine::Gradient& gradient, const std::string& name, int32_t trophies,
    const framework::widgets::PanelCompareStatsView::Attributes& opponentAttributes,
    const framework::widgets::PanelCompareStatsView::Attributes& playerAttributes, float slowdownFactor,
    Action completion) {
  _opponentCharacterSprite = opponentPicture;
  _matchFound = true;
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) {
    opponent->SetupOpponent(opponentPicture, character, gradient, name, trophies);
  }
  if (auto* stats = _statsView.Get()) {
    stats->SetupAttributes(playerAttributes, opponentAttributes, slowdownFactor);
    stats->UpdateArrows();
  }
  _matchFoundAnimCompleted = std::move(completion);
  // Stops a pending reappearance, so a hidden cancel button does not return once there is a match.
  // A visible one stays until PlayCoinsAnimation hides it.
  if (_showCancelRoutine && routines) routines->StopRoutine(*_showCancelRoutine);
  _showCancelRoutine.reset();
}

void MatchmakingView::MatchFoundAndStarting(int32_t delayTime, Action matchCanStart) {
  if (!_showConsumableSuggestion) {
    // With no suggestion to offer and no delay there is nothing to wait for, so the match may
    // start within this call and no clock is set up.
    if (delayTime == 0) {
      SetShown(_consumableText, true);
      SetText(_consumableText, Localized(kTimeoutEndKey));
      Call(matchCanStart);
      return;
    }
    delayTime += 1;
  }
  _matchStarting = true;
  _matchCanStart = std::move(matchCanStart);
  _matchStartingDelay = static_cast<float>(delayTime);
  const framework::effects::FxActionPlayer* starting = _animMatchStarting.Get();
  // The clock stops early by the length of the starting animation, so that clock and animation
  // together fill the delay. A delay of 10 with a 2 second animation counts down from 8, and the
  // animation takes the last 2. Without the animation the clock covers the whole delay.
  _matchStartingTime = static_cast<float>(delayTime) - (starting ? static_cast<float>(starting->GetDuration()) : 0.0f);
  SetShown(_consumableClockHolder, true);
  if (ui::Image* clock = _consumableClock.Get()) clock->SetFillAmount(1.0f);
  const std::string text = Localized(kTimeoutKey, {delayTime});
  SetShown(_consumableText, true);
  SetText(_consumableText, text);
  if (IMatchmakingEquipConsumableView* list = _consumableEquipView.Get()) list->TimerStart(text, 1.0f);
}

// The two player panels leave without a completion; the caller's completion hangs on _animExit
// alone.
void MatchmakingView::PlayExitSequenceAnimation(Action completion, Action tourAnimation) {
  Call(tourAnimation);
  if (MatchmakingPlayerView* player = _playerView.Get()) player->AnimExitFast(0.0, nullptr);
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) opponent->AnimExitFast(0.0, nullptr);
  Play(_animExit, 0.0, std::move(completion));
}

void MatchmakingView::ShowBet() {
  SetShown(_playerCoinsContainer, true);
  SetShown(_opponentCoinsContainer, true);
  SetShown(_totalCoinsContainer, true);
}

void MatchmakingView::HideBet() {
  SetShown(_playerCoinsContainer, false);
  SetShown(_opponentCoinsContainer, false);
  SetShown(_totalCoinsContainer, false);
}

void MatchmakingView::ShowTrophies() {
  if (MatchmakingPlayerView* player = _playerView.Get()) player->ShowTrophies();
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) opponent->ShowTrophies();
}

void MatchmakingView::HideTrophies() {
  if (MatchmakingPlayerView* player = _playerView.Get()) player->HideTrophies();
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) opponent->HideTrophies();
}

void MatchmakingView::ConsumableEquippedShow() { SetShown(_consumableEquipped, true); }
void MatchmakingView::ConsumableEquippedHide() { SetShown(_consumableEquipped, false); }

// Steps through one, two and three dots, changing every half second. A wait of 1.0 gives n = 3 and
// one dot, 1.5 gives 4 and two dots, 2.0 gives 5 and three. At 1.75 the value is 4.5, which goes
// to 4.
const char* MatchmakingView::DotsFor(float waitTime) {
  // Halves go to the even neighbour, as the default rounding mode does.
  const auto n = static_cast<int64_t>(std::nearbyint((static_cast<double>(waitTime) + 0.5) * 2.0));
  // In C++ the remainder of a negative number is negative or zero; adding 3 and taking the
  // remainder again keeps the result between 0 and 2.
  switch (((n % 3) + 3) % 3) {
    case 0:
      return ".";
    case 1:
      return "..";
    default:
      return "...";
  }
}

std::optional<engine::Sprite> MatchmakingView::NextPicture() {
  if (_matchFound) return _opponentCharacterSprite;
  // Also protects the modulo below from an empty pool.
  if (_imagePool.empty()) return std::nullopt;
  // The pool is reshuffled each time the index returns to zero, so a round shows each entry once
  // before a new order is drawn.
  if (_nextPoolIndex == 0) ShuffleList(_imagePool);
  const engine::Sprite& picture = _imagePool[static_cast<size_t>(_nextPoolIndex)];
  _nextPoolIndex = (_nextPoolIndex + 1) % static_cast<int32_t>(_imagePool.size());
  return picture;
}

// Moves one picture down by a fixed step per call, whatever the frame time. Returns true only when
// the picture has just wrapped and a match is known, which means it now carries the opponent's
// sprite.
bool MatchmakingView::MovePicture(ui::RectTransform& rect, ui::Image* image) {
  engine::Vector2 position = rect.AnchoredPosition();
  if (position.y > 0.0f) {
    position.y -= kRouletteStep;
    rect.SetAnchoredPosition(position);
    return false;
  }
  // Carries the overshoot along so the distance between the two pictures is kept. With a start
  // height of 300 and a step of 20, a picture at -5 goes to 300 - 5 - 20 = 275.
  position.y = _pictureStartPosY + position.y - kRouletteStep;
  rect.SetAnchoredPosition(position);
  std::optional<engine::Sprite> next = NextPicture();
  if (image) image->SetSprite(std::move(next));
  return _matchFound;
}

// Only supplies the frame time; the work is in Step, which can be driven with a chosen dt.
void MatchmakingView::Update() { Step(GetWorld().GetTime().DeltaTime()); }

void MatchmakingView::Step(float dt) {
  _waitTime += dt;
  if (!_matchFound) {
    SetText(_textSearching,
            services::FormatLocalizedText(kSearchingFormat, {_searchOpponentString, DotsFor(_waitTime)}));
  }

  ui::RectTransform* first = _rectOpponent1.Get();
  ui::RectTransform* second = _rectOpponent2.Get();
  if (_shouldScroll && first && second) {
    // Both moves are made before either result is tested. Joined directly with ||, a wrap of the
    // first would skip the second picture's move for that frame.
    const bool firstWrapped = MovePicture(*first, _imageOpponent1.Get());
    const bool secondWrapped = MovePicture(*second, _imageOpponent2.Get());
    if ((firstWrapped || secondWrapped) && _matchFound) {
      // The wrapped picture shows the opponent and glides to the centre, while the other still has
      // a pool picture and is moved to height zero. If both wrapped, the first is taken.
      ui::RectTransform& correct = firstWrapped ? *first : *second;
      ui::RectTransform& wrong = firstWrapped ? *second : *first;
      const float x = correct.AnchoredPosition().x;
      ui::TweenAnchoredPosition(correct, {x, _pictureCenterPosY}, kRouletteGlideSeconds);
      ui::TweenAnchoredPosition(wrong, {x, 0.0f}, kRouletteGlideSeconds);
      // Cleared in the same step, so the pictures stop moving and PlayMatchFound is not started
      // again in the next frame.
      _shouldScroll = false;
      PlayMatchFound();
    }
  }

  if (_matchStarting) {
    _matchStartingTime -= dt;
    const float fill = _matchStartingDelay > 0.0f ? _matchStartingTime / _matchStartingDelay : 0.0f;
    if (ui::Image* clock = _consumableClock.Get()) clock->SetFillAmount(fill);
    // Rounded up, so 7.2 seconds reads 8 and the last part of a second still reads 1.
    const std::string text = Localized(kTimeoutKey, {static_cast<int64_t>(std::ceil(_matchStartingTime))});
    SetText(_consumableText, text);
    if (IMatchmakingEquipConsumableView* list = _consumableEquipView.Get()) list->TimerUpdate(text, fill);
    if (_matchStartingTime <= 0.0f) {
      SetText(_consumableText, Localized(kTimeoutEndKey));
      // Cleared before the callbacks run, so a new countdown begun from one of them is not
      // switched off here.
      _matchStarting = false;
      if (IMatchmakingEquipConsumableView* list = _consumableEquipView.Get()) list->Close();
      // Works on a copy, so the callback may replace _matchCanStart without destroying the
      // function that is running.
      Action canStart = _matchCanStart;
      // Play would lose the callback if the animation were missing, so in that case the match is
      // started directly.
      if (_animMatchStarting.Get()) {
        Play(_animMatchStarting, 0.0, std::move(canStart));
      } else {
        Call(canStart);
      }
    }
  }

  if (_countDown) {
    if (texts) {
      // Written before the time is reduced, so the first frame shows the full estimate, cut to
      // whole seconds.
      SetText(_estimatedTimeValue,
              metagame::MetagameUtils::PrettyStringFromSeconds(*texts, static_cast<int64_t>(_remainingTime)));
    }
    _remainingTime -= dt;
    if (_remainingTime < 0.0f) {
      Play(_animEstimatedTimeOut, 0.0);
      _countDown = false;
    }
  }
}

void MatchmakingView::PlayMatchFound() {
  SetShown(_opponentView, true);
  SetShown(_opponentCoinsObject, true);
  // Captures a copy of the weak reference instead of the view, so the completion does not depend
  // on the view still being there.
  Play(_animMatchFound, 0.0, [root = _opponentRoot] { SetShown(root, false); });
  if (MatchmakingPlayerView* opponent = _opponentView.Get()) {
    // The coins follow once the opponent has entered. With no opponent view they start directly,
    // as otherwise the completion would never be reached.
    opponent->AnimEnter(kEnterDelay, [this] { PlayCoinsAnimation(); });
  } else {
    PlayCoinsAnimation();
  }
}

// Ends the match-found chain. With the suggestion on, the caller's completion waits for all
// prepare animations; with it off, it is called straight away.
void MatchmakingView::PlayCoinsAnimation() {
  if (_showConsumableSuggestion) {
    SetShown(_pnTournamentCap, !_capText.empty());
    SetText(_textCap, _capText);
    // Tasks are named by index: two players of one name, or none at all, must still let the match start.
    std::vector<std::string> tasks;
    std::vector<framework::effects::FxActionPlayer*> players;
    for (const auto& weak : _animMatchPrepare) {
      if (auto* player = weak.Get()) {
        tasks.push_back(std::to_string(players.size()));
        players.push_back(player);
      }
    }
    // A barrier without tasks would have no TaskDone to complete it, so the completion is called
    // here.
    if (players.empty()) {
      Call(_matchFoundAnimCompleted);
    } else {
      // Receives the full task list before any player starts, so an animation that finishes at
      // once cannot complete the barrier while others are still to be played.
      _prepareBarrier = std::make_unique<core::TaskBarrier>(tasks);
      _prepareBarrier->AddCompletion([this] { Call(_matchFoundAnimCompleted); });
      // The completions use a plain pointer; the barrier lives in _prepareBarrier and is replaced
      // only when this method runs again.
      core::TaskBarrier* barrier = _prepareBarrier.get();
      for (size_t i = 0; i < players.size(); ++i) {
        players[i]->Play(0.0, [barrier, task = tasks[i]] { barrier->TaskDone(task); });
      }
    }
    // Called as soon as the animations have started, not when they end, and only when the
    // suggestion is shown.
    Call(_prepareMatchCallback);
  } else {
    Call(_matchFoundAnimCompleted);
  }
  SetShown(_rectBackButton, false);
  if (ui::Image* glow = _prizeGlow.Get()) {
    // Made transparent before the object is activated, so the glow fades in from nothing and does
    // not flash at full strength.
    glow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    glow->GetGameObject().SetActive(true);
    ui::TweenAlpha(*glow, 1.0f, kPrizeGlowSeconds).SetEase(ui::Ease::kOutBack);
  }
}

}  // namespace match_flow
