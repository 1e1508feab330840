#pragma once

// Recording stand-ins for the engine's animation players, as screens drive
// them: nothing is drawn, but each keeps the state a screen reads back and
// lets tests fire what art content would fire.
//
// Animator plays the states of a controller (added by the view template or
// test): parameters (triggers, bools, floats, integers), transitions on a
// trigger or at a state's end, the current state by full path
// ("Base Layer.Idle") with its normalised time, speed, the clip lengths and
// the times of their events, and state behaviours told when a state is
// entered and exited. ClipPlayer is the legacy player of named clips.
// Both advance in the update phase on game time and deliver the animation
// events their clips pass as messages to their object (GameObject::
// SendMessage with the AnimationEvent as argument). ParticleSystem records
// play, stop, pause, clear and its emission rate, and keeps the ages of its
// particles; ParticleSystemRenderer is how they would be drawn. Frame-loop
// only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"

namespace ui {

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string function;
  std::string string_parameter;
  float float_parameter = 0.0f;
  int int_parameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;

  // The time of the first event calling `function`, or none.
  std::optional<float> EventTime(const std::string& function) const;
};

class Animator;

struct AnimatorStateInfo {
  std::string full_path;  // "Base Layer.Idle"
  std::string name;       // "Idle"
  float length = 0.0f;
  // Loops played so far plus the share of the current one.
  float normalized_time = 0.0f;
  bool loop = false;
  bool IsName(const std::string& name_or_path) const { return name_or_path == name || name_or_path == full_path; }
};

// Told when its state is entered or left.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

class Animator final : public engine::Component {
 public:
  // ---- Controller content ----
  // A state at `full_path`; the first state added is the entry state.
  void AddState(const std::string& full_path, AnimationClip clip);
  // From `from` to `to` when `trigger` is set (consumed), or, with an empty
  // trigger, when `from`'s clip has played once.
  void AddTransition(const std::string& from, const std::string& to, const std::string& trigger = "");
  void AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
  bool HasState(const std::string& name_or_path) const { return Find(name_or_path) != nullptr; }

  // ---- Parameters ----
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  // Every trigger set so far, in order.
  const std::vector<std::string>& TriggerLog() const { return trigger_log_; }

  // ---- Playback ----
  // Jumps to the state (name or full path) at `normalized_time`; answers
  // false and changes nothing for an unknown state.
  bool Play(const std::string& state, float normalized_time = 0.0f);
  // The current state; an empty path before any state exists.
  AnimatorStateInfo CurrentState() const;
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  std::vector<AnimationClip> Clips() const;
  // Length of the clip of that name, or none.
  std::optional<float> ClipLength(const std::string& clip) const;

  // ---- Test hooks ----
  // Delivers `event` to the object as a clip would.
  void FireEvent(const AnimationEvent& event);

 protected:
  void Update() override;

 private:
  struct State {
    std::string path;
    std::string name;
    AnimationClip clip;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
  };
  struct Transition {
    std::string from, to, trigger;
  };
  const State* Find(const std::string& name_or_path) const;
  void Enter(const State* state, float normalized_time);
  AnimatorStateInfo Info(const State& state) const;

  std::vector<std::unique_ptr<State>> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::vector<std::string> trigger_log_;
  const State* current_ = nullptr;
  double seconds_in_state_ = 0.0;
  float speed_ = 1.0f;
};

// The legacy player: named clips, one playing at a time.
class ClipPlayer final : public engine::Component {
 public:
  // A later clip of the same name replaces the earlier one.
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(const std::string& name) const;
  // Starts the clip from its start; false (nothing changes) for an unknown one.
  bool Play(const std::string& name);
  // Plays the default clip (the first added); false when there is none.
  bool Play();
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
  // The clip playing now or last, and seconds into it.
  const std::string& CurrentClip() const { return current_name_; }
  float Time() const { return static_cast<float>(time_); }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Names of every clip played, in order.
  const std::vector<std::string>& PlayLog() const { return play_log_; }

  // Test hook: delivers `event` as the clip would.
  void FireEvent(const AnimationEvent& event);

