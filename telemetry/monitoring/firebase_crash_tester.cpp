/*
 * Provokes a chosen kind of failure at intervals in development builds. Start decides whether the
 * component is active, Update counts frames, and Force triggers the failure selected by the
 * switches.
 */
#include "telemetry/monitoring/firebase_crash_tester.h"

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/engine/world.h"
#include "services/framework/build_info.h"

namespace telemetry {
namespace {

class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// What the engine prints for a float.
std::string FloatText(float value) {
  // The stream would print "inf" here.
  if (value == std::numeric_limits<float>::infinity()) return "Infinity";
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void FirebaseCrashTester::Start() {
  const services::BuildInfoData* build = services::BuildInfo::Data(GetWorld());
  // Missing build info counts as no development build and keeps the component idle.
  enabled_ = build != nullptr && build->IsDevelopmentBuild;
  _updatesBeforeException = 0;
}

void FirebaseCrashTester::Update() {
  if (!enabled_) return;
  if (_updatesBeforeException < 1) {
    // Reset before Force, which may throw and skip anything after it. With a value of 2, failures
    // fall on updates 1, 4 and 7.
    _updatesBeforeException = kFramesBetweenFailures;
    Force();
  } else {
    --_updatesBeforeException;
  }
}

void FirebaseCrashTester::Overflow(int depth) {
  GetWorld().GetConsole().Log(kStackOverflowLine);
  // The switch keeps the recursion from being provably endless to the compiler.
  if (ForceStackOverflow) Overflow(depth + 1);
  // Using depth after the call keeps it from being a tail call, so each level holds a stack frame.
  volatile int keep_frame = depth;
  (void)keep_frame;
}

// The first switch that is set wins; with none set, nothing happens.
void FirebaseCrashTester::Force() {
  if (ForceStackOverflow) {
    Overflow(0);
  } else if (ForceNullRef) {
    engine::GameObject* object = _nullRef.Get();
    if (object == nullptr) throw NullReferenceError("Object reference not set to an instance of an object");
    object->SetName("changed");
  } else if (ForceDivideByZero) {
    volatile float zero = 0.0f;
    GetWorld().GetConsole().Log(FloatText(1.0f / zero));
  } else if (ForceException) {
    throw std::runtime_error(kExceptionMessage);
  }
}

}  // namespace telemetry
