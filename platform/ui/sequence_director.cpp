/*
 * Plays a timeline: each frame moves the time forward, fires the markers passed on the way and
 * runs the behaviours of the clips under the current time. RebuildGraph turns the asset's audible
 * tracks into a flat list of clips with their behaviours, and TearDownGraph stops and destroys
 * them. Handlers and behaviours may call back into the director, so the loops compare
 * graph_generation_, state_ or the asset after such calls and end when these changed. State and
 * time are set before callbacks run, so those see the new values.
 */
#include "platform/ui/sequence_director.h"

#include <cmath>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/clip_playable.h"

namespace ui {
namespace {

// Looks through a whole level before going deeper, so a track here wins over a nested one of the
// same name. Only the first match is returned, whereas MuteIn changes every match at every depth.
SequenceTrack* FindIn(std::vector<SequenceTrack>& tracks, const std::string& name) {
  for (SequenceTrack& t : tracks) {
    if (t.name == name) return &t;
  }
  for (SequenceTrack& t : tracks) {
    if (SequenceTrack* found = FindIn(t.children, name)) return found;
  }
  return nullptr;
}

int MuteIn(std::vector<SequenceTrack>& tracks, const std::string& name, bool muted) {
  int count = 0;
  for (SequenceTrack& t : tracks) {
    if (t.name == name) {
      t.muted = muted;
      ++count;
    }
    count += MuteIn(t.children, name, muted);
  }
  return count;
}

// Calls `fn` for every track that plays: a muted track mutes its children.
template <typename Fn>
void ForEachAudible(const std::vector<SequenceTrack>& tracks, Fn&& fn) {
  for (const SequenceTrack& t : tracks) {
    if (t.muted) continue;
    fn(t);
    ForEachAudible(t.children, fn);
  }
}

// Gives null for an empty pointer as well as for a behaviour without life-cycle calls, so callers
// need one test.
ClipPlayable* LifeOf(const std::shared_ptr<ClipBehaviour>& behaviour) {
  return dynamic_cast<ClipPlayable*>(behaviour.get());
}

}  // namespace

void SequenceDirector::SetAsset(std::shared_ptr<SequenceAsset> asset) {
  // Graph entries point into the old asset's tracks and clips, so they must go before the asset
  // may be released.
  TearDownGraph();
  asset_ = std::move(asset);
}

SequenceTrack* SequenceDirector::FindTrack(const std::string& name) {
  return asset_ ? FindIn(asset_->tracks, name) : nullptr;
}

int SequenceDirector::SetTrackMuted(const std::string& name, bool muted) {
  return asset_ ? MuteIn(asset_->tracks, name, muted) : 0;
}

void SequenceDirector::RebuildGraph() {
  TearDownGraph();
  if (!asset_) return;
  static const std::any kNone;
  // Collected aside and moved in at the end, so code called during the build finds graph_ still
  // empty.
  std::vector<Active> graph;
  ForEachAudible(asset_->tracks, [&](const SequenceTrack& track) {
    if (track.custom_track) {
      const std::any* binding = GetGenericBinding(track.name);
      track.custom_track->OnGraphBuild(track, binding ? *binding : kNone);
    }
    for (const SequenceClip& clip : track.clips) {
      // The clip's asset takes precedence over its factory function. With neither, the entry stays
      // without a behaviour and Process skips it.
      std::shared_ptr<ClipBehaviour> behaviour = clip.asset            ? clip.asset->CreateBehaviour(*this)
                                                 : clip.make_behaviour ? clip.make_behaviour()
                                                                       : nullptr;
      graph.push_back({&track, &clip, std::move(behaviour)});
    }
  });
  graph_ = std::move(graph);
  if (state_ == DirectorState::kStopped) return;
  // Set before the first OnGraphStart, so a teardown from inside one still sends OnGraphStop. A
  // graph built while stopped is never marked started and gets only OnBehaviourDestroy.
  graph_started_ = true;
  const uint64_t generation = graph_generation_;
  // The loop runs over a copy, which keeps the behaviours alive if a callback replaces graph_.
  for (const Active& a : std::vector<Active>(graph_)) {
    if (ClipPlayable* life = LifeOf(a.behaviour)) life->OnGraphStart(*this);
    if (generation != graph_generation_) return;  // a behaviour rebuilt or stopped the graph
  }
}

void SequenceDirector::TearDownGraph() {
  ++graph_generation_;
  // Taken out of the member first, so a nested teardown finds nothing left and no behaviour is
  // stopped or destroyed twice. Every OnGraphStop comes before the first OnBehaviourDestroy.
  const std::vector<Active> graph = std::move(graph_);
  graph_.clear();
  const bool started = std::exchange(graph_started_, false);
  if (started) {
    for (const Active& a : graph) {
      if (ClipPlayable* life = LifeOf(a.behaviour)) life->OnGraphStop();
    }
  }
  for (const Active& a : graph) {
    if (ClipPlayable* life = LifeOf(a.behaviour)) life->OnBehaviourDestroy();
  }
}

void SequenceDirector::Play() {
  if (state_ == DirectorState::kPlaying) return;
  if (state_ == DirectorState::kStopped) {
    time_ = 0.0;
    fresh_ = true;
    // RebuildGraph starts the behaviours only when the state is not stopped, so this comes before
    // it.
    state_ = DirectorState::kPlaying;
    RebuildGraph();
  }
  state_ = DirectorState::kPlaying;
  Played.Raise();
}

void SequenceDirector::Pause() {
  if (state_ != DirectorState::kPlaying) return;
  state_ = DirectorState::kPaused;
  // Resuming enters every clip again.
  for (Active& a : graph_) a.inside = false;
  Paused.Raise();
}

void SequenceDirector::Resume() {
  if (state_ != DirectorState::kPaused) return;
  state_ = DirectorState::kPlaying;
  Played.Raise();
}

void SequenceDirector::Stop() {
  if (state_ == DirectorState::kStopped) return;
  state_ = DirectorState::kStopped;
  time_ = 0.0;
  TearDownGraph();
  Stopped.Raise();
}

const std::any* SequenceDirector::GetGenericBinding(const std::string& track) const {
  auto it = bindings_.find(track);
  return it == bindings_.end() ? nullptr : &it->second;
}

engine::GameObject* SequenceDirector::GetReferenceValue(const std::string& name) const {
  auto it = references_.find(name);
  return it == references_.end() ? nullptr : it->second.Get();
}

bool SequenceDirector::FireMarker(const SequenceMarker& marker) {
  // Logged even when no handler is set for the method.
  marker_log_.push_back(marker.method);
  auto it = handlers_.find(marker.method);
  if (it == handlers_.end() || !it->second) return false;
  const MarkerHandler handler = it->second;  // may replace itself
  handler(marker);
  return true;
}

void SequenceDirector::Advance(double from, double to, bool include_start) {
  if (!asset_) return;
  std::vector<const SequenceMarker*> due;
  ForEachAudible(asset_->tracks, [&](const SequenceTrack& track) {
    for (const SequenceMarker& m : track.markers) {
      // The start is excluded and the end included, so a marker on a frame boundary fires once:
      // going from 1.0 to 1.5 skips one at 1.0, which the frame before fired, and fires one at
      // 1.5. include_start adds the start for the first frame and after a loop.
      if ((m.time > from || (include_start && m.time == from)) && m.time <= to) due.push_back(&m);
    }
  });
  // Markers with equal times keep their track order.
  std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->time < b->time; });
  // Copies: a handler may stop the director or change its asset.
  std::vector<SequenceMarker> markers;
  for (const SequenceMarker* m : due) markers.push_back(*m);
  // Holds the asset, so the comparison below cannot match a new one at a reused address.
  const auto keep = asset_;
  for (const SequenceMarker& m : markers) {
    if (state_ != DirectorState::kPlaying || asset_ != keep) return;
    FireMarker(m);
  }
}

