#pragma once

// A quest's name as the quests' small displays show it (the home quests
// wheel, the progress banner): the localized name, or its key when no
// string table has it, logged so that the missing text is found. Frame-loop
// only (texts are looked up).

#include <string>
#include <string_view>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/quest.h"

namespace progression {

// The text of `key` without arguments; the key itself, logged, when none.
std::string LocalizedOrKey(metagame::IMetagameLocalization& texts, std::string_view key);
// The quest's localized name ("quest_name_" + template); the key, logged, when none.
std::string LocalizedQuestName(const metagame::Quest& quest, metagame::IMetagameLocalization& texts);

}  // namespace progression
