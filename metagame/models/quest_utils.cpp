/*
 * Translates quest enums to and from their texts through one constant table per enum, scanned
 * entry by entry. Types and difficulties use the same table in both directions, so reading and
 * writing agree. Null stands in no table: it is what an unlisted text falls back to.
 */
#include "metagame/models/quest_utils.h"

#include <utility>

namespace metagame {

namespace {

// clang-format off
constexpr std::pair<QuestType, std::string_view> kTypeTexts[] = {
    {QuestType::Lifetime, "lifetime"}, {QuestType::Daily, "daily"}, {QuestType::Premium, "premium"}};
constexpr std::pair<QuestDifficulty, std::string_view> kDifficultyTexts[] = {
    {QuestDifficulty::Easy, "easy"}, {QuestDifficulty::Medium, "medium"}, {QuestDifficulty::Hard, "hard"}};
// Read only from value to text. The texts are not the enumerator names: Chests is written "bag"
// and Items "item".
constexpr std::pair<QuestRewardType, std::string_view> kRewardTexts[] = {
    {QuestRewardType::SoftCurrency, "soft"}, {QuestRewardType::HardCurrency, "hard"},
    {QuestRewardType::Items, "item"},        {QuestRewardType::Chests, "bag"}};
// clang-format on

template <typename Enum, size_t N>
Enum FromText(const std::pair<Enum, std::string_view> (&table)[N], std::string_view text, Enum fallback) {
  for (const auto& [value, name] : table) {
    if (name == text) return value;
  }
  return fallback;
}

// The returned view points at a string literal in the table, so it stays valid after the call.
template <typename Enum, size_t N>
std::optional<std::string_view> ToText(const std::pair<Enum, std::string_view> (&table)[N], Enum value) {
  for (const auto& [entry, name] : table) {
    if (entry == value) return name;
  }
  return std::nullopt;
}

}  // namespace

QuestType QuestUtils::StringToQuestType(std::string_view text) { return FromText(kTypeTexts, text, QuestType::Null); }

std::optional<std::string_view> QuestUtils::QuestTypeToString(QuestType type) { return ToText(kTypeTexts, type); }

QuestDifficulty QuestUtils::StringToQuestDifficulty(std::string_view text) {
  return FromText(kDifficultyTexts, text, QuestDifficulty::Null);
}

std::optional<std::string_view> QuestUtils::QuestDifficultyToString(QuestDifficulty difficulty) {
  return ToText(kDifficultyTexts, difficulty);
}

std::string_view QuestUtils::QuestRewardTypeToString(QuestRewardType type) {
  // Null, or a number outside the enum, matches no entry and ends here as "unknown".
  return ToText(kRewardTexts, type).value_or("unknown");
}

}  // namespace metagame