void SequenceDirector::Process(bool held) {
  static const std::any kNone;
  const uint64_t generation = graph_generation_;
  // By index: a behaviour may rebuild or stop the graph, which ends the pass.
  for (size_t i = 0; i < graph_.size(); ++i) {
    Active& a = graph_[i];
    if (!a.behaviour) continue;
    // Both ends count as inside, so a clip that ends with the sequence is still processed at the
    // final time.
    if (time_ < a.clip->start || time_ > a.clip->start + a.clip->duration) {
      a.inside = false;
      continue;
    }
    // Keeps the behaviour alive should its own callback drop the graph; `a` may dangle after that,
    // so the generation is checked before it is used again.
    const std::shared_ptr<ClipBehaviour> behaviour = a.behaviour;
    const ClipFrame frame{a.track, a.clip, time_ - a.clip->start, a.clip->duration, held};
    if (!std::exchange(a.inside, true)) {
      if (ClipPlayable* life = LifeOf(behaviour)) life->OnBehaviourPlay(frame);
      if (generation != graph_generation_ || state_ != DirectorState::kPlaying) return;
    }
    const std::any* binding = GetGenericBinding(a.track->name);
    behaviour->ProcessFrame(frame, binding ? *binding : kNone);
    if (generation != graph_generation_ || state_ != DirectorState::kPlaying) return;
  }
}

void SequenceDirector::Update() {
  if (state_ != DirectorState::kPlaying) return;
  const engine::Time& t = GetWorld().GetTime();
  const double from = time_;
  const bool include_start = fresh_;
  fresh_ = false;
  double to = from + (unscaled_ ? t.UnscaledDeltaTime() : t.DeltaTime());
  const double end = Duration();
  if (to < end) {
    time_ = to;
    Advance(from, to, include_start);
    if (state_ == DirectorState::kPlaying) Process(false);
    return;
  }
  // Held: an earlier frame already reached the end and hold keeps it there.
  const bool held = wrap_mode_ == DirectorWrapMode::kHold && from >= end && !include_start;
  time_ = end;
  Advance(from, end, include_start);
  if (state_ != DirectorState::kPlaying) return;
  Process(held);
  if (state_ != DirectorState::kPlaying) return;
  switch (wrap_mode_) {
    case DirectorWrapMode::kHold:
      break;
    case DirectorWrapMode::kLoop:
      // The end is processed first, then the rest carries over. With an end of 4 and `to` of 4.3,
      // markers up to 4 fire, the time becomes 0.3 and those from 0 to 0.3 follow, 0 included.
      time_ = end > 0.0 ? std::fmod(to, end) : 0.0;
      if (end > 0.0) Advance(0.0, time_, true);
      break;
    case DirectorWrapMode::kNone:
      Stop();
      break;
  }
}

void SequenceDirector::OnDestroy() {
  // Unlike Stop, this raises no Stopped event.
  state_ = DirectorState::kStopped;
  TearDownGraph();
}

}  // namespace ui
