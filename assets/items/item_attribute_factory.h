#pragma once

// ItemAttributeFactory gives the screens their attribute rows: an item's six
// rows at a level, the rows it marks relevant (the primary attribute last when
// two or three remain), a string's rows against a deck or on its own, and an
// item's largest relevant value at its maximum level. The bar maximums of
// characters and equipment are taken once, at construction, from the catalogue
// of that moment; consumables use 400. Every call makes new rows. The
// catalogue, the config and the localization must outlive it. Frame-loop only.
//
// DeckExtensions adds a deck's rows position by position into one list and
// gives the deck power, the sum of the floored totals.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/items/item_attribute_parser.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/physics_aggregator.h"

namespace assets {

class ItemAttributeFactory {
 public:
  static constexpr float kConsumableMaxValue = 400.0f;

  // Walks the catalogue for the maximums; throws what the parser and the catalogue's look-ups throw.
  ItemAttributeFactory(const gameplay_data::IItemConfigCollection& catalogue, const metagame::IAttributesConfig& config,
                       ItemAttributeSpriteDelegate sprites, metagame::IMetagameLocalization& localization,
                       engine::CultureInfo culture = engine::CultureInfo::Invariant());

  // The operations throw std::out_of_range for a level outside the item's physics, an unknown item id or a type
  // the config does not configure.
  std::vector<ItemAttributeData> GetItemAttributes(const gameplay_data::ItemConfig& item, int level) const;
  std::vector<ItemAttributeData> GetItemRelevantAttributes(const gameplay_data::ItemConfig& item, int level) const;
  // A string's six rows relative to the aggregate of `deck_items` (which hold the string when it is equipped).
  std::vector<ItemAttributeData> GetConsumableAttributes(const gameplay_data::ItemConfig& string_item,
                                                         std::span<const gameplay_data::ServerItem> deck_items) const;
  // The string's relevant rows on its own, then its displayable skills, by tier ascending (stable).
  std::vector<ItemAttributeData> GetConsumableRelevantAttributes(const gameplay_data::ItemConfig& string_item) const;
  // The largest floored relevant value at the maximum level; 0 for an item without relevant attributes.
  float ItemMaxAttributeValue(const gameplay_data::ItemConfig& item) const;

  const gameplay_data::IItemConfigCollection& Catalogue() const { return catalogue_; }
  float CharacterMaxValue() const { return character_max_value_; }
  float EquipmentMaxValue() const { return equipment_max_value_; }

 private:
  // Fixed after construction.
  const metagame::IAttributesConfig& config_;
  const gameplay_data::IItemConfigCollection& catalogue_;
  float character_max_value_ = 0.0f;
  float equipment_max_value_ = 0.0f;
  ItemAttributeParser parser_;
  gameplay_data::PhysicsAggregator aggregator_;
};

class DeckExtensions {
 public:
  // The character's six rows (its maximum, sprites, tiers and buffs) with every other filled slot's rows added:
  // a string's relative to the deck, any other item's at its level. Throws std::out_of_range for a deck without
  // a filled character slot and what the factory throws.
  static std::vector<ItemAttributeData> GetDeckAttributes(const gameplay_data::Deck& deck,
                                                          const ItemAttributeFactory& factory);
  // The sum of the floored totals.
  static int32_t GetDeckPower(const gameplay_data::Deck& deck, const ItemAttributeFactory& factory);
};

}  // namespace assets
