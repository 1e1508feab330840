// The connection monitor on a manual frame clock: a check per period; an
// answer within the tolerance shows nothing; one past it shows one blinking
// badge on the window, sends checks every tolerance period meanwhile, and the
// answer (a late one too) removes the badge; a failed check changes
// nothing; destroying the monitor object removes the badge.

#include "ui/screens/shared/connection_monitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {
namespace {

// Why 1/8 s: exact in binary, so the waits add up to the tolerance exactly.
constexpr float kFrameSeconds = 0.125f;
constexpr float kPeriodSeconds = 10.0f;
constexpr float kToleranceSeconds = 1.5f;

// Keeps every check's response; the test answers them.
class ScriptedHealthcheckClient : public networking::IHealthcheckClient {
 public:
  void SendHealthCheck(std::function<void()> response) override { responses.push_back(std::move(response)); }
  void Answer(size_t index) { responses.at(index)(); }
  std::vector<std::function<void()>> responses;
};

class ConnectionMonitorTest : public ::testing::Test {
 protected:
  ConnectionMonitorTest() {
    RegisterViewBuilders(world);
    window = world.Instantiate<framework::CanvasView>(kWindowViewBuilder);
  }

  std::unique_ptr<ConnectionMonitor> Make() {
    return std::make_unique<ConnectionMonitor>(
        world, client, window,
        [this] {
          ++badges_made;
          return world.Instantiate<BadConnectionPopupView>(kBadConnectionPopupViewBuilder);
        },
        kPeriodSeconds, kToleranceSeconds);
  }
  // Frames of kFrameSeconds covering `seconds`.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds + 0.5f); ++i) world.RunFrame(kFrameSeconds);
  }
  size_t Badges() { return world.FindObjectsOfType<BadConnectionPopupView>().size(); }

  engine::World world;
  framework::CanvasView* window = nullptr;
  std::shared_ptr<ScriptedHealthcheckClient> client = std::make_shared<ScriptedHealthcheckClient>();
  int badges_made = 0;
};

TEST_F(ConnectionMonitorTest, AChecksAnswerWithinTheToleranceShowsNothingAndTheNextCheckFollowsThePeriod) {
  auto monitor = Make();
  ASSERT_NE(monitor->GetMonitorObject(), nullptr);
  EXPECT_EQ(monitor->GetMonitorObject()->Name(), "ConnectionMonitor");
  Run(kPeriodSeconds);
  EXPECT_TRUE(client->responses.empty()) << "not before the period has passed";
  Run(0.25f);
  ASSERT_EQ(client->responses.size(), 1u);
  Run(1.375f);  // a wait of at most the tolerance
  client->Answer(0);
  Run(kPeriodSeconds - 0.25f);
  EXPECT_EQ(client->responses.size(), 1u) << "the period counts from the answer";
  EXPECT_EQ(badges_made, 0);
  Run(0.5f);
  EXPECT_EQ(client->responses.size(), 2u);
}

TEST_F(ConnectionMonitorTest, ALateAnswerRemovesTheBlinkingBadgeShownOnceWhileChecksFollowEveryTolerancePeriod) {
  auto monitor = Make();
  Run(kPeriodSeconds + 0.25f);
  ASSERT_EQ(client->responses.size(), 1u);
  Run(1.25f);
  EXPECT_EQ(badges_made, 0) << "not yet past the tolerance";
  Run(0.5f);
  EXPECT_TRUE(monitor->ConnectionDropped());
  ASSERT_EQ(badges_made, 1);
  BadConnectionPopupView* badge = monitor->Badge();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Parent(), window);
  EXPECT_EQ(client->responses.size(), 2u) << "a check at once";

  Run(0.25f);
  const engine::Color blinking = badge->imgBadConnection->Color();
  EXPECT_LT(blinking.a, 1.0f);
  EXPECT_GE(blinking.a, BadConnectionPopupView::kBlinkAlpha);
  EXPECT_EQ(blinking.r, 1.0f);

  Run(1.5f);
  EXPECT_EQ(client->responses.size(), 3u) << "another check after one more tolerance period";
  EXPECT_EQ(badges_made, 1) << "one badge";
  EXPECT_EQ(Badges(), 1u);

  client->Answer(0);  // the first, late check
  EXPECT_FALSE(monitor->ConnectionDropped());
  Run(kFrameSeconds);
  EXPECT_EQ(Badges(), 0u);
  client->Answer(2);
  Run(kPeriodSeconds - 0.5f);
  EXPECT_EQ(client->responses.size(), 3u) << "idle again";
}

TEST_F(ConnectionMonitorTest, AFailedCheckLeavesTheWaitGoingAndDestroyingTheMonitorObjectRemovesTheBadge) {
  auto monitor = Make();
  Run(kPeriodSeconds + 0.25f + 1.75f);  // the check never answered: a failure calls nothing
  ASSERT_EQ(Badges(), 1u);
  world.Destroy(monitor->GetMonitorObject());
  Run(kFrameSeconds);
  EXPECT_EQ(Badges(), 0u);
  EXPECT_EQ(monitor->GetMonitorObject(), nullptr);
  const size_t sent = client->responses.size();
  Run(kPeriodSeconds * 2);
  EXPECT_EQ(client->responses.size(), sent);
  client->Answer(0);  // an answer after the end changes nothing
  EXPECT_EQ(Badges(), 0u);
}

}  // namespace
}  // namespace shared
