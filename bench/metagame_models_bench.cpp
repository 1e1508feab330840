// Reading a reward and an opened bag, sorting a ranking of 1,000 rows, and
// parsing the merged bag files.

#include <benchmark/benchmark.h>

#include <random>

#include "core/connection/metagame_config_loader.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/ranking_entry.h"

namespace {

// Measures turning JSON into metagame models, and sorting models already built. Each benchmark
// prepares its rows or documents ahead of its loop, except that this function parses its text at
// the first call and afterwards returns the same object. For the bags, BagFiles plays the loader:
// MergeConfigs joins its two files once, and the loop has one BagsConfig read the merged result
// repeatedly.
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
  // Eight different items with quantities 1 to 8, put into the reward below before timing starts.
  for (int i = 0; i < 8; ++i) items.push_back({{"itemID", "item_" + std::to_string(i)}, {"quantity", i + 1}});
  json["reward"]["items"] = items;
  for (auto _ : state) {
    metagame::BagPrize prize(json);
    benchmark::DoNotOptimize(prize.Items().size());
  }
}
BENCHMARK(BM_ReadBagPrize);

void BM_SortRanking1000(benchmark::State& state) {
  // A constant seed gives the same rows on each run with the same standard library.
  std::mt19937 random(7);
  // Only 401 trophy values exist for 1,000 rows, so some rows must tie on trophies and the
  // comparison has to look further than that number.
  std::uniform_int_distribution<int32_t> trophies(0, 400);
  std::uniform_int_distribution<int32_t> streak(0, 5);
  std::vector<metagame::RankingEntryPtr> rows;
  for (int i = 0; i < 1000; ++i) {
    const core::Json row = {{"id", "p" + std::to_string(i)},
                            {"name", "n"},
                            {"rank", i + 1},
                            {"trophies", trophies(random)},
                            {"winStreak", streak(random)}};
    // Every row is built with the same second argument, "p0", which is the id of the first row
    // only.
    rows.push_back(std::make_shared<metagame::RankingEntry>(row, "p0"));
  }
  for (auto _ : state) {
    auto sorted = metagame::RankingComparer::SortRanking(rows);
    // Reading the last row keeps the sort from being optimized away; back() needs a non-empty
    // result.
    benchmark::DoNotOptimize(sorted.back()->Rank());
  }
}
BENCHMARK(BM_SortRanking1000);

}  // namespace

namespace {

// Two bag files as the loader keeps them: the match bags (10 sub-types with
// contents for 30 tours each) and the other bag settings.
class BagFiles final : public core::IMetagameConfigLoader {
 public:
  // Builds both files in full up front, so GetConfig only has to hand out references. The tours
  // object is made once and copied into each of the ten sub-types, which makes 300 tour entries in
  // all.
  BagFiles() {
    core::Json tours = core::Json::object();
    for (int tour = 1; tour <= 30; ++tour) {
      // tour / 5 is an integer division: Tour4 gets a hard currency maximum of 0, Tour7 gets 1 and
      // Tour30 gets 6. The soft currency range of Tour7 is 280 to 420.
      tours["Tour" + std::to_string(tour)] = {{"maxSoftCurrency", 60 * tour}, {"minSoftCurrency", 40 * tour},
                                              {"minHardCurrency", 0},         {"maxHardCurrency", tour / 5},
                                              {"numberOfRandomItems", 4},     {"fixedItems", {{"ball", 1}}}};
    }
    core::Json sub_types = core::Json::object();
    for (int i = 0; i < 10; ++i) {
      sub_types["bag" + std::to_string(i)] = {{"unlockTime", 3600 * (i + 1)},
                                              {"itemProbabilities", {{"common", 0.7}, {"rare", 0.25}, {"epic", 0.05}}},
                                              {"tours", tours}};
    }
    match_ = {{"code", "200"},
              {"hash", "m"},
              {"content",
               {{"match",
                 {{"subType", sub_types},
                  {"accelerationCost", core::Json::parse(R"([{"hoursRemaining": 0, "secondsPerGem": 60}])")}}}}}};
    rest_ = core::Json::parse(R"({"code": "200", "hash": "r", "content": {
        "victory": {"pointsToUnlock": 10, "questChestPointsDifficulty": "easy", "rewardTrackClaimScore": 4},
        "free": {"claimInterval": 14400, "tourTrophiesThreshold": 0.5, "itemProbabilities": {"common": 1}},
        "quest": {"types": {"q": {"pointsToClaim": 50}}, "cycle": ["q"]},
        "maxRerollsPerTour": {"Tour1": 2}}})");
  }
  const core::Json& GetConfig(const std::string& config_type) const override {
    // Any name other than "match" gets the second file, so an unknown name is not reported. The
    // reference is valid as long as this object lives.
    return config_type == "match" ? match_ : rest_;
  }

 private:
  core::Json match_;
  core::Json rest_;
};

void BM_ParseMergedBagFiles(benchmark::State& state) {
  const BagFiles files;
  // Merged outside the loop, so the time measured is that of parsing alone.
  const core::Json merged = core::MetagameConfigHelper::MergeConfigs({"match", "rest"}, files);
  // One config serves all iterations, so from the second on UpdateConfig works on an object that
  // already holds the same bags.
  metagame::BagsConfig config;
  for (auto _ : state) {
    config.UpdateConfig(merged);
    benchmark::DoNotOptimize(config.MatchBagConfigs().size());
  }
}
BENCHMARK(BM_ParseMergedBagFiles);

}  // namespace
