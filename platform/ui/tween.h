#pragma once

// Tweens animate a value over time: each frame of its world a tween writes
// the value at its eased progress through a setter, so interface code says
// "this alpha to 0 in 0.3 s" and forgets it. A tween has a delay, a duration
// per loop, a loop count (-1: endless) and kind (restart, yoyo: there and
// back, incremental: each loop goes on from where the last ended), an easing,
// and callbacks: OnStart (first step after the delay, and again after a
// Restart), OnUpdate (after the values of every step are written),
// OnStepComplete (at every loop's end), OnComplete (once, at the end of the
// last loop) and OnKill. Start values are read when the tween starts, not
// when it is made, so tweens queued in a sequence begin where the previous
// one left the value.
//
// Tweens advance only inside World::RunFrame, in the update phase, on game
// time (scaled) or, when asked, unscaled time; one made during a frame first
// advances in the next frame. A finished tween is killed unless auto-kill is
// off. Tween and Sequence are handles: copies name the same tween, and every
// operation on a killed tween (or an empty handle) does nothing, so a handle
// never dangles. A tween linked to a scene object (the typed shortcuts link
// theirs) is killed, without callbacks, once that object is destroyed.
// Frame-loop only.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/easing.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

enum class LoopType : uint8_t { kRestart, kYoyo, kIncremental };

namespace detail {

// One tween's timeline and callbacks; the handles and the sequences share it.
class TweenCore {
 public:
  explicit TweenCore(engine::World& world);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const;
  // Moves the timeline (its delay included) to `to`, clamped to it, writing
  // the values there; with `fire` the callbacks run. Moving back writes
  // values only.
  void MoveTo(double to, bool fire);
  // Back to the start: start values written again, OnStart re-armed.
  void ResetToStart();
  float EaseAt(float u) const { return custom_ease ? custom_ease(u) : Evaluate(ease, u, overshoot); }
  bool LinkLost() const { return linked && !link; }
  // Marks it (and a sequence's children) killed; OnKill runs with `fire`.
  void MarkKilled(bool fire);
  virtual void SetRelative(bool /*relative*/) {}

  // Settings.
  engine::World* world;
  double delay = 0.0;
  double duration = 0.0;  // one loop
  int loops = 1;          // -1: endless
  LoopType loop_type = LoopType::kRestart;
  Ease ease;
  float overshoot = kDefaultOvershoot;
  EaseFunction custom_ease;
  // SetEase was called: a sequence then eases its own timeline.
  bool ease_set = false;
  bool auto_kill = true;
  bool unscaled = false;
  float time_scale = 1.0f;
  std::string id;
  const void* target = nullptr;
  engine::Weak<engine::GameObject> link;
  bool linked = false;
  std::function<void()> on_start, on_update, on_step_complete, on_complete, on_kill;

  // Frame-loop state.
  TweenCore* parent = nullptr;  // the sequence that owns it
  double position = 0.0;        // on the timeline, delay included
  int completed_loops = 0;
  bool captured = false;  // start values read
  bool started = false;   // OnStart ran
  bool complete = false;
  bool playing = true;
  bool killed = false;
  int64_t created_frame = 0;

 protected:
  // Reads the start values (once per life).
  virtual void Capture() {}
  // Shows `loop` at `local` seconds into it (0 to duration). `forward` is
  // the timeline's direction; callbacks may run only with `fire`.
  virtual void Render(int loop, double local, bool forward, bool fire) = 0;
  // After a loop ended and before the next one is shown.
  virtual void BeginLoop(int /*loop*/) {}
  // After ResetToStart moved it back.
  virtual void OnReset() {}
  virtual void KillChildren() {}

 public:
  // Drops every function it holds (callbacks, getters, setters, children),
  // so callbacks that hold a handle to their own tween leave no cycle.
  // Called by the manager outside any callback.
  virtual void Release();
};

inline float Interpolate(float a, float b, float e) { return a + (b - a) * e; }
// Why rounding: a count tweened to 10 shows 10 at the end and never skips
// past a whole number early.
inline int Interpolate(int a, int b, float e) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * e));
}
inline engine::Vector2 Interpolate(engine::Vector2 a, engine::Vector2 b, float e) { return a + (b - a) * e; }
inline engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float e) { return a + (b - a) * e; }
inline engine::Color Interpolate(engine::Color a, engine::Color b, float e) {
  return {Interpolate(a.r, b.r, e), Interpolate(a.g, b.g, e), Interpolate(a.b, b.b, e), Interpolate(a.a, b.a, e)};
}
template <typename T>
T Add(T a, T b) {
  if constexpr (std::is_same_v<T, engine::Color>) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  } else {
    return a + b;
  }
}

