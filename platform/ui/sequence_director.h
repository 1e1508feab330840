#pragma once

// SequenceDirector plays a sequence asset: a timeline of named tracks (each
// with child tracks, clips and markers) made by art content or tests. Nothing
// is drawn; the director keeps its time and state, mutes tracks by name,
// resolves bindings (a track's bound object) and named references (a control
// clip's object), runs the behaviours of the clips it is inside (each built
// anew by RebuildGraph or Play, processing every frame while its clip is
// active and its track not muted), and fires the markers its time passes,
// calling the handler registered for the marker's method name (a view's
// entry point) with the marker. Time advances in the update phase on game
// time (or unscaled time); at the end the director holds, loops or stops as
// its wrap mode says. Tests may fire a marker directly. Frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace ui {

enum class TrackKind : uint8_t { kAnimation, kActivation, kControl, kCamera, kAudio, kSignal, kCustom };

struct SequenceMarker {
  double time = 0.0;
  // The entry point it calls, e.g. "PlayCoinsAnimation".
  std::string method;
  // Its argument (a delay in seconds for most entry points); none when empty.
  std::any argument;
};

struct ClipFrame;
class ClipAsset;    // clip_playable.h
class CustomTrack;  // clip_playable.h

// What a clip runs while the director is inside it.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;
  // Every frame the clip is active (the first included); `binding` is the
  // track's bound object.
  virtual void ProcessFrame(const ClipFrame& frame, const std::any& binding) = 0;
};

struct SequenceClip {
  std::string name;
  double start = 0.0;
  double duration = 0.0;
  // Control clips: the name of the reference naming the object they drive.
  std::string reference_name;
  // Makes the clip's behaviour when the graph is built; none for plain clips.
  std::function<std::shared_ptr<ClipBehaviour>()> make_behaviour;
  // When set, makes the behaviour instead of make_behaviour.
  std::shared_ptr<ClipAsset> asset = nullptr;
};

struct SequenceTrack {
  std::string name;
  TrackKind kind = TrackKind::kAnimation;
  // For kCustom: which custom track type it is.
  std::string custom_type;
  bool muted = false;
  std::vector<SequenceClip> clips;
  std::vector<SequenceMarker> markers;
  std::vector<SequenceTrack> children;
  // For kCustom: handed the track's binding when the graph is built.
  std::shared_ptr<CustomTrack> custom_track = nullptr;
};

struct SequenceAsset {
  std::string name;
  double duration = 0.0;
  std::vector<SequenceTrack> tracks;  // the root tracks (the outputs)
};

struct ClipFrame {
  const SequenceTrack* track = nullptr;
  const SequenceClip* clip = nullptr;
  double local_time = 0.0;  // seconds into the clip
  double duration = 0.0;    // the clip's, in seconds
  // The director's time stands at the end in hold wrap mode.
  bool time_held = false;
};

enum class DirectorState : uint8_t { kStopped, kPlaying, kPaused };
enum class DirectorWrapMode : uint8_t { kNone, kHold, kLoop };

class SequenceDirector final : public engine::Component {
 public:
  using MarkerHandler = std::function<void(const SequenceMarker&)>;

  // The asset played; the director shares it (muting writes into it).
  std::shared_ptr<SequenceAsset> Asset() const { return asset_; }
  void SetAsset(std::shared_ptr<SequenceAsset> asset);

  // Root tracks, then the first track with that name at any depth; null when none.
  SequenceTrack* FindTrack(const std::string& name);
  // Mutes or unmutes every track of that name; answers how many.
  int SetTrackMuted(const std::string& name, bool muted);

  // Tears the graph down and rebuilds the clip behaviours from the asset's
  // current tracks (clip_playable.h: their life); starts the new graph
  // unless stopped.
  void RebuildGraph();
  // From the start (or from where a pause left it): graph rebuilt when
  // stopped. Markers at time 0 fire in the first frame.
  void Play();
  void Pause();
  void Resume();
  // Back to time 0, stopped; no marker fires.
  void Stop();
  DirectorState State() const { return state_; }
  double Time() const { return time_; }
  // Moves without firing markers.
  void SetTime(double seconds) { time_ = seconds; }
  double Duration() const { return asset_ ? asset_->duration : 0.0; }
  DirectorWrapMode WrapMode() const { return wrap_mode_; }
  void SetWrapMode(DirectorWrapMode mode) { wrap_mode_ = mode; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  // Bindings of tracks (by name) and named references (control clips).
  void SetGenericBinding(const std::string& track, std::any binding) { bindings_[track] = std::move(binding); }
  const std::any* GetGenericBinding(const std::string& track) const;
  void SetReferenceValue(const std::string& name, engine::GameObject* object) { references_[name] = object; }
  engine::GameObject* GetReferenceValue(const std::string& name) const;

  void SetMarkerHandler(std::string method, MarkerHandler handler) {
    handlers_[std::move(method)] = std::move(handler);
  }
  engine::Event<> Played;
  engine::Event<> Paused;
  engine::Event<> Stopped;

  // ---- Test hooks ----
  // Calls the handler of the marker's method as reaching it would; answers
  // whether one was registered.
  bool FireMarker(const SequenceMarker& marker);
  // Every marker fired, in order, with its method name.
  const std::vector<std::string>& MarkerLog() const { return marker_log_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Active {
    const SequenceTrack* track;
    const SequenceClip* clip;
    std::shared_ptr<ClipBehaviour> behaviour;
    bool inside = false;  // the playhead entered and has not left since
  };
  void Advance(double from, double to, bool include_start);
  void Process(bool held);
  void TearDownGraph();

  std::shared_ptr<SequenceAsset> asset_;
  std::vector<Active> graph_;
  bool graph_started_ = false;
  uint64_t graph_generation_ = 0;  // counts rebuilds and tear-downs
  std::map<std::string, std::any> bindings_;
  std::map<std::string, engine::Weak<engine::GameObject>> references_;
  std::map<std::string, MarkerHandler> handlers_;
  std::vector<std::string> marker_log_;
  DirectorState state_ = DirectorState::kStopped;
  DirectorWrapMode wrap_mode_ = DirectorWrapMode::kNone;
  double time_ = 0.0;
  bool unscaled_ = false;
  bool fresh_ = false;  // markers at the start time still due
};

}  // namespace ui
