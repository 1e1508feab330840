#pragma once

// The reward-track config: the season track's points, a multiplier on the
// match score and the points for claiming a quest of each difficulty. Built
// empty (multiplier 0, no claim values) and filled by UpdateConfig; absent
// sections read as nothing, and a failed update keeps what the config had.
// Main thread only.

#include <cstdint>
#include <map>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "match/networking/match_ended_message.h"
#include "metagame/models/quest_utils.h"

namespace metagame {

class IRewardTrackConfig {
 public:
  virtual ~IRewardTrackConfig() = default;
  // The result's score times the multiplier.
  virtual int32_t GetMatchPoints(const networking::EndMatchPlayerResult& player_result) const = 0;
  // Throws std::out_of_range for a difficulty the file did not configure.
  virtual int32_t GetQuestPoints(QuestDifficulty difficulty) const = 0;
};

class RewardTrackConfig final : public IRewardTrackConfig, public core::MetagameConfig {
 public:
  struct MatchConfig {
    int32_t PointMultiplier = 0;
  };
  struct QuestConfig {
    std::map<QuestDifficulty, int32_t> ClaimValue;
  };

  RewardTrackConfig() = default;

  // Throws core::JsonError only for a present value that does not convert.
  void UpdateConfig(const core::Json& data) override;

  int32_t GetMatchPoints(const networking::EndMatchPlayerResult& player_result) const override;
  int32_t GetQuestPoints(QuestDifficulty difficulty) const override;

 private:
  MatchConfig _matchConfig;
  QuestConfig _questConfig;
};

}  // namespace metagame
