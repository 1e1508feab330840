#pragma once

// One league of a tournament: its entry rules (fee, blocked flag, the range
// of player leagues that may sign up), its per-match fees and rewards, the
// gem price of extra matches and the rewards by final rank. Immutable after
// construction. The price of extra matches is computed in single precision.
// Main thread only.

#include <cstdint>
#include <ranges>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_reward.h"

namespace metagame {

class TournamentLeague {
 public:
  // League types, lowest (Min) to highest (Max), whose players may sign up.
  class LeagueRange {
   public:
    LeagueRange(std::string min, std::string max) : max_(std::move(max)), min_(std::move(min)) {}
    const std::string& Max() const { return max_; }
    const std::string& Min() const { return min_; }

   private:
    std::string max_;
    std::string min_;
  };

  // Reads a league object; an absent or empty sign-up bound reads as the
  // league's own type (min) or `tournament_max_league` (max). Throws
  // core::JsonError for an ill-kinded member.
  TournamentLeague(const core::Json& league, const std::string& tournament_max_league);

  const std::string& NameKey() const { return name_key_; }
  std::string Name(IMetagameLocalization& texts) const;
  const std::string& Type() const { return type_; }
  int32_t EntryCost() const { return entry_cost_; }
  bool FreeEntry() const { return entry_cost_ == 0; }
  bool EntryBlocked() const { return entry_blocked_; }
  int32_t MatchRegistrationFee() const { return match_registration_fee_; }
  int32_t MatchReward() const { return match_reward_; }
  const std::string& MatchBagTourId() const { return match_bag_tour_id_; }
  const LeagueRange& SignUpAllowedLeagueRange() const { return sign_up_allowed_league_range_; }
  int32_t BurnBaseCost() const { return burn_base_cost_; }
  float BurnCostMultiplier() const { return burn_cost_multiplier_; }
  // By StartRank, smallest first.
  const std::vector<TournamentRewardRange>& RewardRanges() const { return reward_ranges_; }

  // Both throw std::logic_error for a league without reward ranges.
  int32_t MinRank() const;
  int32_t MaxRank() const;
  // The first range holding `rank`; else the first range for a rank before
  // MinRank and the last one otherwise. Throws std::logic_error without ranges.
  const TournamentRewardRange& GetRewardRange(int32_t rank) const;
  TournamentReward GetReward(int32_t rank) const { return GetRewardRange(rank).GetReward(rank); }
  // GetReward of every rank MinRank..MaxRank, computed as it is walked.
  // Throws as MinRank.
  auto GetRewards() const {
    return std::views::iota(static_cast<int64_t>(MinRank()), static_cast<int64_t>(MaxRank()) + 1) |
           std::views::transform([this](int64_t rank) { return GetReward(static_cast<int32_t>(rank)); });
  }
  // floor(BurnCostMultiplier ^ exceeding_matches x BurnBaseCost) in float,
  // saturating at the int32 range.
  int32_t CalculateMatchCost(int32_t exceeding_matches) const;

 private:
  std::string name_key_;
  std::string type_;
  int32_t entry_cost_;
  bool entry_blocked_;
  int32_t match_registration_fee_;
  int32_t match_reward_;
  std::string match_bag_tour_id_;
  LeagueRange sign_up_allowed_league_range_;
  int32_t burn_base_cost_ = 0;
  float burn_cost_multiplier_ = 0.0f;
  std::vector<TournamentRewardRange> reward_ranges_;
};

}  // namespace metagame
