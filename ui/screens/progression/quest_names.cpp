/*
 * Both lookups spot a missing text by the key coming back as the result, so an entry whose text
 * equals its key is logged too.
 */
#include "ui/screens/progression/quest_names.h"

#include "core/logging/logger.h"

namespace progression {

std::string LocalizedOrKey(metagame::IMetagameLocalization& texts, std::string_view key) {
  std::string text = texts.GetLocalizedString(key, {});
  if (text == key) core::Logger::LogWarning("No text for {Key}", std::string(key));
  return text;
}

std::string LocalizedQuestName(const metagame::Quest& quest, metagame::IMetagameLocalization& texts) {
  // Has to match the key GetLocalizedName falls back to, or a missing name goes unlogged.
  const std::string key = "quest_name_" + quest.TemplateId;
  std::string name = quest.GetLocalizedName(texts);
  if (name == key) core::Logger::LogWarning("No text for {Key}", key);
  return name;
}

}  // namespace progression
