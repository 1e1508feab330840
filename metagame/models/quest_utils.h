#pragma once

// The vocabulary shared by quests, the quests config and the bags config: the
// quest types, difficulties and kinds of main reward with their wire texts.
// Texts compare exactly (case-sensitive); an unknown text is Null, and Null
// has no text (none) except for the reward kind, whose text is "unknown".

#include <optional>
#include <string_view>

namespace metagame {

enum class QuestType { Premium = 0, Lifetime = 1, Daily = 2, Null = -1 };
enum class QuestDifficulty { Easy = 0, Medium = 1, Hard = 2, Null = -1 };
enum class QuestRewardType { SoftCurrency = 0, HardCurrency = 1, Items = 2, Chests = 3, Null = 4 };

class QuestUtils {
 public:
  static QuestType StringToQuestType(std::string_view text);
  static std::optional<std::string_view> QuestTypeToString(QuestType type);
  static QuestDifficulty StringToQuestDifficulty(std::string_view text);
  static std::optional<std::string_view> QuestDifficultyToString(QuestDifficulty difficulty);
  static std::string_view QuestRewardTypeToString(QuestRewardType type);
};

}  // namespace metagame
