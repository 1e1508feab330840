#include "ui/framework/effects/fx_timeline_clip.h"

#include <exception>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"

namespace framework::effects {
namespace {

FxTimelineBinding* BindingOf(const std::any& object) {
  if (auto* const* binding = std::any_cast<FxTimelineBinding*>(&object)) return *binding;
  if (auto* const* game_object = std::any_cast<engine::GameObject*>(&object)) {
    return *game_object ? (*game_object)->GetComponent<FxTimelineBinding>() : nullptr;
  }
  return nullptr;
}

}  // namespace

void FxTimelineClipBehavior::SetBinding(FxTimelineBinding* binding) {
  bound_ = binding != nullptr;
  Action.SetBinding(binding ? &binding->GetGameObject() : nullptr);
}

void FxTimelineClipBehavior::OnGraphStart(ui::SequenceDirector& director) {
  playing = false;
  if (!bound_) return;
  Action.SetControlTransforms(director.GetReferenceValue(MoveTowardsOrigin),
                              director.GetReferenceValue(MoveTowardsTarget));
  Action.SetEventAction(EventAction.get());
  Action.SetInitialState();
}

void FxTimelineClipBehavior::OnBehaviourPlay(const ui::ClipFrame&) {
  if (!bound_) return;
  Action.PrepareToPlay();
  playing = true;
}

void FxTimelineClipBehavior::ProcessFrame(const ui::ClipFrame& frame, const std::any&) {
  if (playing && !frame.time_held) Action.ProcessFrame(frame.local_time, frame.duration);
}

void FxTimelineClipBehavior::OnBehaviourDestroy() {
  try {
    Action.Reset();
  } catch (const std::exception& e) {
    core::Logger::LogWarning("Timeline clip reset failed: {Reason}", e.what());
  } catch (...) {
    core::Logger::LogWarning("Timeline clip reset failed: {Reason}", "unknown error");
  }
  Action.CleanUp();
  playing = false;
}

std::shared_ptr<ui::ClipBehaviour> FxTimelineClip::CreateBehaviour(ui::SequenceDirector&) {
  auto behaviour = std::make_shared<FxTimelineClipBehavior>();
  behaviour->Action.effects = template_.Action.effects;
  behaviour->EventAction = template_.EventAction;
  behaviour->MoveTowardsOrigin = template_.MoveTowardsOrigin;
  behaviour->MoveTowardsTarget = template_.MoveTowardsTarget;
  FxTimelineBinding* binding = BindingOf(BindingObject);
  if (!binding) core::Logger::LogError("Effect timeline clip is bound to no FxTimelineBinding; it does nothing");
  behaviour->SetBinding(binding);
  return behaviour;
}

void FxTrack::OnGraphBuild(const ui::SequenceTrack& track, const std::any& binding) {
  for (const ui::SequenceClip& clip : track.clips) {
    if (auto* fx = dynamic_cast<FxTimelineClip*>(clip.asset.get())) fx->BindingObject = binding;
  }
}

void UIAnimationTestDelegate::Start() {
  for (const engine::Weak<ui::SequenceDirector>& director : directors) {
    if (ui::SequenceDirector* d = director.Get()) d->Play();
  }
}

}  // namespace framework::effects
