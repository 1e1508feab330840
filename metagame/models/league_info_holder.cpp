#include "metagame/models/league_info_holder.h"

#include <cmath>

namespace metagame {

const LeagueRewardInfo* LeagueRewardsInfo::GetPositionsReward(int32_t position) const {
  const LeagueRewardInfo* found = nullptr;
  for (const LeagueRewardInfo& info : rewards_info_) {
    if (info.Start() <= position && position <= info.End()) found = &info;
  }
  return found;
}

int32_t LeagueInfoHolder::RewardBonusPercentage() const {
  // Single precision like the stored multiplier; nearbyint in the default
  // rounding mode sends halves to the even neighbour.
  const float percentage = (reward_multiplier_ - 1.0f) * 100.0f;
  return static_cast<int32_t>(std::nearbyint(percentage));
}

}  // namespace metagame
