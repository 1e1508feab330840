#pragma once

// BagPrize is the content of one opened bag as the server drew it: coins,
// gems and item cards (BagItemPrize) in the order received. Immutable; main
// thread only. Reading from JSON either builds the whole prize or throws the
// core's JsonError.
//
// Wire form: {"openingChestId"?, "reward": {"softCurrency", "hardCurrency",
// "items"}}, "items" either an array of {"itemID", "quantity"} or an object
// whose member values are {"itemId", "quantity"} (both spellings are on the
// wire; the other spelling reads as a card without key).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

class BagItemPrize {
 public:
  BagItemPrize(std::optional<std::string> key, int32_t quantity) : key_(std::move(key)), quantity_(quantity) {}

  int32_t Quantity() const { return quantity_; }
  // The item id; none when the source carried no id.
  const std::optional<std::string>& Key() const { return key_; }

 private:
  std::optional<std::string> key_;
  int32_t quantity_;
};

class BagPrize {
 public:
  // Throws core::JsonError for a missing "reward", currency, "items" or
  // "quantity", or an element that is not an object.
  explicit BagPrize(const core::Json& data);
  BagPrize(int32_t soft_currency, int32_t hard_currency, std::vector<BagItemPrize> items)
      : BagPrize("", soft_currency, hard_currency, std::move(items)) {}
  BagPrize(std::string id, int32_t soft_currency, int32_t hard_currency, std::vector<BagItemPrize> items)
      : id_(std::move(id)), soft_currency_(soft_currency), hard_currency_(hard_currency), items_(std::move(items)) {}

  // The opening id; empty when there is none.
  const std::string& Id() const { return id_; }
  int32_t SoftCurrency() const { return soft_currency_; }
  int32_t HardCurrency() const { return hard_currency_; }
  const std::vector<BagItemPrize>& Items() const { return items_; }

 private:
  std::string id_;
  int32_t soft_currency_ = 0;
  int32_t hard_currency_ = 0;
  std::vector<BagItemPrize> items_;
};

}  // namespace metagame
