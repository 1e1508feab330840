#include "assets/debug/crash_tester.h"

#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace debug {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CrashTesterTest : public ::testing::Test {
 protected:
  // Presses button `index` of phase `phase`. The press runs outside a
  // component step; a failure is logged as a menu's button step would be.
  void Press(size_t phase, size_t index) {
    try {
      CrashTester::CreateButtons(world_)[phase][index].second();
    } catch (const std::exception& e) {
      world_.GetConsole().LogError(e.what());
    }
  }
  size_t Errors() { return world_.GetConsole().ErrorCount(); }
  void Frame() { world_.RunFrame(kFrame); }

  engine::World world_;
};

TEST_F(CrashTesterTest, EachPhaseListsFourButtonsInOrder) {
  const std::vector<CrashTester::ButtonList> lists = CrashTester::CreateButtons(world_);
  ASSERT_EQ(lists.size(), 3u);
  const std::vector<std::string> labels = {"[Update] Exception", "[Update] Null Ref", "[Update] Engine",
                                           "[Update] Crash Reporter"};
  ASSERT_EQ(lists[1].size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lists[1][i].first, labels[i]);
  EXPECT_EQ(CrashTester::GetButtons(world_, "x", [](CrashTester::Action) {})[0].first, "[x] Exception");
}

TEST_F(CrashTesterTest, CreationFailsOnceRoutineOneFrameLaterAndFrameEveryFrame) {
  Press(0, 0);  // creation: exception
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kException, "Crash"));
  Frame();
  Frame();
  EXPECT_EQ(Errors(), 1u);

  Press(2, 1);  // routine: null reference; the new tester also fails at creation
  EXPECT_EQ(Errors(), 2u);
  Frame();
  EXPECT_EQ(Errors(), 3u);
  EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kException, "Object reference"));
  Frame();
  EXPECT_EQ(Errors(), 3u);

  Press(1, 0);  // frame: every tester, every frame
  const size_t before = Errors();
  Frame();
  EXPECT_EQ(Errors(), before + 3 + 1);  // three testers' frames, the new one's routine
  Frame();
  EXPECT_EQ(Errors(), before + 4 + 3);
}

TEST_F(CrashTesterTest, TheCrashReporterButtonReportsAHandledExceptionAndThrowsNothing) {
  std::string reported;
  CrashTester::SetCrashReporter(world_, [&](const std::exception& e) { reported = e.what(); });
  Press(0, 3);
  EXPECT_EQ(reported, "Forced crash test.");
  EXPECT_EQ(Errors(), 0u);
  Press(1, 2);  // the engine button quits instead of crashing
  Frame();
  EXPECT_TRUE(world_.GetApplication().IsQuitting());
}

}  // namespace
}  // namespace debug
