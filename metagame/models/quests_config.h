#pragma once

// The quests config: per quest class the difficulty whose reward each quest
// difficulty pays, the quest-chest points per reward difficulty, the quest
// rerolls of free and premium players, and the fixed rule of when a quest is
// almost completed (90 percent, or 1 point short). Built empty and filled by
// UpdateConfig; a file without "content" changes nothing, and a failed
// update keeps what the config had. Main thread only.

#include <cstdint>
#include <map>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "metagame/models/quest_templates.h"

namespace metagame {

class IQuestsConfig {
 public:
  virtual ~IQuestsConfig() = default;
  virtual int32_t FreeMaxNumberOfRerolls() const = 0;
  virtual int32_t PremiumMaxNumberOfRerolls() const = 0;
  // The points of the reward difficulty that `type` maps `difficulty` to.
  // Throws std::out_of_range when the class, the difficulty or the reward
  // difficulty is not configured.
  virtual int32_t GetQuestChestPoints(QuestType type, QuestDifficulty difficulty) const = 0;
  virtual int32_t PointsLeftToConsiderQuestAlmostCompleted() const = 0;
  virtual int32_t PercentageToConsiderQuestAlmostCompleted() const = 0;
};

class QuestsConfig final : public IQuestsConfig, public core::MetagameConfig {
 public:
  static constexpr int32_t kPointsLeftToConsiderQuestAlmostCompleted = 1;
  static constexpr int32_t kPercentageToConsiderQuestAlmostCompleted = 90;

  QuestsConfig() = default;

  // Throws core::JsonError for a missing required member, an unconvertible
  // value, or two classes or two difficulties naming one value; the config
  // then keeps what it had.
  void UpdateConfig(const core::Json& data) override;

  int32_t FreeMaxNumberOfRerolls() const override { return free_max_number_of_rerolls_; }
  void SetFreeMaxNumberOfRerolls(int32_t value) { free_max_number_of_rerolls_ = value; }
  int32_t PremiumMaxNumberOfRerolls() const override { return premium_max_number_of_rerolls_; }
  void SetPremiumMaxNumberOfRerolls(int32_t value) { premium_max_number_of_rerolls_ = value; }
  int32_t GetQuestChestPoints(QuestType type, QuestDifficulty difficulty) const override;
  int32_t PointsLeftToConsiderQuestAlmostCompleted() const override {
    return kPointsLeftToConsiderQuestAlmostCompleted;
  }
  int32_t PercentageToConsiderQuestAlmostCompleted() const override {
    return kPercentageToConsiderQuestAlmostCompleted;
  }

 private:
  std::map<QuestDifficulty, int32_t> _questChestPointSpecs;
  std::map<QuestType, QuestTypeSpec> _questTypesSpecs;
  int32_t free_max_number_of_rerolls_ = 0;
  int32_t premium_max_number_of_rerolls_ = 0;
};

}  // namespace metagame
