/*
 * Turns the two reward tracks into list rows and works out the state of each prize and the row the
 * teaser jumps to. Build walks both tracks in step and asks PrizeState for each side, passing one
 * shared last claimed milestone so that the tracks wait for each other. GetNextBestRewardIndex
 * then reads only the tiers of the finished rows.
 */
#include "ui/screens/progression/reward_track_data.h"

#include <algorithm>

namespace progression {

namespace {

int32_t Rerolls(const metagame::PackReward& reward, const metagame::IBagsConfig& bags_config) {
  return reward.HasChests() ? bags_config.GetChestsRerolls(reward) : 0;
}

}  // namespace

// The order of the tests matters: beyond the last unlocked index is Locked, beyond the last
// claimed one is Unlocked or Ready, and the rest is Claimed.
RewardTrackPrizeState RewardTrackData::PrizeState(const metagame::RewardTrack& track, int32_t index,
                                                  int32_t next_to_claim) {
  if (track.LastUnlockedMilestoneIndex() < index) return RewardTrackPrizeState::Locked;
  if (track.LastClaimedMilestoneIndex() < index) {
    // With next_to_claim 1, index 2 is Unlocked and index 3 is Ready, even on a track that has
    // itself claimed up to 2. The 64-bit sum cannot overflow at the largest int32.
    return int64_t{index} > int64_t{next_to_claim} + 1 ? RewardTrackPrizeState::Ready : RewardTrackPrizeState::Unlocked;
  }
  return RewardTrackPrizeState::Claimed;
}

RewardTrackData RewardTrackData::Build(const metagame::RewardsTrack& track, const metagame::IBagsConfig& bags_config) {
  const int32_t next_to_claim = track.LastClaimedMilestone();
  const metagame::RewardTrack& premium = track.PremiumTrack();
  const metagame::RewardTrack& free = track.FreeTrack();
  // Milestones that one track has beyond the other get no row. With no pairs the list still has
  // its title and bottom rows.
  const size_t pairs = std::min(premium.Milestones().size(), free.Milestones().size());
  RewardTrackData data;
  data.Rewards.reserve(pairs + 2);
  data.Rewards.emplace_back();
  for (size_t i = 0; i < pairs; ++i) {
    const metagame::RewardTrackMilestone& pro = premium.Milestones()[i];
    const metagame::RewardTrackMilestone& plain = free.Milestones()[i];
    // PackReward copies but does not assign: the row is built whole.
    RewardTrackItemData row{.FreeReward = plain.Rewards(),
                            .PremiumReward = pro.Rewards(),
                            .FreeRerolls = Rerolls(plain.Rewards(), bags_config),
                            .PremiumRerolls = Rerolls(pro.Rewards(), bags_config),
                            .FreeState = PrizeState(free, plain.Index(), next_to_claim),
                            .PremiumState = PrizeState(premium, pro.Index(), next_to_claim),
                            .Tier = std::max(pro.Tier(), plain.Tier()),
                            .Number = std::max(pro.Number(), plain.Number()),
                            .Index = std::max(pro.Index(), plain.Index())};
    data.Rewards.push_back(std::move(row));
  }
  RewardTrackItemData bottom;
  bottom.Tier = kBottomRowTier;
  data.Rewards.push_back(std::move(bottom));
  data.LastUnlocked = track.LastUnlockedMilestoneIndex();
  return data;
}

// Looks for the first row of a higher tier after start and returns the row two above it. For level
// tiers 1, 1, 1, 2, 2 and start 1, row 4 is the first of tier 2, so the result is 2 and row 3 is
// the one teased.
int32_t RewardTrackData::GetNextBestRewardIndex(int32_t start) const {
  const auto count = static_cast<int32_t>(Rewards.size());
  const int32_t first = start + kNextPrize;
  if (first < 0 || first >= count) return -1;
  const int32_t tier = Rewards[static_cast<size_t>(first)].Tier;
  // Stops before the bottom row, whose tier would end any search; the last tier is handled by the
  // return below.
  for (int32_t j = first; j < count - 1; ++j) {
    if (Rewards[static_cast<size_t>(j)].Tier > tier) return j + kAdjustedPreviousPrize;
  }
  // In the same list of 7 rows, start 3 finds no higher tier and gives 7 - 3 = 4, which teases row
  // 5, the last level. From start 4 on the result is -1.
  return start < count + kAdjustedLastPrize ? count + kAdjustedLastPrize : -1;
}

}  // namespace progression
