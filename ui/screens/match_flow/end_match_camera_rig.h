#pragma once

// The scene components of a cinematic end-of-match camera, driven from outside (their owner and their sequences'
// markers): EndMatchCamera, the rig whose mixer blends from a previous and a victory camera to the stadium camera
// and which plays the stinger; EndMatchCharacterCamera, whose sequence is bound to the rig's brain and the
// character's animator; EndMatchCharacterTimelineHandler, which switches the character's parent constraint; and the
// custom track that puts the character's visual into its final celebration pose on its first frame. The end
// screens of the client attach no rig. Frame-loop only.

#include <any>
#include <functional>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/camera_mixer.h"
#include "platform/ui/clip_playable.h"
#include "platform/ui/parent_constraint.h"
#include "platform/ui/sequence_director.h"
#include "ui/screens/match_flow/end_match_camera.h"
#include "ui/screens/match_flow/gameplay_hud_interfaces.h"

namespace match_flow {

// Runs once, on the first frame it processes: the bound visual's animator reset and its final celebration on.
class CharacterGameplayVisualPlayableBehaviour final : public ui::ClipPlayable {
 public:
  // A binding that is (or carries a component that is) no ICharacterGameplayVisual is logged and skipped.
  void ProcessFrame(const ui::ClipFrame& frame, const std::any& binding) override;
  bool Started() const { return _started; }

 private:
  bool _started = false;
};

class CharacterGameplayVisualPlayableAsset final : public ui::ClipAsset {
 public:
  std::shared_ptr<ui::ClipBehaviour> CreateBehaviour(ui::SequenceDirector& owner) override;
};

class CharacterGameplayVisualTrackAsset final : public ui::CustomTrack {
 public:
  static constexpr const char* kTrackType = "CharacterGameplayVisualTrack";
  void OnGraphBuild(const ui::SequenceTrack&, const std::any&) override {}
};

class EndMatchCamera final : public engine::Component, public IEndMatchCamera {
 public:
  static constexpr const char* kCharacterCameraReference = "CharacterCamera";

  // ---- Template fields ----
  engine::Weak<engine::Camera> _mainCamera;
  engine::Weak<ui::CameraMixer> _cameraMixer;
  engine::Weak<ui::VirtualCamera> _previousCamera;
  engine::Weak<ui::VirtualCamera> _victoryCamera;
  engine::Weak<ui::VirtualCamera> _stadiumCamera;
  engine::Weak<ui::SequenceDirector> _director;
  std::shared_ptr<ui::SequenceAsset> _sequence;

  engine::Camera* VictoryCamera() const { return _mainCamera.Get(); }
  void Destroy() override;
  void SetupAudioCallback(std::function<void()> action) { _onPlayEndMatchStinger = std::move(action); }
  void SetStingerAction(std::function<void()> action) override { SetupAudioCallback(std::move(action)); }
  // Marker entry: the stinger action, when set.
  void PlayEndMatchStinger();
  void SetCameraMixerActive(bool active);
  void SetCameraActive(bool active);
  // Marker entry: the stadium camera outranks the previous and victory cameras.
  void OnVictoryAnimationComplete();
  // The first output of the rig's sequence of that type, or null.
  CharacterGameplayVisualTrackAsset* GetGameplayVisualTrack() const;
  ui::SequenceTrack* GetFirstActivationTrack() const;
  // Every control track's first clip drives `characterCamera`; a control track without clips is logged.
  void SetCharacterEndMatchCamera(engine::GameObject& characterCamera);
  // Waits one frame, then runs the action.
  static engine::Routine DelayFrameAction(std::function<void()> action);

 protected:
  void Awake() override;

 private:
  std::function<void()> _onPlayEndMatchStinger;
};

class EndMatchCharacterCamera final : public engine::Component {
 public:
  engine::Weak<ui::VirtualCamera> _firstCamera;
  engine::Weak<ui::SequenceDirector> _director;

  ui::VirtualCamera* FirstCamera() const { return _firstCamera.Get(); }
  // Camera tracks are bound to `brain` always; animation tracks to `animator` only while unbound.
  void SetBindings(ui::CameraBrain* brain, ui::Animator* animator);
};

class EndMatchCharacterTimelineHandler final : public engine::Component {
 public:
  engine::Weak<ui::ParentConstraint> constraint;

  void ToggleConstraint(bool enabled) {
    if (ui::ParentConstraint* target = constraint.Get()) target->SetWeight(enabled ? 1.0f : 0.0f);
  }
};

}  // namespace match_flow
