/*
 * Loads the attribute settings and answers lookups for constants, item increments, tiers and the
 * slowdown formula. UpdateConfig parses a whole file into locals and replaces the members only at
 * the end, so a parse error keeps the previous settings. Names from the file become enum values
 * through two fixed tables, and the lookups then work on those values. Tier lookups share one
 * matching function, and the slowdown formula reads three parallel lists.
 */
#include "metagame/models/attributes_config.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// clang-format off
// The file's names cross over on purpose: "blocking" is DEFENSE, "defense" STAMINA.
constexpr std::pair<std::string_view, AttributeIdentifierType> kAttributeNames[] = {
    {"power", AttributeIdentifierType::POWER},         {"accuracy", AttributeIdentifierType::ACCURACY},
    {"serve", AttributeIdentifierType::SERVE},         {"setting", AttributeIdentifierType::SETTING},
    {"attack", AttributeIdentifierType::ATTACK},       {"blocking", AttributeIdentifierType::DEFENSE},
    {"agility", AttributeIdentifierType::AGILITY},     {"recover", AttributeIdentifierType::RECOVER},
    {"defense", AttributeIdentifierType::STAMINA},     {"response", AttributeIdentifierType::RESPONSE},
};
constexpr std::pair<std::string_view, ItemType> kItemTypeNames[] = {
    {"character", ItemType::Character}, {"coach", ItemType::Coach},         {"sunglasses", ItemType::Sunglasses},
    {"knee_pad", ItemType::KneePad},    {"wristband", ItemType::Wristband}, {"diet", ItemType::Diet},
    {"workout", ItemType::Workout},     {"string", ItemType::String},
};
// clang-format on

constexpr double kTierTolerance = 0.01;

// A number, or a pair whose first element divided by its second is the value.
double ReadConstant(const core::Json& element, std::string_view key) {
  // Null counts as 0 here, and also inside a pair.
  if (element.is_null()) return 0.0;
  if (!element.is_array()) return core::detail::Convert<double>(element, key);
  if (element.empty()) throw core::JsonInvalidCastError("An empty array in " + std::string(key));
  const double first = element[0].is_null() ? 0.0 : core::detail::Convert<double>(element[0], key);
  // A one-element array is just its number, so [3] gives 3.
  if (element.size() == 1) return first;
  const double second = element[1].is_null() ? 0.0 : core::detail::Convert<double>(element[1], key);
  // [1, 4] gives 0.25, and elements after the second are ignored. A zero or null divisor gives
  // infinity or NaN, which the next check turns into an error.
  const double value = first / second;
  if (!std::isfinite(value)) throw core::JsonFormatError("A pair in " + std::string(key) + " is no finite number");
  return value;
}

std::vector<double> ReadConstants(const core::Json& attribute, std::string_view key) {
  // A missing list is allowed and reads as empty, but a bad element in a list that is present
  // fails the whole update.
  if (FindOptional(attribute, key) == nullptr) return {};
  std::vector<double> constants;
  for (const core::Json& element : RequireArray(attribute, key)) constants.push_back(ReadConstant(element, key));
  return constants;
}

