#pragma once

// The life of a clip's behaviour inside a SequenceDirector's graph, for
// behaviours that need more than the per-frame ProcessFrame. A behaviour
// derived from ClipPlayable is called, for one graph, in this order:
//   1. made: a custom track first hands its bound object to its clips
//      (CustomTrack::OnGraphBuild), then each clip's asset makes its
//      behaviour (ClipAsset::CreateBehaviour) or make_behaviour does;
//   2. OnGraphStart: the graph starts (Play from stopped, or RebuildGraph
//      while playing or paused); the director resolves named references;
//   3. OnBehaviourPlay: the playhead enters the clip, and again after every
//      re-entry (leaving it, a loop, a pause and resume);
//   4. ProcessFrame: every evaluated frame while the playhead is inside,
//      with local time, duration and whether the director's time is held at
//      the end (hold wrap mode);
//   5. OnGraphStop: Stop, the end without wrap, a rebuild, a new asset, or
//      the director's destruction;
//   6. OnBehaviourDestroy: right after 5, the graph is torn down.
// Frame-loop only.

#include <any>
#include <memory>

#include "platform/ui/sequence_director.h"

namespace ui {

class ClipPlayable : public ClipBehaviour {
 public:
  virtual void OnGraphStart(SequenceDirector& /*director*/) {}
  virtual void OnGraphStop() {}
  virtual void OnBehaviourPlay(const ClipFrame& /*frame*/) {}
  virtual void OnBehaviourDestroy() {}
  void ProcessFrame(const ClipFrame& /*frame*/, const std::any& /*binding*/) override {}
};

// A clip's asset: makes the clip's behaviour when the graph is built.
class ClipAsset {
 public:
  virtual ~ClipAsset() = default;
  virtual std::shared_ptr<ClipBehaviour> CreateBehaviour(SequenceDirector& owner) = 0;
};

// A custom track type, set on its SequenceTrack.
class CustomTrack {
 public:
  virtual ~CustomTrack() = default;
  // When the graph is built, before the track's clips make their
  // behaviours; `binding` is the track's bound object (empty when none).
  virtual void OnGraphBuild(const SequenceTrack& track, const std::any& binding) = 0;
};

}  // namespace ui
