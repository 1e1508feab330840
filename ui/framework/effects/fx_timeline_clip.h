#pragma once

// Effects on the timeline: a custom track, FxTrack, whose clips,
// FxTimelineClip, each carry an FxTimelineAction. The timeline supplies the
// clock: while the playhead is inside a clip its effects show the clip's
// local time; once it leaves (or the time is held, or the graph stops), the
// bound object's FxTimelineBinding completes them at the end of that frame.
// The track's bound object (the director's binding for the track: an
// engine::GameObject* or an FxTimelineBinding*) must carry an
// FxTimelineBinding; a clip bound to anything else does nothing and logs an
// error once, when its behaviour is made. The behaviour's life is the
// director's (platform/ui/clip_playable.h):
//   graph start: origin and target resolved by reference name, start event
//                rebuilt, implementations made and initialised
//   clip play:   rest callbacks registered, then every Prepare
//   frame:       ExecuteClip at the local time, unless the time is held
//   graph stop:  no more frames
//   destroyed:   every ResetState (errors swallowed), then clean-up
// Frame-loop only.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/clip_playable.h"
#include "ui/framework/effects/fx_timeline_action.h"
#include "ui/framework/effects/fx_timeline_binding.h"
#include "ui/framework/effects/start_with_delay_event.h"

namespace framework::effects {

class FxTimelineClipBehavior : public ui::ClipPlayable {
 public:
  // ---- Template fields ----
  FxTimelineAction Action;
  // The start event as authored (listeners by target type and method).
  std::shared_ptr<StartWithDelayEvent> EventAction;
  // Names of the director's references to the move-towards origin and target.
  std::string MoveTowardsOrigin;
  std::string MoveTowardsTarget;

  // The binding's object becomes the action's bound object; none leaves the
  // behaviour doing nothing.
  void SetBinding(FxTimelineBinding* binding);
  bool Playing() const { return playing; }

  void OnGraphStart(ui::SequenceDirector& director) override;
  void OnGraphStop() override { playing = false; }
  void OnBehaviourPlay(const ui::ClipFrame& frame) override;
  void ProcessFrame(const ui::ClipFrame& frame, const std::any& binding) override;
  void OnBehaviourDestroy() override;

 private:
  bool bound_ = false;
  bool playing = false;
};

class FxTimelineClip : public ui::ClipAsset {
 public:
  // `template` in the asset; every behaviour made is a copy of its
  // authored fields.
  FxTimelineClipBehavior template_;
  // Handed in by the FxTrack before the behaviour is made.
  std::any BindingObject;

  std::shared_ptr<ui::ClipBehaviour> CreateBehaviour(ui::SequenceDirector& owner) override;
};

class FxTrack : public ui::CustomTrack {
 public:
  // Hands `binding` to every FxTimelineClip of the track.
  void OnGraphBuild(const ui::SequenceTrack& track, const std::any& binding) override;
};

// A test scene's component: plays every director listed, in order, when it
// starts.
class UIAnimationTestDelegate : public engine::Component {
 public:
  std::vector<engine::Weak<ui::SequenceDirector>> directors;

 protected:
  void Start() override;
};

}  // namespace framework::effects
