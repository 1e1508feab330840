#pragma once

// QuestExtensions localizes a quest's first parameter for display (stroke,
// character, skill, string and item-type values, tour numbers) and offers the
// look-ups it is made of. Only the first parameter is localized; the rest are
// left as they are. Stateless; frame-loop only (texts are looked up).

#include <functional>
#include <string>

#include "gameplay_data/item_config_collection.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/quest.h"

namespace shared {

struct QuestExtensions {
  // The item assets factory's GetItemNameKey.
  using ItemNameKeyLookup = std::function<std::string(const std::string& itemId)>;

  // Fills quest.LocalizedParameters for its first parameter; a value that
  // localizes to nothing leaves no entry. Nothing for a quest without parameters.
  static void Localize(metagame::Quest& quest, const gameplay_data::IItemConfigCollection& itemConfigs,
                       const ItemNameKeyLookup& itemNameKey, metagame::IMetagameLocalization& texts);

  // "serve", "forehand", "backhand", "volley" as their attribute labels; "" otherwise, without a look-up.
  static std::string GetStrokeLocalized(metagame::IMetagameLocalization& texts, const std::string& stroke);
  // The id up to its first "-", lower-cased, as the key.
  static std::string GetCharacterLocalized(metagame::IMetagameLocalization& texts, const std::string& characterId);
  // "attribute_<words joined by _>_label", lower-cased; "critical" becomes "critical_buff".
  static std::string GetKeyLocalized(metagame::IMetagameLocalization& texts, const std::string& key);
  // The words joined by "_", lower-cased, as the key.
  static std::string GetStringLocalized(metagame::IMetagameLocalization& texts, const std::string& key);
  // "type_<words joined by _>_string", lower-cased.
  static std::string GetItemTypeLocalized(metagame::IMetagameLocalization& texts, const std::string& key);
};

}  // namespace shared
