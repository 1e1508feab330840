// Reading a reward and an opened bag, and sorting a ranking of 1,000 rows.

#include <benchmark/benchmark.h>

#include <random>

#include "metagame/models/bag_prize.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/ranking_entry.h"

namespace {

const core::Json& RewardJson() {
  static const core::Json json = core::Json::parse(R"({"hardCurrency": 50, "softCurrency": 1200, "chestsRerolls": 1,
      "chestsTourId": "Tour4", "chests": {"silver": 2, "gold": 1, "magic": 1},
      "items": {"ball_fire": 10, "shoe_speed": 4, "glove_iron": 2}, "skins": ["skin_red", "skin_blue"]})");
  return json;
}

void BM_ReadPackReward(benchmark::State& state) {
  for (auto _ : state) {
    metagame::PackReward reward(RewardJson());
    benchmark::DoNotOptimize(reward.ChestReward());
  }
}
BENCHMARK(BM_ReadPackReward);

void BM_ReadBagPrize(benchmark::State& state) {
  core::Json json = {{"openingChestId", "o-1"}, {"reward", {{"softCurrency", 300}, {"hardCurrency", 5}}}};
  core::Json items = core::Json::array();
  for (int i = 0; i < 8; ++i) items.push_back({{"itemID", "item_" + std::to_string(i)}, {"quantity", i + 1}});
  json["reward"]["items"] = items;
  for (auto _ : state) {
    metagame::BagPrize prize(json);
    benchmark::DoNotOptimize(prize.Items().size());
  }
}
BENCHMARK(BM_ReadBagPrize);

void BM_SortRanking1000(benchmark::State& state) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> trophies(0, 400);
  std::uniform_int_distribution<int32_t> streak(0, 5);
  std::vector<metagame::RankingEntryPtr> rows;
  for (int i = 0; i < 1000; ++i) {
    const core::Json row = {{"id", "p" + std::to_string(i)},
                            {"name", "n"},
                            {"rank", i + 1},
                            {"trophies", trophies(random)},
                            {"winStreak", streak(random)}};
    rows.push_back(std::make_shared<metagame::RankingEntry>(row, "p0"));
  }
  for (auto _ : state) {
    auto sorted = metagame::RankingComparer::SortRanking(rows);
    benchmark::DoNotOptimize(sorted.back()->Rank());
  }
}
BENCHMARK(BM_SortRanking1000);

}  // namespace
