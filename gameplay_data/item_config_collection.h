#pragma once

// ItemConfigCollection is the whole item catalogue, by item id in the order of
// the items file. It is rebuilt whole from the merged item files after every
// configuration download; entries handed out earlier stay valid (shared) but
// no longer belong to the current catalogue. Frame-loop only.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "gameplay_data/item_config.h"

namespace gameplay_data {

using ItemConfigPtr = std::shared_ptr<const ItemConfig>;

class IItemConfigCollection {
 public:
  virtual ~IItemConfigCollection() = default;
  // Logs "Error while getting info on card id = {cardId}" and throws
  // std::out_of_range when the id is absent; callers that can meet absent
  // ids ask HasItem first.
  virtual ItemConfigPtr GetItemConfig(const std::string& key) const = 0;
  // One member per ItemType in ascending order, each in catalogue order.
  virtual std::map<ItemType, std::vector<ItemConfigPtr>> GetItemsByType() const = 0;
  virtual bool HasItem(const std::string& key) const = 0;
  // Throws std::logic_error on an empty catalogue.
  virtual int GetMaximumLevelAnItemMayHave() const = 0;
  virtual std::vector<ItemConfigPtr> GetAllItemsList() const = 0;
  virtual core::OrderedMap<std::string, ItemConfigPtr> GetAllItemsOfType(ItemType type) const = 0;
  // GetItemConfig of each id in order; a repeated id keeps one member.
  virtual core::OrderedMap<std::string, ItemConfigPtr> GetItemsConfig(const std::vector<std::string>& ids) const = 0;
};

class ItemConfigCollection final : public IItemConfigCollection, public core::MetagameConfig {
 public:
  // The basic String item that inventory, shop, bags and analytics single out.
  static constexpr const char* ROOKIE_STRING_ID = "33cdfa58-11a7-472b-a409-c3ce53375b6b";

  ItemConfigCollection() = default;

  // Replaces the catalogue and hash from {"hash", "content": {id: entry}}.
  // Throws core::JsonError on a malformed input; the previous catalogue and
  // hash are then kept whole (the new one is parsed aside and swapped in).
  void UpdateConfig(const core::Json& data) override;

  ItemConfigPtr GetItemConfig(const std::string& key) const override;
  std::map<ItemType, std::vector<ItemConfigPtr>> GetItemsByType() const override;
  bool HasItem(const std::string& key) const override { return index_.contains(key); }
  int GetMaximumLevelAnItemMayHave() const override;
  std::vector<ItemConfigPtr> GetAllItemsList() const override { return items_; }
  core::OrderedMap<std::string, ItemConfigPtr> GetAllItemsOfType(ItemType type) const override;
  core::OrderedMap<std::string, ItemConfigPtr> GetItemsConfig(const std::vector<std::string>& ids) const override;

 private:
  std::vector<ItemConfigPtr> items_;               // catalogue order
  std::unordered_map<std::string, size_t> index_;  // id -> position in items_
};

}  // namespace gameplay_data