// A tween of one value of type T through a getter and a setter.
template <typename T>
class ValueCore final : public TweenCore {
 public:
  ValueCore(engine::World& owner, std::function<T()> getter, std::function<void(T)> setter, T end)
      : TweenCore(owner), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  void SetFrom(T start) {
    start_ = start;
    has_from_ = true;
  }
  void SetRelative(bool relative) override { relative_ = relative; }
  // Rewrites the end from the start value when the tween starts.
  void SetEndAdjuster(std::function<T(T start, T end)> adjust) { adjust_end_ = std::move(adjust); }
  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    adjust_end_ = nullptr;
  }

 protected:
  void Capture() override {
    if (!has_from_) start_ = getter_ ? getter_() : T{};
    if (relative_) end_ = Add(start_, end_);
    if (adjust_end_) end_ = adjust_end_(start_, end_);
  }
  void Render(int loop, double local, bool /*forward*/, bool /*fire*/) override {
    float u = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
    if (loop_type == LoopType::kYoyo && loop % 2 == 1) u = 1.0f - u;
    float e = EaseAt(u);
    if (loop_type == LoopType::kIncremental) e += static_cast<float>(loop);
    if (setter_) setter_(Interpolate(start_, end_, e));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  std::function<T(T, T)> adjust_end_;
  T start_{};
  T end_;
  bool has_from_ = false;
  bool relative_ = false;
};

}  // namespace detail

class Sequence;

// A handle to a tween or a sequence. Setters return the handle for chaining
// and should be called before the tween first advances (and before it is
// put in a sequence); on a killed tween or an empty handle they do nothing.
class Tween {
 public:
  Tween() = default;

  // The handle names a tween (killed or not).
  bool IsValid() const { return core_ != nullptr; }
  // Not killed.
  bool IsActive() const { return core_ && !core_->killed; }
  // Active, not paused, not complete.
  bool IsPlaying() const;
  bool IsComplete() const { return core_ && core_->complete; }
  // One loop's duration, or every loop's (infinite for endless) with
  // `include_loops`; the delay is not counted.
  float Duration(bool include_loops = true) const;
  // Seconds played since the delay ended, loops included, or within the
  // current loop.
  float Elapsed(bool include_loops = true) const;
  float Delay() const { return core_ ? static_cast<float>(core_->delay) : 0.0f; }
  int Loops() const { return core_ ? core_->loops : 0; }
  int CompletedLoops() const { return core_ ? core_->completed_loops : 0; }
  const std::string& Id() const;
  const void* Target() const { return core_ ? core_->target : nullptr; }

  // REQUIRES: seconds >= 0.
  Tween& SetDelay(float seconds);
  // `loops` -1 is endless; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::kRestart);
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Tween& SetEase(EaseFunction curve);
  // Off: the finished tween stays, so it can be restarted.
  Tween& SetAutoKill(bool auto_kill);
  Tween& SetId(std::string id);
  // Any address that names what the tween animates, for Kill(target).
  Tween& SetTarget(const void* target);
  // Killed (without callbacks) once `object` is destroyed.
  Tween& SetLink(engine::GameObject& object);
  // True: advances on unscaled time, ignoring the world's time scale.
  Tween& SetUpdate(bool unscaled);
  // Multiplies the time this tween advances by. REQUIRES: scale >= 0.
  Tween& SetTimeScale(float scale);
  // Value tweens: the end is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Value tweens of type T: start from `start` instead of the getter's value.
  template <typename T>
  Tween& From(T start) {
    if (auto* v = dynamic_cast<detail::ValueCore<T>*>(core_.get()); v && !core_->killed) v->SetFrom(start);
    return *this;
  }

  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Control, for tweens not inside a sequence (ignored for those).
  void Play();
  void Pause();
  bool IsPaused() const { return core_ && !core_->playing; }
  // Back to the start (start values written, OnStart re-armed) and playing;
  // the delay runs again with `include_delay`, and becomes `change_delay_to`
  // when that is 0 or more. Works on a finished tween that auto-kill spared.
  void Restart(bool include_delay = true, float change_delay_to = -1.0f);
  // Jumps to the end: every remaining callback runs with `with_callbacks`;
  // then killed when auto-kill is on. No effect on endless tweens.
  void Complete(bool with_callbacks = true);
  // Moves to `seconds` after the delay (loops included) without callbacks;
  // it then plays when `and_play`, else it is paused.
  void Goto(float seconds, bool and_play = false);
  // Ends the tween where it stands (first completing it when `complete`);
  // OnKill runs. A killed tween stays killed.
  void Kill(bool complete = false);

  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

