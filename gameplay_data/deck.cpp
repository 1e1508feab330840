/*
 * Implements the equipped set over a shared slot list. Lookups search that list by type, and the
 * id and item lists walk it in slot order, so position in the result follows insertion order.
 * Clone hands the same list to the new deck, while Cap builds a new one and asks the catalogue for
 * the capped level of each named item.
 */
#include "gameplay_data/deck.h"

#include <stdexcept>

namespace gameplay_data {

Deck::Deck(std::shared_ptr<const IItemConfigCollection> catalogue)
    : catalogue_(std::move(catalogue)), items_(std::make_shared<DeckSlots>()) {
  // Relies on the ItemType values running from 0 without gaps; the loop order becomes the slot
  // order.
  for (int type = 0; type < kItemTypeCount; ++type) {
    items_->Set(static_cast<ItemType>(type), std::make_shared<PlayerItemInfo>());
  }
}

Deck::Deck(std::shared_ptr<DeckSlots> items, std::shared_ptr<const IItemConfigCollection> catalogue)
    : catalogue_(std::move(catalogue)), items_(std::move(items)) {}

const PlayerItemInfoPtr& Deck::operator[](ItemType type) const {
  auto it = items_->find(type);
  if (it == items_->end()) {
    throw std::out_of_range("The deck has no slot for " + std::string(ItemTypeName(type)));
  }
  return it->second;
}

Deck Deck::Clone() const {
  Deck clone(items_, catalogue_);
  clone.skin_ = skin_;
  clone.name_ = name_;
  return clone;
}

std::vector<ServerItem> Deck::EquippedItems() const {
  std::vector<ServerItem> equipped;
  equipped.reserve(items_->size());
  // An empty slot keeps its place with an empty id, where ItemIds reports nullopt.
  for (const auto& [type, item] : *items_) equipped.push_back({item->ItemId().value_or(""), item->Level()});
  return equipped;
}

std::vector<std::optional<std::string>> Deck::ItemIds() const {
  std::vector<std::optional<std::string>> ids;
  ids.reserve(items_->size());
  for (const auto& [type, item] : *items_) ids.push_back(item->ItemId());
  return ids;
}

std::vector<std::optional<std::string>> Deck::EquippedItemsIds() const {
  std::vector<std::optional<std::string>> ids;
  for (const auto& [type, item] : *items_) {
    if (type != ItemType::Character) ids.push_back(item->ItemId());
  }
  return ids;
}

PlayerItemInfoPtr Deck::TryGetItemInfo(ItemType type) const {
  auto it = items_->find(type);
  return it == items_->end() ? nullptr : it->second;
}

Deck Deck::Cap(int cap_level) const {
  auto slots = std::make_shared<DeckSlots>();
  bool lowered = false;
  // The new list holds the same item pointers: a later Set on the result leaves the source alone,
  // but a level change in an item shows in both.
  if (cap_level < 1) {
    *slots = *items_;
  } else {
    for (const auto& [type, item] : *items_) {
      // A fresh deck's empty slot names no item: nothing to cap.
      if (!item->ItemId()) {
        slots->Set(type, std::make_shared<PlayerItemInfo>(*item));
        continue;
      }
      const int capped = catalogue_->GetItemConfig(*item->ItemId())->GetCappedLevel(item->Level(), cap_level);
      // One lowered item is enough to mark the whole deck as capped.
      lowered = lowered || capped < item->Level();
      slots->Set(type, std::make_shared<PlayerItemInfo>(item->ItemId(), item->CopiesOwned(), capped, item->Equipped(),
                                                        item->IsNew()));
    }
  }
  Deck result(std::move(slots), catalogue_);
  result.skin_ = skin_;
  result.name_ = name_;
  result.capped_ = lowered;
  return result;
}

}  // namespace gameplay_data
