#pragma once

// FxAction is one timed action of an effect player: it applies one effect
// (its description's implementation) to one object of the view, starting at
// its delay on the player's clock and lasting its duration per cycle. The
// template fields are plain data; the player drives the rest:
//   SetInitialState (every Play, PlayReverse, Stop)          -> Idle
//   Idle, player clock >= delay: PrepareToPlay                 -> Playing
//   Playing, clock >= duration: Complete; looping: ResetState  -> Completed / Idle
//   Playing, reverted and not playOnRevert                     -> Completed (no Complete)
//   CompleteAction (Complete only when Playing)                -> Completed
//   Reset (CompleteAction, then ResetState)                    -> Uninitialized
// Update shows the clip at the clock as it stood before the frame's advance,
// so the first two calls of a cycle (without a pause between loops) both
// show time 0 (or the duration when reverted), and the last call may pass
// the end; Complete then writes the exact end in that same frame.
// An action without a description, or whose payload lacks what its kind
// needs, is skipped with a log at its initialisation: it runs as an FxNop.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_effect.h"
#include "ui/framework/effects/start_with_delay_event.h"

namespace framework::effects {

// The implementation an action or a timeline clip runs for `effect`: an
// FxNop, with a log naming `owner`, when there is no description or the
// payload lacks what its kind needs.
std::unique_ptr<IFxImplementation> MakeCheckedImplementation(const std::shared_ptr<const FxEffect>& effect,
                                                             const FxPayload& payload, const std::string& owner);

enum class ActionState : int32_t { Uninitialized = 0, Idle = 1, Playing = 2, Completed = 3 };

class FxAction {
 public:
  FxAction() = default;
  FxAction(FxAction&&) = default;
  FxAction& operator=(FxAction&&) = default;

  // ---- Template fields ----
  std::shared_ptr<const FxEffect> SingleEffect;
  engine::Weak<engine::GameObject> BoundTransform;
  engine::Weak<engine::GameObject> MoveTowardsOrigin;
  engine::Weak<engine::GameObject> MoveTowardsTarget;
  std::string actionName;
  bool loop = false;
  bool revert = false;
  bool playOnRevert = true;
  double delay = 0.0;
  double delayBetweenLoops = 0.0;
  double duration = 0.0;
  std::shared_ptr<StartWithDelayEvent> onActionStartWithDelay = std::make_shared<StartWithDelayEvent>();

  // ---- Properties ----
  const std::string& ActionName() const { return actionName; }
  double Delay() const { return delay; }
  double Duration() const { return duration; }
  double ElapsedTime() const { return elapsed_time_; }
  void SetElapsedTime(double seconds) { elapsed_time_ = seconds; }
  bool Revert() const { return revert; }
  // Also writes the payload's Revert; leaves wasReverted alone.
  void SetRevertProperty(bool value);
  bool WasReverted() const { return was_reverted_; }
  // Clears wasReverted (a forward play does, before it initialises).
  void ClearWasReverted() { was_reverted_ = false; }
  ActionState State() const { return state_; }
  bool IsInitialized() const { return state_ != ActionState::Uninitialized; }
  bool IsIdle() const { return state_ == ActionState::Idle; }
  bool IsPlaying() const { return state_ == ActionState::Playing; }
  bool Finished() const { return state_ == ActionState::Completed; }
  engine::GameObject* Binding() const { return BoundTransform.Get(); }
  const std::shared_ptr<const FxEffect>& EffectData() const { return SingleEffect; }
  engine::GameObject* OriginTransform() const { return MoveTowardsOrigin.Get(); }
  engine::GameObject* TargetTransform() const { return MoveTowardsTarget.Get(); }
  // The current payload and implementation (null before the first
  // initialisation).
  const FxPayload* Payload() const { return payload_.get(); }
  IFxImplementation* Implementation() const { return impl_.get(); }

  // ---- Operations ----
  // A new payload; the old implementation's ResetState with it; a new
  // implementation and its SetInitialState; Idle.
  void SetInitialState();
  void PrepareToPlay();
  // One advance of `frame_step` seconds at `time_scale`.
  void Update(double time_scale, double frame_step);
  void CompleteAction();
  // revert = should_revert (payload too) and wasReverted = true.
  void SetRevert(bool should_revert);
  void Reset();

 private:
  std::shared_ptr<FxPayload> payload_;
  std::unique_ptr<IFxImplementation> impl_;
  ActionState state_ = ActionState::Uninitialized;
  double elapsed_time_ = 0.0;
  double elapsed_time_between_loops_ = 0.0;
  bool was_reverted_ = false;
};

}  // namespace framework::effects
