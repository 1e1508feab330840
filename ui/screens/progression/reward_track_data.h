#pragma once

// The rows of a season's reward track list. RewardTrackData::Build lays
// them out: row 0 the title row, rows 1 to n the milestone pairs of the
// pro and the free track (row = milestone index + 1, up to the shorter
// track), row n + 1 the bottom row whose tier, int32 max, closes every
// tier. Prizes are claimed in order, row by row: only the lowest row that
// still holds an unclaimed unlocked prize is claimable, both of its sides,
// and a track that is ahead waits for the other. GetNextBestRewardIndex is
// the teaser's rule over the rows' tiers. Value types.

#include <cstdint>
#include <limits>
#include <vector>

#include "metagame/models/bags_config.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/rewards_track.h"

namespace progression {

enum class RewardTrackPrizeState : int32_t {
  Locked = 0,
  // Unlocked, but an earlier prize must be claimed first.
  Ready = 1,
  Claimed = 2,
  // Claimable now.
  Unlocked = 3,
};

// One list row; the title and bottom rows hold no rewards.
struct RewardTrackItemData {
  metagame::PackReward FreeReward;
  metagame::PackReward PremiumReward;
  int32_t FreeRerolls = 0;
  int32_t PremiumRerolls = 0;
  RewardTrackPrizeState FreeState = RewardTrackPrizeState::Locked;
  RewardTrackPrizeState PremiumState = RewardTrackPrizeState::Locked;
  // Of the pair, the larger tier, level number (0 for a bonus milestone)
  // and milestone index.
  int32_t Tier = 0;
  int32_t Number = 0;
  int32_t Index = 0;
};

struct RewardTrackData {
  static constexpr int32_t kNextPrize = 1;
  static constexpr int32_t kAdjustedPreviousPrize = -2;
  static constexpr int32_t kAdjustedLastPrize = -3;
  static constexpr int32_t kBottomRowTier = std::numeric_limits<int32_t>::max();

  // The larger last unlocked milestone index of the two tracks, -1 for none.
  int32_t LastUnlocked = -1;
  std::vector<RewardTrackItemData> Rewards;

  // The rows of `track`; a reward with bags takes the config's rerolls.
  static RewardTrackData Build(const metagame::RewardsTrack& track, const metagame::IBagsConfig& bags_config);
  // The state of milestone `index` on `track` when `next_to_claim` is the
  // track pair's last claimed milestone.
  static RewardTrackPrizeState PrizeState(const metagame::RewardTrack& track, int32_t index, int32_t next_to_claim);

  // The row the teaser's tap jumps to, one before the teased row (the last
  // level of the tier that row start + 1 belongs to, or the last level
  // row), or -1 for no teaser.
  int32_t GetNextBestRewardIndex(int32_t start) const;
};

}  // namespace progression
