#pragma once

// BattlePassProgressBarView is the season's score bar with its tier badge
// and level numbers, in the battle pass hub and on the home screen's season
// button. One points animation runs, as its owner drives it:
// SetupProgressBar with the new state, ProgressBarAnimationStarted,
// ProgressBarAnimation per arriving piece of points, then
// ProgressBarAnimationCompleted with the state read again. Animations may
// overlap: only the completion of the last one started tweens the bar to
// its final state (a reached level: 0.5 s wait, the previous target down to
// 0 in 0.5 s, 0 up to the current score in 0.5 s; else one 1 s tween; a
// complete track at once) and then runs the finished action. A target of 0
// draws a full bar. Running tweens die with the view. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/screens/main_hub/home_button_neighbours.h"
#include "ui/screens/progression/battle_pass_state_handler.h"

namespace progression {

// It is the home tab's season button's bar too: LinkProgressBar hands it over.
class BattlePassProgressBarView : public engine::Component, public main_hub::IBattlePassProgressBarView {
 public:
  static constexpr float kTierUpDelay = 0.5f;
  static constexpr float kBadgeChangeSoundDelay = 1.5f;
  static constexpr float kClapDelay = 0.65f;
  static constexpr float kLevelWait = 0.5f;
  static constexpr float kLevelTweenDuration = 0.5f;
  static constexpr float kScoreTweenDuration = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _progressText;
  engine::Weak<ui::Text> _previousLevelText;
  engine::Weak<ui::Text> _currentLevelText;
  engine::Weak<ui::RectTransform> _bar;
  engine::Weak<ui::RectTransform> _barHolder;
  engine::Weak<ui::RectTransform> _badgeHolder;
  engine::Weak<ui::RectTransform> _pointsIcon;
  engine::Weak<ui::Canvas> _badgeCanvas;
  engine::Weak<engine::GameObject> _tierUpgradeHolder;
  engine::Weak<ui::Image> _singleTierBadge;
  engine::Weak<ui::Image> _tierUpgradeBefore;
  engine::Weak<ui::Image> _tierUpgradeAfter;
  engine::Weak<ui::Image> _tierUpgradeMask;
  engine::Weak<ui::Image> _tierUpgradeBeforeAdditive;
  engine::Weak<ui::Image> _tierUpgradeAfterAdditive;
  engine::Weak<ui::Image> _tierUpgradeMaskAdditive;
  engine::Weak<engine::GameObject> _progress;
  engine::Weak<engine::GameObject> _allDone;
  engine::Weak<ui::SequenceDirector> _tierUpAnimation;
  engine::Weak<ui::SequenceDirector> _tierUpBadgeAnimation;

  void SetupProgressBar(const BattlePassState& state) override;
  void ProgressBarAnimationStarted() override;
  // The drawn score grows by `step`, capped at the target; a positive step
  // plays the progress sound.
  void ProgressBarAnimation(float step) override;
  void ProgressBarAnimationCompleted(const BattlePassState& state) override;
  void FinishProgressAnimation(const BattlePassState& state);
  // World position of the points icon, where flying points land.
  engine::Vector3 GetClaimAnimationTarget() const override;

  void SetPlayProgressSound(Action action) override { _playProgressSound = std::move(action); }
  void SetPlayBadgeChangeSound(Action action) override { _playBadgeChangeSound = std::move(action); }
  void SetPlayBadgeChangeClap(Action action) override { _playBadgeChangeClap = std::move(action); }
  void SetOnAnimationFinishedCallback(Action action) override { _onAnimationFinished = std::move(action); }

  // ---- Read back ----
  float Score() const { return _score; }
  int32_t TargetScore() const { return _targetScore; }
  int32_t AnimationCount() const { return _animationCount; }

 protected:
  void OnDestroy() override;

 private:
  float VisibleWidth() const;
  // The bar at score `s` of target `t` over `visible` width, and its label.
  void Draw(float s, int32_t t, float visible);
  void ShowTierUp();
  void StartTween(ui::Tween tween);
  static void Play(const std::function<void()>& sound) {
    if (sound) sound();
  }

  // Frame-loop state.
  int32_t _animationCount = 0;
  bool _changedTier = false;
  int32_t _currentMillestoneLevel = 0;
  std::function<void()> _onAnimationFinished;
  std::function<void()> _playBadgeChangeClap;
  std::function<void()> _playBadgeChangeSound;
  std::function<void()> _playProgressSound;
  float _score = 0.0f;
  int32_t _targetScore = 0;
  bool _unlockedMilestone = false;
  ui::Tween _tierUpSequence;
  ui::Tween _finishSequence;
};

// The bar as a shared IBattlePassProgressBarView for the views that take
// one (the home tab's season button): it forwards while the bar exists and
// does nothing (the target: the origin) once the bar is gone.
std::shared_ptr<main_hub::IBattlePassProgressBarView> LinkProgressBar(BattlePassProgressBarView& bar);

}  // namespace progression
