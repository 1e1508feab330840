#pragma once

// Quest is one of the player's tasks (daily, lifetime or premium): its
// template, parameters, score toward a target, claim and reroll flags and its
// expiry in Unix seconds, asked against the clock it was built with.
// QuestRewards is its reward with the quest-chest and reward-track points
// that its completion earns; QuestProgressInfo a quest with its score before a
// change. Reading a quest either builds the whole record or throws the core's
// JsonError. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_utils.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/reward_track_config.h"

namespace metagame {

class QuestRewards {
 public:
  QuestRewards() = default;
  // Reads the reward from `data`; throws core::JsonError as PackReward does.
  QuestRewards(const core::Json& data, int32_t quest_chest_points, int32_t reward_track_points);

  // With premium the points go to the season track, else to the quest chest.
  int32_t GetPoints(bool premium_enabled) const { return premium_enabled ? RewardTrackPoints : QuestChestPoints; }
  // Gems, then coins, then cards, then bags; Null when the reward has none.
  QuestRewardType GetMainRewardType() const;
  // The amount of the main kind (the first entry's count for cards and bags); 0 for Null.
  int32_t GetMainRewardAmount() const;

  int32_t QuestChestPoints = 0;
  PackReward Reward;
  int32_t RewardTrackPoints = 0;
};

class Quest {
 public:
  using ParameterMap = core::OrderedMap<std::string, std::string>;

  // Type Null, no clock: the placeholder of the victory bag's progress.
  Quest() = default;
  // "id", "templateId", "class", "difficulty" (texts), "parameters" and
  // "rewards" (objects), "score", "targetScore", "claimed", "rerolled" and
  // "expiresAt" (a date; without a zone it is universal time), all required
  // but the four texts. A class or difficulty the configs do not price gives
  // 0 points. Throws core::JsonError for a missing or ill-typed member.
  // REQUIRES: `clock` outlives the quest.
  Quest(const core::Json& data, const core::IClock& clock, const IQuestsConfig& quests_config,
        const IRewardTrackConfig& reward_track_config);

  bool Completed() const { return Score >= TargetScore; }
  bool Claimable() const { return Completed() && !Claimed; }
  bool IsLifetime() const { return Type == QuestType::Lifetime; }
  bool IsDaily() const { return Type == QuestType::Daily; }
  bool IsPremium() const { return Type == QuestType::Premium; }
  // Both 0 / true for a quest built without a clock.
  int64_t RemainingTimeInSeconds() const;
  bool Expired() const;

  // "quest_name_" + TemplateId with the first parameter, its first letter raised.
  std::string GetLocalizedName(IMetagameLocalization& texts) const;
  // "quest_short_description_" + TemplateId with the first parameter (when
  // not empty), then TargetScore.
  std::string GetLocalizedShortDescription(IMetagameLocalization& texts) const;
  // Empty for none or empty; else the text with its first character in upper
  // case in the ICU culture `culture` ("" is invariant).
  static std::string ParseParameter(const std::optional<std::string>& parameter, const std::string& culture = "");

  bool Claimed = false;
  QuestDifficulty Difficulty = QuestDifficulty::Null;
  int64_t ExpiresAtUnixTimestamp = 0;
  std::string Id;
  ParameterMap LocalizedParameters;
  ParameterMap Parameters;
  bool Rerolled = false;
  QuestRewards Rewards;
  int32_t Score = 0;
  int32_t TargetScore = 0;
  std::string TemplateId;
  QuestType Type = QuestType::Null;

 private:
  std::string FirstParameter(IMetagameLocalization& texts) const;

  const core::IClock* clock_ = nullptr;
};

// Shares the quest, so a placeholder quest lives as long as its record.
class QuestProgressInfo {
 public:
  QuestProgressInfo(std::shared_ptr<const metagame::Quest> quest, int32_t old_score)
      : quest_(std::move(quest)), old_score_(old_score) {}

  const metagame::Quest& Quest() const { return *quest_; }
  const std::shared_ptr<const metagame::Quest>& QuestPtr() const { return quest_; }
  int32_t OldScore() const { return old_score_; }
  void SetOldScore(int32_t value) { old_score_ = value; }
  int32_t NewScore() const { return quest_->Score; }
  int32_t DiffScore() const;

 private:
  std::shared_ptr<const metagame::Quest> quest_;
  int32_t old_score_;
};

}  // namespace metagame
