// Encode and decode of the two state-sync messages sent most often, and the
// heap allocations each costs (counted by the replaced operator new of allocation_counting.h).
// Hot paths fold into a reused buffer and unfold into a reused message; the
// "New" variants show the cost of a fresh buffer or message per call.

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "match/simulation/netcode/kestrum_sync.h"

namespace netcode {
namespace {

SyncPlayer MakePlayer() {
  SyncPlayer player;
  player.hasBall = true;
  player.position = {1.5f, 0, -3.25f};
  player.velocity = {0.01f, 0, 0.02f};
  player.placement = {2, 0, -2};
  player.dashCooldown = 12;
  player.stamina = 87.5f;
  player.initialStamina = 100;
  player.remainingIndividualTime = 42.0f;
  player.jumpInertia = {0, 0.1f, 0};
  return player;
}

SyncBall MakeBall() { return SyncBall({0.5f, 0.2f, 1.0f}, {0.02f, 0, -0.03f}, 0.01f, 0.3f, true, 0.2f, true); }

void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/msg"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}

template <class Message>
void BM_Fold(benchmark::State& state, Message message) {
  NullLog log;
  std::vector<uint8_t> buffer;
  KestrumSync::Protocol().FoldInto(message, buffer, log);  // warm the buffer's capacity
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(KestrumSync::Protocol().FoldInto(message, buffer, log));
    benchmark::DoNotOptimize(buffer.data());
  }
  ReportAllocations(state, before);
}

template <class Message>
void BM_FoldNew(benchmark::State& state, Message message) {
  NullLog log;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(FoldSync(message, log));
  ReportAllocations(state, before);
}

template <class Message>
void BM_Unfold(benchmark::State& state, Message message) {
  NullLog log;
  const std::vector<uint8_t> bytes = *FoldSync(message, log);
  Message received;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(KestrumSync::Protocol().UnfoldInto(bytes, received, log));
    benchmark::DoNotOptimize(&received);
  }
  ReportAllocations(state, before);
}

template <class Message>
void BM_UnfoldNew(benchmark::State& state, Message message) {
  NullLog log;
  const std::vector<uint8_t> bytes = *FoldSync(message, log);
  const uint64_t before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(UnfoldSync(bytes, log));
  ReportAllocations(state, before);
}

BENCHMARK_CAPTURE(BM_Fold, SyncPlayer, MakePlayer());
BENCHMARK_CAPTURE(BM_Fold, SyncBall, MakeBall());
BENCHMARK_CAPTURE(BM_Unfold, SyncPlayer, MakePlayer());
BENCHMARK_CAPTURE(BM_Unfold, SyncBall, MakeBall());
BENCHMARK_CAPTURE(BM_FoldNew, SyncPlayer, MakePlayer());
BENCHMARK_CAPTURE(BM_FoldNew, SyncBall, MakeBall());
BENCHMARK_CAPTURE(BM_UnfoldNew, SyncPlayer, MakePlayer());
BENCHMARK_CAPTURE(BM_UnfoldNew, SyncBall, MakeBall());

}  // namespace
}  // namespace netcode