 protected:
  void Update() override;

 private:
  std::vector<AnimationClip> clips_;
  const AnimationClip* playing_ = nullptr;
  std::string current_name_;
  double time_ = 0.0;
  float speed_ = 1.0f;
  std::vector<std::string> play_log_;
};

// One live particle: its lifetime at birth and what is left of it, in
// seconds; its colour is the system's colour over lifetime at its age.
struct Particle {
  float startLifetime = 0.0f;
  float remainingLifetime = 0.0f;
  engine::Color color = engine::Color::White();
};

class ParticleSystem final : public engine::Component {
 public:
  // With `with_children`, the particle systems below it as well.
  void Play(bool with_children = true);
  void Stop(bool with_children = true, bool clear = false);
  void Pause(bool with_children = true);
  void Clear(bool with_children = true);
  // Advances by `seconds` at once (from the start with `restart`, which
  // also clears), leaving the system paused there: a Play then goes on
  // from that point. REQUIRES: seconds >= 0.
  void Simulate(float seconds, bool with_children = true, bool restart = true);
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  // Particles emitted per second.
  float EmissionRate() const { return emission_rate_; }
  void SetEmissionRate(float per_second) { emission_rate_ = per_second; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds played of the current cycle; a non-looping system stops at its end.
  float Time() const { return static_cast<float>(time_); }
  int PlayCount() const { return play_count_; }
  int ClearCount() const { return clear_count_; }

  // Particles: born at the emission rate while playing, up to the maximum,
  // each with the start lifetime; they age on game time unless paused (a
  // stopped system's live on) and die when it is spent. Clear and a
  // clearing Stop remove them; a new cycle of Play does not.
  float StartLifetime() const { return start_lifetime_; }
  // REQUIRES: seconds > 0.
  void SetStartLifetime(float seconds) { start_lifetime_ = seconds; }
  int MaxParticles() const { return max_particles_; }
  void SetMaxParticles(int count) { max_particles_ = count; }
  uint32_t RandomSeed() const { return random_seed_; }
  void SetRandomSeed(uint32_t seed) { random_seed_ = seed; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // The particles' colour from birth (0) to death (1); white by default.
  const engine::Gradient& ColorOverLifetime() const { return color_over_lifetime_; }
  void SetColorOverLifetime(engine::Gradient gradient);
  // Copies the live particles, oldest first, into `out` as far as it
  // reaches; answers how many were copied.
  int GetParticles(std::span<Particle> out) const;

 protected:
  void Update() override;

 private:
  template <typename Fn>
  void ForEach(bool with_children, Fn&& fn);
  // Moves the cycle on by `seconds`, wrapping or stopping at its end, and
  // emits for them.
  void Advance(double seconds);
  void Age(double seconds);
  // The particle's colour at its age.
  void Paint(Particle& particle) const;

  float emission_rate_ = 10.0f;
  float duration_ = 5.0f;
  bool loop_ = true;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  int play_count_ = 0;
  int clear_count_ = 0;
  float start_lifetime_ = 5.0f;
  int max_particles_ = 1000;
  uint32_t random_seed_ = 0;
  std::vector<Particle> particles_;
  engine::Gradient color_over_lifetime_;
  // Particles owed by the emission rate, below one.
  double emission_due_ = 0.0;
};

enum class ParticleSystemRenderMode : uint8_t { kBillboard, kMesh };

// Draws its object's particle system: as camera-facing quads, or each
// particle as the mesh.
class ParticleSystemRenderer final : public engine::Renderer {
 public:
  ParticleSystemRenderMode RenderMode() const { return render_mode_; }
  void SetRenderMode(ParticleSystemRenderMode mode) { render_mode_ = mode; }
  const engine::MeshPtr& Mesh() const { return mesh_; }
  void SetMesh(engine::MeshPtr mesh) { mesh_ = std::move(mesh); }

 private:
  ParticleSystemRenderMode render_mode_ = ParticleSystemRenderMode::kBillboard;
  engine::MeshPtr mesh_;
};

}  // namespace ui
