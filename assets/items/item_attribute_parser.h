#pragma once

// ItemAttributeParser turns raw physics into displayed attribute rows: per
// attribute type a whole-number value from the attributes config's
// polynomials, a buff and its tier, the icon from the caller's sprite lookup
// and the config's normalisation. Every list made from physics has the six
// types AGILITY, STAMINA, SERVE, SETTING, DEFENSE, ATTACK in that order.
// Stateless between calls; the config and the localization must outlive it.
// Frame-loop only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "gameplay_data/item_config.h"
#include "gameplay_data/physics_attributes.h"
#include "gameplay_data/skill_attributes.h"
#include "metagame/models/attributes_config.h"

namespace assets {

using gameplay_data::ItemType;

// The sprite of an icon name; none when there is no such sprite.
using ItemAttributeSpriteDelegate = std::function<std::optional<engine::Sprite>(const std::string& icon_name)>;

class ItemAttributeParser {
 public:
  static constexpr std::array<AttributeIdentifierType, 6> kDisplayedTypes = {
      AttributeIdentifierType::AGILITY, AttributeIdentifierType::STAMINA, AttributeIdentifierType::SERVE,
      AttributeIdentifierType::SETTING, AttributeIdentifierType::DEFENSE, AttributeIdentifierType::ATTACK};

  // An empty sprite callback leaves every sprite empty. Rows are written in `culture`.
  ItemAttributeParser(const metagame::IAttributesConfig& config, ItemAttributeSpriteDelegate sprites,
                      metagame::IMetagameLocalization& localization,
                      engine::CultureInfo culture = engine::CultureInfo::Invariant());

  // The operations below throw std::out_of_range for a type the config does not configure.
  std::vector<ItemAttributeData> ParseForItemAbsolute(ItemType item_type, const gameplay_data::PhysicsItemInfo& physics,
                                                      float max_value) const;
  std::vector<ItemAttributeData> ParseForItemRelative(ItemType item_type, const gameplay_data::PhysicsItemInfo& item,
                                                      const gameplay_data::PhysicsAttributes& deck,
                                                      float max_value) const;
  // One row per displayable skill, in the skills' order; max value = value, relevant.
  std::vector<ItemAttributeData> ParseForSkills(const gameplay_data::StringSkillsAttributes& skills) const;

  ItemAttributeData ParseAttribute(ItemType item_type, AttributeIdentifierType type,
                                   const gameplay_data::PhysicsItemInfo& physics, float max_value) const;
  ItemAttributeData ParseRelativeAttribute(ItemType item_type, AttributeIdentifierType type,
                                           const gameplay_data::PhysicsItemInfo& item,
                                           const gameplay_data::PhysicsAttributes& deck, float max_value) const;
  ItemAttributeData ParseSkillAttribute(const gameplay_data::ISkillAttribute& skill) const;
  ItemAttributeData GetAttribute(AttributeIdentifierType type, int32_t value, float buff, float max_value,
                                 bool relevant) const;

  // floor(Poly(a, A) x (1 - r) + Poly(p, P) x r + increment) in double, 1 - r in single precision; at least 0.
  static int32_t GetAttributeValue(float power, float accuracy, const metagame::AttributeConfiguration& configuration,
                                   float increment);
  // What a string adds to the deck's value d when its own value is s: d - d / s, 0 when s is 0.
  static float RelativeAttribute(float deck, float item);
  // (p + a) / 2, or p alone when a is 0.
  static float GetAttributeBuff(float power, float accuracy);
  static bool NotZero(float power, float accuracy);
  // C[0] + C[1] x + C[2] x^2 + ... in double; x^0 is 1 also for x = 0; empty gives 0.
  static double Polynomial(double x, const std::vector<double>& coefficients);

 private:
  // The row with its sprite, tier, buff and the config's normalisation.
  ItemAttributeData MakeRow(AttributeIdentifierType type, float start_value, float max_value, bool relevant,
                            int16_t tier, float buff) const;

  // Fixed after construction.
  const metagame::IAttributesConfig& config_;
  ItemAttributeSpriteDelegate sprites_;
  metagame::IMetagameLocalization& localization_;
  std::shared_ptr<const IAttributeDisplayer> displayer_;
};

}  // namespace assets
