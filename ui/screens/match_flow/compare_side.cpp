/*
 * Gathers what one side of the comparison shows by resolving the profile's equipped items to a
 * deck and asking the asset factories for pictures, names and colours. The result is filled in
 * stages, string and character first and then the attribute rows, so a stage that cannot be
 * completed leaves the earlier ones usable. The caller gets a plain value.
 */
#include "ui/screens/match_flow/compare_side.h"

#include <stdexcept>

#include "core/logging/logger.h"
#include "gameplay_data/deck.h"
#include "ui/screens/match_flow/profile_deck.h"

namespace match_flow {

namespace {

using gameplay_data::ItemType;

// The item of `type` in the deck's slots; null when it has none.
const gameplay_data::PlayerItemInfoPtr* ItemOf(const gameplay_data::DeckSlots& slots, ItemType type) {
  const auto found = slots.find(type);
  // A missing slot, an empty slot and an item without an id all count as none, so callers can use
  // the id without testing it. The pointer refers into the map and is valid only while the slots
  // live unchanged.
  return found == slots.end() || !found->second || !found->second->ItemId() ? nullptr : &found->second;
}

}  // namespace

CompareSide CompareSideOf(const gameplay_data::IPlayerGameplayProfile& profile,
                          const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
                          assets::IBasicItemAssetFactory& itemAssets, const assets::ItemAttributeFactory& attributes,
                          const shared::ViewAssetsFactory& viewAssets) {
  CompareSide out;
  // Without the catalogue the deck cannot be resolved, so even the pictures stay at their
  // defaults.
  if (!catalogue) return out;
  const std::shared_ptr<gameplay_data::DeckSlots> slots = GetProfileDeck(profile.EquippedItems(), *catalogue);
  const gameplay_data::PlayerItemInfoPtr* string = ItemOf(*slots, ItemType::String);
  const gameplay_data::PlayerItemInfoPtr* character = ItemOf(*slots, ItemType::Character);
  if (string) {
    const std::string& id = *(*string)->ItemId();
    out.hasString = true;
    out.stringIcon = itemAssets.GetStringIconSprite(id);
    out.stringName = itemAssets.GetItemName(id);
    itemAssets.GetStringColors(id, out.color0, out.color1);
  }
  if (character) {
    const std::string& id = *(*character)->ItemId();
    out.character = itemAssets.GetCharacterSprite(id);
    out.gradient = itemAssets.GetCharacterColor(id);
  }
  // Both items or no rows: a deck without them has nothing to compare.
  if (!string || !character) return out;
  // If this throws, the assignment never happens: the rows stay empty, while the string and
  // character set above are still returned.
  try {
    out.attributes = assets::DeckExtensions::GetDeckAttributes(gameplay_data::Deck(slots, catalogue), attributes);
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("The comparison shows no rows for {player}: {error}", profile.PlayerId(),
                             std::string(error.what()));
  }
  // Icons are added last, by the name each row carries; with no rows the loop does nothing.
  for (assets::ItemAttributeData& row : out.attributes)
    row.SetAttributeSprite(viewAssets.GetAbilitySprite(row.AttributeIconName()));
  return out;
}

}  // namespace match_flow
