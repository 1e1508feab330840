/*
 * Reads a quest type's difficulty mapping, translating both member names and values from text. A
 * value that is no text throws out of the constructor, so no partly filled mapping is ever handed
 * out.
 */
#include "metagame/models/quest_templates.h"

#include "metagame/models/json_reading.h"

namespace metagame {

QuestTypeSpec::QuestTypeSpec(const core::Json& data) {
  const core::Json* mapping = FindOptional(data, "difficultyRewardsMapping");
  if (mapping == nullptr || !mapping->is_object()) {
    throw core::JsonInvalidCastError("Member difficultyRewardsMapping is missing or not an object");
  }
  for (const auto& [name, value] : mapping->items()) {
    difficulty_rewards_mapping_[QuestUtils::StringToQuestDifficulty(name)] =
        QuestUtils::StringToQuestDifficulty(core::Get<std::string>(*mapping, name));
  }
}

}  // namespace metagame
