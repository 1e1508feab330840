/*
 * Turns a bracket into the ranking value that the lists draw, and maps between two index spaces:
 * list indices into Entries, and data indices, which also count the marker row. Both factories
 * start from Common and then make their own choice about the marker. The index and tie methods
 * rest on MarkerIndex, so moving the marker shifts them together.
 */
#include "ui/screens/tournaments/tournament_ranking.h"

#include <algorithm>

#include "core/logging/logger.h"

namespace tournaments {

namespace {

using metagame::TournamentRoundType;

// Leaves HasQualificationZone at false; each factory sets it afterwards by its own round rule.
TournamentRanking Common(const metagame::TournamentBracket& bracket, const std::string& league_type) {
  TournamentRanking ranking;
  ranking.QualificationSize = bracket.QualificationZoneSize();
  ranking.MinMatches = bracket.Round().MinMatches();
  ranking.QualifiedPercentage = bracket.Round().GetQualifiedPercentage(league_type);
  ranking.Entries = bracket.Players();
  ranking.PlayerEntry = bracket.PlayerEntry();
  return ranking;
}

}  // namespace

TournamentRanking TournamentRanking::FromBracket(const metagame::TournamentBracket& bracket,
                                                 const std::string& league_type) {
  TournamentRanking ranking = Common(bracket, league_type);
  ranking.HasQualificationZone = bracket.Round().RoundType() != TournamentRoundType::Final;
  return ranking;
}

TournamentRanking TournamentRanking::BeforeClimb(const metagame::TournamentBracket& bracket,
                                                 const std::string& league_type, int32_t previous_position,
                                                 int32_t current_position) {
  TournamentRanking ranking = Common(bracket, league_type);
  ranking.HasQualificationZone = bracket.Round().RoundType() == TournamentRoundType::Qualification;
  if (previous_position < 1 || current_position < 1) return ranking;
  std::vector<metagame::TournamentPlayerEntry>& entries = ranking.Entries;
  const std::string& id = ranking.PlayerEntry.Id;
  const auto player = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Id == id; });
  if (player == entries.end()) {
    core::Logger::LogWarning("Bracket {Bracket} does not hold the player {Player}", bracket.BracketId(), id);
    return ranking;
  }
  // The copy must come before the erase, which invalidates `player`. PlayerEntry now equals the
  // row put back below, so a field-by-field search for it finds that row.
  ranking.PlayerEntry = *player;
  entries.erase(player);
  // The reverse search finds the last match, and base() points one past it, hence the std::prev.
  // With ranks 1, 2, 4, 5 left and previous_position 5, the player goes in at index 3, in front of
  // the entry ranked 5.
  const auto last_at_previous =
      std::find_if(entries.rbegin(), entries.rend(), [&](const auto& e) { return e.Rank == previous_position; });
  entries.insert(last_at_previous == entries.rend() ? entries.end() : std::prev(last_at_previous.base()),
                 ranking.PlayerEntry);
  return ranking;
}

int32_t TournamentRanking::MarkerIndex() const {
  return HasQualificationZone ? std::clamp(QualificationSize, 0, Size()) : -1;
}

const metagame::TournamentPlayerEntry* TournamentRanking::EntryAt(int32_t data_index) const {
  if (data_index < 0 || IsMarker(data_index)) return nullptr;
  // With 10 entries and a marker at 4, data index 3 is entry 3, 4 is the marker and 5 is entry 4.
  // DataIndexOf is the inverse.
  const int32_t list_index = IsDisqualified(data_index) ? data_index - 1 : data_index;
  return list_index < Size() ? &Entries[static_cast<size_t>(list_index)] : nullptr;
}

int32_t TournamentRanking::DataIndexOf(int32_t list_index) const {
  return HasQualificationZone && list_index >= MarkerIndex() ? list_index + 1 : list_index;
}

int32_t TournamentRanking::PlayerDataIndex() const {
  for (int32_t i = 0; i < Size(); ++i) {
    if (Entries[static_cast<size_t>(i)].Id == PlayerEntry.Id) return DataIndexOf(i);
  }
  return -1;
}

bool TournamentRanking::TiesRowAbove(int32_t data_index) const {
  if (data_index < 1 || (HasQualificationZone && data_index == MarkerIndex() + 1)) return false;
  const metagame::TournamentPlayerEntry* entry = EntryAt(data_index);
  const metagame::TournamentPlayerEntry* above = EntryAt(data_index - 1);
  if (!entry || !above || (entry->Score == 0 && entry->Balance == 0)) return false;
  return entry->Score == above->Score && entry->Balance == above->Balance;
}

// If rows 2, 3 and 4 tie and the player is in row 3, only row 3 is marked; with the player in row
// 2 and no tie above, only row 3 is.
bool TournamentRanking::IsTied(int32_t data_index, int32_t player_index) const {
  if (player_index < 0) return false;
  if (data_index == player_index) return TiesRowAbove(data_index);
  return data_index == player_index + 1 && !TiesRowAbove(player_index) && TiesRowAbove(data_index);
}

}  // namespace tournaments
