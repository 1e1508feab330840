#pragma once

// The attributes config: the tuning that turns an item card's physics values
// into the attribute figures and tiers the card screens show. Per attribute a
// power ratio and two coefficient lists, per item type a flat increment for
// each attribute, the tier values of ordinary and of four skill attributes,
// and the three lists of the slowdown-factor normalization; plus the fixed
// name tables of the file and the fixed primary attribute of each item type.
// Built empty and filled by UpdateConfig; a failed update keeps what the
// config had. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/item_config.h"

namespace metagame {

using gameplay_data::AttributeIdentifierType;
using gameplay_data::ItemType;

struct AttributeConfiguration {
  // Weight of the power polynomial; the accuracy one gets 1 - ratio.
  float PowerRatio = 1.0f;
  // Lowest power first.
  std::vector<double> PowerConstants;
  std::vector<double> AccuracyConstants;
};

struct AttributeIncrement {
  float DefaultIncrement = 0.0f;
  std::map<AttributeIdentifierType, float> AttributesIncrement;

  // The named increment, else the default.
  float GetAttributeIncrement(AttributeIdentifierType type) const;
};

class IAttributesConfig {
 public:
  virtual ~IAttributesConfig() = default;
  virtual AttributeIdentifierType GetItemPrimaryAttribute(ItemType item_type) const = 0;
  // Throws std::out_of_range for an attribute the file did not configure.
  virtual const AttributeConfiguration& GetAttributeConfiguration(AttributeIdentifierType identifier_type) const = 0;
  // 0 when the item type has no increments.
  virtual float GetAttributeIncrement(ItemType item_type, AttributeIdentifierType attribute_identifier_type) const = 0;
  // The 1-based position of the first tier within 0.01 of `value`, else 0.
  virtual int16_t GetAttributeTier(double value) const = 0;
  // The same in the list of a skill attribute; 0 for any other attribute.
  virtual int16_t GetSkillAttributeTier(AttributeIdentifierType type, double value) const = 0;
  // In [0, 1].
  virtual float GetAttributeValueNormalizedBySlowdownFactor(float attribute_value, float slowdown_factor) const = 0;
};

class AttributesConfig final : public IAttributesConfig, public core::MetagameConfig {
 public:
  // Unknown names are logged and read as NULL_ATTRIBUTE / ItemType -1.
  static AttributeIdentifierType AttributeFromName(const std::string& name);
  static ItemType ItemTypeFromName(const std::string& name);

  AttributesConfig() = default;

  // Throws core::JsonError for a missing required member or an unconvertible
  // value; the config then keeps what it had. Without "content" only the
  // attribute and increment tables are emptied.
  void UpdateConfig(const core::Json& data) override;

  AttributeIdentifierType GetItemPrimaryAttribute(ItemType item_type) const override;
  const AttributeConfiguration& GetAttributeConfiguration(AttributeIdentifierType identifier_type) const override;
  float GetAttributeIncrement(ItemType item_type, AttributeIdentifierType attribute_identifier_type) const override;
  int16_t GetAttributeTier(double value) const override;
  int16_t GetSkillAttributeTier(AttributeIdentifierType type, double value) const override;
  // Sums the terms that all three lists hold: lists of different lengths are
  // logged when read and never read past the shortest.
  float GetAttributeValueNormalizedBySlowdownFactor(float attribute_value, float slowdown_factor) const override;

  const std::vector<double>& SlowdownFactorConstants() const { return slowdown_factor_constants_; }
  const std::vector<double>& SlowdownFactorPowers() const { return slowdown_factor_powers_; }
  const std::vector<double>& SlowdownFactorValuesPowers() const { return slowdown_factor_values_powers_; }

 private:
  std::map<ItemType, AttributeIncrement> _attributeIncrements;
  std::map<AttributeIdentifierType, AttributeConfiguration> _attributes;
  std::vector<double> _attributeTiers;
  std::vector<double> _criticalBuffAttributeTiers;
  std::vector<double> _longCatchAttributeTiers;
  std::vector<double> _quickCatchAttributeTiers;
  std::vector<double> _staminaBuffAttributeTiers;
  std::vector<double> slowdown_factor_constants_;
  std::vector<double> slowdown_factor_powers_;
  std::vector<double> slowdown_factor_values_powers_;
};

}  // namespace metagame
