#pragma once

// RewardsSummary totals a list of rewards for the premium-pass information
// popup: coins, gems, string items, and the cards of each rarity that the
// rewards' bags give. Every rarity has an entry, in the enum's order. Cards
// given directly (other than strings) are not counted. Immutable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/item_config.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

class RewardsSummary {
 public:
  // Bags count for chests_tour_id, or each reward's own ChestsTourId when
  // none is given. Throws std::out_of_range for a bag type without a
  // match-bag config, a config without that tour, or an unknown item id.
  // Totals are held to the int32 range.
  RewardsSummary(const std::vector<PackReward>& rewards, const gameplay_data::IItemConfigCollection& item_configs,
                 const IBagsConfig& bags_config, const std::optional<std::string>& chests_tour_id);

  int32_t TotalStrings() const { return total_strings_; }
  const std::map<gameplay_data::ItemRarity, int32_t>& TotalPerRarity() const { return total_per_rarity_; }
  int32_t TotalHardCurrency() const { return total_hard_currency_; }
  int32_t TotalSoftCurrency() const { return total_soft_currency_; }

 private:
  int32_t total_strings_ = 0;
  std::map<gameplay_data::ItemRarity, int32_t> total_per_rarity_;
  int32_t total_hard_currency_ = 0;
  int32_t total_soft_currency_ = 0;
};

}  // namespace metagame
