/*
 * Checks the analytics sender by driving a real world and reading back what a recording module
 * received. The fixture sets module and session figures before any frame runs, and the tests then
 * trigger frames, pauses and a quit and compare the recorded events in order. Two tests stand
 * apart from the fixture: one follows the lookup of the sender through creation and destruction,
 * the other plays a whole bot match and counts its events.
 */
#include "match/simulation/analytics_event_sender.h"

#include <gtest/gtest.h>

#include "match/simulation/headless_match.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// Returns what the test wrote into its public fields, so a test can change the figures at any
// point before the event that reads them.
class FixedSessionInfo final : public IAnalyticsSessionInfo {
 public:
  int64_t SessionCount() const override { return count; }
  int64_t SessionElapsedMilliseconds() const override { return elapsedMs; }
  int64_t count = 0;
  int64_t elapsedMs = 0;
};

// One sender on a world, started by the first frame.
class AnalyticsEventSenderTest : public ::testing::Test {
 protected:
  // Both pointers are set before the first frame, because SessionStart is sent when the component
  // starts and would be lost without a module.
  AnalyticsEventSenderTest() {
    sender = world.CreateGameObject("Sender")->AddComponent<AnalyticsEventSender>();
    sender->SetModule(&module);
    sender->SetSessionInfo(&session);
  }
  // The first call also starts the sender, so SessionStart is recorded during it.
  void Frame() { world.RunFrame(1.0f / 60.0f); }
  // Reduces the record to event names, for tests where the order and number of events matter.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : module.events) names.push_back(e.eventId);
    return names;
  }

  engine::World world;
  RecordingAnalyticsModule module;
  FixedSessionInfo session;
  // Points into the world, which owns the component through its game object.
  AnalyticsEventSender* sender = nullptr;
};

TEST_F(AnalyticsEventSenderTest, SessionStartIsSentOnceWithItsTwoEmptyParameters) {
  // Beyond the 32-bit range, so any narrowing on the way would change the expected text.
  session.count = 5'000'000'000;  // 64-bit
  Frame();
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  // Runs a frame after the resume, so a repeated start would show up in the count below.
  Frame();
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(module.events.size(), 2u);
  EXPECT_EQ(module.events[0].eventId, "SessionStart");
  EXPECT_EQ(module.events[0].parameters,
            (AnalyticsEventParameters{
                {"time_since_last_session", ""}, {"start_timestamp", ""}, {"session_number", "5000000000"}}));
  EXPECT_FALSE(module.events[0].oneTime);
  EXPECT_EQ(module.events[1].eventId, "SessionClose") << "no second SessionStart after the background";
}

TEST_F(AnalyticsEventSenderTest, APauseAndTheQuitEachSendSessionClose) {
  // One millisecond short of a minute: cutting off gives 59, while rounding would give 60.
  session.elapsedMs = 59'999;
  Frame();
  world.SetApplicationPause(true);
  world.Quit();  // still in the background: a second close
  ASSERT_EQ(Names(), (std::vector<std::string>{"SessionStart", "SessionClose", "SessionClose"}));
  EXPECT_EQ(module.events[1].parameters, (AnalyticsEventParameters{{"session_time_in_seconds", "59"}}));
}

TEST_F(AnalyticsEventSenderTest, EveryPauseAndTheQuitSendSessionClose) {
  Frame();
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  world.Quit();
  // One start, two pauses and the quit make four events; the two resumes add none.
  EXPECT_EQ(Names(), (std::vector<std::string>{"SessionStart", "SessionClose", "SessionClose", "SessionClose"}));
}

