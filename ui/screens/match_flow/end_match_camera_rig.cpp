/*
 * Carries out the rig's side of an end-of-match sequence. Awake ties two named sequence markers to
 * methods, so playback itself triggers the stinger and the stadium hand-over, while the owner
 * calls the remaining methods directly. Template references are weak and looked up at each use, so
 * a missing camera, mixer or director turns its step into a no-op. The celebration clip works
 * apart from the rig and reaches the character through its track's binding.
 */
#include "ui/screens/match_flow/end_match_camera_rig.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace match_flow {

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty or
// foreign binding falls through. The match is on the exact stored type: a pointer to a concrete
// visual class is not recognised as the interface.
ICharacterGameplayVisual* VisualOf(const std::any& binding) {
  if (const auto* visual = std::any_cast<ICharacterGameplayVisual*>(&binding)) return *visual;
  if (const auto* object = std::any_cast<engine::GameObject*>(&binding); object && *object) {
    return (*object)->GetComponent<ICharacterGameplayVisual>();
  }
  return nullptr;
}

}  // namespace

void CharacterGameplayVisualPlayableBehaviour::ProcessFrame(const ui::ClipFrame& /*frame*/, const std::any& binding) {
  if (_started) return;
  // Set before the lookup, so a bad binding is logged once and not on each frame.
  _started = true;
  ICharacterGameplayVisual* visual = VisualOf(binding);
  if (!visual) {
    // Why not a crash: the binding is art content.
    core::Logger::LogError("The celebration track's bound object is no character visual: final pose skipped");
    return;
  }
  // The reset comes first so that it cannot undo the final pose requested next.
  visual->ResetAnimatorParameters();
  visual->SetCelebrationFinal(true);
}

std::shared_ptr<ui::ClipBehaviour> CharacterGameplayVisualPlayableAsset::CreateBehaviour(
    ui::SequenceDirector& /*owner*/) {
  // A new behaviour per call keeps the started flag from being shared between playbacks.
  return std::make_shared<CharacterGameplayVisualPlayableBehaviour>();
}

void EndMatchCamera::Awake() {
  // The director must be assigned before the rig wakes; without it no marker is connected.
  if (ui::SequenceDirector* director = _director.Get()) {
    director->SetMarkerHandler("PlayEndMatchStinger", [this](const ui::SequenceMarker&) { PlayEndMatchStinger(); });
    director->SetMarkerHandler("OnVictoryAnimationComplete",
                               [this](const ui::SequenceMarker&) { OnVictoryAnimationComplete(); });
  }
}

void EndMatchCamera::Destroy() { GetWorld().Destroy(&GetGameObject()); }

void EndMatchCamera::PlayEndMatchStinger() {
  if (_onPlayEndMatchStinger) _onPlayEndMatchStinger();
}

void EndMatchCamera::SetCameraMixerActive(bool active) {
  if (ui::CameraMixer* mixer = _cameraMixer.Get()) mixer->SetEnabled(active);
  for (const auto* camera : {&_previousCamera, &_victoryCamera, &_stadiumCamera}) {
    if (ui::VirtualCamera* virtualCamera = camera->Get()) virtualCamera->SetEnabled(active);
  }
}

void EndMatchCamera::SetCameraActive(bool active) {
  if (engine::Camera* camera = _mainCamera.Get()) camera->SetEnabled(active);
}

void EndMatchCamera::OnVictoryAnimationComplete() {
  ui::VirtualCamera* stadium = _stadiumCamera.Get();
  if (!stadium) return;
  const int previous = _previousCamera.Get() ? _previousCamera.Get()->Priority() : 0;
  const int victory = _victoryCamera.Get() ? _victoryCamera.Get()->Priority() : 0;
  // Priorities 10 and 12 give 13. The stadium's own priority is left out of the maximum, so a
  // repeated marker does not raise it further.
  stadium->SetPriority(std::max(previous, victory) + 1);
}

CharacterGameplayVisualTrackAsset* EndMatchCamera::GetGameplayVisualTrack() const {
  if (!_sequence) return nullptr;
  for (ui::SequenceTrack& track : _sequence->tracks) {
    if (auto* visual = dynamic_cast<CharacterGameplayVisualTrackAsset*>(track.custom_track.get())) return visual;
  }
  return nullptr;
}

ui::SequenceTrack* EndMatchCamera::GetFirstActivationTrack() const {
  if (!_sequence) return nullptr;
  for (ui::SequenceTrack& track : _sequence->tracks) {
    // The result points into the track vector and is valid only until that vector changes.
    if (track.kind == ui::TrackKind::kActivation) return &track;
  }
  return nullptr;
}

void EndMatchCamera::SetCharacterEndMatchCamera(engine::GameObject& characterCamera) {
  if (!_sequence) return;
  ui::SequenceDirector* director = _director.Get();
  for (ui::SequenceTrack& track : _sequence->tracks) {
    if (track.kind != ui::TrackKind::kControl) continue;
    // Checked first because front() on an empty vector is undefined.
    if (track.clips.empty()) {
      core::Logger::LogError("Control track {Track} of the end-of-match rig has no clip", track.name);
      continue;
    }
    track.clips.front().reference_name = kCharacterCameraReference;
    if (director) director->SetReferenceValue(kCharacterCameraReference, &characterCamera);
  }
}

engine::Routine EndMatchCamera::DelayFrameAction(std::function<void()> action) {
  // The action is a by-value parameter, so the coroutine keeps its own copy across this wait.
  co_await engine::NextFrame{};
  if (action) action();
}

void EndMatchCharacterCamera::SetBindings(ui::CameraBrain* brain, ui::Animator* animator) {
  ui::SequenceDirector* director = _director.Get();
  if (!director || !director->Asset()) return;
  for (const ui::SequenceTrack& track : director->Asset()->tracks) {
    if (track.kind == ui::TrackKind::kCamera) {
      director->SetGenericBinding(track.name, brain);
    } else if (track.kind == ui::TrackKind::kAnimation) {
      const std::any* bound = director->GetGenericBinding(track.name);
      // A binding that exists but holds no value counts as unbound.
      if (!bound || !bound->has_value()) director->SetGenericBinding(track.name, animator);
    }
  }
}

}  // namespace match_flow
