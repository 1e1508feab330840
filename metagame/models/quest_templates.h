#pragma once

// The two small quest records the quests config reads: QuestTypeSpec, which
// difficulty's chest points a quest of each difficulty earns, and QuestFields, a
// quest template with its target scores. Immutable.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "metagame/models/quest_utils.h"

namespace metagame {

class QuestTypeSpec {
 public:
  using Mapping = core::OrderedMap<QuestDifficulty, QuestDifficulty>;

  // "difficultyRewardsMapping" (required) of difficulty texts; a later member
  // overwrites an earlier one of the same difficulty, unknown texts being
  // Null. Throws core::JsonError when the member is missing or no object, or a
  // value is no text.
  explicit QuestTypeSpec(const core::Json& data);

  const Mapping& DifficultyRewardsMapping() const { return difficulty_rewards_mapping_; }

 private:
  Mapping difficulty_rewards_mapping_;
};

class QuestFields {
 public:
  using Scores = core::OrderedMap<std::string, int32_t>;

  QuestFields(std::string template_id, Scores target_scores)
      : template_id_(std::move(template_id)), target_scores_(std::move(target_scores)) {}

  const std::string& TemplateId() const { return template_id_; }
  const Scores& TargetScores() const { return target_scores_; }

 private:
  std::string template_id_;
  Scores target_scores_;
};

}  // namespace metagame
