/*
 * Turns reward JSON into values and computes the reward of a rank inside a range. A range parses
 * its two end rewards once; GetReward then returns one of them whole or blends both through the
 * interpolating constructor. Currencies and card counts alike pass through Calculate, and so
 * through TruncateToInt32, which keeps the conversion from float defined.
 */
#include "metagame/models/tournament_reward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

template <typename Map>
Map Interpolate(const Map& min_counts, const Map& max_counts, float t) {
  Map counts;
  // The keys come from the max side, so a card found only in min_counts is dropped, while one
  // missing there starts from 0: epic 0 to 2 at t = 0.5 gives 1.
  for (const auto& [key, max_count] : max_counts) {
    const auto it = min_counts.find(key);
    counts.emplace(key, TournamentReward::Calculate(it == min_counts.end() ? 0 : it->second, max_count, t));
  }
  return counts;
}

}  // namespace

int32_t TruncateToInt32(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^31 is exact in float; the largest float below it fits.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

TournamentReward::TournamentReward(int32_t rank, const core::Json& reward)
    : rank_(rank),
      soft_currency_(core::GetWithDefault<int32_t>(reward, "softCurrency", 0)),
      hard_currency_(core::GetWithDefault<int32_t>(reward, "hardCurrency", 0)),
      items_(core::ToDictionary<gameplay_data::ItemRarity, int32_t>(
          ObjectMemberOrEmpty(reward, "items"),
          [](const std::string& text) { return MetagameExtensions::GetRarity(text); })),
      fixed_items_(core::ToDictionary<int32_t>(ObjectMemberOrEmpty(reward, "fixedItems"))) {}

TournamentReward::TournamentReward(int32_t rank, const TournamentReward& min_reward, const TournamentReward& max_reward,
                                   float t)
    : rank_(rank),
      soft_currency_(Calculate(min_reward.soft_currency_, max_reward.soft_currency_, t)),
      hard_currency_(Calculate(min_reward.hard_currency_, max_reward.hard_currency_, t)),
      items_(Interpolate(min_reward.items_, max_reward.items_, t)),
      fixed_items_(Interpolate(min_reward.fixed_items_, max_reward.fixed_items_, t)) {}

int32_t TournamentReward::Calculate(int32_t min_reward, int32_t max_reward, float t) {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  // The difference in 64 bits: equal to the 32-bit one wherever that one does not wrap.
  const float span = static_cast<float>(static_cast<int64_t>(max_reward) - min_reward);
  // From 10 to 100 at t = 6/9 the span is 90, and 10 + 60 gives 70.
  return TruncateToInt32(static_cast<float>(min_reward) + span * clamped);
}

int64_t TournamentReward::TotalItems() const {
  int64_t total = 0;
  for (const auto& [rarity, count] : items_) total += count;
  return total;
}

int32_t TournamentReward::GetItemAmount(gameplay_data::ItemRarity rarity) const {
  const auto it = items_.find(rarity);
  return it == items_.end() ? 0 : it->second;
}

// Each end reward carries the rank it belongs to, the min reward the end rank and the max reward
// the start rank. Both ranks must stay declared before the rewards, since they are read during
// initialization.
TournamentRewardRange::TournamentRewardRange(const core::Json& range)
    : start_rank_(core::GetWithDefault<int32_t>(range, "startRank", 0)),
      end_rank_(core::GetWithDefault<int32_t>(range, "endRank", 0)),
      min_reward_(end_rank_, ObjectMemberOrEmpty(range, "minReward")),
      max_reward_(start_rank_, ObjectMemberOrEmpty(range, "maxReward")) {}

TournamentReward TournamentRewardRange::GetReward(int32_t rank) const {
  // The one-rank test comes first: it keeps the division below from having a zero divisor, and it
  // gives the max reward even to a rank past the end.
  if (start_rank_ == end_rank_ || rank < start_rank_) return max_reward_;
  if (rank > end_rank_) return min_reward_;
  // Measured from the end rank, so t is 0 there and 1 at the start rank. For rank 4 of 1..10 both
  // differences are negative: -6 / -9 = 0.667.
  const float t = static_cast<float>(static_cast<int64_t>(rank) - end_rank_) /
                  static_cast<float>(static_cast<int64_t>(start_rank_) - end_rank_);
  return TournamentReward(rank, min_reward_, max_reward_, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace metagame
