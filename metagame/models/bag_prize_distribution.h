#pragma once

// BagPrizeDistribution is the content range of one bag type in one tour (or
// tutorial step) as the bags config states it: coins, gems and card counts.
// An immutable value; reading either builds it whole or throws the core's
// JsonError.

#include <cstdint>

#include "core/json/json_object_extensions.h"

namespace metagame {

class BagPrizeDistribution {
 public:
  // Throws core::JsonError when a required member is missing or a value does
  // not convert (a "fixedItems" count included).
  explicit BagPrizeDistribution(const core::Json& data);

  int32_t MaxGold() const { return max_gold_; }
  int32_t MinGold() const { return min_gold_; }
  int32_t MinGems() const { return min_gems_; }
  int32_t MaxGems() const { return max_gems_; }
  int32_t NumberOfRandomItems() const { return number_of_random_items_; }
  int32_t NumberOfFixedRandomItems() const { return number_of_fixed_random_items_; }
  // The sum of the "fixedItems" counts.
  int32_t NumberOfFixedItems() const { return number_of_fixed_items_; }

 private:
  int32_t max_gold_;
  int32_t min_gold_;
  int32_t min_gems_;
  int32_t max_gems_;
  int32_t number_of_random_items_;
  int32_t number_of_fixed_random_items_;
  int32_t number_of_fixed_items_;
};

}  // namespace metagame