TEST_F(AnalyticsEventSenderTest, EveryOperationSendsItsParametersInOrderAsText) {
  // Each row holds a call, the expected event name and its expected parameters; nullopt stands for
  // an event sent without a list. The -3 in the first row checks that a negative figure passes
  // through unchanged.
  struct Case {
    std::function<void()> send;
    std::string eventId;
    std::optional<AnalyticsEventParameters> parameters;
  };
  AnalyticsEventSender& s = *sender;
  // clang-format off
  const std::vector<Case> cases = {
      {[&] { s.SendUltimatePowerShotStatistics(2, 0, -3); }, "UltimatePowerShotStatistics",
       AnalyticsEventParameters{{"local_activations", "2"}, {"opponent_activations", "0"},
                                {"goals_scored_with_powershot", "-3"}}},
      {[&] { s.SendShotsOnboardingStatistics(4, 1); }, "OnboardingShotStatistics",
       AnalyticsEventParameters{{"player_shots", "4"}, {"player_goals", "1"}}},
      {[&] { s.SendOnboardingBotMatchStatistics(9, 3, 1, 61); }, "OnboardingBotMatchStatistics",
       AnalyticsEventParameters{{"player_shots", "9"}, {"player_goals", "3"}, {"bot_goals", "1"},
                                {"match_duration", "61"}}},
      {[&] { s.SendOnboardingBotMatchNotCompletedStatistics(2, 0, 3, 40); },
       "OnboardingBotMatchNotCompletedStatistics",
       AnalyticsEventParameters{{"player_shots", "2"}, {"player_goals", "0"}, {"bot_goals", "3"},
                                {"match_duration", "40"}}},
      {[&] { s.SendDiveOnboardingStatistics(5, 2); }, "OnboardingDiveStatistics",
       AnalyticsEventParameters{{"bot_shots", "5"}, {"player_valid_defense", "2"}}},
      {[&] { s.MatchStart(17, 3, true, 12); }, "MatchStart",
       AnalyticsEventParameters{{"match_id", "17"}, {"match_count", "3"}, {"is_opponent_bot", "True"},
                                {"match_finding_time", "12"}}},
      {[&] { s.MatchWon(true, 2, 95, 4); }, "MatchWon",
       AnalyticsEventParameters{{"opponent_abandoned", "True"}, {"opponent_score", "2"}, {"elapsed_time", "95"},
                                {"match_count", "4"}}},
      {[&] { s.MatchLost(false, 1, 88, 5); }, "MatchLost",
       AnalyticsEventParameters{{"player_abandoned", "False"}, {"player_score", "1"}, {"elapsed_time", "88"},
                                {"match_count", "5"}}},
      {[&] { s.PlayPressed(); }, "PlayPressed", std::nullopt},
      {[&] { s.SendEvent("OnboardingFinish"); }, "OnboardingFinish", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Leaves just this row's event in the record, so index 0 belongs to it. No frame runs in this
    // test, so no SessionStart gets in between.
    module.events.clear();
    c.send();
    ASSERT_EQ(module.events.size(), 1u) << c.eventId;
    EXPECT_EQ(module.events[0].eventId, c.eventId);
    EXPECT_EQ(module.events[0].parameters, c.parameters) << c.eventId;
    EXPECT_FALSE(module.events[0].oneTime);
  }
}

TEST(AnalyticsEventSenderInstanceTest, TheFirstSenderFoundIsKeptWhileItLives) {
  engine::World world;
  // This failed lookup must not be remembered, as the next one has to find the new sender.
  EXPECT_EQ(AnalyticsEventSender::Instance(world), nullptr);
  auto* first = world.CreateGameObject("First")->AddComponent<AnalyticsEventSender>();
  EXPECT_EQ(AnalyticsEventSender::Instance(world), first);
  auto* second = world.CreateGameObject("Second")->AddComponent<AnalyticsEventSender>();
  // Still the first one, although a second sender now exists: the stored reference wins over a new
  // search.
  EXPECT_EQ(AnalyticsEventSender::Instance(world), first);
  // Takes effect at once, so the stored reference is already empty when the next lookup runs.
  world.DestroyImmediate(&first->GetGameObject());
  EXPECT_EQ(AnalyticsEventSender::Instance(world), second);
}

TEST(AnalyticsEventSenderMatchTest, TheEndOfAMatchSendsTheSpecialPowerStatisticsOnce) {
  HeadlessBotMatch match;
  match.Play();
  // The limit passed is 36,000; the test stops here if the match has not ended within it.
  ASSERT_TRUE(match.RunToEnd(10 * 60 * 60));
  // Keeps the match running past its end, so a late second sending would be counted too.
  match.Step(120);
  int statistics = 0;
  // The comparison adds 1 for a matching name and 0 for any other.
  for (const auto& e : match.Client().analytics.events) statistics += e.eventId == "UltimatePowerShotStatistics";
  EXPECT_EQ(statistics, 1);
  EXPECT_EQ(match.Client().analytics.events.front().eventId, "SessionStart");
}

}  // namespace
}  // namespace simulation
