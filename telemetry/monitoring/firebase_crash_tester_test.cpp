/*
 * Runs the tester component in an engine world and reads its effects back from that world's
 * console. A test writes the build marker through Development, places a component, sets its
 * switches and then steps frames. The switches must be set before the first frame, because that
 * frame already forces a failure. The endless recursion is never let run, since it would end the
 * test process.
 */
#include "telemetry/monitoring/firebase_crash_tester.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/world.h"
#include "services/framework/module_resources.h"

namespace telemetry {
namespace {

using engine::LogType;

size_t Count(const engine::Console& console, LogType type, const std::string& text) {
  size_t count = 0;
  // Each comparison adds 0 or 1, and the message must match whole, not in part.
  for (const auto& entry : console.Entries()) count += entry.type == type && entry.message == text;
  return count;
}

class FirebaseCrashTesterTest : public ::testing::Test {
 protected:
  void Development() {
    services::ModuleResources::Of(world_).SetText("BuildInfo", "[BuildInfo]\nIsDevelopmentBuild: True\n");
  }
  FirebaseCrashTester* Place() { return world_.CreateGameObject("tester")->AddComponent<FirebaseCrashTester>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame(0.016f);
  }
  engine::World world_;
};

TEST_F(FirebaseCrashTesterTest, ForcesOnTheFirstFrameAndThenEvery61Frames) {
  Development();
  Place()->ForceException = true;
  Frames(1);
  EXPECT_EQ(Count(world_.GetConsole(), LogType::kException, FirebaseCrashTester::kExceptionMessage), 1u);
  EXPECT_FALSE(world_.GetConsole().Entries().back().stack_trace.empty());
  // Sixty quiet frames follow the first failure, so the two failures fall on frames 1 and 62.
  Frames(60);
  EXPECT_EQ(Count(world_.GetConsole(), LogType::kException, FirebaseCrashTester::kExceptionMessage), 1u);
  Frames(1);
  EXPECT_EQ(Count(world_.GetConsole(), LogType::kException, FirebaseCrashTester::kExceptionMessage), 2u);
}

TEST_F(FirebaseCrashTesterTest, TheFirstSwitchSetActs) {
  struct Case {
    bool null_ref, divide, exception;
    LogType type;
    std::string text;
  };
  const Case cases[] = {
      {true, true, true, LogType::kException, "Object reference not set to an instance of an object"},
      {false, true, true, LogType::kLog, "Infinity"},
      {false, false, true, LogType::kException, FirebaseCrashTester::kExceptionMessage},
  };
  for (const Case& c : cases) {
    // Entries left by the case before would otherwise be counted in this one.
    world_.GetConsole().Clear();
    Development();
    FirebaseCrashTester* tester = Place();
    tester->ForceNullRef = c.null_ref;
    tester->ForceDivideByZero = c.divide;
    tester->ForceException = c.exception;
    Frames(1);
    EXPECT_EQ(Count(world_.GetConsole(), c.type, c.text), 1u) << c.text;
    size_t exceptions = 0;
    for (const auto& entry : world_.GetConsole().Entries()) exceptions += entry.type == LogType::kException;
    EXPECT_EQ(exceptions, c.type == LogType::kException ? 1u : 0u) << c.text;
    // Each case needs a tester on its own first frame, so the used one goes.
    world_.DestroyImmediate(&tester->GetGameObject());
  }
}

TEST_F(FirebaseCrashTesterTest, DoesNothingOutsideADevelopmentBuild) {
  FirebaseCrashTester* tester = Place();
  tester->ForceException = true;
  // If the build check did not hold, this switch would act before ForceException and end the
  // process.
  tester->ForceStackOverflow = true;
  Frames(2);
  EXPECT_EQ(world_.GetConsole().ErrorCount(), 0u);
  EXPECT_FALSE(world_.GetConsole().Contains(LogType::kLog, FirebaseCrashTester::kStackOverflowLine));
}

}  // namespace
}  // namespace telemetry
