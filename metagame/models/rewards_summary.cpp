/*
 * Adds up the rewards in 64-bit locals in one pass, then clamps the sums into the int32 members. A
 * reward's chests go through the bag config and a tour to become cards per rarity, while items and
 * currencies are added from the reward directly. The constructor does all the work, so a lookup
 * that throws means no summary exists.
 */
#include "metagame/models/rewards_summary.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "metagame/models/int_range.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

using gameplay_data::ItemRarity;

constexpr ItemRarity kRarities[] = {ItemRarity::COMMON, ItemRarity::RARE, ItemRarity::EPIC, ItemRarity::UNIQUE,
                                    ItemRarity::UNKNOWN};

}  // namespace

RewardsSummary::RewardsSummary(const std::vector<PackReward>& rewards,
                               const gameplay_data::IItemConfigCollection& item_configs, const IBagsConfig& bags_config,
                               const std::optional<std::string>& chests_tour_id) {
  // Summed wide, then held to the int range.
  std::map<ItemRarity, int64_t> per_rarity;
  // Seeding leaves a 0 entry in the result for a rarity that no bag gives.
  for (ItemRarity rarity : kRarities) per_rarity[rarity] = 0;
  int64_t strings = 0;
  int64_t hard = 0;
  int64_t soft = 0;
  for (const PackReward& reward : rewards) {
    for (const auto& [type, count] : reward.Chests()) {
      const MatchBagConfigPtr bag_config = bags_config.GetMatchBagConfigWithType(type);
      if (bag_config == nullptr) throw std::out_of_range("No match-bag config for bag type " + type);
      const BagSummary summary =
          BagConfigExtensions::GetSummary(*bag_config, chests_tour_id ? *chests_tour_id : reward.ChestsTourId());
      // Two bags of a type that gives 3 common cards add 6; count is widened first so the product
      // cannot wrap.
      for (const auto& [rarity, cards] : summary.TotalPerRarity) per_rarity[rarity] += int64_t{count} * cards;
    }
    for (const auto& [item_id, count] : reward.Items()) {
      if (item_configs.GetItemConfig(item_id)->IsString()) strings += count;
    }
    hard += reward.HardCurrency();
    soft += reward.SoftCurrency();
  }
  for (const auto& [rarity, total] : per_rarity) total_per_rarity_[rarity] = ClampToInt32(total);
  total_strings_ = ClampToInt32(strings);
  total_hard_currency_ = ClampToInt32(hard);
  total_soft_currency_ = ClampToInt32(soft);
}

}  // namespace metagame