// Returns the 1-based position of the first tier less than 0.01 away from the value, or 0 when
// none is. With tiers 0.1 and 0.2, 0.205 gives 2 and 0.15 gives 0. Where two tiers are both close
// enough, the earlier one wins.
int16_t TierOf(const std::vector<double>& tiers, double value) {
  for (size_t i = 0; i < tiers.size(); ++i) {
    if (std::abs(tiers[i] - value) < kTierTolerance) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

}  // namespace

float AttributeIncrement::GetAttributeIncrement(AttributeIdentifierType type) const {
  const auto it = AttributesIncrement.find(type);
  return it != AttributesIncrement.end() ? it->second : DefaultIncrement;
}

AttributeIdentifierType AttributesConfig::AttributeFromName(const std::string& name) {
  for (const auto& [text, type] : kAttributeNames) {
    if (text == name) return type;
  }
  core::Logger::LogError("Unable to get AttributeIdentifierType: {name}", name);
  // An unknown name is logged but does not stop the load.
  return AttributeIdentifierType::NULL_ATTRIBUTE;
}

ItemType AttributesConfig::ItemTypeFromName(const std::string& name) {
  for (const auto& [text, type] : kItemTypeNames) {
    if (text == name) return type;
  }
  core::Logger::LogError("Unable to get ItemType: {name}", name);
  // The result for an unknown name matches none of the types in the table, so callers must be
  // ready for a value outside it.
  return static_cast<ItemType>(-1);
}

void AttributesConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  // Without content the attributes and increments are emptied, while the tier lists and slowdown
  // terms keep their earlier values.
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    _attributes.clear();
    _attributeIncrements.clear();
    return;
  }
  std::map<AttributeIdentifierType, AttributeConfiguration> attributes;
  for (const auto& [name, value] : RequireObjectMember(*content, "attributes").items()) {
    AttributeConfiguration configuration;
    configuration.PowerRatio = core::GetWithDefault<float>(value, "powerRatio", 1.0f);
    configuration.PowerConstants = ReadConstants(value, "powerConstants");
    configuration.AccuracyConstants = ReadConstants(value, "accuracyConstants");
    // Unknown names all map to NULL_ATTRIBUTE, so they share one entry and the last one read
    // stays.
    attributes[AttributeFromName(name)] = std::move(configuration);
  }
  std::vector<double> tiers = ReadNumbers(*content, "attributeTiers");
  const core::Json& skill_tiers = RequireObjectMember(*content, "skillAttributeTiers");
  std::vector<double> quick_catch = ReadNumbers(skill_tiers, "quickCatch");
  std::vector<double> long_catch = ReadNumbers(skill_tiers, "longCatch");
  std::vector<double> critical_buff = ReadNumbers(skill_tiers, "criticalBuff");
  std::vector<double> stamina_buff = ReadNumbers(skill_tiers, "staminaBuff");
  std::map<ItemType, AttributeIncrement> increments;
  for (const auto& [item_type, value] : RequireObjectMember(*content, "attributeIncrement").items()) {
    AttributeIncrement increment;
    for (const auto& [name, number] : RequireObjectElement(value, "attributeIncrement").items()) {
      const float amount = core::Get<float>(value, name);
      // "default" is no attribute name. It sets the amount for attributes the item type does not
      // list, and is caught here before the name table would log it as unknown.
      if (name == "default") {
        increment.DefaultIncrement = amount;
      } else {
        increment.AttributesIncrement[AttributeFromName(name)] = amount;
      }
    }
    increments[ItemTypeFromName(item_type)] = std::move(increment);
  }
  const core::Json& slowdown = RequireObjectMember(*content, "slowdownFactor");
  std::vector<double> constants = ReadNumbers(slowdown, "constant");
  std::vector<double> values_powers = ReadNumbers(slowdown, "valuesPowers");
  std::vector<double> slowdown_powers = ReadNumbers(slowdown, "slowdownFactorPowers");
  // Unequal lengths are only logged and the lists are still stored; the formula later uses as many
  // terms as the shortest list has.
  if (constants.size() != values_powers.size() || constants.size() != slowdown_powers.size()) {
    core::Logger::LogError("SlowdownFactor config has different list sizes: const({0}) values({1}) slow({2})",
                           constants.size(), values_powers.size(), slowdown_powers.size());
  }

  // Everything that parses content lies above this point. From here on the new values replace the
  // old ones together.
  if (hash != nullptr) SetHashFrom(*hash);
  _attributes = std::move(attributes);
  _attributeIncrements = std::move(increments);
  _attributeTiers = std::move(tiers);
  _quickCatchAttributeTiers = std::move(quick_catch);
  _longCatchAttributeTiers = std::move(long_catch);
  _criticalBuffAttributeTiers = std::move(critical_buff);
  _staminaBuffAttributeTiers = std::move(stamina_buff);
  slowdown_factor_constants_ = std::move(constants);
  slowdown_factor_values_powers_ = std::move(values_powers);
  slowdown_factor_powers_ = std::move(slowdown_powers);
}