 protected:
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  bool Settable() const { return core_ && !core_->killed; }
  bool Controllable() const { return core_ && !core_->killed && !core_->parent; }

  std::shared_ptr<detail::TweenCore> core_;

  friend class Sequence;
  friend class TweenManager;
  template <typename T>
  friend Tween MakeTween(std::shared_ptr<T> core);
};

// Registers a new core with its world's manager and hands out its handle.
void RegisterTween(const std::shared_ptr<detail::TweenCore>& core);
template <typename T>
Tween MakeTween(std::shared_ptr<T> core) {
  RegisterTween(core);
  return Tween(std::move(core));
}

// A tween of any value type with an Interpolate overload (float, int,
// Vector2, Vector3, Color) from the getter's value at start to `end`.
template <typename T>
Tween TweenTo(engine::World& world, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto core = std::make_shared<detail::ValueCore<T>>(world, std::move(getter), std::move(setter), end);
  core->duration = duration;
  return MakeTween(std::move(core));
}
// A plain value from `from` to `to`; `on_step` receives it at every step.
Tween TweenFloat(engine::World& world, float from, float to, float duration, std::function<void(float)> on_step);
// The same for a whole number (progress rounded to the nearest integer).
Tween TweenInt(engine::World& world, int from, int to, float duration, std::function<void(int)> on_step);
// A punch: the value springs from its start towards start + `punch`, swings
// back past the start (by `elasticity` of the punch, 0 to 1) and settles on
// the start, `vibrato` swings over the duration with a linearly shrinking
// amplitude; it ends exactly on the start value. Linear easing unless set.
Tween TweenPunch(engine::World& world, std::function<engine::Vector3()> getter,
                 std::function<void(engine::Vector3)> setter, engine::Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Runs `call` once after `delay` seconds (a tween with no value).
Tween DelayedCall(engine::World& world, float delay, std::function<void()> call);

// The tweens of one world: their frame-loop driver (a hidden object added
// at the first tween, kept across scene loads), the default easing, and
// operations over the tweens not inside sequences.
class TweenManager {
 public:
  static TweenManager& Of(engine::World& world);

  Ease DefaultEase() const { return default_ease_; }
  // Applies to tweens made afterwards.
  void SetDefaultEase(Ease ease) { default_ease_ = ease; }

  // Each answers how many tweens it reached. Kill first completes (with
  // callbacks) when `complete`; Complete runs the callbacks with
  // `with_callbacks`.
  int Kill(const void* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const void* target, bool with_callbacks = true);
  int CompleteById(std::string_view id, bool with_callbacks = true);
  int Pause(const void* target);
  int Play(const void* target);
  // Whether an active tween with that target exists (playing ones only with `playing_only`).
  bool IsTweening(const void* target, bool playing_only = false) const;
  // Active tweens not inside sequences, and those of them that are playing.
  int ActiveCount() const;
  int PlayingCount() const;

  // Called by the driver once per frame.
  void Update();

  // Internal: a new tween made for this world.
  void Add(std::shared_ptr<detail::TweenCore> core);

  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

 private:
  template <typename Fn>
  int ForEach(Fn&& fn, const void* target, std::string_view id, bool any);
  void EnsureDriver();
  void Compact();

  engine::World* world_ = nullptr;
  Ease default_ease_ = kDefaultEase;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  engine::Weak<engine::GameObject> driver_;
  bool updating_ = false;
};

}  // namespace ui
