#pragma once

// Routine is a resumable routine: a C++20 coroutine run by a World on behalf
// of a host component. Inside it, `co_await` one of the waits below; the
// world resumes it in its frame loop (see world.h for where each wait ends):
//
//   engine::Routine Blink(Light& light) {
//     while (true) {
//       light.Toggle();
//       co_await engine::WaitSeconds{0.5f};
//     }
//   }
//   RoutineHandle h = component.StartRoutine(Blink(light));
//
// A Routine does nothing until started; its first step then runs inside the
// start call. `co_await OtherRoutine()` runs another routine to its end as a
// step of this one (an error thrown by it comes out of the co_await). A
// routine ends when its body returns, when stopped, or when its host is
// destroyed or its host's object is deactivated. An error escaping a routine
// ends it and is written to the world's console. Frame-loop only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Resumes in the next frame's routine phase.
struct NextFrame {};
// Resumes in the first frame whose game time (scaled) is at least `seconds`
// after the frame it was awaited in, never in that same frame; with a time
// scale of 0 a positive wait never ends.
struct WaitSeconds {
  float seconds = 0.0f;
};
// As WaitSeconds, in unscaled time.
struct WaitRealSeconds {
  float seconds = 0.0f;
};
// Resumes after `steps` fixed steps have run (counted from the next one; less
// than 1 counts as 1), in the fixed-step routine phase of the last of them.
struct WaitFixedSteps {
  int steps = 1;
};
// Resumes in the routine phase of the first frame after this one in which
// `predicate` answers true; it is asked once per frame from then on.
// g++ 12 destroys a lambda written inside a co_await expression twice, which
// frees non-trivial captures (a shared_ptr, a string) twice. Name the wait
// first when the predicate captures such values:
//   engine::WaitUntil ready{[state] { return state->done; }};
//   co_await std::move(ready);
struct WaitUntil {
  std::function<bool()> predicate;
};
// Resumes in the routine phase of the first frame after this one in which
// `predicate` answers false.
struct WaitWhile {
  std::function<bool()> predicate;
};
// Resumes at the end of this frame, after every LateUpdate (or of the next
// frame when awaited after that point).
struct WaitEndOfFrame {};

// Identifies a started routine; a default handle names none. Stale handles
// are harmless: stopping a finished routine does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Component;
class World;

namespace detail {

enum class WaitKind : uint8_t { kNone, kNextFrame, kSeconds, kRealSeconds, kFixedSteps, kUntil, kWhile, kEndOfFrame };

struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// One started routine as its world's scheduler keeps it.
struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  // Bottom is the started routine, top the innermost awaited one.
  std::vector<RoutineCoroutine> stack;
  WaitKind wait = WaitKind::kNone;
  double wait_seconds = 0.0;
  int wait_steps = 0;
  std::function<bool()> predicate;
  // Armed by the scheduler when the routine suspends.
  double until = 0.0;
  int64_t armed_frame = 0;
  int64_t until_step = 0;
  std::exception_ptr child_error;
  bool running = false;
  bool stopped = false;
};

struct RoutinePromise {
  RoutineState* state = nullptr;
  RoutineCoroutine parent;
  std::exception_ptr error;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineCoroutine self) noexcept {
      RoutinePromise& p = self.promise();
      if (!p.parent) return std::noop_coroutine();
      RoutineCoroutine waiting = p.parent;
      p.state->child_error = p.error;
      p.state->stack.pop_back();
      self.destroy();
      return waiting;
    }
    void await_resume() const noexcept {}
  };

  auto get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  template <typename Wait>
  struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine h) { Record(*h.promise().state, std::move(wait)); }
    void await_resume() const noexcept {}
  };
  auto await_transform(NextFrame w) { return WaitAwaiter<NextFrame>{w}; }
  auto await_transform(WaitSeconds w) { return WaitAwaiter<WaitSeconds>{w}; }
  auto await_transform(WaitRealSeconds w) { return WaitAwaiter<WaitRealSeconds>{w}; }
  auto await_transform(WaitFixedSteps w) { return WaitAwaiter<WaitFixedSteps>{w}; }
  auto await_transform(WaitUntil w) { return WaitAwaiter<WaitUntil>{std::move(w)}; }
  auto await_transform(WaitWhile w) { return WaitAwaiter<WaitWhile>{std::move(w)}; }
  auto await_transform(WaitEndOfFrame w) { return WaitAwaiter<WaitEndOfFrame>{w}; }
  template <typename T>
  decltype(auto) await_transform(T&& awaitable) {
    return std::forward<T>(awaitable);
  }

  static void Record(RoutineState& s, NextFrame) { s.wait = WaitKind::kNextFrame; }
  static void Record(RoutineState& s, WaitSeconds w) {
    s.wait = WaitKind::kSeconds;
    s.wait_seconds = w.seconds;
  }
  static void Record(RoutineState& s, WaitRealSeconds w) {
    s.wait = WaitKind::kRealSeconds;
    s.wait_seconds = w.seconds;
  }
  static void Record(RoutineState& s, WaitFixedSteps w) {
    s.wait = WaitKind::kFixedSteps;
    s.wait_steps = w.steps < 1 ? 1 : w.steps;
  }
  static void Record(RoutineState& s, WaitUntil w) {
    s.wait = WaitKind::kUntil;
    s.predicate = std::move(w.predicate);
  }
  static void Record(RoutineState& s, WaitWhile w) {
    s.wait = WaitKind::kWhile;
    s.predicate = std::move(w.predicate);
  }
  static void Record(RoutineState& s, WaitEndOfFrame) { s.wait = WaitKind::kEndOfFrame; }
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // False for a default-constructed or already started routine.
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another runs it to its end as a nested step.
  auto operator co_await() && {
    struct Awaiter {
      detail::RoutineCoroutine child;
      detail::RoutineState* state = nullptr;
      bool await_ready() const noexcept { return !child; }
      std::coroutine_handle<> await_suspend(detail::RoutineCoroutine parent) {
        state = parent.promise().state;
        child.promise().state = state;
        child.promise().parent = parent;
        state->stack.push_back(child);
        state->wait = detail::WaitKind::kNone;
        return child;
      }
      void await_resume() {
        if (state && state->child_error) std::rethrow_exception(std::exchange(state->child_error, nullptr));
      }
    };
    return Awaiter{std::exchange(handle_, {})};
  }

  // For the scheduler: hands over the coroutine frame.
  detail::RoutineCoroutine Release() { return std::exchange(handle_, {}); }

 private:
  friend struct detail::RoutinePromise;
  explicit Routine(detail::RoutineCoroutine h) : handle_(h) {}
  detail::RoutineCoroutine handle_;
};

inline auto detail::RoutinePromise::get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }

}  // namespace engine
