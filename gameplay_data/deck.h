#pragma once

// Deck is one equipped set: a slot per ItemType, each normally the very
// PlayerItemInfo the inventory holds, so a level-up shows in every deck that
// holds the item. Clones share the slot dictionary; Cap builds new slots.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_item_info.h"

namespace gameplay_data {

using PlayerItemInfoPtr = std::shared_ptr<PlayerItemInfo>;
// The slots of a deck in insertion order. At most eight entries, so a linear
// search beats any map.
class DeckSlots {
 public:
  using Entry = std::pair<ItemType, PlayerItemInfoPtr>;
  using const_iterator = std::vector<Entry>::const_iterator;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  const_iterator find(ItemType type) const {
    return std::find_if(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.first == type; });
  }
  // Adds the slot at the end, or replaces the item of an existing one.
  void Set(ItemType type, PlayerItemInfoPtr item) {
    for (Entry& e : entries_) {
      if (e.first == type) {
        e.second = std::move(item);
        return;
      }
    }
    entries_.emplace_back(type, std::move(item));
  }

 private:
  std::vector<Entry> entries_;
};

class Deck {
 public:
  // Eight fresh empty slots, Character first and String last.
  explicit Deck(std::shared_ptr<const IItemConfigCollection> catalogue);
  // Uses `items` itself, not a copy.
  Deck(std::shared_ptr<DeckSlots> items, std::shared_ptr<const IItemConfigCollection> catalogue);

  // Throws std::out_of_range for a type without a slot.
  const PlayerItemInfoPtr& operator[](ItemType type) const;
  void Set(ItemType type, PlayerItemInfoPtr item) { items_->Set(type, std::move(item)); }

  const DeckSlots& Items() const { return *items_; }
  const std::string& Skin() const { return skin_; }
  void SetSkin(std::string value) { skin_ = std::move(value); }
  const std::optional<std::string>& Name() const { return name_; }
  void SetName(std::optional<std::string> value) { name_ = std::move(value); }
  bool Capped() const { return capped_; }
  void SetCapped(bool value) { capped_ = value; }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }

  // Over the same slots and catalogue; Capped and Locked start false.
  Deck Clone() const;
  // Every slot in order, the Character slot included.
  std::vector<ServerItem> EquippedItems() const;
  std::vector<std::optional<std::string>> ItemIds() const;
  // Every slot but the Character slot.
  std::vector<std::optional<std::string>> EquippedItemsIds() const;
  bool HasItemTypeEquipped(ItemType type) const { return items_->find(type) != items_->end(); }
  // Null when there is no such slot.
  PlayerItemInfoPtr TryGetItemInfo(ItemType type) const;
  ItemConfigPtr GetItemConfig(const std::string& item_id) const { return catalogue_->GetItemConfig(item_id); }

  // A copy whose shown levels are at most `cap_level`. Below 1: the same slot
  // objects, uncapped. Empty slots are copied unchanged. Throws
  // std::out_of_range (after the catalogue's log) for an item the catalogue
  // lacks; the source is never changed.
  Deck Cap(int cap_level) const;

 private:
  std::shared_ptr<const IItemConfigCollection> catalogue_;
  std::string skin_;
  std::optional<std::string> name_;
  bool capped_ = false;
  bool locked_ = false;
  std::shared_ptr<DeckSlots> items_;
};

}  // namespace gameplay_data