// This mapping is fixed in code and does not depend on the loaded file. Character and String, like
// an unknown type, have no primary attribute.
AttributeIdentifierType AttributesConfig::GetItemPrimaryAttribute(ItemType item_type) const {
  switch (item_type) {
    case ItemType::Coach:
      return AttributeIdentifierType::DEFENSE;
    case ItemType::Sunglasses:
      return AttributeIdentifierType::AGILITY;
    case ItemType::KneePad:
      return AttributeIdentifierType::ATTACK;
    case ItemType::Wristband:
      return AttributeIdentifierType::SETTING;
    case ItemType::Diet:
      return AttributeIdentifierType::STAMINA;
    case ItemType::Workout:
      return AttributeIdentifierType::SERVE;
    default:
      return AttributeIdentifierType::NULL_ATTRIBUTE;
  }
}

const AttributeConfiguration& AttributesConfig::GetAttributeConfiguration(
    AttributeIdentifierType identifier_type) const {
  const auto it = _attributes.find(identifier_type);
  // Unlike the increment lookup, a missing attribute is an error here. The returned reference
  // points into a map that UpdateConfig replaces, so it must not be kept across an update.
  if (it == _attributes.end()) throw std::out_of_range("The attribute is not configured");
  return it->second;
}

float AttributesConfig::GetAttributeIncrement(ItemType item_type,
                                              AttributeIdentifierType attribute_identifier_type) const {
  const auto it = _attributeIncrements.find(item_type);
  // There are two fallbacks: an item type without an entry gives 0, while a listed type without
  // this attribute gives that type's own default.
  return it != _attributeIncrements.end() ? it->second.GetAttributeIncrement(attribute_identifier_type) : 0.0f;
}

int16_t AttributesConfig::GetAttributeTier(double value) const { return TierOf(_attributeTiers, value); }

int16_t AttributesConfig::GetSkillAttributeTier(AttributeIdentifierType type, double value) const {
  switch (type) {
    case AttributeIdentifierType::STAMINA_BUFF:
      return TierOf(_staminaBuffAttributeTiers, value);
    case AttributeIdentifierType::CRITICAL_BUFF:
      return TierOf(_criticalBuffAttributeTiers, value);
    case AttributeIdentifierType::LONG_CATCH:
      return TierOf(_longCatchAttributeTiers, value);
    case AttributeIdentifierType::QUICK_CATCH:
      return TierOf(_quickCatchAttributeTiers, value);
    default:
      // Types without a skill tier list give 0, the same answer as a value that matches no tier.
      return 0;
  }
}

// Sums constant * value^a * slowdown^b over the terms and limits the result to 0..1. One term with
// constant 0.5, a = 1 and b = 2 turns value 0.8 and slowdown 0.5 into 0.5 * 0.8 * 0.25 = 0.1.
float AttributesConfig::GetAttributeValueNormalizedBySlowdownFactor(float attribute_value,
                                                                    float slowdown_factor) const {
  // Stopping at the shortest list keeps every index valid when the lengths differ. With no terms,
  // as before the first load, the result is 0.
  const size_t terms = std::min(
      {slowdown_factor_constants_.size(), slowdown_factor_values_powers_.size(), slowdown_factor_powers_.size()});
  double sum = 0.0;
  for (size_t i = 0; i < terms; ++i) {
    sum += slowdown_factor_constants_[i] * std::pow(double{attribute_value}, slowdown_factor_values_powers_[i]) *
           std::pow(double{slowdown_factor}, slowdown_factor_powers_[i]);
  }
  const float normalized = static_cast<float>(sum);
  // A power of zero to a negative exponent can make the sum NaN.
  if (std::isnan(normalized)) return 0.0f;
  // Infinities end up at 0 or 1 here, but NaN would pass through clamp unchanged, so it has to be
  // caught first.
  return std::clamp(normalized, 0.0f, 1.0f);
}

}  // namespace metagame
