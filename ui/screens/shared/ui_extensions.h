#pragma once

// UIExtensions: the colours, gradients and texts of item rarities and types,
// and colours as hexadecimal text. Every colour operation answers black for a
// rarity outside COMMON, RARE, EPIC and UNIQUE. Frame-loop only (GetString of
// a rarity reads the world's localization).

#include <string>

#include "gameplay_data/item_config.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/world.h"

namespace metagame {
class IMetagameLocalization;
}

namespace shared {

struct UIExtensions {
  static engine::Color GetUIBorderColor(gameplay_data::ItemRarity rarity);
  static engine::Color GetUIColor(gameplay_data::ItemRarity rarity);
  static engine::Color GetUIStrongColor(gameplay_data::ItemRarity rarity);
  static engine::Color GetUiTagColor(gameplay_data::ItemRarity rarity);
  // The rarity's colour at 0 to its strong colour at 1; black to white for another value.
  static engine::Gradient GetUiGradient(gameplay_data::ItemRarity rarity);
  // The rarity's localized name ("" for another value); the enumerator's name
  // while there are no texts yet (`texts` null).
  static std::string GetString(metagame::IMetagameLocalization* texts, gameplay_data::ItemRarity rarity);
  // The item type's localization key (the caller localizes it); "Undefined" for another value.
  static std::string GetString(gameplay_data::ItemType type);
  // The key's text in the world's selected language; the key itself while
  // the world has no localization manager or the key no text.
  static std::string Localized(engine::World& world, const std::string& key);
  // "#rrggbbaa" in lower-case hexadecimal.
  static std::string ToHex(engine::Color32 color);
};

}  // namespace shared
