#pragma once

// One league type of the leagues config (LeagueInfoHolder) with the bags it
// gives by final position (LeagueRewardsInfo of LeagueRewardInfo ranges).
// Immutable records; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

class LeagueRewardInfo {
 public:
  using Counts = core::OrderedMap<std::string, int32_t>;

  // Positions `start` to `end`, both included.
  LeagueRewardInfo(int32_t start, int32_t end, std::string chest_tour_id, Counts chests)
      : start_(start), end_(end), chest_tour_id_(std::move(chest_tour_id)), chests_(std::move(chests)) {}

  int32_t Start() const { return start_; }
  int32_t End() const { return end_; }
  const std::string& ChestTourId() const { return chest_tour_id_; }
  const Counts& Chests() const { return chests_; }

 private:
  int32_t start_;
  int32_t end_;
  std::string chest_tour_id_;
  Counts chests_;
};

class LeagueRewardsInfo {
 public:
  explicit LeagueRewardsInfo(std::vector<LeagueRewardInfo> infos) : rewards_info_(std::move(infos)) {}

  // The last range in list order that holds `position`; null when none does.
  const LeagueRewardInfo* GetPositionsReward(int32_t position) const;
  const std::vector<LeagueRewardInfo>& RewardsInfo() const { return rewards_info_; }

 private:
  std::vector<LeagueRewardInfo> rewards_info_;
};

class LeagueInfoHolder {
 public:
  LeagueInfoHolder(int32_t full_league_size, int32_t difficulty, float reward_multiplier, std::string type,
                   std::string name_key, std::vector<LeagueRewardInfo> rewards_info)
      : full_league_size_(full_league_size),
        difficulty_(difficulty),
        reward_multiplier_(reward_multiplier),
        type_(std::move(type)),
        name_key_(std::move(name_key)),
        reward_infos_(std::move(rewards_info)) {}

  int32_t FullLeagueSize() const { return full_league_size_; }
  int32_t Difficulty() const { return difficulty_; }
  float RewardMultiplier() const { return reward_multiplier_; }
  const std::string& Type() const { return type_; }
  const std::string& NameKey() const { return name_key_; }
  const LeagueRewardsInfo& RewardInfos() const { return reward_infos_; }
  // (RewardMultiplier - 1) x 100 to the nearest integer, halves to even.
  int32_t RewardBonusPercentage() const;

 private:
  int32_t full_league_size_;
  int32_t difficulty_;
  float reward_multiplier_;
  std::string type_;
  std::string name_key_;
  LeagueRewardsInfo reward_infos_;
};

}  // namespace metagame
