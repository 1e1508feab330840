/*
 * Works in two passes: the first collects ids and leaves at the first one the inventory lacks, the
 * second equips them, so a failed copy never leaves the local deck half changed.
 */
#include "ui/screens/team/profile_deck_copy.h"

#include <vector>

namespace team {

std::optional<std::string> CopyProfileDeck(const ProfileDeckCopyServices& services, const gameplay_data::Deck& viewed,
                                           const std::string& viewedPlayerId, int32_t deckIndex) {
  std::vector<std::string> itemIds;
  for (const auto& [type, item] : viewed.Items()) {
    // A null item, an absent id and an empty id all count as an empty slot, so itemIds can be
    // shorter than the deck.
    if (!item || !item->ItemId() || item->ItemId()->empty()) continue;
    const std::string& id = *item->ItemId();
    if (!services.inventory.HasItem(id)) {
      const gameplay_data::Deck& own = services.inventory.ActiveDeck();
      services.analytics.SendDeckCopy(own.Items(), viewed.Items(), own.Skin(), viewed.Skin(), deckIndex, viewedPlayerId,
                                      false);
      return id;
    }
    itemIds.push_back(id);
  }
  for (const std::string& id : itemIds) services.inventory.EquipItem(id, deckIndex);
  services.playerClient.CopyDeck(itemIds, deckIndex, kProfileCopyDeckLocation, nullptr);
  return std::nullopt;
}

}  // namespace team
