/*
 * Turns the reward-track JSON into two small tables and answers point queries from them.
 * UpdateConfig reads the sections into locals and stores them last, together with the hash;
 * GetMatchPoints and GetQuestPoints then see what the latest successful update left. Before a
 * first update a match gives 0 points and a quest query throws.
 */
#include "metagame/models/reward_track_config.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

void RewardTrackConfig::UpdateConfig(const core::Json& data) {
  const auto hash = core::GetWithDefault<std::optional<std::string>>(data, "hash", std::nullopt);
  const core::Json* content = FindOptional(data, "content");
  const core::Json* match = content != nullptr ? FindOptional(*content, "match") : nullptr;
  const core::Json* quest = content != nullptr ? FindOptional(*content, "quest") : nullptr;
  MatchConfig match_config;
  if (match != nullptr) match_config.PointMultiplier = core::GetWithDefault<int32_t>(*match, "pointMultiplier", 0);
  QuestConfig quest_config;
  if (const core::Json* claim = quest != nullptr ? FindOptional(*quest, "claimValue") : nullptr) {
    core::detail::RequireObject(*claim);
    for (const auto& [name, value] : claim->items()) {
      quest_config.ClaimValue[QuestUtils::StringToQuestDifficulty(name)] =
          core::GetWithDefault<int32_t>(*claim, name, 0);
    }
  }
  // Nothing above touches the members, so a value that throws while being read leaves the old hash
  // and points paired.
  SetHash(hash.value_or(""));
  _matchConfig = match_config;
  _questConfig = std::move(quest_config);
}

int32_t RewardTrackConfig::GetMatchPoints(const networking::EndMatchPlayerResult& player_result) const {
  // In 64 bits, then held to the int range, so a large multiplier cannot overflow.
  const int64_t points = int64_t{player_result.Score} * _matchConfig.PointMultiplier;
  // A score of 2,000,000 with multiplier 2,000 is 4,000,000,000, which comes back as
  // 2,147,483,647.
  return static_cast<int32_t>(
      std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t RewardTrackConfig::GetQuestPoints(QuestDifficulty difficulty) const {
  const auto it = _questConfig.ClaimValue.find(difficulty);
  if (it == _questConfig.ClaimValue.end()) throw std::out_of_range("Quest difficulty is not configured");
  return it->second;
}

}  // namespace metagame
