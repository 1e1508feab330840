/*
 * Pins down the text conversions of the quest enums and the reading of a difficulty mapping. The
 * conversions run through tables of pairs, while the mapping is parsed from literal JSON, because
 * the order of its members matters.
 */
#include "metagame/models/quest_templates.h"

#include <gtest/gtest.h>

namespace metagame {
namespace {

TEST(QuestUtils, TextsAreExactAndNullHasNoText) {
  // clang-format off
  const std::pair<const char*, QuestType> types[] = {
      {"premium", QuestType::Premium}, {"lifetime", QuestType::Lifetime}, {"daily", QuestType::Daily},
      {"Daily", QuestType::Null},      {"", QuestType::Null},
  };
  const std::pair<const char*, QuestDifficulty> difficulties[] = {
      {"easy", QuestDifficulty::Easy}, {"medium", QuestDifficulty::Medium}, {"hard", QuestDifficulty::Hard},
      {"Hard", QuestDifficulty::Null},
  };
  // clang-format on
  for (const auto& [text, type] : types) {
    EXPECT_EQ(QuestUtils::StringToQuestType(text), type) << text;
    // Null rows are left out of the way back: several texts read as Null, and Null yields none of
    // them.
    if (type != QuestType::Null) {
      EXPECT_EQ(QuestUtils::QuestTypeToString(type), text);
    }
  }
  for (const auto& [text, difficulty] : difficulties) {
    EXPECT_EQ(QuestUtils::StringToQuestDifficulty(text), difficulty) << text;
    if (difficulty != QuestDifficulty::Null) {
      EXPECT_EQ(QuestUtils::QuestDifficultyToString(difficulty), text);
    }
  }
  // These two enums give no text for Null, unlike the reward type, whose Null has the text
  // "unknown" in the table below.
  EXPECT_EQ(QuestUtils::QuestTypeToString(QuestType::Null), std::nullopt);
  EXPECT_EQ(QuestUtils::QuestDifficultyToString(QuestDifficulty::Null), std::nullopt);

  // clang-format off
  const std::pair<QuestRewardType, const char*> rewards[] = {
      {QuestRewardType::SoftCurrency, "soft"}, {QuestRewardType::HardCurrency, "hard"},
      {QuestRewardType::Items, "item"},        {QuestRewardType::Chests, "bag"},
      {QuestRewardType::Null, "unknown"},
  };
  // clang-format on
  for (const auto& [type, text] : rewards) EXPECT_EQ(QuestUtils::QuestRewardTypeToString(type), text);
}

TEST(QuestTypeSpec, MapsDifficultiesAndLaterMembersOverwrite) {
  const QuestTypeSpec questType(core::Json::parse(R"({"difficultyRewardsMapping":
      {"easy": "medium", "hard": "hard", "extreme": "easy", "easy": "hard", "legend": "medium"}})"));
  const QuestTypeSpec::Mapping& mapping = questType.DifficultyRewardsMapping();
  EXPECT_EQ(mapping.at(QuestDifficulty::Hard), QuestDifficulty::Hard);
  // "extreme" and "legend" are both unknown and so share the key Null; the later one leaves Medium
  // there.
  EXPECT_EQ(mapping.at(QuestDifficulty::Null), QuestDifficulty::Medium);
  // Medium occurs here as a value but not as a member name, so it gets no entry.
  EXPECT_EQ(mapping.count(QuestDifficulty::Medium), 0u);
  EXPECT_THROW(QuestTypeSpec(core::Json::parse("{}")), core::JsonError);
  // The mapping itself is an object here; it is the value of "easy" that is no text.
  EXPECT_THROW(QuestTypeSpec(core::Json::parse(R"({"difficultyRewardsMapping": {"easy": {}}})")), core::JsonError);
}

}  // namespace
}  // namespace metagame
