/*
 * Parses a quests file into local maps and numbers, then moves them into the config once
 * everything has been read, which is what lets a failed update leave the old values in place.
 * Point lookups chain the two maps: class and difficulty give a reward difficulty, and that gives
 * the points.
 */
#include "metagame/models/quests_config.h"

#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

void QuestsConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) {
    // Without content the hash is still taken over; the maps and reroll limits stay.
    if (hash != nullptr) SetHashFrom(*hash);
    return;
  }
  std::map<QuestType, QuestTypeSpec> types;
  for (const auto& [name, value] : RequireObjectMember(*content, "classes").items()) {
    // Duplicates are found on the converted value, not the name: two different unknown names both
    // become Null, so the second emplace fails.
    if (!types.emplace(QuestUtils::StringToQuestType(name), QuestTypeSpec(value)).second) {
      throw core::JsonError("Duplicate key " + name + " in dictionary");
    }
  }
  std::map<QuestDifficulty, int32_t> points;
  const core::Json& chest_points = RequireObjectMember(*content, "questChestPoints");
  for (const auto& [name, value] : chest_points.items()) {
    if (!points.emplace(QuestUtils::StringToQuestDifficulty(name), core::Get<int32_t>(chest_points, name)).second) {
      throw core::JsonError("Duplicate key " + name + " in dictionary");
    }
  }
  const int32_t free_rerolls = core::Get<int32_t>(*content, "maxNumberOfRerolls");
  const int32_t premium_rerolls = core::Get<int32_t>(*content, "premiumMaxNumberOfRerolls");
  // Runs before the first member is replaced, so a throw here still leaves the maps and limits as
  // they were.
  if (hash != nullptr) SetHashFrom(*hash);
  _questTypesSpecs = std::move(types);
  _questChestPointSpecs = std::move(points);
  free_max_number_of_rerolls_ = free_rerolls;
  premium_max_number_of_rerolls_ = premium_rerolls;
}

int32_t QuestsConfig::GetQuestChestPoints(QuestType type, QuestDifficulty difficulty) const {
  const auto found = _questTypesSpecs.find(type);
  if (found == _questTypesSpecs.end()) throw std::out_of_range("Quest class is not configured");
  const auto& mapping = found->second.DifficultyRewardsMapping();
  const auto reward = mapping.find(difficulty);
  if (reward == mapping.end()) throw std::out_of_range("Quest difficulty is not configured");
  // Looks up the mapped difficulty, not the one asked for: if a class maps Easy to Hard and Hard
  // is worth 9, its Easy quests give 9.
  const auto points = _questChestPointSpecs.find(reward->second);
  if (points == _questChestPointSpecs.end()) throw std::out_of_range("Quest-chest points are not configured");
  return points->second;
}

}  // namespace metagame
