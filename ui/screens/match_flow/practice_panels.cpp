/*
 * Writes scores, times and goal progress into the template's texts, images and markers, checking
 * each field for null so that a template without a part loses only that part. A time-trial score
 * change runs as a routine that rewrites the label every frame, while the other panels change at
 * once. The goal panel shares its goal, its two texts and its fade between calls: GoalSetup resets
 * them and draws score 0, then GoalUpdate draws against them until the goal starts the fade. Texts
 * are formatted when written, so the localization has to be set before them.
 */
#include "ui/screens/match_flow/practice_panels.h"

#include <cmath>

#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"

namespace match_flow {

namespace {

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Without a localization the key itself serves as the pattern; having no placeholders, it shows
// without the number.
std::string Localized(metagame::IMetagameLocalization* texts, const char* key,
                      const services::LocalizationArguments& arguments) {
  return texts ? texts->GetLocalizedString(key, arguments) : services::FormatLocalizedText(key, arguments);
}

}  // namespace

// ---- PracticeTimeTrialView ----

void PracticeTimeTrialView::SetupTime(float time) {
  if (ui::Text* text = _textTime.Get()) {
    // Rounding up keeps "0s" for when no time is left: 0.01 gives "1s" and 9.2 gives "10s". The
    // integer cast drops the decimals that a float would print.
    text->SetText(std::to_string(static_cast<int64_t>(std::ceil(time))) + "s");
  }
}

void PracticeTimeTrialView::SetupHighscore(int32_t highscore) {
  if (ui::Text* text = _textHighscore.Get()) {
    text->SetText(Localized(_texts, "practice_highscore", {services::LocalizationArgument(std::to_string(highscore))}));
  }
}

void PracticeTimeTrialView::ShowScore(int32_t score) {
  if (ui::Text* text = _textScore.Get()) text->SetText(std::to_string(score));
}

void PracticeTimeTrialView::SetupScore(int32_t score) {
  if (score == _currentScore) {
    // The stored score starts at 0, so a first score of 0 counts as unchanged; it is written here
    // or the label would keep its template text.
    if (score == 0) ShowScore(0);
    return;
  }
  // A count still running would go on writing the label in turn with the new one.
  StopAllRoutines();
  StartRoutine(CountUp(_currentScore, score));
  // Set to the target at once, not when the count ends. The routine has its own copy of the old
  // score, and a repeat of the same target during the count returns early instead of restarting
  // it.
  _currentScore = score;
}

engine::Routine PracticeTimeTrialView::CountUp(int32_t from, int32_t to) {
  const float start = GetWorld().GetTime().GameTime();
  // An animation time of 0 skips the loop, so the division below never sees a zero.
  for (float elapsed = 0.0f; elapsed < _scoreAnimationTime; elapsed = GetWorld().GetTime().GameTime() - start) {
    const float t = elapsed / _scoreAnimationTime;
    // The cast cuts off the fraction: from 0 to 10 at t = 0.37 the label shows 3.
    ShowScore(static_cast<int32_t>(static_cast<float>(from) + static_cast<float>(to - from) * t));
    co_await engine::NextFrame{};
  }
  // The loop ends without drawing t = 1, so the exact target is written here.
  ShowScore(to);
}

void PracticeTimeTrialView::SetExitButtonEnabled(bool enabled) {
  if (ui::Button* button = _exitButton.Get()) button->GetGameObject().SetActive(enabled);
}

void PracticeTimeTrialView::OnExit() {
  if (OnExitCallback) OnExitCallback();
}

// ---- PracticeEndView ----

void PracticeEndView::Setup(std::function<void()> homeCallback, int32_t highscore) {
  _homeCallback = std::move(homeCallback);
  if (ui::Text* text = _textHighscore.Get()) {
    text->SetText(Localized(_texts, "practice_end_highscore", {services::LocalizationArgument(highscore)}));
  }
}

void PracticeEndView::SetupScore(int32_t score) {
  if (ui::Text* text = _textScore.Get()) text->SetText(std::to_string(score));
}

void PracticeEndView::PressedHome() {
  if (_homeCallback) _homeCallback();
}

// ---- PracticeAnimatedView ----

void PracticeAnimatedView::SetAnimatedView(engine::GameObject& animatedImage) {
  engine::GameObject* reference = _referenceTransform.Get();
  animatedImage.GetTransform().SetParent(reference ? &reference->GetTransform() : nullptr, false);
}

// ---- GameplayTutorialProgressView ----

void GameplayTutorialProgressView::GoalSetup(int32_t goal, std::string goalTextSingle, std::string goalTextMulti) {
  // Completing a running fade leaves the alpha at 0, so it has to come before the alpha is set
  // back to 1. Clearing the handle then lets the new goal start its own fade.
  if (_animAlpha.IsActive()) _animAlpha.Complete();
  _animAlpha = ui::Tween();
  if (ui::CanvasGroup* group = _canvas.Get()) group->SetAlpha(1.0f);
  _goal = goal;
  _goalTextSingle = std::move(goalTextSingle);
  _goalTextMulti = std::move(goalTextMulti);
  engine::GameObject* fillBar = _progressBar.Get() ? &_progressBar.Get()->GetGameObject() : nullptr;
  if (fillBar) fillBar->SetActive(goal != 2 && goal != 4);
  SetShown(_progressBar2, goal == 2);
  SetShown(_progressBar4, goal == 4);
  if (goal == 2) {
    // GoalUpdate only ever lights markers, so those lit for an earlier goal must be put out here.
    for (const auto* marker : {&_progressBar20, &_progressBar21}) SetShown(*marker, false);
  } else if (goal == 4) {
    for (const auto* marker : {&_progressBar40, &_progressBar41, &_progressBar42, &_progressBar43}) {
      SetShown(*marker, false);
    }
  }
  GoalUpdate(0);
}

void GameplayTutorialProgressView::GoalUpdate(int32_t score) {
  // A goal of 0 leaves the bar empty rather than dividing by it.
  const float progress = _goal > 0 ? static_cast<float>(score) / static_cast<float>(_goal) : 0.0f;
  if (_goal == 4) {
    const engine::Weak<engine::GameObject>* markers[] = {&_progressBar40, &_progressBar41, &_progressBar42,
                                                         &_progressBar43};
    // Lights the marker of this score alone: score 2 lights _progressBar41 and leaves
    // _progressBar40 as it was. The range check also keeps score 0 from indexing before the array.
    if (score >= 1 && score <= 4) SetShown(*markers[score - 1], true);
  } else if (_goal == 2) {
    if (score == 1) SetShown(_progressBar20, true);
    if (score == 2) SetShown(_progressBar21, true);
  } else if (ui::Image* fill = _progressMaskFill.Get()) {
    fill->SetFillAmount(progress);
  }
  if (ui::RectTransform* tag = _bgScore.Get(); tag && _progressBar.Get()) {
    const engine::Rect bar = _progressBar.Get()->GetRectTransform()->GetRect();
    engine::Vector3 position = tag->GetGameObject().GetTransform().LocalPosition();
    // Places the tag along the bar from its left edge. With a bar from -150 and 300 wide, 2 of 3
    // gives -150 + 200 = 50. This runs for marker goals too, whose bar is hidden but still has its
    // rect.
    position.x = bar.x + progress * bar.width;
    tag->GetGameObject().GetTransform().SetLocalPosition(position);
  }
  const std::string& format = score >= 2 ? _goalTextMulti : _goalTextSingle;
  if (ui::Text* label = _scoreLabel.Get()) {
    label->SetText(score >= 2 ? services::FormatLocalizedText(format, {services::LocalizationArgument(score)})
                              : services::FormatLocalizedText(format, {services::LocalizationArgument(score),
                                                                       services::LocalizationArgument(_goal)}));
    label->GetGameObject().SetActive(!format.empty());
  }
  if (ui::Image* background = _scoreBg.Get()) background->GetGameObject().SetActive(!_goalTextSingle.empty());
  // The handle stays set once the fade has begun, so reaching the goal again during it starts no
  // second fade.
  if (score == _goal && !_animAlpha.IsValid()) {
    if (ui::CanvasGroup* group = _canvas.Get()) _animAlpha = ui::TweenAlpha(*group, 0.0f, kFadeSeconds);
  }
}

}  // namespace match_flow
