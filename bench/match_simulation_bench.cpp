// Match simulation hot path: one engine fixed step of a match with two
// players walking to targets that change, dashing and jumping now and then,
// each on its body with its two contact areas.

#include <benchmark/benchmark.h>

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
    ++step;
  }
  benchmark::DoNotOptimize(p0.Position());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStepOfTwoPlayers);

}  // namespace
