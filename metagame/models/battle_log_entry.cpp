/*
 * Tells tournament matches from ordinary ones by the entry's tournament id alone.
 */
#include "metagame/models/battle_log_entry.h"

#include "core/unique_id.h"

namespace metagame {

bool BattleLogEntry::IsTournament() const {
  if (tournamentId.empty()) return false;
  return tournamentId != core::UniqueId::Empty.ToString();
}

}  // namespace metagame
