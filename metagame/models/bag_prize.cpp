/*
 * Builds a prize from the server's JSON: the id, both currencies, then the cards in the order they
 * arrive. A refused value throws out of the constructor, so no half-read prize exists.
 */
#include "metagame/models/bag_prize.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// The caller passes the id spelling of its container form; the other spelling is not found and
// leaves the key empty, while a missing quantity throws.
BagItemPrize ReadItem(const core::Json& element, std::string_view id_member) {
  RequireObjectElement(element, "items");
  auto key = core::Get<std::optional<std::string>>(element, id_member);
  return BagItemPrize(std::move(key), core::Get<int32_t>(element, "quantity"));
}

std::vector<BagItemPrize> ReadItems(const core::Json& reward) {
  const core::Json* items = FindOptional(reward, "items");
  // The kind is settled first because the JSON library gives a plain number size 1 and would
  // iterate it as one entry.
  if (items == nullptr || !(items->is_array() || items->is_object())) {
    throw core::JsonInvalidCastError("Member items of a bag prize is neither an array nor an object");
  }
  std::vector<BagItemPrize> prizes;
  prizes.reserve(items->size());
  if (items->is_array()) {
    for (const core::Json& element : *items) prizes.push_back(ReadItem(element, "itemID"));
  } else {
    for (const auto& [name, element] : items->items()) prizes.push_back(ReadItem(element, "itemId"));
  }
  return prizes;
}

}  // namespace

BagPrize::BagPrize(const core::Json& data) {
  id_ = core::GetWithDefault<std::string>(data, "openingChestId", "");
  // A missing "reward" reads as null, which the getters below refuse.
  static const core::Json kNone;
  const core::Json* found = FindOptional(data, "reward");
  const core::Json& reward = found != nullptr ? *found : kNone;
  soft_currency_ = core::Get<int32_t>(reward, "softCurrency");
  hard_currency_ = core::Get<int32_t>(reward, "hardCurrency");
  items_ = ReadItems(reward);
}

}  // namespace metagame
