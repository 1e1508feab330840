/*
 * Plays a seeded bot match frame by frame to its end, counts shots and power-ups on the way and
 * checks the totals. Both tests go through one helper that returns a plain record of results. The
 * first test checks that a match ends properly, the second that a seed repeats it.
 */
#include "match/simulation/headless_match.h"

#include <gtest/gtest.h>

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/power_up.h"

namespace simulation {
namespace {

constexpr int kStepsPerSecond = 60;
// 36000 frames. A match that has not ended by then stops the loop and leaves run.ended false.
constexpr int kTenMinutes = 10 * 60 * kStepsPerSecond;

// What one bot match did, from Play to its end.
struct BotMatchRun {
  std::vector<netcode::InProcessRelay::EndReport> reports;
  int humanShots = 0;
  int botShots = 0;
  int powerUpsSeen = 0;
  double endSeconds = 0;
  bool ended = false;
};

BotMatchRun PlayBotMatch(int32_t seed) {
  HeadlessBotMatch match(seed);
  match.Play();
  BotMatchRun run;
  KestrumManager& m = match.Manager();
  // The callback refers to run and the manager, so the subscription is declared after both and
  // destroyed first.
  const core::Subscription shots =
      m.GetGameplayEventsExposer()->PlayerShot.Subscribe([&run, &m](const PlayerShotCompleteEvent& shot) {
        ++(shot.Source == m.player1 ? run.botShots : run.humanShots);
      });
  const PowerUp* last = nullptr;
  for (int frame = 0; frame < kTenMinutes && !m.Ended(); ++frame) {
    match.Step();
    const PowerUp* current = m.GetPowerUpManager() ? m.GetPowerUpManager()->CurrentPowerUp() : nullptr;
    // Counts changes of pointer: the frames null, A, A, null, B give 2.
    if (current && current != last) ++run.powerUpsSeen;
    last = current;
  }
  run.ended = m.Ended();
  run.endSeconds = match.Client().world.GetTime().GameTimeAsDouble();
  // One more second of play after the end, in which a repeated report would show.
  match.Step(kStepsPerSecond);
  run.reports = match.EndReports();
  return run;
}

TEST(HeadlessBotMatchTest, AScriptedHumanAndTheBotPlayFromPlayToOneEndReport) {
  const BotMatchRun run = PlayBotMatch(7);
  ASSERT_TRUE(run.ended);
  ASSERT_EQ(run.reports.size(), 1u) << "one report, however long the match runs on";
  EXPECT_EQ(std::max(run.reports[0].playerScore, run.reports[0].opponentScore), 5);
  EXPECT_TRUE(run.reports[0].forfeiterId.empty());
  EXPECT_GT(run.humanShots, 0);
  EXPECT_GT(run.botShots, 0) << "the bot plays";
  EXPECT_GT(run.powerUpsSeen, 0) << "the human's shots leave power-ups";
}

TEST(HeadlessBotMatchTest, TheSameSeedPlaysTheSameMatch) {
  const BotMatchRun first = PlayBotMatch(11);
  const BotMatchRun second = PlayBotMatch(11);
  ASSERT_TRUE(first.ended);
  ASSERT_EQ(second.reports.size(), 1u);
  EXPECT_EQ(first.reports[0].playerScore, second.reports[0].playerScore);
  EXPECT_EQ(first.reports[0].opponentScore, second.reports[0].opponentScore);
  // Compared exactly: equal seeds must give equal steps, not merely close ones.
  EXPECT_EQ(first.endSeconds, second.endSeconds);
  EXPECT_EQ(first.botShots, second.botShots);
  EXPECT_EQ(first.powerUpsSeen, second.powerUpsSeen);
}

}  // namespace
}  // namespace simulation
