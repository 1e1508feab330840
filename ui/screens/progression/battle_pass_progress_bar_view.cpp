/*
 * Draws the score within a level as a bar and animates its gains. SetupProgressBar chooses the
 * target, labels and badges; ProgressBarAnimationStarted opens an animation, ProgressBarAnimation
 * adds steps, and ProgressBarAnimationCompleted runs the closing tweens that end in the finished
 * callback. _animationCount tracks overlapping animations, so only the last completion closes the
 * bar. A new milestone first fills the old level, while a separate timed sequence plays the badge
 * change. ProgressBarLink offers the same calls through a weak reference.
 */
#include "ui/screens/progression/battle_pass_progress_bar_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/tween_sequence.h"
#include "services/localization_format.h"

namespace progression {

namespace {

void SetText(const engine::Weak<ui::Text>& label, std::string text) {
  if (ui::Text* t = label.Get()) t->SetText(std::move(text));
}

void SetSprite(const engine::Weak<ui::Image>& image, const assets::SpriteField& sprite) {
  if (ui::Image* i = image.Get()) i->SetSprite(sprite);
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void PlayDirector(const engine::Weak<ui::SequenceDirector>& director) {
  if (ui::SequenceDirector* d = director.Get()) d->Play();
}

float Width(const engine::Weak<ui::RectTransform>& rect) { return rect.Get() ? rect.Get()->GetRect().width : 0.0f; }

}  // namespace

void BattlePassProgressBarView::SetupProgressBar(const BattlePassState& state) {
  _currentMillestoneLevel = state.TrackLevel;
  SetText(_currentLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel}));
  for (const auto* image : {&_tierUpgradeBefore, &_tierUpgradeBeforeAdditive}) {
    SetSprite(*image, state.MilestonePreviousTier);
  }
  for (const auto* image :
       {&_tierUpgradeAfter, &_tierUpgradeAfterAdditive, &_tierUpgradeMask, &_tierUpgradeMaskAdditive}) {
    SetSprite(*image, state.MilestoneCurrentTier);
  }
  // With a new milestone the bar starts on the level just left: at TrackLevel 5 the previous label
  // reads 4 and the target is the old one, so the steps can fill that level before the closing
  // tweens move on.
  if (state.UnlockedNewMilestone) {
    SetActive(_progress, true);
    SetActive(_allDone, false);
    SetText(_previousLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel - 1}));
    _targetScore = state.PreviousTargetScore;
    _unlockedMilestone = true;
  } else {
    SetActive(_progress, !state.IsComplete);
    SetActive(_allDone, state.IsComplete);
    SetText(_previousLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel}));
    _targetScore = state.CurrentTargetScore;
    _unlockedMilestone = false;
  }
  // A running animation keeps the score it has drawn so far.
  if (_animationCount < 1) _score = static_cast<float>(state.PreviousScore);
  if (ui::Image* badge = _singleTierBadge.Get()) badge->SetEnabled(true);
  SetActive(_tierUpgradeHolder, false);
  if (_unlockedMilestone && state.MilestoneCurrentTier != state.MilestonePreviousTier) {
    // A tier change holds the badge at the old level and picture, for example 4 instead of 5,
    // until ShowTierUp reveals the new one.
    SetText(_currentLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel - 1}));
    _changedTier = true;
    SetSprite(_singleTierBadge, state.MilestonePreviousTier);
  } else {
    _changedTier = false;
    SetSprite(_singleTierBadge, state.MilestoneCurrentTier);
  }
  // A step of 0 redraws the bar with the new target and plays no sound.
  ProgressBarAnimation(0.0f);
}

void BattlePassProgressBarView::ProgressBarAnimation(float step) {
  // Steps cannot pass the target: a score of 90 with a step of 20 and a target of 100 stops at
  // 100. The rest of a gain is left to the closing tweens.
  _score = std::min(_score + step, static_cast<float>(_targetScore));
  Draw(_score, _targetScore, VisibleWidth());
  if (step > 0.0f) Play(_playProgressSound);
}

