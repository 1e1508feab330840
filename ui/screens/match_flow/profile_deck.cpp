/*
 * Fills a new deck in one pass over the equipped items, so an empty list gives an empty deck and
 * never null.
 */
#include "ui/screens/match_flow/profile_deck.h"

namespace match_flow {

std::shared_ptr<gameplay_data::DeckSlots> GetProfileDeck(const std::vector<gameplay_data::ServerItem>& equippedItems,
                                                         const gameplay_data::IItemConfigCollection& catalogue) {
  auto slots = std::make_shared<gameplay_data::DeckSlots>();
  for (const gameplay_data::ServerItem& item : equippedItems) {
    // Must come before the config lookup, whose result is dereferenced unchecked.
    if (!catalogue.HasItem(item.Id)) continue;
    const gameplay_data::ItemType type = catalogue.GetItemConfig(item.Id)->MetagameInfo().Type();
    // Skips instead of overwriting, so the list's order decides which item is kept.
    if (slots->find(type) != slots->end()) continue;
    slots->Set(type, std::make_shared<gameplay_data::PlayerItemInfo>(item.Id, -1, item.Level, false, false));
  }
  return slots;
}

}  // namespace match_flow
