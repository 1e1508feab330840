/*
 * Turns bag prizes into display data and puts them in order. CreatePrizeData joins the catalogue's
 * config with the player's copy from the inventory, fills a Content and adds the item's art;
 * CurrencyPrize builds the simpler kind from a sprite at hand. Creating an item prize has side
 * effects, as it marks strings as seen and records new cards, so a second call for the same item
 * can give another result. SortPrizes orders the finished list through CompareTo.
 */
#include "ui/screens/economy/bag_data.h"

#include <algorithm>
#include <tuple>

#include "core/logging/logger.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {

namespace {

using gameplay_data::ItemType;

// The keys CompareTo orders by, most significant first.
auto OrderKey(const BagItemPrizeData& prize) {
  // Tuples compare from left to right and false sorts before true: strings come last, new cards
  // after known ones, and characters after other cards. Rarity decides just between prizes equal
  // in all three.
  return std::make_tuple(prize.IsString(), prize.IsNewCard(), prize.IsCharacter(), static_cast<int>(prize.Rarity()));
}

}  // namespace

BagItemPrizeData::BagItemPrizeData(std::string itemId, SpritePromise sprite, SpritePromise background, Content content)
    : ItemID_(std::move(itemId)),
      Sprite_(std::move(sprite)),
      CardBackground_(std::move(background)),
      content_(std::move(content)) {
  // Guarantees that the attributes are set after construction, empty if the caller gave none, as
  // CurrencyPrize does.
  if (!content_.RelevantAttributes) content_.RelevantAttributes.emplace();
}

// Wraps the sprites in promises and leaves the id empty, so both constructors end in the same
// stored form.
BagItemPrizeData::BagItemPrizeData(std::optional<engine::Sprite> sprite, std::optional<engine::Sprite> background,
                                   Content content)
    : BagItemPrizeData(std::string(), assets::AssetPromise<assets::SpriteAsset>::From(std::move(sprite)),
                       assets::AssetPromise<assets::SpriteAsset>::From(std::move(background)), std::move(content)) {}

std::optional<PrizeTypeEnum> BagItemPrizeData::PrizeTypeOf(ItemType type) {
  switch (type) {
    case ItemType::Character:
      return PrizeTypeEnum::Character;
    case ItemType::Coach:
    case ItemType::Sunglasses:
    case ItemType::KneePad:
    case ItemType::Wristband:
    case ItemType::Diet:
    case ItemType::Workout:
      return PrizeTypeEnum::Card;
    case ItemType::String:
      return PrizeTypeEnum::String;
  }
  // Reached by a type that no case names; CreatePrizeData logs such a prize and leaves it out.
  return std::nullopt;
}

std::optional<BagItemPrizeData> BagItemPrizeData::CreatePrizeData(
    const std::string& itemId, int32_t quantity, metagame::IPlayerLifetimeEvents& lifetimeEvents,
    const gameplay_data::IItemConfigCollection& catalogue, const metagame::IInventoryCacheReadonly& inventory,
    assets::IBasicItemAssetFactory& itemArt, const assets::ItemAttributeFactory& attributes, bool updatedCache) {
  if (!catalogue.HasItem(itemId)) {
    core::Logger::LogError("Bag prize {itemId} is not in the item catalogue: left out", itemId);
    return std::nullopt;
  }
  const gameplay_data::ItemConfigPtr config = catalogue.GetItemConfig(itemId);
  const gameplay_data::ItemInfo& info = config->MetagameInfo();
  const std::optional<PrizeTypeEnum> prizeType = PrizeTypeOf(info.Type());
  if (!prizeType) {
    core::Logger::LogError("Bag prize {itemId} has item type {type}: left out", itemId,
                           static_cast<int32_t>(info.Type()));
    return std::nullopt;
  }
  const gameplay_data::PlayerItemInfoPtr item = inventory.GetPlayerItemInfo(config->Id());
  const int32_t level = item->Level();

  Content content;
  if (*prizeType == PrizeTypeEnum::String) {
    // The deck's empty slots hold no item to add up.
    std::vector<gameplay_data::ServerItem> deck = inventory.GetEquippedItemIds();
    std::erase_if(deck, [](const gameplay_data::ServerItem& slot) { return slot.Id.empty(); });
    // A string's attributes are worked out against the equipped deck, those of other items from
    // their level.
    content.RelevantAttributes = attributes.GetConsumableAttributes(*config, deck);
    item->MarkAsSeen();
  } else {
    content.RelevantAttributes = attributes.GetItemRelevantAttributes(*config, level);
    if (item->IsNew()) {
      const std::string event = "new_" + itemId;
      // Read before MarkSeen, which would otherwise make every card look known. A later prize of
      // the same item finds the event set and is not new.
      content.IsNewCard = !lifetimeEvents.HasSeen(event);
      lifetimeEvents.MarkSeen(event, true);
    }
  }
  content.Name = itemArt.GetItemName(itemId);
  content.ColorRarity = shared::UIExtensions::GetUIBorderColor(info.Rarity());
  content.Quantity = quantity;
  content.Level = config->GetDisplayLevel(level);
  // With the bag's cards already in the inventory, they are taken off again to show the count
  // before the bag: 12 owned after a prize of 5 gives 7.
  content.QuantityOwned = updatedCache ? item->CopiesOwned() - quantity : item->CopiesOwned();
  // Uses the inventory's level, as the maximum check below does; the display level is for showing.
  content.QuantityNextLevel = info.GetCopiesForNextLevel(level);
  content.IsMaxLevel = level == config->GetMaxLevel();
  content.PrizeType = *prizeType;
  content.Category = info.Category();
  content.Rarity = info.Rarity();
  return BagItemPrizeData(itemId, itemArt.GetItemSprite(itemId), itemArt.GetItemBackground(itemId), std::move(content));
}

int BagItemPrizeData::CompareTo(const BagItemPrizeData& other) const {
  const auto mine = OrderKey(*this);
  const auto theirs = OrderKey(other);
  return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

void SortPrizes(std::vector<BagItemPrizeData>& prizes) {
  // Stable, so prizes with equal keys keep the order they came in.
  std::stable_sort(prizes.begin(), prizes.end(),
                   [](const BagItemPrizeData& a, const BagItemPrizeData& b) { return a.CompareTo(b) < 0; });
}

BagItemPrizeData CurrencyPrize(std::string name, std::optional<engine::Sprite> art, int32_t quantity) {
  // Fields not named here keep their defaults. There is no item id and no background, so nothing
  // can be looked up in the catalogue from this prize.
  return BagItemPrizeData(std::move(art), std::nullopt,
                          {.Name = std::move(name), .Quantity = quantity, .PrizeType = PrizeTypeEnum::Currency});
}

}  // namespace economy
