/*
 * Moves animation states, single clips and particle cycles on by the frame's game time, and sends
 * the events that fall in the stretch just covered. The Animator and ClipPlayer updates both work
 * out a from-to interval and hand it to DeliverEvents; handlers run inside that call and may
 * switch the playback, so both updates look at their state again before acting on a clip's end.
 * Particle systems age what is alive first and emit afterwards, in Update as in Simulate.
 */
#include "platform/ui/animation_player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/engine/world.h"

namespace ui {
namespace {

// Delivers the events of `clip` whose time lies in (from, to] seconds of
// clip time, wrapping for looping clips.
void DeliverEvents(engine::GameObject& object, const AnimationClip& clip, double from, double to) {
  // A step that stands still or runs backwards, as with zero or negative speed, delivers nothing.
  if (clip.events.empty() || to <= from) return;
  const double length = clip.length;
  // Starts at the loop pass that holds `from` and goes on pass by pass. With length 1, from 0.5
  // and to 1.5, base takes 0 and then 1, so an event at 0 is delivered once, at 1.0.
  for (double base = length > 0.0 && clip.loop ? std::floor(from / length) * length : 0.0; base <= to; base += length) {
    for (const AnimationEvent& e : clip.events) {
      const double at = base + e.time;
      // The lower end is open, so an event at time 0 is not sent when a clip starts, only when it
      // wraps; the closed upper end includes an event exactly at the clip's end.
      if (at > from && at <= to) object.SendMessage(e.function, e);
    }
    // One pass is enough without looping, and with a length of zero base would never grow past
    // `to`.
    if (!(length > 0.0) || !clip.loop) break;
  }
}

}  // namespace

// First means first in the vector, which need not be the earliest in time.
std::optional<float> AnimationClip::EventTime(const std::string& function) const {
  for (const AnimationEvent& e : events) {
    if (e.function == function) return e.time;
  }
  return std::nullopt;
}

// ---- Animator ----

void Animator::AddState(const std::string& full_path, AnimationClip clip) {
  // States are held by pointer, so current_ stays valid when states_ grows.
  auto state = std::make_unique<State>();
  state->path = full_path;
  const size_t dot = full_path.rfind('.');
  state->name = dot == std::string::npos ? full_path : full_path.substr(dot + 1);
  state->clip = std::move(clip);
  states_.push_back(std::move(state));
  // The entry state has no behaviours yet at this point, so none is told of this first entry.
  if (!current_) Enter(states_.front().get(), 0.0f);
}

// Names are resolved only in Update, so the states may be added later. Where several transitions
// apply, the one added first wins.
void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
  transitions_.push_back({from, to, trigger});
}

// Attaches the one shared behaviour to every state that matches by name or path. Without a match
// nothing is stored, so the state must be added first.
void Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
  for (auto& s : states_) {
    if (s->name == state || s->path == state) s->behaviours.push_back(behaviour);
  }
}

// A trigger is a flag, not a counter: set twice before an update it moves the state once, yet the
// log gets two entries.
void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  trigger_log_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }

bool Animator::IsTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

// A full path match anywhere beats a short name match; among equal short names the state added
// first is found.
const Animator::State* Animator::Find(const std::string& name_or_path) const {
  for (const auto& s : states_) {
    if (s->path == name_or_path) return s.get();
  }
  for (const auto& s : states_) {
    if (s->name == name_or_path) return s.get();
  }
  return nullptr;
}

// Uses seconds_in_state_, so the result is right only for the state that clock belongs to. The
// time is not wrapped: 3 s into a 2 s clip gives 1.5. A clip without length counts as played
// through.
AnimatorStateInfo Animator::Info(const State& state) const {
  AnimatorStateInfo info;
  info.full_path = state.path;
  info.name = state.name;
  info.length = state.clip.length;
  info.loop = state.clip.loop;
  info.normalized_time = state.clip.length > 0.0f ? static_cast<float>(seconds_in_state_ / state.clip.length) : 1.0f;
  return info;
}

