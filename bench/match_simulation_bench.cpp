// Match simulation hot path: one engine fixed step of a match with two
// players walking to targets that change, dashing and jumping now and then,
// each on its body with its two contact areas; and one with a ball in flight
// (curving, bouncing, reflected by walls and barriers) in the full arena; and
// a whole 90 s bot match.

#include <benchmark/benchmark.h>

#include <memory>

#include "match/simulation/headless_match.h"
#include "match/simulation/match_test_support.h"

namespace {

using engine::Vector3;

void BM_FixedStepOfTwoPlayers(benchmark::State& state) {
  simulation::testing::MatchFixture match;
  match.Start();
  simulation::Player& p0 = match.P0();
  simulation::Player& p1 = match.P1();
  int64_t step = 0;
  for (auto _ : state) {
    if (step % 120 == 0) {
      const float side = (step / 120) % 2 == 0 ? 1.0f : -1.0f;
      p0.placement = {5 * side, 0, -8};
      p1.placement = {-5 * side, 0, 12};
    }
    if (step % 200 == 50) {
      p0.Dash(1.0f, 0.3f, 0.0f);
      p1.Dash(0.0f, 0.0f, 3.0f);
    }
    if (step % 600 == 0) {
      p0.GetStaminaManagement().Reset();
      p1.GetStaminaManagement().Reset();
    }
    match.Step();
    match.outbox.clear();
    ++step;
  }
  benchmark::DoNotOptimize(p0.Position());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStepOfTwoPlayers);

void BM_FixedStepWithAFlyingBall(benchmark::State& state) {
  simulation::testing::MatchFixture match(gameplay_data::Team::A, /*single_player=*/true);
  core::BarriersConfiguration barriers;
  barriers.SetUseBarriers(true);
  barriers.SetUnitSize(simulation::testing::Candidates({0.45f}, {1.8f}, {0.3f}));
  core::BarrierConfiguration entry;
  entry.SetPlacement(simulation::testing::Candidates({-3, 3}, {0}, {-8, -4}));
  entry.SetQuantity({3, 4});
  entry.SetRotation({0, 30});
  entry.SetReflection({0.8f});
  barriers.SetInstances({entry, entry});
  match.SetBarriers(barriers);
  match.Start();
  simulation::Ball& ball = match.GetBall();
  ball.CheckForGoals = false;  // the flight goes on behind the goal lines
  int64_t step = 0;
  for (auto _ : state) {
    if (step % 180 == 0) {
      const float side = (step / 180) % 2 == 0 ? 1.0f : -1.0f;
      ball.ApplyState(netcode::SyncBall({0, 0, -2}, {0.08f * side, 0, 0.25f}, 4.0f, 0.2f * side, true, 0, true));
      ball.gravity = match.cheats.BallGravity();
    }
    match.Step();
    match.outbox.clear();
    ++step;
  }
  benchmark::DoNotOptimize(ball.Position());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStepWithAFlyingBall);

// A whole 90 s match of a scripted player against the bot, with power-ups,
// on fixed frames as fast as they run; the goal target is out of reach so
// that every match lasts the full 90 s. Items are fixed steps.
void BM_NinetySecondBotMatch(benchmark::State& state) {
  constexpr int kSteps = 90 * 60;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto match = std::make_unique<simulation::HeadlessBotMatch>(static_cast<int32_t>(steps % 97));
    tuning::CheatsMenuOf(match->Client().world).SetGoals(1000);
    match->Play();
    state.ResumeTiming();
    match->Step(kSteps);
    steps += kSteps;
    if (match->Manager().Ended()) state.SkipWithError("the match ended before 90 s");
    benchmark::DoNotOptimize(match->Manager().score0);
    state.PauseTiming();
    match.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(steps);
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NinetySecondBotMatch)->Unit(benchmark::kMillisecond);

}  // namespace
