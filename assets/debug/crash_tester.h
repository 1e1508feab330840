#pragma once
// CrashTester raises chosen failures in three phases of a component's life
// (creation, every frame, one frame after creation inside a routine), so that
// the client's failure logging and crash reporting can be checked on a
// device. Buttons store a failure in a phase's slot and spawn a tester; every
// tester runs every slot set so far, slots are never cleared, and testers are
// never destroyed. Failures are not caught here: the world logs a failed
// component step and the frame goes on. The slots are per world. The
// "engine" failure quits the application rather than forcing a native crash.
// Frame-loop only.
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace debug {

// The failure of reading through a missing object.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class CrashTester : public engine::Component {
 public:
  using Action = std::function<void()>;
  // Label and action, in insertion order.
  using ButtonList = std::vector<std::pair<std::string, Action>>;
  using CrashReporter = std::function<void(const std::exception&)>;

  static constexpr const char* kPhaseCreation = "Awake";
  static constexpr const char* kPhaseFrame = "Update";
  static constexpr const char* kPhaseRoutine = "Coroutine";

  // The creation, frame and routine phases' lists, in that order.
  static std::vector<ButtonList> CreateButtons(engine::World& world);
  // Four entries: "[name] Exception", "[name] Null Ref", "[name] Engine",
  // "[name] Crash Reporter"; each passes its failure to `setter`.
  static ButtonList GetButtons(engine::World& world, const std::string& name,
                               const std::function<void(Action)>& setter);
  // A new object "CrashTester" with a tester.
  static void Spawn(engine::World& world);
  // Where the crash-reporter failure goes as a handled exception.
  static void SetCrashReporter(engine::World& world, CrashReporter reporter);

  [[noreturn]] static void ThrowException();
  [[noreturn]] static void NullReference();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace debug