void Animator::Enter(const State* state, float normalized_time) {
  if (current_) {
    // Taken before current_ and the clock change, so the exit callbacks see how far the old state
    // got.
    const AnimatorStateInfo old = Info(*current_);
    // Iterates over a copy, since a callback may add behaviours to this state and move the
    // vector's storage.
    const auto behaviours = current_->behaviours;
    for (const auto& b : behaviours) b->OnStateExit(*this, old);
  }
  current_ = state;
  seconds_in_state_ = static_cast<double>(normalized_time) * state->clip.length;
  const AnimatorStateInfo now = Info(*state);
  const auto behaviours = state->behaviours;
  for (const auto& b : behaviours) b->OnStateEnter(*this, now);
}

bool Animator::Play(const std::string& state, float normalized_time) {
  const State* s = Find(state);
  if (!s) return false;
  Enter(s, normalized_time);
  return true;
}

AnimatorStateInfo Animator::CurrentState() const { return current_ ? Info(*current_) : AnimatorStateInfo{}; }

std::vector<AnimationClip> Animator::Clips() const {
  std::vector<AnimationClip> clips;
  for (const auto& s : states_) clips.push_back(s->clip);
  return clips;
}

// Searches by the clip's own name, not the state's.
std::optional<float> Animator::ClipLength(const std::string& clip) const {
  for (const auto& s : states_) {
    if (s->clip.name == clip) return s->clip.length;
  }
  return std::nullopt;
}

void Animator::FireEvent(const AnimationEvent& event) { GetGameObject().SendMessage(event.function, event); }

// Takes at most one triggered transition, then spends the whole frame's time in the resulting
// state, and last looks for a transition at the clip's end.
void Animator::Update() {
  if (!current_) return;
  // Trigger transitions first; a consumed trigger is cleared.
  for (const Transition& t : transitions_) {
    if (t.trigger.empty() || !IsTriggerSet(t.trigger)) continue;
    // A trigger meant for another state stays set until that state is current.
    if (current_->path != t.from && current_->name != t.from) continue;
    if (const State* to = Find(t.to)) {
      // Cleared before Enter, so that a behaviour setting the same trigger again on entry is not
      // overruled.
      triggers_[t.trigger] = false;
      Enter(to, 0.0f);
      break;
    }
  }
  const double from = seconds_in_state_;
  seconds_in_state_ += static_cast<double>(GetWorld().GetTime().DeltaTime()) * speed_;
  const AnimationClip& clip = current_->clip;
  double to = seconds_in_state_;
  // Limits only the events; seconds_in_state_ itself runs on past the end of a non-looping clip.
  if (!clip.loop) to = std::min(to, static_cast<double>(clip.length));
  const State* before = current_;
  DeliverEvents(GetGameObject(), clip, from, to);
  // An event handler may have called Play. A different state, or the same one restarted from 0,
  // must not be left because the earlier playback ended.
  if (current_ != before || seconds_in_state_ < clip.length) return;
  for (const Transition& t : transitions_) {
    if (!t.trigger.empty() || (current_->path != t.from && current_->name != t.from)) continue;
    if (const State* next = Find(t.to)) {
      // Time beyond the end is dropped: 0.6 s into a 0.5 s clip, the next state still starts at 0.
      Enter(next, 0.0f);
      return;
    }
  }
}

// ---- ClipPlayer ----

void ClipPlayer::AddClip(AnimationClip clip) {
  // Replacing in place keeps the clip's address and its rank, and so the default clip; time_ is
  // untouched, so a playing clip goes on at the same second.
  for (auto& c : clips_) {
    if (c.name == clip.name) {
      const bool was_playing = playing_ == &c;
      c = std::move(clip);
      if (was_playing) playing_ = &c;
      return;
    }
  }
  // Saved before push_back, which can move the clips and leave playing_ dangling.
  const std::string playing = playing_ ? playing_->name : std::string();
  clips_.push_back(std::move(clip));
  if (!playing.empty()) playing_ = GetClip(playing);  // the vector may have moved
}

