/*
 * Reads one bag's content range in the member initializers, so a missing or unconvertible member
 * throws before the object exists.
 */
#include "metagame/models/bag_prize_distribution.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

int32_t SumOfFixedItems(const core::Json& data) {
  const core::Json* fixed = FindOptional(data, "fixedItems");
  if (fixed == nullptr) return 0;
  // Summed in 64 bits because signed 32-bit overflow is undefined: counts of 2147483647 and 1 add
  // up correctly here and become -2147483648 only in the narrowing below.
  int64_t sum = 0;
  for (const auto& [id, count] : core::ToDictionary<int32_t>(*fixed)) sum += count;
  // Narrowed to 32 bits like the stored field.
  return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

}  // namespace

BagPrizeDistribution::BagPrizeDistribution(const core::Json& data)
    : max_gold_(core::Get<int32_t>(data, "maxSoftCurrency")),
      min_gold_(core::Get<int32_t>(data, "minSoftCurrency")),
      min_gems_(core::Get<int32_t>(data, "minHardCurrency")),
      max_gems_(core::Get<int32_t>(data, "maxHardCurrency")),
      number_of_random_items_(core::Get<int32_t>(data, "numberOfRandomItems")),
      number_of_fixed_random_items_(core::GetWithDefault<int32_t>(data, "numberOfFixedRandomItems", 0)),
      number_of_fixed_items_(SumOfFixedItems(data)) {}

}  // namespace metagame
