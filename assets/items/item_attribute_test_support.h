#pragma once

// Fakes for the attribute tests: a localization that answers "T:<key>" and
// counts its look-ups, an attributes config with a fixed tuning (every type:
// value = power + accuracy + increment) that records the tiers asked for,
// a logger capture, and a small item catalogue (HeroCatalogue).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/logging/logger.h"
#include "metagame/models/attributes_config.h"
#include "metagame/models/metagame_localization.h"

namespace assets::testing {

using gameplay_data::AttributeIdentifierType;
using gameplay_data::ItemType;

class FakeLocalization final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    ++lookups;
    return prefix + std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }

  std::string prefix = "T:";
  int lookups = 0;
};

class FakeAttributesConfig final : public metagame::IAttributesConfig {
 public:
  FakeAttributesConfig() {
    // r = 0.5 and both polynomials 2x: the value is power + accuracy + increment.
    const metagame::AttributeConfiguration half{0.5f, {0, 2}, {0, 2}};
    for (auto type :
         {AttributeIdentifierType::AGILITY, AttributeIdentifierType::STAMINA, AttributeIdentifierType::SERVE,
          AttributeIdentifierType::SETTING, AttributeIdentifierType::DEFENSE, AttributeIdentifierType::ATTACK}) {
      configurations[type] = half;
    }
  }

  AttributeIdentifierType GetItemPrimaryAttribute(ItemType item_type) const override {
    metagame::AttributesConfig real;
    return real.GetItemPrimaryAttribute(item_type);
  }
  const metagame::AttributeConfiguration& GetAttributeConfiguration(AttributeIdentifierType type) const override {
    return configurations.at(type);
  }
  float GetAttributeIncrement(ItemType item_type, AttributeIdentifierType type) const override {
    auto found = increments.find(item_type);
    return found == increments.end() ? 0.0f : found->second.GetAttributeIncrement(type);
  }
  int16_t GetAttributeTier(double value) const override {
    tier_queries.push_back(value);
    return 2;
  }
  int16_t GetSkillAttributeTier(AttributeIdentifierType type, double) const override {
    return type == AttributeIdentifierType::STAMINA_BUFF ? 3 : 1;
  }
  float GetAttributeValueNormalizedBySlowdownFactor(float value, float factor) const override { return value * factor; }

  std::map<AttributeIdentifierType, metagame::AttributeConfiguration> configurations;
  std::map<ItemType, metagame::AttributeIncrement> increments;
  mutable std::vector<double> tier_queries;
};

// Installs a logger over a recording sink for the fixture's life.
class LogCapture {
 public:
  LogCapture() {
    auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning);
    core::Logger::Install(core::LoggerConfiguration(level).WriteTo(sink_).CreateLogger());
  }
  ~LogCapture() { core::Logger::Install(nullptr); }
  std::vector<core::LogEvent> Events() const { return sink_->Events(); }
  void Clear() { sink_->Clear(); }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

// A hero with three levels and a coach; every value is power + accuracy (the fake attributes config). The hero's
// relevant rows are agility, stamina (its defence accuracy) and serve.
inline core::Json HeroCatalogue() {
  return core::Json::parse(R"({"hash": "h", "content": {
    "hero": {"metagame": {"rarity": 0, "type": 0, "category": 3, "upgrades": [{"quantity": 1, "softCost": 1},
                                                                              {"quantity": 2, "softCost": 2}]},
             "physics": [{"servePower": 10, "serveAccuracy": 6, "agility": 4, "defenseAccuracy": 100},
                         {"servePower": 20, "serveAccuracy": 10, "agility": 5, "defenseAccuracy": 120},
                         {"servePower": 30, "serveAccuracy": 14, "agility": 7, "defenseAccuracy": 150}]},
    "coach": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []},
              "physics": [{"blocking": 7, "defense": 3, "attackPower": 2}]}
  }})");
}

}  // namespace assets::testing
