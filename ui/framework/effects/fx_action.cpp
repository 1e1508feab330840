/*
 * Carries one action through its states, with the payload and the implementation always created
 * together in SetInitialState. PrepareToPlay then zeroes the clocks, Update shows the clip and
 * moves them on, and CompleteAction or Reset ends the run. Because of that pairing, a set impl_
 * implies a set payload_, which the other methods rely on.
 */
#include "ui/framework/effects/fx_action.h"

#include "core/logging/logger.h"

namespace framework::effects {

std::unique_ptr<IFxImplementation> MakeCheckedImplementation(const std::shared_ptr<const FxEffect>& effect,
                                                             const FxPayload& payload, const std::string& owner) {
  if (!effect) {
    core::Logger::LogError("Effect action {ActionName} has no effect description; skipped", owner);
    return std::make_unique<FxNop>();
  }
  if (std::string missing = effect->MissingParts(payload); !missing.empty()) {
    core::Logger::LogError("Effect action {ActionName} lacks {Missing}; skipped", owner, missing);
    return std::make_unique<FxNop>();
  }
  return effect->GetImplementation();
}

void FxAction::SetRevertProperty(bool value) {
  revert = value;
  if (payload_) payload_->Revert = value;
}

void FxAction::SetRevert(bool should_revert) {
  SetRevertProperty(should_revert);
  was_reverted_ = true;
}

void FxAction::SetInitialState() {
  auto payload = std::make_shared<FxPayload>();
  payload->Binding = BoundTransform;
  payload->EffectData = SingleEffect;
  payload->onActionStartWithDelay = onActionStartWithDelay;
  payload->OriginTransform = MoveTowardsOrigin;
  payload->TargetTransform = MoveTowardsTarget;
  payload->Revert = revert;
  payload_ = std::move(payload);
  if (impl_) impl_->ResetState(*payload_);

  impl_ = MakeCheckedImplementation(SingleEffect, *payload_, actionName);
  impl_->SetInitialState(*payload_);
  state_ = ActionState::Idle;
}

void FxAction::PrepareToPlay() {
  elapsed_time_ = 0.0;
  elapsed_time_between_loops_ = 0.0;
  if (impl_) impl_->Prepare(*payload_);
  state_ = ActionState::Playing;
}

void FxAction::Update(double time_scale, double frame_step) {
  if (state_ != ActionState::Playing || !impl_) return;
  if (was_reverted_ && !playOnRevert) {
    state_ = ActionState::Completed;
    return;
  }
  // A reverted action reads the clip from its end: with duration 2, an elapsed time of 0.5 shows
  // 1.5. An elapsed time past the duration gives a negative clip time here.
  const double frame_time = revert ? duration - elapsed_time_ : elapsed_time_;
  impl_->ExecuteClip(*payload_, frame_time, duration);
  if (elapsed_time_ >= duration) {
    CompleteAction();
    // A looping action is Idle again before the player looks at it, so it never counts as finished
    // and keeps the whole play running.
    if (loop) {
      state_ = ActionState::Idle;
      impl_->ResetState(*payload_);
    }
  }
  const double step = frame_step * time_scale;
  // The pause also holds back the first cycle, since both clocks start at 0. With a pause of 0.25
  // and steps of 0.1, the first four calls show time 0 and the fifth shows 0.1.
  if (elapsed_time_between_loops_ > delayBetweenLoops) elapsed_time_ += step;
  elapsed_time_between_loops_ += step;
}

void FxAction::CompleteAction() {
  if (state_ == ActionState::Playing && impl_) impl_->Complete(*payload_);
  state_ = ActionState::Completed;
}

void FxAction::Reset() {
  CompleteAction();
  if (impl_) impl_->ResetState(*payload_);
  state_ = ActionState::Uninitialized;
}

}  // namespace framework::effects
