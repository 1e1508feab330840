/*
 * Picks the single reward that stands for a quest's whole reward set, by fixed priority: hard
 * currency, soft currency, items, chests, else Null; the amount is then read from the kind so
 * chosen.
 */
#include "telemetry/game_analytics/analytics_dependencies.h"

namespace telemetry {

metagame::QuestRewardType QuestRewards::GetMainRewardType() const {
  if (HardCurrency > 0) return metagame::QuestRewardType::HardCurrency;
  if (SoftCurrency > 0) return metagame::QuestRewardType::SoftCurrency;
  if (!Items.empty()) return metagame::QuestRewardType::Items;
  if (!Chests.empty()) return metagame::QuestRewardType::Chests;
  return metagame::QuestRewardType::Null;
}

int32_t QuestRewards::GetMainRewardAmount() const {
  switch (GetMainRewardType()) {
    case metagame::QuestRewardType::HardCurrency:
      return HardCurrency;
    case metagame::QuestRewardType::SoftCurrency:
      return SoftCurrency;
    case metagame::QuestRewardType::Items:
      // Reached just when Items is not empty, so begin() can be dereferenced.
      return Items.begin()->second;
    case metagame::QuestRewardType::Chests:
      return Chests.begin()->second;
    default:
      return 0;
  }
}

}  // namespace telemetry
