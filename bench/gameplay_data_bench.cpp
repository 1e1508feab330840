// Catalogue parsing and attribute aggregation: what every configuration
// download and every match profile costs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/physics_aggregator.h"

namespace {

using core::Json;

// Makes a synthetic catalogue as a Json value and measures two uses of it: loading it into an
// ItemConfigCollection, and aggregating the attributes of an eight-item deck from the loaded
// collection. Both benchmarks take 500 items of ten levels from Catalogue, which runs before their
// timed loops, so making the test data is not measured.
Json Catalogue(int items, int levels) {
  Json content = Json::object();
  for (int i = 0; i < items; ++i) {
    Json physics = Json::array();
    for (int level = 0; level < levels; ++level) {
      physics.push_back({{"servePower", 0.1 * level},
                         {"attackPower", 0.2 * level},
                         {"blocking", 0.3},
                         {"defense", 0.4},
                         {"agility", 1.0 + level},
                         {"defenseAccuracy", 1.5}});
    }
    Json upgrades = Json::array();
    // Starts at 1 because an upgrade leads from one level to the next: ten physics levels give
    // nine upgrades, with quantity 2 to 18 and softCost 50 to 450.
    for (int level = 1; level < levels; ++level)
      upgrades.push_back({{"quantity", level * 2}, {"softCost", level * 50}});
    content["item-" + std::to_string(i)] = {
        {"physics", physics},
        {"non_upgradable_physics", {{"height", 1.8}, {"maxShotSpeed", 30}, {"responseTimeK", 0.5}}},
        {"metagame", {{"rarity", i % 4}, {"type", i % 8}, {"category", 3}, {"upgrades", upgrades}}}};
  }
  return {{"hash", "bench"}, {"content", content}};
}

void BM_ParseCatalogue500x10(benchmark::State& state) {
  const Json file = Catalogue(500, 10);
  for (auto _ : state) {
    // A new collection each time, so no load meets the content of an earlier one; its construction
    // and destruction are timed too.
    gameplay_data::ItemConfigCollection catalogue;
    catalogue.UpdateConfig(file);
    benchmark::DoNotOptimize(catalogue.HasItem("item-0"));
  }
}
BENCHMARK(BM_ParseCatalogue500x10)->Unit(benchmark::kMillisecond);

void BM_AggregateDeck(benchmark::State& state) {
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig(Catalogue(500, 10));
  const gameplay_data::PhysicsAggregator aggregator(*catalogue);
  std::vector<gameplay_data::ServerItem> deck;
  // Catalogue gives item i the type i % 8, so items 0 to 7 cover each type once.
  for (int type = 0; type < 8; ++type) deck.push_back({"item-" + std::to_string(type), 3});
  for (auto _ : state) {
    auto physics = aggregator.AggregateItems(deck);
    auto deck_dependent = aggregator.GetDeckDependentAttributes(deck);
    // Needs CharacterSpeed from AggregateItems, so that call has to come first.
    auto skills = aggregator.GetStringSkillsAttributes(physics.CharacterSpeed, deck);
    benchmark::DoNotOptimize(physics);
    benchmark::DoNotOptimize(deck_dependent);
    benchmark::DoNotOptimize(skills);
  }
}
BENCHMARK(BM_AggregateDeck);

}  // namespace