void BattlePassProgressBarView::ProgressBarAnimationStarted() {
  ++_animationCount;
  // The badge keeps its own sorting until FinishProgressAnimation switches it off.
  if (ui::Canvas* canvas = _badgeCanvas.Get()) canvas->SetOverrideSorting(true);
  if (!_unlockedMilestone) return;
  // A restart drops the pending callbacks, so overlapping animations do not play the tier-up
  // twice.
  _tierUpSequence.Kill();
  // Insert times count from the start of the sequence, not from the previous callback, so each one
  // adds up the delays before it.
  _tierUpSequence =
      ui::NewSequence(GetWorld())
          .InsertCallback(kTierUpDelay, [this] { ShowTierUp(); })
          .InsertCallback(kTierUpDelay + kBadgeChangeSoundDelay, [this] { Play(_playBadgeChangeSound); })
          .InsertCallback(kTierUpDelay + kBadgeChangeSoundDelay + kClapDelay, [this] { Play(_playBadgeChangeClap); });
}

void BattlePassProgressBarView::ShowTierUp() {
  if (_changedTier) {
    // The upgrade holder takes the single badge's place; its before and after pictures were
    // already set by SetupProgressBar.
    if (ui::Image* badge = _singleTierBadge.Get()) badge->SetEnabled(false);
    SetActive(_tierUpgradeHolder, true);
    PlayDirector(_tierUpBadgeAnimation);
    PlayDirector(_tierUpAnimation);
    SetText(_currentLevelText, services::FormatLocalizedText("{0}", {_currentMillestoneLevel}));
  } else {
    PlayDirector(_tierUpAnimation);
  }
}

void BattlePassProgressBarView::ProgressBarAnimationCompleted(const BattlePassState& state) {
  --_animationCount;
  // Another animation started since: its completion finishes the bar.
  if (_animationCount > 0) return;
  // A completion without a matching start would leave the count at -1, and the next animation
  // would then be miscounted.
  _animationCount = 0;
  const float visible = VisibleWidth();
  // A finished track has no next level to run towards, so the closing tweens are skipped and the
  // finished callback runs within this call.
  if (state.IsComplete) {
    FinishProgressAnimation(state);
    return;
  }
  const int32_t target = state.CurrentTargetScore;
  auto draw = [this, target, visible](float s) { Draw(s, target, visible); };
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  if (_unlockedMilestone) {
    SetText(_currentLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel}));
    sequence.AppendInterval(kLevelWait)
        .Append(
            ui::TweenFloat(GetWorld(), static_cast<float>(state.PreviousTargetScore), 0.0f, kLevelTweenDuration, draw))
        .Append(ui::TweenFloat(GetWorld(), 0.0f, static_cast<float>(state.CurrentScore), kLevelTweenDuration, draw));
  } else {
    // Starts from the score drawn so far, so the bar continues without a jump even if the steps
    // did not add up exactly to CurrentScore.
    sequence.Append(
        ui::TweenFloat(GetWorld(), _score, static_cast<float>(state.CurrentScore), kScoreTweenDuration, draw));
  }
  // The state is captured by value because the caller's reference may be gone when the sequence
  // ends.
  sequence.AppendCallback([this, state] { FinishProgressAnimation(state); });
  StartTween(sequence);
}

void BattlePassProgressBarView::FinishProgressAnimation(const BattlePassState& state) {
  // Undoes ShowTierUp, and also settles the badge when the tier-up sequence has not come to it
  // yet.
  if (ui::Image* badge = _singleTierBadge.Get()) {
    badge->SetEnabled(true);
    badge->SetSprite(state.MilestoneCurrentTier);
  }
  SetActive(_tierUpgradeHolder, false);
  SetText(_previousLevelText, services::FormatLocalizedText("{0}", {state.TrackLevel}));
  if (ui::Canvas* canvas = _badgeCanvas.Get()) canvas->SetOverrideSorting(false);
  // The closing tweens draw without touching _score, so it is brought level with the state here.
  _score = static_cast<float>(state.CurrentScore);
  // A copy: the finished action may replace it.
  const std::function<void()> finished = _onAnimationFinished;
  if (finished) finished();
}

