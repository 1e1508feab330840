#pragma once

// QuestsTabItemView is the battle pass hub's quests tab: the quests list,
// the loading placeholder while the quests refresh, and the reward-track
// point fly-ins from a claimed row into the hub's season bar. It raises
// Updated every frame and PlayProgressSound at every step of a fly-in that
// arrives. The placeholder starts hidden; the running fly-ins are stopped
// and destroyed with the view. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/battle_pass_view.h"
#include "ui/screens/progression/points_fly_ins.h"
#include "ui/screens/progression/quests_scroll_view.h"

namespace progression {

class QuestsTabItemView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(float points)>;
  // The track of the hub's enter animation that moves the rows.
  static constexpr const char* kRowsTrack = "QuestsRows";

  // ---- Template fields ----
  engine::Weak<QuestsScrollView> _scroller;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  // The fly-in template (a CurrencyAnimationBehaviour on its root).
  std::string _currencyAnimator;

  engine::Event<> Updated;
  engine::Event<> PlayProgressSound;

  // The placeholder instead of the list while waiting, the list otherwise.
  void SetWaitingForRefresh(bool waiting);
  // Runs `action` at once (may be empty).
  void TransitionEnter(Action action) {
    if (action) action();
  }
  // Binds the rows' container to the kRowsTrack of `playable`'s enter
  // animation, so that the hub's entrance moves the rows; nothing without
  // either.
  void PrepareContainerAnim(PlayableView* playable);
  // A fly-in of `amount` points from `origin` to `target` over the depth
  // given: each step raises PlayProgressSound, then runs `step` with its
  // points; `completion` runs at its end.
  void RunRewardTrackPointsAnimation(int32_t amount, engine::Vector3 origin, engine::Vector3 target, float depth,
                                     StepAction step, Action completion);

  // ---- Test hooks ----
  size_t RunningAnimators() const { return _animators.Running(); }
  PlayableView* Playable() const { return _playableView.Get(); }

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }
  void OnDestroy() override { _animators.StopAll(); }

 private:
  // Frame-loop state.
  engine::Weak<PlayableView> _playableView;
  PointsFlyIns _animators;
};

}  // namespace progression
