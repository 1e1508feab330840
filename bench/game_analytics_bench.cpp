// The inventory-cards text of 300 owned items (eight item types, every id in
// a 300-item catalogue): one StringfyInventoryCards call per iteration, with
// the heap allocations it costs. Read the time per call in microseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_counting.h"
#include "gameplay_data/item_config_collection.h"
#include "platform/engine/culture_info.h"
#include "telemetry/game_analytics/analytics_encodings.h"

namespace telemetry {
namespace {

constexpr int kItemCount = 300;

std::string ItemId(int i) { return "item_" + std::to_string(i); }

void BM_StringfyInventoryCards300(benchmark::State& state) {
  core::Json content = core::Json::object();
  std::vector<gameplay_data::PlayerItemInfo> cards;
  for (int i = 0; i < kItemCount; ++i) {
    content[ItemId(i)] = {
        {"metagame", {{"rarity", i % 5}, {"type", i % 8}, {"category", 3}, {"upgrades", core::Json::array()}}},
        {"physics", core::Json::array({core::Json::object()})}};
    cards.emplace_back(ItemId(i), i % 40, 1 + i % 12, false, false);
  }
  gameplay_data::ItemConfigCollection catalogue;
  catalogue.UpdateConfig(core::Json{{"hash", "bench"}, {"content", content}});
  const engine::CultureInfo culture = engine::CultureInfo::Invariant();
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    std::string text = AnalyticsEncodings::StringfyInventoryCards(cards, catalogue, culture);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * kItemCount);
}
BENCHMARK(BM_StringfyInventoryCards300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace telemetry
