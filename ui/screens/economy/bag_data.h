#pragma once

// The records of a bag being opened. BagData (the hub's) says which bag it
// is (its look, its economy type and the rerolls it grants);
// BagItemPrizeData is one prize as its card shows it, immutable once built.
// CreatePrizeData is the one way an item prize becomes such a record, and
// SortPrizes the order in which a bag's cards come out. Values; CreatePrizeData runs on the frame loop (it
// marks the item and its lifetime event seen).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/models/player_lifetime_events.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"

namespace economy {

using main_hub::BagData;

enum class PrizeTypeEnum : int32_t { Card = 0, Character = 1, Currency = 2, String = 3 };

class BagItemPrizeData {
 public:
  using SpritePromise = assets::SpritePromisePtr;

  // What both constructors take besides the art.
  struct Content {
    std::string Name;
    engine::Color ColorRarity = engine::Color::Black();
    // None becomes an empty list.
    std::optional<std::vector<assets::ItemAttributeData>> RelevantAttributes = std::nullopt;
    int32_t Quantity = 0;
    int32_t Level = 0;
    int32_t QuantityOwned = 0;
    int32_t QuantityNextLevel = 0;
    bool IsNewCard = false;
    bool IsMaxLevel = false;
    PrizeTypeEnum PrizeType = PrizeTypeEnum::Card;
    gameplay_data::ItemCategory Category = {};
    gameplay_data::ItemRarity Rarity = gameplay_data::ItemRarity::COMMON;
  };

  // An item prize with its art as promises (either may be null).
  BagItemPrizeData(std::string itemId, SpritePromise sprite, SpritePromise background, Content content);
  // A coin or gem prize: no item id, plain pictures wrapped into completed promises.
  BagItemPrizeData(std::optional<engine::Sprite> sprite, std::optional<engine::Sprite> background, Content content);

  // The record of `quantity` copies of `itemId`, read from the catalogue, the
  // inventory cache and the art factory. `updatedCache` says the copies are
  // already credited to the cache (QuantityOwned then leaves them out). A
  // string is marked seen in the cache and never new; another item is new
  // when its record is new and the lifetime event "new_" + id is unseen, and
  // a new record marks that event seen, so a card is new once. An id the
  // catalogue lacks, or an item type outside 0-7, logs one error and gives
  // none (nothing is marked). Throws what the attribute factory throws.
  static std::optional<BagItemPrizeData> CreatePrizeData(
      const std::string& itemId, int32_t quantity, metagame::IPlayerLifetimeEvents& lifetimeEvents,
      const gameplay_data::IItemConfigCollection& catalogue, const metagame::IInventoryCacheReadonly& inventory,
      assets::IBasicItemAssetFactory& itemArt, const assets::ItemAttributeFactory& attributes, bool updatedCache);

  // The prize kind of an item type; none for a value outside the enumeration.
  static std::optional<PrizeTypeEnum> PrizeTypeOf(gameplay_data::ItemType type);

  // The order of the bag's cards: cards not new by rarity, characters not
  // new, new cards by rarity, new characters, then strings. 0 only for
  // prizes these keys do not separate, so the order is a strict weak one.
  int CompareTo(const BagItemPrizeData& other) const;

  const std::string& ItemID() const { return ItemID_; }
  const std::string& Name() const { return content_.Name; }
  const SpritePromise& Sprite() const { return Sprite_; }
  const SpritePromise& CardBackground() const { return CardBackground_; }
  engine::Color ColorRarity() const { return content_.ColorRarity; }
  const std::vector<assets::ItemAttributeData>& RelevantAttributes() const { return *content_.RelevantAttributes; }
  int32_t Quantity() const { return content_.Quantity; }
  int32_t Level() const { return content_.Level; }
  int32_t QuantityOwned() const { return content_.QuantityOwned; }
  // -1 at the last level.
  int32_t QuantityNextLevel() const { return content_.QuantityNextLevel; }
  bool IsNewCard() const { return content_.IsNewCard; }
  bool IsMaxLevel() const { return content_.IsMaxLevel; }
  PrizeTypeEnum PrizeType() const { return content_.PrizeType; }
  gameplay_data::ItemCategory Category() const { return content_.Category; }
  gameplay_data::ItemRarity Rarity() const { return content_.Rarity; }

  bool IsItemCard() const { return PrizeType() == PrizeTypeEnum::Card; }
  bool IsCharacter() const { return PrizeType() == PrizeTypeEnum::Character; }
  bool IsCurrency() const { return PrizeType() == PrizeTypeEnum::Currency; }
  bool IsString() const { return PrizeType() == PrizeTypeEnum::String; }
  bool IsRookieString() const { return ItemID_ == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID; }
  bool IsAnimatedString() const { return IsString() && !IsRookieString(); }

 private:
  std::string ItemID_;
  SpritePromise Sprite_;
  SpritePromise CardBackground_;
  Content content_;
};

// Sorts by CompareTo, keeping the bag's order among equals.
void SortPrizes(std::vector<BagItemPrizeData>& prizes);

// A coin or gem prize as a bag shows it: black rarity colour, COMMON, type
// Currency, no attributes, levels or copies.
BagItemPrizeData CurrencyPrize(std::string name, std::optional<engine::Sprite> art, int32_t quantity);

// The gem card's art: the single gem below 2 gems.
inline const std::optional<engine::Sprite>& GemArt(int32_t quantity, const std::optional<engine::Sprite>& singleGem,
                                                   const std::optional<engine::Sprite>& gems) {
  return quantity < 2 ? singleGem : gems;
}

}  // namespace economy
