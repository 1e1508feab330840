#pragma once

// FirebaseCrashTester is a development component, placed in a scene by
// hand, that forces a failure on its first frame and then every 61 frames,
// so that the crash-reporting path can be watched. It acts on the first
// switch set, in this order: ForceStackOverflow (endless recursion, logging
// "Stack overflow! Stack overflow!" at each level: the process ends on the
// fatal signal), ForceNullRef (a change through the unset object: a
// null-reference error), ForceDivideByZero (logs the float quotient 1 / 0,
// which raises nothing), ForceException (throws "test exception please
// ignore"). Errors thrown leave the frame for the engine, which records them
// as Exception records.
//
// No tester in release builds: unless the running build says it is a
// development build, the component does nothing at all. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace telemetry {

class FirebaseCrashTester final : public engine::Component {
 public:
  static constexpr const char* kExceptionMessage = "test exception please ignore";
  static constexpr const char* kStackOverflowLine = "Stack overflow! Stack overflow!";
  // A failure every this many frames after the one before.
  static constexpr int kFramesBetweenFailures = 60;

  // Scene switches.
  bool ForceException = false;
  bool ForceNullRef = false;
  bool ForceStackOverflow = false;
  bool ForceDivideByZero = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Force();
  void Overflow(int depth);

  // Left unset, as in the scene.
  engine::Weak<engine::GameObject> _nullRef;
  int _updatesBeforeException = 0;
  bool enabled_ = false;
};

}  // namespace telemetry
