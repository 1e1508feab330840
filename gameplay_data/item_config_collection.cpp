/*
 * Turns the items JSON into two structures that must stay in step: a vector of entries in file
 * order and a map from id to position in that vector. An update fills local versions of both and
 * moves them into the members last. Lookups by id go through the map, while queries over the whole
 * catalogue walk the vector. Results share the entries by pointer instead of copying them.
 */
#include "gameplay_data/item_config_collection.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/logger.h"

namespace gameplay_data {

void ItemConfigCollection::UpdateConfig(const core::Json& data) {
  core::detail::RequireObject(data);
  const core::Json* hash = core::detail::FindMember(data, "hash");
  if (hash == nullptr) throw core::JsonInvalidCastError("Member \"hash\" is missing");
  const core::Json* content = core::detail::FindMember(data, "content");
  if (content == nullptr || !content->is_object())
    throw core::JsonInvalidCastError("Member \"content\" is not a JSON object");

  std::vector<ItemConfigPtr> items;
  std::unordered_map<std::string, size_t> index;
  items.reserve(content->size());
  index.reserve(content->size());
  for (const auto& [key, entry] : content->items()) {
    // The member name is the id, whatever "id" the entry holds.
    auto item = std::make_shared<const ItemConfig>(key, entry);
    // The position is read before the push, so it equals the slot the item is about to take.
    index.emplace(key, items.size());
    items.push_back(std::move(item));
  }
  // Parsing has succeeded by now. The hash goes before the two moves, so a throw here still leaves
  // the old items_ and index_ in place.
  SetHashFrom(*hash);
  items_ = std::move(items);
  index_ = std::move(index);
}

ItemConfigPtr ItemConfigCollection::GetItemConfig(const std::string& key) const {
  auto it = index_.find(key);
  if (it == index_.end()) {
    core::Logger::LogError("Error while getting info on card id = {cardId}", key);
    throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
  }
  return items_[it->second];
}

std::map<ItemType, std::vector<ItemConfigPtr>> ItemConfigCollection::GetItemsByType() const {
  std::map<ItemType, std::vector<ItemConfigPtr>> by_type;
  // Indexing creates an empty list per known type. A type outside the enum, such as 9, gets an
  // extra key of its own in the next loop.
  for (int type = 0; type < kItemTypeCount; ++type) by_type[static_cast<ItemType>(type)];
  for (const auto& item : items_) by_type[item->MetagameInfo().Type()].push_back(item);
  return by_type;
}

int ItemConfigCollection::GetMaximumLevelAnItemMayHave() const {
  if (items_.empty()) throw std::logic_error("Sequence contains no elements");
  int max = items_.front()->GetMaxLevel();
  for (const auto& item : items_) max = std::max(max, item->GetMaxLevel());
  return max;
}

core::OrderedMap<std::string, ItemConfigPtr> ItemConfigCollection::GetAllItemsOfType(ItemType type) const {
  core::OrderedMap<std::string, ItemConfigPtr> of_type;
  for (const auto& item : items_) {
    if (item->MetagameInfo().Type() == type) of_type.emplace(item->Id(), ItemConfigPtr(item));
  }
  return of_type;
}

core::OrderedMap<std::string, ItemConfigPtr> ItemConfigCollection::GetItemsConfig(
    const std::vector<std::string>& ids) const {
  core::OrderedMap<std::string, ItemConfigPtr> found;
  for (const auto& id : ids) {
    // An absent id throws out of GetItemConfig, and the partly filled result is dropped with it.
    if (found.find(id) == found.end()) found.emplace(id, GetItemConfig(id));
  }
  return found;
}

}  // namespace gameplay_data
