/*
 * Builds a league from its JSON and answers questions about ranks and match prices from the stored
 * values. The constructor reads the members, fills the sign-up bounds from fallbacks and leaves
 * the reward ranges sorted by start rank. MinRank, MaxRank and GetRewardRange rely on that order,
 * because they take the first and last elements as the ends of the league.
 */
#include "metagame/models/tournament_league.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

std::string BoundOrDefault(const core::Json& league, std::string_view key, const std::string& fallback) {
  std::string bound = core::GetWithDefault<std::string>(league, key, "");
  return bound.empty() ? fallback : bound;
}

}  // namespace

// The sign-up range falls back on type_, which is already set because members initialize in
// declaration order and type_ is declared earlier. Moving it below the range in the class would
// break this.
TournamentLeague::TournamentLeague(const core::Json& league, const std::string& tournament_max_league)
    : name_key_(core::GetWithDefault<std::string>(league, "name", "")),
      type_(core::GetWithDefault<std::string>(league, "type", "")),
      entry_cost_(core::GetWithDefault<int32_t>(league, "entryCost", 0)),
      entry_blocked_(core::GetWithDefault<bool>(league, "entryBlocked", false)),
      match_registration_fee_(core::GetWithDefault<int32_t>(league, "matchRegistrationFee", 0)),
      match_reward_(core::GetWithDefault<int32_t>(league, "matchReward", 0)),
      match_bag_tour_id_(core::GetWithDefault<std::string>(league, "matchBagTourId", "")),
      sign_up_allowed_league_range_(BoundOrDefault(league, "signUpMinLeagueGroup", type_),
                                    BoundOrDefault(league, "signUpMaxLeagueGroup", tournament_max_league)) {
  if (FindOptional(league, "burnCost") != nullptr) {
    const core::Json& burn = RequireObjectMember(league, "burnCost");
    burn_base_cost_ = core::GetWithDefault<int32_t>(burn, "base", 0);
    burn_cost_multiplier_ = core::GetWithDefault<float>(burn, "multiplier", 0.0f);
  }
  if (FindOptional(league, "reward") != nullptr) {
    for (const core::Json& range : RequireArray(league, "reward")) {
      reward_ranges_.emplace_back(RequireObjectElement(range, "reward"));
    }
  }
  // Stable, so ranges with equal start ranks keep their file order and GetRewardRange picks the
  // earlier one when both hold the rank.
  std::stable_sort(
      reward_ranges_.begin(), reward_ranges_.end(),
      [](const TournamentRewardRange& a, const TournamentRewardRange& b) { return a.StartRank() < b.StartRank(); });
}

std::string TournamentLeague::Name(IMetagameLocalization& texts) const {
  return texts.GetLocalizedString(name_key_, {});
}

int32_t TournamentLeague::MinRank() const {
  if (reward_ranges_.empty()) throw std::logic_error("Tournament league " + type_ + " has no reward ranges");
  return reward_ranges_.front().StartRank();
}

int32_t TournamentLeague::MaxRank() const {
  if (reward_ranges_.empty()) throw std::logic_error("Tournament league " + type_ + " has no reward ranges");
  return reward_ranges_.back().EndRank();
}

const TournamentRewardRange& TournamentLeague::GetRewardRange(int32_t rank) const {
  for (const TournamentRewardRange& range : reward_ranges_) {
    if (range.StartRank() <= rank && rank <= range.EndRank()) return range;
  }
  // MinRank throws on an empty list before front or back is touched. A rank in a gap gets the last
  // range: with 1..10 and 20..50, rank 15 goes to the second.
  return rank < MinRank() ? reward_ranges_.front() : reward_ranges_.back();
}

int32_t TournamentLeague::CalculateMatchCost(int32_t exceeding_matches) const {
  // An overflowing power becomes infinity, which TruncateToInt32 turns into the largest int32.
  const float power = std::pow(burn_cost_multiplier_, static_cast<float>(exceeding_matches));
  return TruncateToInt32(std::floor(power * static_cast<float>(burn_base_cost_)));
}

}  // namespace metagame
