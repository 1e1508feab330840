/*
 * Carries a raise to the responses of enabled listeners, and lets a sequence clip be what raises
 * it. The track carries the event as its binding, and the behaviour made by the clip unpacks it
 * and calls Raise.
 */
#include "ui/framework/scriptable_event.h"

namespace framework {

void ScriptableEvent::Raise() {
  RaiseBackwards([](ScriptableEventListener& listener) { listener.OnEventRaised(); });
}

void ScriptableEventListener::OnEventRaised() {
  // A copy: a response may rewire the list.
  const Response response = response_;
  for (const auto& call : response) {
    if (call) call();
  }
}

void ScriptableEventListener::OnEnable() {
  registered_ = event_;
  if (registered_) registered_->RegisterListener(this);
}

void ScriptableEventListener::OnDisable() {
  if (registered_) registered_->UnregisterListener(this);
  registered_.reset();
}

ui::SequenceTrack ScriptableEventTrack::Make(std::string name) {
  ui::SequenceTrack track;
  track.name = std::move(name);
  track.kind = ui::TrackKind::kCustom;
  track.custom_type = kScriptableEventTrackType;
  return track;
}

ui::SequenceClip ScriptableEventAsset::Make(std::string name, double start, double duration) {
  ui::SequenceClip clip;
  clip.name = std::move(name);
  clip.start = start;
  clip.duration = duration;
  clip.make_behaviour = [] { return std::make_shared<ScriptableEventBehaviour>(); };
  return clip;
}

void ScriptableEventBehaviour::ProcessFrame(const ui::ClipFrame& frame, const std::any& binding) {
  // Time going back means a new play: after 1.5, a frame at 0.1 allows another raise.
  if (frame.local_time < last_local_time_) started_ = false;
  last_local_time_ = frame.local_time;
  if (started_) return;
  // The pointer form yields null for another type instead of throwing.
  const ScriptableEventPtr* event = std::any_cast<ScriptableEventPtr>(&binding);
  if (!event || !*event) return;
  // Set before raising, so a listener that causes this clip to be processed again does not raise
  // twice.
  started_ = true;
  (*event)->Raise();
}

}  // namespace framework
