#include "metagame/models/reward_track_config.h"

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
  SetHash(hash.value_or(""));
  _matchConfig = match_config;
  _questConfig = std::move(quest_config);
}

int32_t RewardTrackConfig::GetMatchPoints(const networking::EndMatchPlayerResult& player_result) const {
  return int32_t{player_result.Score} * _matchConfig.PointMultiplier;
}

int32_t RewardTrackConfig::GetQuestPoints(QuestDifficulty difficulty) const {
  const auto it = _questConfig.ClaimValue.find(difficulty);
  if (it == _questConfig.ClaimValue.end()) throw std::out_of_range("Quest difficulty is not configured");
  return it->second;
}

}  // namespace metagame
