/*
 * Maps item rarities and types to colours, gradients and localization keys, and writes colours as
 * text. The colour getters each pass their own three palette entries to ByRarity, which keeps the
 * choice by rarity in one place. The gradient combines that choice with the strong colour. Rarity
 * names use the localization object the caller passes, while Localized finds its manager through
 * the world.
 */
#include "ui/screens/shared/ui_extensions.h"

#include <cstdio>

#include "metagame/models/metagame_localization.h"
#include "services/localization_manager.h"
#include "ui/screens/shared/ui_constants.h"

namespace shared {
namespace {

using gameplay_data::ItemRarity;
using gameplay_data::ItemType;

// The colour of COMMON, RARE and EPIC or UNIQUE; black for anything else.
engine::Color ByRarity(ItemRarity rarity, engine::Color common, engine::Color rare, engine::Color epic) {
  switch (rarity) {
    case ItemRarity::COMMON:
      return common;
    case ItemRarity::RARE:
      return rare;
    case ItemRarity::EPIC:
    // UNIQUE has no palette entries of its own and shares those of EPIC.
    case ItemRarity::UNIQUE:
      return epic;
    default:
      return engine::Color::Black();
  }
}

}  // namespace

engine::Color UIExtensions::GetUIBorderColor(ItemRarity rarity) {
  return ByRarity(rarity, UIConstants::CommonRarityColor, UIConstants::RareRarityColor, UIConstants::EpicRarityColor);
}

engine::Color UIExtensions::GetUIColor(ItemRarity rarity) {
  return ByRarity(rarity, UIConstants::CommonRarityColor, UIConstants::RareRarityColor,
                  UIConstants::EpicLabelRarityColor);
}

engine::Color UIExtensions::GetUIStrongColor(ItemRarity rarity) {
  return ByRarity(rarity, UIConstants::CommonRarityStrongColor, UIConstants::RareRarityStrongColor,
                  UIConstants::EpicRarityStrongColor);
}

engine::Color UIExtensions::GetUiTagColor(ItemRarity rarity) {
  return ByRarity(rarity, UIConstants::CommonRarityTagColor, UIConstants::RareRarityTagColor,
                  UIConstants::EpicRarityTagColor);
}

engine::Gradient UIExtensions::GetUiGradient(ItemRarity rarity) {
  const engine::Color from =
      ByRarity(rarity, UIConstants::CommonRarityColor, UIConstants::RareRarityColor, UIConstants::EpicRarityColor);
  // GetUIStrongColor answers black for an unlisted rarity, so without this check such a gradient
  // would run from black to black instead of ending in white.
  const bool known = rarity == ItemRarity::COMMON || rarity == ItemRarity::RARE || rarity == ItemRarity::EPIC ||
                     rarity == ItemRarity::UNIQUE;
  const engine::Color to = known ? GetUIStrongColor(rarity) : engine::Color::White();
  engine::Gradient gradient;
  gradient.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

std::string UIExtensions::GetString(metagame::IMetagameLocalization* texts, ItemRarity rarity) {
  struct RarityText {
    ItemRarity rarity;
    const char* key;
    const char* name;
  };
  // UNIQUE reads the text used for the character item type. UNKNOWN has a name but no key, so it
  // shows "UNKNOWN" without texts and an empty string with them.
  static constexpr RarityText kTexts[] = {{ItemRarity::COMMON, "rarity_common_name", "COMMON"},
                                          {ItemRarity::RARE, "rarity_rare_name", "RARE"},
                                          {ItemRarity::EPIC, "rarity_epic_name", "EPIC"},
                                          {ItemRarity::UNIQUE, "type_character_string", "UNIQUE"},
                                          {ItemRarity::UNKNOWN, nullptr, "UNKNOWN"}};
  const RarityText* text = nullptr;
  for (const RarityText& candidate : kTexts) {
    if (candidate.rarity == rarity) text = &candidate;
  }
  // Without texts, a value outside the table is shown as its number, so a cast 9 gives "9".
  if (!texts) return text ? text->name : std::to_string(static_cast<int32_t>(rarity));
  // Both checks are needed: an unlisted value finds no row, and UNKNOWN finds one whose key is
  // null.
  return text && text->key ? texts->GetLocalizedString(text->key, {}) : std::string();
}

std::string UIExtensions::GetString(ItemType type) {
  // The keys do not follow the enumerators' names (Coach gives "type_racket_string"), so they
  // cannot be derived from them. A value matching no case falls out of the switch to "Undefined".
  switch (type) {
    case ItemType::Character:
      return "type_character_string";
    case ItemType::Coach:
      return "type_racket_string";
    case ItemType::Sunglasses:
      return "type_shoes_string";
    case ItemType::KneePad:
      return "type_grip_string";
    case ItemType::Wristband:
      return "type_wristband_string";
    case ItemType::Diet:
      return "type_diet_string";
    case ItemType::Workout:
      return "type_workout_string";
    case ItemType::String:
      return "shop_section_strings_title";
  }
  return "Undefined";
}

std::string UIExtensions::ToHex(engine::Color32 color) {
  // Exactly "#", eight digits and the terminating null. The %02x pads small channels, so 7 becomes
  // "07" and the length stays fixed.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
  return text;
}

std::string UIExtensions::Localized(engine::World& world, const std::string& key) {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
  return manager ? manager->GetLocalizedString(key) : key;
}

}  // namespace shared
