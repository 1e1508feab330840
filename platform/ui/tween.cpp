/*
 * Advances tweens along their timelines and carries out what the handles ask of them. Once a frame
 * a driver component calls the manager's Update, which moves each running top-level core through
 * MoveTo; that finds the loop and the time within it, has Render write the value and runs the
 * callbacks. Handles and the manager share the cores, so a change made through a handle shows at
 * the next step. Killing only marks a core; its functions are released later, when Compact drops
 * it from the list, because a callback of that core may still be running.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/engine/world.h"

namespace ui {
namespace detail {
namespace {
// Frame steps are floats: three steps of 0.1 s fall a hair short of 0.3 s.
// Times this close to a loop's end count as the end.
constexpr double kTimeToleranceSeconds = 1e-6;
}  // namespace

// The default easing is copied here, so a later change of the default leaves this tween alone. The
// frame number lets Update skip the tween until a later frame.
TweenCore::TweenCore(engine::World& w)
    : world(&w), ease(TweenManager::Of(w).DefaultEase()), created_frame(w.GetTime().FrameCount()) {}

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

// With delay 0.5, duration 2 and 3 loops, moving from 0 to 3.0 gives t = 2.5: loop 0 is shown at
// its end, then loop 1 at 0.5 s. Any callback may kill the tween, so killed is tested again after
// each one that has code following it.
void TweenCore::MoveTo(double to, bool fire) {
  if (killed) return;
  to = std::clamp(to, 0.0, FullDuration());
  const double from = position;
  // Standing still counts as forward, so a step of zero length still renders and runs OnUpdate.
  const bool forward = to >= from;
  position = to;
  if (!forward) complete = false;
  if (to < delay) {
    // Moved back into the delay: show the start values again, unless none were ever read.
    if (!forward && captured) {
      completed_loops = 0;
      Render(0, 0.0, false, false);
    }
    return;
  }
  if (!captured) {
    if (!forward) return;
    captured = true;
    Capture();
  }
  if (!started && forward) {
    // Set even when callbacks are off, so a silent move past the delay uses up OnStart until the
    // next reset.
    started = true;
    if (fire && on_start) {
      on_start();
      if (killed) return;
    }
  }

  // Where `to` falls: which loop, how far into it, and whether it is the end.
  const double t = to - delay;
  bool reach_end = false;
  int loop = 0;
  double local = 0.0;
  // Handled apart because the general case divides by the duration. With 3 loops the last index is
  // 2, and the catch-up below still ends loops 0 and 1 first.
  if (duration <= 0.0) {
    if (loops >= 0) {
      reach_end = true;
      loop = std::max(loops, 1) - 1;
    } else {
      // Endless and instant: one loop per step forward.
      loop = to > from ? completed_loops + 1 : completed_loops;
    }
  } else if (loops >= 0 && t + kTimeToleranceSeconds >= duration * loops) {
    reach_end = true;
    loop = loops - 1;
    // The end is shown as the last loop at its full length, not as the start of a loop that does
    // not exist.
    local = duration;
  } else {
    loop = static_cast<int>(std::floor((t + kTimeToleranceSeconds) / duration));
    // The tolerance can round up into the next loop just before it begins, which would leave a
    // tiny negative time.
    local = std::max(t - loop * duration, 0.0);
  }

  // Going back jumps straight to the loop: those in between are not shown and no callbacks run.
  if (!forward) {
    completed_loops = loop;
    Render(loop, local, false, false);
    return;
  }
  // A long step may cross several loops. Each is shown at its end and counted before its callback
  // runs, so with duration 1 a step from 0.5 to 3.2 ends loops 0, 1 and 2, then shows loop 3 at
  // 0.2.
  while (completed_loops < loop) {
    Render(completed_loops, duration, true, fire);
    if (killed) return;
    ++completed_loops;
    if (fire && on_step_complete) {
      on_step_complete();
      if (killed) return;
    }
    BeginLoop(completed_loops);
  }
  Render(loop, local, true, fire);
  if (killed) return;
  if (fire && on_update) {
    on_update();
    if (killed) return;
  }
  // The catch-up stops before the last loop, so that loop's OnStepComplete runs here. The flag is
  // set before the callbacks, which then see a finished tween, and it keeps a repeated move to the
  // end from running them twice.
  if (reach_end && !complete) {
    completed_loops = std::max(loops, 1);
    complete = true;
    if (fire && on_step_complete) {
      on_step_complete();
      if (killed) return;
    }
    if (fire && on_complete) on_complete();
  }
}

// The captured flag stays set, so a restart reuses the first start values. The other fields are
// cleared after MoveTo, which may itself set started or complete.
void TweenCore::ResetToStart() {
  if (captured) MoveTo(0.0, false);
  OnReset();
  position = 0.0;
  completed_loops = 0;
  started = false;
  complete = false;
}

void TweenCore::MarkKilled(bool fire) {
  if (killed) return;
  // Set before OnKill runs, so a kill from inside that callback returns at once.
  killed = true;
  KillChildren();
  if (fire && on_kill) on_kill();
}

void TweenCore::Release() {
  on_start = nullptr;
  on_update = nullptr;
  on_step_complete = nullptr;
  on_complete = nullptr;
  on_kill = nullptr;
  custom_ease = nullptr;
}

namespace {

// A tween that writes nothing: delayed calls.
class CallCore final : public TweenCore {
 public:
  using TweenCore::TweenCore;

 protected:
  // Nothing to draw; the delay and OnComplete are handled by MoveTo alone.
  void Render(int, double, bool, bool) override {}
};

// Swings a vector around its captured origin with a sine that fades to nothing. The loop index is
// ignored, so every loop repeats the same swings.
class PunchCore final : public TweenCore {
 public:
  PunchCore(engine::World& owner, std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            engine::Vector3 punch, int vibrato, float elasticity)
      : TweenCore(owner),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        punch_(punch),
        vibrato_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // Replaces the manager's default easing, which the base constructor has just copied in.
    ease = Ease::kLinear;
  }
  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 protected:
  void Capture() override { origin_ = getter_ ? getter_() : engine::Vector3{}; }
  void Render(int, double local, bool, bool) override {
    if (!setter_) return;
    const float u = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
    const float e = EaseAt(u);
    // An easing that overshoots 1 would make the fade factor negative and flip the swing, so from
    // 1 up the origin itself is written.
    if (e >= 1.0f) {
      setter_(origin_);
      return;
    }
    // With vibrato 10, e = 0.025 is the first peak: 1 x 0.975 of the punch. At e = 0.075 the sine
    // is -1, so with elasticity 0.5 the value swings to -0.4625 of it.
    float wave = std::sin(2.0f * engine::kPi * static_cast<float>(vibrato_) * e);
    if (wave < 0.0f) wave *= elasticity_;
    setter_(origin_ + punch_ * (wave * (1.0f - e)));
  }

 private:
  std::function<engine::Vector3()> getter_;
  std::function<void(engine::Vector3)> setter_;
  engine::Vector3 punch_;
  engine::Vector3 origin_;
  int vibrato_;
  float elasticity_;
};

// Advances the world's tweens in the update phase.
class TweenDriver final : public engine::Component {
 protected:
  void Update() override { TweenManager::Of(GetWorld()).Update(); }
};

}  // namespace
}  // namespace detail

// ---- Tween ----

bool Tween::IsPlaying() const { return core_ && !core_->killed && core_->playing && !core_->complete; }

float Tween::Duration(bool include_loops) const {
  if (!core_) return 0.0f;
  if (!include_loops) return static_cast<float>(core_->duration);
  if (core_->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(core_->duration * core_->loops);
}

// With delay 0.5, duration 2 and position 5.0, 4.5 s are played, and 0.5 s within the current
// loop. A finished tween has counted its last loop too, so subtracting would give 0; it reports
// the full duration instead.
float Tween::Elapsed(bool include_loops) const {
  if (!core_) return 0.0f;
  const double played = std::max(core_->position - core_->delay, 0.0);
  if (include_loops) return static_cast<float>(played);
  if (core_->complete) return static_cast<float>(core_->duration);
  return static_cast<float>(std::max(played - core_->completed_loops * core_->duration, 0.0));
}

const std::string& Tween::Id() const {
  // Static, so the reference returned for an empty handle stays valid.
  static const std::string kNone;
  return core_ ? core_->id : kNone;
}

Tween& Tween::SetDelay(float seconds) {
  assert(seconds >= 0.0f);
  if (Settable()) core_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Settable()) {
    // A tween inside a sequence cannot be endless: a negative count becomes 1 there, and -1
    // elsewhere.
    core_->loops = loops < 0 ? (core_->parent ? 1 : -1) : std::max(loops, 1);
    core_->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (Settable()) {
    core_->ease = ease;
    core_->overshoot = overshoot;
    // EaseAt prefers a custom curve, so an old one must go for the named easing to take effect.
    core_->custom_ease = nullptr;
    core_->ease_set = true;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
  if (Settable()) {
    core_->custom_ease = std::move(curve);
    core_->ease_set = true;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool auto_kill) {
  if (Settable()) core_->auto_kill = auto_kill;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (Settable()) core_->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (Settable()) core_->target = target;
  return *this;
}

Tween& Tween::SetLink(engine::GameObject& object) {
  if (Settable()) {
    core_->link = &object;
    // A weak link is null both when never set and when its object is gone; this flag tells the two
    // apart for LinkLost.
    core_->linked = true;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (Settable()) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  assert(scale >= 0.0f);
  // At scale 0 the position stands still, but Update goes on rendering and running OnUpdate once
  // the delay is over.
  if (Settable()) core_->time_scale = std::max(scale, 0.0f);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Settable()) core_->SetRelative(relative);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (Settable()) core_->on_start = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (Settable()) core_->on_update = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (Settable()) core_->on_step_complete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Settable()) core_->on_complete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (Settable()) core_->on_kill = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (Controllable()) core_->playing = true;
}

void Tween::Pause() {
  if (Controllable()) core_->playing = false;
}

void Tween::Restart(bool include_delay, float change_delay_to) {
  if (!Controllable()) return;
  const auto keep = core_;  // a callback may drop the last other handle
  keep->ResetToStart();
  // Changed after the reset, which still moves back along the old timeline.
  if (change_delay_to >= 0.0f) keep->delay = change_delay_to;
  if (!include_delay) keep->position = keep->delay;
  keep->playing = true;
}

void Tween::Complete(bool with_callbacks) {
  // An endless tween has an infinite timeline and so no end to move to.
  if (!Controllable() || core_->loops < 0 || core_->complete) return;
  const auto keep = core_;
  keep->MoveTo(keep->FullDuration(), with_callbacks);
  // Tested again because a callback may have restarted or killed the tween during the move.
  if (keep->complete && keep->auto_kill) keep->MarkKilled(true);
}

void Tween::Goto(float seconds, bool and_play) {
  if (!Controllable()) return;
  const auto keep = core_;
  keep->MoveTo(keep->delay + std::max(seconds, 0.0f), false);
  keep->playing = and_play;
}

void Tween::Kill(bool complete) {
  if (!Controllable()) return;
  const auto keep = core_;
  // This may already kill the tween through auto-kill; MarkKilled then returns early, so OnKill
  // runs once. An endless tween is not completed, just killed where it stands.
  if (complete) Complete(true);
  keep->MarkKilled(true);
}

void RegisterTween(const std::shared_ptr<detail::TweenCore>& core) { TweenManager::Of(*core->world).Add(core); }

Tween TweenFloat(engine::World& world, float from, float to, float duration, std::function<void(float)> on_step) {
  auto core = std::make_shared<detail::ValueCore<float>>(world, nullptr, std::move(on_step), to);
  // No getter is needed: SetFrom supplies the start, so Capture never asks for one.
  core->SetFrom(from);
  core->duration = duration;
  return MakeTween(std::move(core));
}

Tween TweenInt(engine::World& world, int from, int to, float duration, std::function<void(int)> on_step) {
  auto core = std::make_shared<detail::ValueCore<int>>(world, nullptr, std::move(on_step), to);
  core->SetFrom(from);
  core->duration = duration;
  return MakeTween(std::move(core));
}

Tween TweenPunch(engine::World& world, std::function<engine::Vector3()> getter,
                 std::function<void(engine::Vector3)> setter, engine::Vector3 punch, float duration, int vibrato,
                 float elasticity) {
  auto core =
      std::make_shared<detail::PunchCore>(world, std::move(getter), std::move(setter), punch, vibrato, elasticity);
  core->duration = duration;
  return MakeTween(std::move(core));
}

Tween DelayedCall(engine::World& world, float delay, std::function<void()> call) {
  auto core = std::make_shared<detail::CallCore>(world);
  // Duration stays 0, so the first step that reaches the delay also completes the tween and makes
  // the call. Even a delay of 0 waits for a later frame.
  core->delay = std::max(delay, 0.0f);
  core->on_complete = std::move(call);
  return MakeTween(std::move(core));
}

// ---- TweenManager ----

TweenManager& TweenManager::Of(engine::World& world) {
  TweenManager& manager = world.PerWorld<TweenManager>();
  manager.world_ = &world;
  return manager;
}

TweenManager::~TweenManager() {
  // A handle may outlive the manager and keep its core alive, so the functions are dropped here
  // rather than left to the core's destructor.
  for (auto& core : tweens_) core->Release();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  EnsureDriver();
  tweens_.push_back(std::move(core));
}

void TweenManager::EnsureDriver() {
  // The driver is held weakly, so if it has been destroyed the next added tween makes a new one.
  if (driver_) return;
  engine::GameObject* object = world_->CreateGameObject("[Tweens]");
  object->AddComponent<detail::TweenDriver>();
  world_->DontDestroyOnLoad(object);
  driver_ = object;
}

void TweenManager::Update() {
  const engine::Time& time = world_->GetTime();
  const int64_t frame = time.FrameCount();
  const double scaled = time.DeltaTime();
  const double unscaled = time.UnscaledDeltaTime();
  updating_ = true;
  // Tweens added meanwhile wait for the next frame (their created_frame).
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A callback may add a tween and make the list reallocate. The core itself does not move, and
    // Compact removes nothing while updating_ is set, so this pointer stays good for the whole
    // pass.
    detail::TweenCore* c = tweens_[i].get();
    // A sequence moves its own children, so they are passed over here.
    if (c->killed || c->parent || c->created_frame >= frame) continue;
    // Tested before the pause check, so a paused tween also goes when its object does.
    if (c->LinkLost()) {
      c->MarkKilled(false);
      continue;
    }
    if (!c->playing || c->complete) continue;
    c->MoveTo(c->position + (c->unscaled ? unscaled : scaled) * c->time_scale, true);
    if (c->complete && c->auto_kill) c->MarkKilled(true);
  }
  // Cleared first, or Compact would return without doing anything.
  updating_ = false;
  Compact();
}

void TweenManager::Compact() {
  if (updating_) return;
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& c) {
    // Tweens taken into a sequence leave the list with their functions intact; killed ones lose
    // theirs, even if a handle keeps the core alive.
    if (c->killed) c->Release();
    return c->killed || c->parent != nullptr;
  });
}

template <typename Fn>
int TweenManager::ForEach(Fn&& fn, const void* target, std::string_view id, bool any) {
  int count = 0;
  // Callbacks may add tweens; only those present at the call are reached.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy, since a callback that adds tweens may reallocate the list under a reference.
    std::shared_ptr<detail::TweenCore> c = tweens_[i];
    if (c->killed || c->parent) continue;
    // A non-null target takes precedence and the id is then ignored.
    if (!any && (target ? c->target != target : c->id != id)) continue;
    fn(Tween(c));
    ++count;
  }
  // Killed tweens are dropped by the next Update: a callback running now may
  // belong to one of them.
  return count;
}

int TweenManager::Kill(const void* target, bool complete) {
  // Without this check a null target would make ForEach match by id instead.
  if (!target) return 0;
  return ForEach([complete](Tween t) { t.Kill(complete); }, target, {}, false);
}
int TweenManager::KillById(std::string_view id, bool complete) {
  return ForEach([complete](Tween t) { t.Kill(complete); }, nullptr, id, false);
}
int TweenManager::KillAll(bool complete) {
  return ForEach([complete](Tween t) { t.Kill(complete); }, nullptr, {}, true);
}
int TweenManager::Complete(const void* target, bool with_callbacks) {
  if (!target) return 0;
  return ForEach([with_callbacks](Tween t) { t.Complete(with_callbacks); }, target, {}, false);
}
int TweenManager::CompleteById(std::string_view id, bool with_callbacks) {
  return ForEach([with_callbacks](Tween t) { t.Complete(with_callbacks); }, nullptr, id, false);
}
int TweenManager::Pause(const void* target) {
  if (!target) return 0;
  return ForEach([](Tween t) { t.Pause(); }, target, {}, false);
}
int TweenManager::Play(const void* target) {
  if (!target) return 0;
  return ForEach([](Tween t) { t.Play(); }, target, {}, false);
}

// A paused tween, or a finished one kept by auto-kill being off, still counts unless playing_only
// is set.
bool TweenManager::IsTweening(const void* target, bool playing_only) const {
  for (const auto& c : tweens_) {
    if (c->killed || c->parent || c->target != target) continue;
    if (!playing_only || (c->playing && !c->complete)) return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  // Killed tweens can remain listed until the next Compact, so the size of the list would be too
  // high.
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) { return !c->killed && !c->parent; }));
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) {
    return !c->killed && !c->parent && c->playing && !c->complete;
  }));
}

}  // namespace ui
