#pragma once

// What a final rank in a tournament league earns. TournamentReward is an
// immutable value: coins, gems, random cards by rarity and specific cards,
// for one rank. TournamentRewardRange spans the ranks StartRank (best, earns
// MaxReward) to EndRank (worst, earns MinReward) and interpolates the ranks
// between in single precision, truncating toward zero; only the max reward's
// card keys are interpolated. Main thread only.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/item_config.h"

namespace metagame {

// Toward zero, saturating at the int32 range; NaN reads 0.
int32_t TruncateToInt32(float value);

class TournamentReward {
 public:
  using RarityCounts = core::OrderedMap<gameplay_data::ItemRarity, int32_t>;
  using ItemCounts = core::OrderedMap<std::string, int32_t>;

  // Every member optional. Throws core::JsonError for an ill-kinded member
  // and for two rarity texts that both read as UNKNOWN.
  TournamentReward(int32_t rank, const core::Json& reward);
  // The reward for `rank` between `min_reward` (t = 0) and `max_reward` (t = 1).
  TournamentReward(int32_t rank, const TournamentReward& min_reward, const TournamentReward& max_reward, float t);

  // (int)(min + (max - min) * t) in float with t clamped to 0..1; the
  // result saturates at the int32 range.
  static int32_t Calculate(int32_t min_reward, int32_t max_reward, float t);

  int32_t Rank() const { return rank_; }
  int32_t SoftCurrency() const { return soft_currency_; }
  int32_t HardCurrency() const { return hard_currency_; }
  const RarityCounts& Items() const { return items_; }
  const ItemCounts& FixedItems() const { return fixed_items_; }
  // The random cards; fixed items are not counted.
  int64_t TotalItems() const;
  int32_t GetItemAmount(gameplay_data::ItemRarity rarity) const;

 private:
  int32_t rank_;
  int32_t soft_currency_ = 0;
  int32_t hard_currency_ = 0;
  RarityCounts items_;
  ItemCounts fixed_items_;
};

class TournamentRewardRange {
 public:
  // "startRank", "endRank" (0), "minReward", "maxReward" (empty). Throws as TournamentReward.
  explicit TournamentRewardRange(const core::Json& range);

  int32_t StartRank() const { return start_rank_; }
  int32_t EndRank() const { return end_rank_; }
  const TournamentReward& MinReward() const { return min_reward_; }
  const TournamentReward& MaxReward() const { return max_reward_; }

  // MaxReward for a one-rank range or a rank before the range, MinReward
  // (rank EndRank) after it, else the interpolated reward.
  TournamentReward GetReward(int32_t rank) const;

 private:
  int32_t start_rank_;
  int32_t end_rank_;
  TournamentReward min_reward_;
  TournamentReward max_reward_;
};

}  // namespace metagame
