#pragma once

// TournamentRanking is one bracket's ranking as the tournament screens show
// it: the entries in display order, the local player's entry and, in rounds
// that qualify players, a marker row after the last qualifying rank. It
// also answers the list's questions: which entry a data index shows (the
// marker takes one index), which rows are in the disqualification zone and
// which row shows the tie marker. A qualification size past the entries
// puts the marker after the last row, and a negative one before the first,
// so no index reads past Entries. A copied value; no engine state.

#include <cstdint>
#include <string>
#include <vector>

#include "metagame/models/tournament_bracket.h"

namespace tournaments {

struct TournamentRanking {
  // The bracket as it stands: the marker unless the round is the final.
  static TournamentRanking FromBracket(const metagame::TournamentBracket& bracket, const std::string& league_type);
  // The bracket as it was before the player's last climb, for the rank-up
  // animation: with both positions at least 1 the player's entry moves in
  // front of the last entry ranked `previous_position` (to the end when
  // none is), keeping its current rank. The marker only in qualification
  // rounds. A bracket without the player is logged and left in its order.
  static TournamentRanking BeforeClimb(const metagame::TournamentBracket& bracket, const std::string& league_type,
                                       int32_t previous_position, int32_t current_position);

  int32_t Size() const { return static_cast<int32_t>(Entries.size()); }
  // Size, plus one with the marker.
  int32_t CellCount() const { return Size() + (HasQualificationZone ? 1 : 0); }
  // The marker's data index, QualificationSize within [0, Size]; -1 without one.
  int32_t MarkerIndex() const;
  bool IsMarker(int32_t data_index) const { return HasQualificationZone && data_index == MarkerIndex(); }
  // The entry shown at a data index; null for the marker and off the list.
  const metagame::TournamentPlayerEntry* EntryAt(int32_t data_index) const;
  // The data index of the entry at `list_index`.
  int32_t DataIndexOf(int32_t list_index) const;
  // The data index of the first entry with the player's id; -1 when none.
  int32_t PlayerDataIndex() const;
  // After the marker.
  bool IsDisqualified(int32_t data_index) const { return HasQualificationZone && data_index > MarkerIndex(); }
  // Whether row `data_index` shows the tie marker, with the player's row at
  // `player_index` (-1: none). Only the player's row when it ties the row
  // above, else the row below it when that ties the player; never across
  // the marker, never at score and balance 0.
  bool IsTied(int32_t data_index, int32_t player_index) const;

  std::vector<metagame::TournamentPlayerEntry> Entries;
  int32_t QualificationSize = 0;
  metagame::TournamentPlayerEntry PlayerEntry;
  bool HasQualificationZone = false;
  int32_t MinMatches = 0;
  float QualifiedPercentage = 0.0f;

 private:
  bool TiesRowAbove(int32_t data_index) const;
};

}  // namespace tournaments