engine::Vector3 BattlePassProgressBarView::GetClaimAnimationTarget() const {
  return _pointsIcon.Get() ? _pointsIcon.Get()->GetTransform().Position() : GetTransform().Position();
}

void BattlePassProgressBarView::OnDestroy() {
  // The callbacks of both sequences hold a plain this pointer, so neither may run on after the
  // component is gone.
  _tierUpSequence.Kill();
  _finishSequence.Kill();
}

// The part of the holder that the badge leaves free. A missing rect counts as width 0.
float BattlePassProgressBarView::VisibleWidth() const { return Width(_barHolder) - Width(_badgeHolder); }

void BattlePassProgressBarView::Draw(float s, int32_t t, float visible) {
  // A target of 0 has nothing left to gather: a full bar.
  const float ratio = t > 0 ? std::min(1.0f, s / static_cast<float>(t)) : 1.0f;
  // With a holder of 500 and a badge of 100, visible is 400: a score of 30 out of 120 fills 100,
  // and a full bar becomes 400 + 50 = 450, ending at half the badge's width.
  float fill = visible * ratio;
  // Full: the bar runs on under the badge.
  if (fill >= visible) fill += Width(_badgeHolder) / 2.0f;
  if (ui::RectTransform* bar = _bar.Get()) bar->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, fill);
  // Truncated, not rounded: 99.9 out of 100 still reads 99, so the target number appears only once
  // it is reached.
  SetText(_progressText, services::FormatLocalizedText("{0} / {1}", {static_cast<int32_t>(std::trunc(s)), t}));
}

void BattlePassProgressBarView::StartTween(ui::Tween tween) {
  // The replaced sequence never reaches its last callback, so its finished action does not run;
  // only the newest completion reports.
  _finishSequence.Kill();
  _finishSequence = std::move(tween);
}

namespace {

// Lets the holder of the interface outlive the bar: once the bar is gone, the calls do nothing and
// the claim target is the zero vector.
class ProgressBarLink final : public main_hub::IBattlePassProgressBarView {
 public:
  explicit ProgressBarLink(BattlePassProgressBarView& bar) : bar_(&bar) {}
  void SetupProgressBar(const BattlePassState& state) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->SetupProgressBar(state);
  }
  void ProgressBarAnimationStarted() override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->ProgressBarAnimationStarted();
  }
  void ProgressBarAnimation(float step) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->ProgressBarAnimation(step);
  }
  void ProgressBarAnimationCompleted(const BattlePassState& state) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->ProgressBarAnimationCompleted(state);
  }
  engine::Vector3 GetClaimAnimationTarget() const override {
    const BattlePassProgressBarView* bar = bar_.Get();
    return bar ? bar->GetClaimAnimationTarget() : engine::Vector3{};
  }
  void SetOnAnimationFinishedCallback(Action action) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->SetOnAnimationFinishedCallback(std::move(action));
  }
  void SetPlayProgressSound(Action action) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->SetPlayProgressSound(std::move(action));
  }
  void SetPlayBadgeChangeSound(Action action) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->SetPlayBadgeChangeSound(std::move(action));
  }
  void SetPlayBadgeChangeClap(Action action) override {
    if (BattlePassProgressBarView* bar = bar_.Get()) bar->SetPlayBadgeChangeClap(std::move(action));
  }

 private:
  engine::Weak<BattlePassProgressBarView> bar_;
};

}  // namespace

// The caller shares ownership of the link only; holding it does not keep the bar alive.
std::shared_ptr<main_hub::IBattlePassProgressBarView> LinkProgressBar(BattlePassProgressBarView& bar) {
  return std::make_shared<ProgressBarLink>(bar);
}

}  // namespace progression
