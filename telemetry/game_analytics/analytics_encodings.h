#pragma once

// AnalyticsEncodings turns the collections that analytics events carry (item
// cards, decks, bag prizes, shop deals, quests, rewards, maps) into one text
// each, so that every event writes the same kind of collection in exactly
// the same form. Nothing is escaped inside the texts; numbers follow the
// analytics module's value texts in the given culture (the culture's negative
// sign, its decimal separator for doubles). The by-type and shop texts are
// compact JSON objects ("{}" when empty). A card, deal or item whose id the
// catalogue lacks, or a deal whose reward holds no item, is left out of its text
// (the catalogue logs the id); nothing here throws for such input.
// Stateless; every function changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player_store_deal.h"
#include "metagame/models/quest.h"
#include "platform/engine/culture_info.h"
#include "telemetry/analytics_module/analytics_value.h"

namespace telemetry {

class AnalyticsEncodings {
 public:
  static constexpr const char* kEmptyId = "00000000-0000-0000-0000-000000000000";

  // The fold: `formatter(item, text)` appends the item's entry and a "|" to text; the last character of a
  // non-empty result is removed.
  template <typename Collection, typename Formatter>
  static std::string StringfyCards(const Collection& items, Formatter formatter) {
    std::string text;
    for (const auto& item : items) formatter(item, text);
    if (!text.empty()) text.pop_back();
    return text;
  }

  // card-list texts: "itemA:3|bag1:1".
  static std::string StringfyCards(const std::vector<metagame::BagItemPrize>& prizes,
                                   const engine::CultureInfo& culture);
  static std::string StringfyShopCardsInfo(const std::vector<std::pair<std::string, int32_t>>& cards,
                                           const engine::CultureInfo& culture);

  // By-type texts, one member per item type in type order: id:copies:level, id:level, or for gameplay
  // cards only the first item of each type as id:level.
  static std::string StringfyInventoryCards(const std::vector<gameplay_data::PlayerItemInfo>& cards,
                                            const gameplay_data::IItemConfigCollection& catalogue,
                                            const engine::CultureInfo& culture);
  static std::string StringfyDeckCards(const std::vector<gameplay_data::PlayerItemInfo>& cards,
                                       const gameplay_data::IItemConfigCollection& catalogue,
                                       const engine::CultureInfo& culture);
  // The deck's slot items in slot order; empty slots are left out.
  static std::string StringfyDeckCards(const gameplay_data::DeckSlots& slots,
                                       const gameplay_data::IItemConfigCollection& catalogue,
                                       const engine::CultureInfo& culture);
  static std::string StringfyGameplayCards(const std::vector<gameplay_data::ServerItem>& items,
                                           const gameplay_data::IItemConfigCollection& catalogue,
                                           const engine::CultureInfo& culture);

  // One member per rarity in rarity order: id:limit:cost for every deal that is not a gift, the cost asked
  // with whether `owned` holds the item.
  static std::string StringfyShopCards(const std::vector<metagame::PlayerStoreDeal>& deals,
                                       const metagame::InventoryMap& owned,
                                       const gameplay_data::IItemConfigCollection& catalogue,
                                       const engine::CultureInfo& culture);

  // The deck-cards texts of every deck but the active one (by identity), joined by ";"; every deck when the
  // active deck id names none.
  static std::string GetPlayerOtherDecksString(const metagame::IInventoryCacheReadonly& inventory,
                                               const gameplay_data::IItemConfigCollection& catalogue,
                                               const engine::CultureInfo& culture);

  // id:template:difficulty:rewardType:rewardAmount:score:target:completed:claimed.
  static std::string StringfyQuest(const metagame::Quest& quest, const engine::CultureInfo& culture);
  // Null entries are skipped.
  static std::string StringfyQuests(const metagame::QuestList& quests, const engine::CultureInfo& culture);

  // "Hard:5|bag1:1|itemA:2": gems and coins when above 0, then bags and items; a repeated key keeps its
  // first place with the last count.
  static std::string StringfyRewards(const metagame::PackReward& reward, const engine::CultureInfo& culture);
  static std::string StringfyRewards(const std::vector<metagame::PackReward>& rewards,
                                     const engine::CultureInfo& culture);

  // key:value entries joined by "|"; null or empty gives "".
  template <typename Map>
  static std::string StringfyDictionary(const Map* map, const engine::CultureInfo& culture) {
    if (map == nullptr) return "";
    std::string text;
    for (const auto& [key, value] : *map) {
      if (!text.empty()) text += '|';
      text += key;
      text += ':';
      text += AnalyticsValueText(AnalyticsValue(value), culture);
    }
    return text;
  }

  // The values' texts joined by "|"; a null element is an empty text, a null sequence gives "".
  static std::string Stringfy(const std::vector<AnalyticsValue>* values, const engine::CultureInfo& culture);

  // The id, or the all-zero identifier when it is null or empty.
  static std::string FormatEmptyId(const std::optional<std::string>& id);
};

}  // namespace telemetry
