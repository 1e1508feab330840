// The tuning store answers every read from the stored settings: the match
// reads values many times per physics step, so reads must stay cheap.

#include <benchmark/benchmark.h>

#include "match/tuning/cheats_menu.h"

namespace {

struct Store {
  Store() { menu.EnforceProductionSettings(); }
  engine::Preferences settings;
  tuning::UIUtils ui;
  tuning::CheatsMenu menu{settings, ui};
};

void BM_TuningReadFloat(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(store.menu.BallGravity());
}
BENCHMARK(BM_TuningReadFloat);

void BM_TuningReadLongKey(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(store.menu.VolderStaminaPercentualDecrementPerSecond());
}
BENCHMARK(BM_TuningReadLongKey);

void BM_TuningReadInflatedStepDuration(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(store.menu.InflatedStepDuration());
}
BENCHMARK(BM_TuningReadInflatedStepDuration);

void BM_TuningReadVector3(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(store.menu.Preferences().Player0FieldMinBounds());
}
BENCHMARK(BM_TuningReadVector3);

void BM_TuningEnforceProductionSettings(benchmark::State& state) {
  Store store;
  for (auto _ : state) store.menu.EnforceProductionSettings();
}
BENCHMARK(BM_TuningEnforceProductionSettings);

}  // namespace
