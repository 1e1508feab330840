// The attribute rows of a 200-item catalogue: building the factory (which walks the whole catalogue for the
// bar maximums) and then the relevant rows of every item at level 0. Items are catalogue items.

#include <benchmark/benchmark.h>

#include <string>

#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"

namespace assets {
namespace {

class QuietLocalization final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

class FlatConfig final : public metagame::IAttributesConfig {
 public:
  AttributeIdentifierType GetItemPrimaryAttribute(gameplay_data::ItemType type) const override {
    return type == gameplay_data::ItemType::Coach ? AttributeIdentifierType::DEFENSE
                                                  : AttributeIdentifierType::NULL_ATTRIBUTE;
  }
  // Returns a reference to a member, so the result stays valid only while this config object
  // lives.
  const metagame::AttributeConfiguration& GetAttributeConfiguration(AttributeIdentifierType) const override {
    return configuration_;
  }
  float GetAttributeIncrement(gameplay_data::ItemType, AttributeIdentifierType) const override { return 1; }
  // The cast drops the fraction before the remainder is taken: 12.5 becomes 12, then tier 2. For
  // values of zero or more the tier stays within 0 to 4.
  int16_t GetAttributeTier(double value) const override { return static_cast<int16_t>(value) % 5; }
  int16_t GetSkillAttributeTier(AttributeIdentifierType, double) const override { return 1; }
  float GetAttributeValueNormalizedBySlowdownFactor(float value, float) const override { return value; }

 private:
  metagame::AttributeConfiguration configuration_{0.6f, {1, 2, 0.5}, {0, 3, 0.25}};
};

// 200 items: 40 characters and 160 pieces of equipment of the six kinds, five levels each.
core::Json Catalogue() {
  core::Json content = core::Json::object();
  for (int i = 0; i < 200; ++i) {
    core::Json levels = core::Json::array();
    for (int level = 0; level < 5; ++level) {
      // The sum is made in integers and stored as a double, so the divisions below keep their
      // fractions. Item 10 at level 2 gets 1 + 3 + 2 = 6; over the catalogue v runs from 1 to 11.
      const double v = 1 + i % 7 + level;
      levels.push_back({{"servePower", v},
                        {"serveAccuracy", v / 2},
                        {"blocking", v},
                        {"defense", v / 3},
                        {"agility", v / 4},
                        {"defenseAccuracy", 10 * v}});
    }
    core::Json upgrades = core::Json::array();
    // Four upgrades for five levels: one for each step from a level to the next.
    for (int level = 0; level < 4; ++level) upgrades.push_back({{"quantity", 1}, {"softCost", 1}});
    // Every fifth item has type 0, which gives the 40 characters. The others get 1 + i % 6, so
    // item 7 has type 2 and item 11 has type 6.
    content["item" + std::to_string(i)] = {
        {"metagame", {{"rarity", 0}, {"type", i % 5 == 0 ? 0 : 1 + i % 6}, {"category", 3}, {"upgrades", upgrades}}},
        {"physics", levels}};
  }
  return {{"hash", "bench"}, {"content", content}};
}

void BM_RowsOfA200ItemCatalogue(benchmark::State& state) {
  gameplay_data::ItemConfigCollection catalogue;
  catalogue.UpdateConfig(Catalogue());
  const FlatConfig config;
  QuietLocalization localization;
  const auto items = catalogue.GetAllItemsList();
  for (auto _ : state) {
    // Built inside the loop so that its construction is part of each measured iteration.
    const ItemAttributeFactory factory(catalogue, config, {}, localization);
    size_t rows = 0;
    for (const auto& item : items) rows += factory.GetItemRelevantAttributes(*item, 0).size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_RowsOfA200ItemCatalogue);

}  // namespace
}  // namespace assets
