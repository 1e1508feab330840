/*
 * Turns the first entry of a quest's parameters into display text by building a localization key
 * from the raw value and looking it up. Localize drives the work: it tries the value as a stroke,
 * may swap an item id for its name key, then lets the parameter's own key pick a rule whose result
 * replaces the stroke text. The public look-ups hold no state and can be called on their own.
 */
#include "ui/screens/shared/quest_extensions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace shared {
namespace {

// Keys are ASCII: lower-cased without a culture.
std::string Lower(std::string text) {
  // Taking the byte as unsigned keeps bytes above 127 from turning negative; they pass through
  // unchanged, as only A to Z are shifted.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// The words between single spaces joined with "_".
std::string JoinWords(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '_');
  return text;
}

// An empty key names no text: nothing is looked up.
std::string Look(metagame::IMetagameLocalization& texts, const std::string& key) {
  return key.empty() ? std::string() : texts.GetLocalizedString(key, {});
}

}  // namespace

std::string QuestExtensions::GetStrokeLocalized(metagame::IMetagameLocalization& texts, const std::string& stroke) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 4> kStrokes{{
      {"serve", "attribute_serve_label"},
      {"forehand", "attribute_forehand_label"},
      {"backhand", "attribute_backhand_label"},
      {"volley", "attribute_volley_label"},
  }};
  for (const auto& [name, key] : kStrokes) {
    if (name == stroke) return texts.GetLocalizedString(key, {});
  }
  return {};
}

std::string QuestExtensions::GetCharacterLocalized(metagame::IMetagameLocalization& texts,
                                                   const std::string& characterId) {
  // Without a "-", find gives npos and substr keeps the whole id; "Striker-Gold" gives "striker",
  // while an id starting with "-" gives an empty key and so no look-up.
  return Look(texts, Lower(characterId.substr(0, characterId.find('-'))));
}

std::string QuestExtensions::GetKeyLocalized(metagame::IMetagameLocalization& texts, const std::string& key) {
  std::string words = JoinWords(key);
  // The raw key is compared, before lower-casing, so only the exact spelling "critical" gets the
  // suffix and ends as "attribute_critical_buff_label".
  if (key == "critical") words += "_buff";
  return Look(texts, Lower("attribute_" + words + "_label"));
}

std::string QuestExtensions::GetStringLocalized(metagame::IMetagameLocalization& texts, const std::string& key) {
  return Look(texts, Lower(JoinWords(key)));
}

std::string QuestExtensions::GetItemTypeLocalized(metagame::IMetagameLocalization& texts, const std::string& key) {
  return Look(texts, Lower("type_" + JoinWords(key) + "_string"));
}

void QuestExtensions::Localize(metagame::Quest& quest, const gameplay_data::IItemConfigCollection& itemConfigs,
                               const ItemNameKeyLookup& itemNameKey, metagame::IMetagameLocalization& texts) {
  if (quest.Parameters.empty()) return;
  const std::string key = quest.Parameters.begin()->first;
  std::string value = quest.Parameters.begin()->second;

  std::string text = GetStrokeLocalized(texts, value);
  // A value already recognized as a stroke is never treated as an item id. The test of itemNameKey
  // matters because calling an empty std::function throws.
  if (text.empty() && itemNameKey && itemConfigs.HasItem(value)) value = itemNameKey(value);
  if (key == "playerCharacter") {
    text = GetCharacterLocalized(texts, value);
  } else if (key == "playerStringSkill") {
    text = GetKeyLocalized(texts, value);
  } else if (key == "playerString") {
    text = GetStringLocalized(texts, value);
  } else if (key == "playerItemType") {
    text = GetItemTypeLocalized(texts, value);
  }
  // A tour parameter ("tour12") shows its number.
  if (key.find("Tour") != std::string::npos && value.size() > 4) text = value.substr(4);
  // An empty result writes nothing, so an entry already stored under this key stays.
  if (!text.empty()) quest.LocalizedParameters[key] = text;
}

}  // namespace shared