const AnimationClip* ClipPlayer::GetClip(const std::string& name) const {
  for (const auto& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
  const AnimationClip* clip = GetClip(name);
  if (!clip) return false;
  playing_ = clip;
  current_name_ = name;
  time_ = 0.0;
  play_log_.push_back(name);
  return true;
}

bool ClipPlayer::Play() { return !clips_.empty() && Play(clips_.front().name); }

// current_name_ and time_ are kept, so the last clip can still be read.
void ClipPlayer::Stop() { playing_ = nullptr; }

void ClipPlayer::FireEvent(const AnimationEvent& event) { GetGameObject().SendMessage(event.function, event); }

void ClipPlayer::Update() {
  if (!playing_) return;
  const AnimationClip* clip = playing_;
  const double from = time_;
  time_ += static_cast<double>(GetWorld().GetTime().DeltaTime()) * speed_;
  const double to = clip->loop ? time_ : std::min(time_, static_cast<double>(clip->length));
  DeliverEvents(GetGameObject(), *clip, from, to);
  // Checked after the events, since a handler may have stopped the player or started another clip.
  // At 0.6 s in a 0.5 s clip, time_ is set back to 0.5.
  if (playing_ == clip && !clip->loop && time_ >= clip->length) {
    time_ = clip->length;
    playing_ = nullptr;
  }
}

// ---- ParticleSystem ----

template <typename Fn>
void ParticleSystem::ForEach(bool with_children, Fn&& fn) {
  if (!with_children) {
    fn(*this);
    return;
  }
  // The search covers this object too, so *this needs no call of its own.
  for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) {
    // Only a paused system resumes; a playing one starts its cycle again, keeping its particles.
    if (!p.paused_) p.time_ = 0.0;
    p.playing_ = true;
    p.paused_ = false;
    ++p.play_count_;
  });
}

void ParticleSystem::Stop(bool with_children, bool clear) {
  ForEach(with_children, [clear](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    if (clear) {
      ++p.clear_count_;
      p.particles_.clear();
    }
  });
}

void ParticleSystem::Pause(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) {
    // A stopped system must not become paused, or the next Play would resume it instead of
    // starting over.
    if (!p.playing_) return;
    p.playing_ = false;
    p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) {
    ++p.clear_count_;
    p.particles_.clear();
  });
}

void ParticleSystem::Simulate(float seconds, bool with_children, bool restart) {
  assert(seconds >= 0.0f);
  ForEach(with_children, [seconds, restart](ParticleSystem& p) {
    if (restart) {
      p.time_ = 0.0;
      ++p.clear_count_;
      p.particles_.clear();
    }
    // Set so that Advance clearing it shows that a non-looping cycle ended; such a system is left
    // stopped, not paused.
    p.playing_ = true;
    p.Age(seconds);
    p.Advance(seconds);
    const bool ended = !p.playing_;
    p.playing_ = false;
    p.paused_ = !ended;
  });
}

void ParticleSystem::Update() {
  if (paused_) return;
  const double seconds = GetWorld().GetTime().DeltaTime();
  // Ageing comes before emission, so particles born this frame keep their full lifetime.
  Age(seconds);
  if (playing_) Advance(seconds);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return static_cast<int>(count);
}

void ParticleSystem::SetColorOverLifetime(engine::Gradient gradient) {
  color_over_lifetime_ = std::move(gradient);
  // Repaints at once, because a paused system's Update would not.
  for (Particle& particle : particles_) Paint(particle);
}

void ParticleSystem::Paint(Particle& particle) const {
  const float age = particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime : 1.0f;
  particle.color = color_over_lifetime_.Evaluate(std::clamp(age, 0.0f, 1.0f));
}

void ParticleSystem::Age(double seconds) {
  for (Particle& particle : particles_) particle.remainingLifetime -= static_cast<float>(seconds);
  // erase_if keeps the order of the survivors, which GetParticles relies on for oldest first.
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
  for (Particle& particle : particles_) Paint(particle);
}

void ParticleSystem::Advance(double seconds) {
  // The fraction carries over: at 4 per second, 0.3 s owes 1.2, so one is born and 0.2 remains.
  emission_due_ += emission_rate_ * seconds;
  for (; emission_due_ >= 1.0; emission_due_ -= 1.0) {
    // At the maximum the debt is still paid off without a birth, so no burst follows when places
    // become free.
    if (ParticleCount() < max_particles_) {
      particles_.push_back({start_lifetime_, start_lifetime_});
      Paint(particles_.back());
    }
  }
  time_ += seconds;
  if (time_ < duration_) return;
  if (loop_) {
    // Keeps the overshoot, 2.75 s of a 2 s cycle becoming 0.75; fmod by a zero duration would give
    // NaN.
    time_ = duration_ > 0.0f ? std::fmod(time_, static_cast<double>(duration_)) : 0.0;
  } else {
    time_ = duration_;
    playing_ = false;
  }
}

}  // namespace ui
