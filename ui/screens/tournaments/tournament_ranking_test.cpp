// A bracket's ranking: where the marker row goes and which entry each data
// index shows, the "before the climb" order, and the tie rule around the
// player.

#include "ui/screens/tournaments/tournament_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/tournaments/tournaments_test_support.h"

namespace tournaments {
namespace {

using testing::BracketFixture;
using testing::Row;
using testing::TenRows;

// The ids shown at every data index, "|" for the marker.
std::vector<std::string> Cells(const TournamentRanking& ranking) {
  std::vector<std::string> cells;
  for (int d = 0; d < ranking.CellCount(); ++d) {
    // A "?" stands for an index that is neither the marker nor an entry, so a gap appears in the
    // comparison instead of crashing it.
    const metagame::TournamentPlayerEntry* entry = ranking.EntryAt(d);
    cells.push_back(ranking.IsMarker(d) ? "|" : entry ? entry->Id : "?");
  }
  return cells;
}

TEST(TournamentRanking, AQualificationRoundPutsTheMarkerAtTheQualificationSize) {
  BracketFixture fixture;
  const auto bracket = fixture.Bracket(TenRows(5), 4);
  const TournamentRanking ranking = TournamentRanking::FromBracket(*bracket, "pro");
  EXPECT_EQ(ranking.CellCount(), 11);
  EXPECT_EQ(Cells(ranking),
            (std::vector<std::string>{"p1", "p2", "p3", "p4", "|", "p5", "me", "p7", "p8", "p9", "p10"}));
  // Index 3 is p4, the last to qualify; index 5 is p5, the first entry after the marker at 4.
  EXPECT_FALSE(ranking.IsDisqualified(3));
  EXPECT_TRUE(ranking.IsDisqualified(5));
  EXPECT_EQ(ranking.PlayerDataIndex(), 6);
  EXPECT_EQ(ranking.PlayerEntry.Id, "me");
  EXPECT_EQ(ranking.MinMatches, 3);
  EXPECT_FLOAT_EQ(ranking.QualifiedPercentage, 0.4f);
  // The percentage depends on the name passed beside the bracket: the same bracket gives 0.4 for
  // "pro" and 0.25 for "rookie".
  EXPECT_FLOAT_EQ(TournamentRanking::FromBracket(*bracket, "rookie").QualifiedPercentage, 0.25f);
  // With 11 cells the last valid index is 10, and an index past either end gives null.
  EXPECT_EQ(ranking.EntryAt(11), nullptr);
  EXPECT_EQ(ranking.EntryAt(-1), nullptr);
}

// Without a marker, data indices and entry indices are the same, so index 4 is the fifth entry and
// even the last row isn't disqualified.
TEST(TournamentRanking, AFinalHasNoMarkerAndAnIntermediateRoundLosesItOnlyBeforeTheClimb) {
  BracketFixture final_round("final");
  const TournamentRanking final_ranking = TournamentRanking::FromBracket(*final_round.Bracket(TenRows(0), 4), "pro");
  EXPECT_EQ(final_ranking.CellCount(), 10);
  EXPECT_EQ(final_ranking.MarkerIndex(), -1);
  EXPECT_EQ(final_ranking.EntryAt(4)->Id, "p5");
  EXPECT_FALSE(final_ranking.IsDisqualified(9));

  BracketFixture intermediate("intermediate");
  const auto bracket = intermediate.Bracket(TenRows(0), 4);
  EXPECT_TRUE(TournamentRanking::FromBracket(*bracket, "pro").HasQualificationZone);
  EXPECT_FALSE(TournamentRanking::BeforeClimb(*bracket, "pro", 7, 3).HasQualificationZone);
}

// The marker position is held between 0 and the number of entries. With three entries, sizes 3 and
// 7 both put it last, at index 3, and sizes 0 and -2 both put it first.
TEST(TournamentRanking, AQualificationSizeOutsideTheEntriesKeepsTheMarkerOnTheList) {
  BracketFixture fixture;
  const std::vector<Row> rows{{"p1", 1, 9}, {"me", 2, 5}, {"p3", 3, 1}};
  struct Case {
    int size;
    std::vector<std::string> cells;
  };
  for (const Case& c : {Case{3, {"p1", "me", "p3", "|"}}, Case{7, {"p1", "me", "p3", "|"}},
                        Case{0, {"|", "p1", "me", "p3"}}, Case{-2, {"|", "p1", "me", "p3"}}}) {
    const TournamentRanking ranking = TournamentRanking::FromBracket(*fixture.Bracket(rows, c.size), "pro");
    EXPECT_EQ(Cells(ranking), c.cells) << c.size;
    // The index one past the last cell must give null in both layouts, whether the marker is the
    // first cell or the last.
    EXPECT_EQ(ranking.EntryAt(ranking.CellCount()), nullptr);
  }
}

TEST(TournamentRanking, BeforeTheClimbThePlayerStandsInFrontOfTheLastEntryOfItsPreviousRank) {
  BracketFixture fixture;
  // Ranks 1..10 with two entries sharing rank 7; the player now third.
  std::vector<Row> rows = TenRows(2);
  // Row 7 is p8, so p7 and p8 now share rank 7. The player must land between them, in front of the
  // last one.
  rows[7].rank = 7;
  const auto bracket = fixture.Bracket(rows, 4);
  TournamentRanking before = TournamentRanking::BeforeClimb(*bracket, "pro", 7, 3);
  std::vector<std::string> ids;
  for (const auto& entry : before.Entries) ids.push_back(entry.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p2", "p4", "p5", "p6", "p7", "me", "p8", "p9", "p10"}));
  // Only the order is turned back; the player's entry keeps its present rank.
  EXPECT_EQ(before.PlayerEntry.Rank, 3);

  ids.clear();
  // No entry has rank 12, so there is nothing to stand in front of and the player goes to the end.
  for (const auto& entry : TournamentRanking::BeforeClimb(*bracket, "pro", 12, 3).Entries) ids.push_back(entry.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p2", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "me"}));

  // Without both positions, or without the player, the bracket's order.
  for (const auto& [previous, current] : {std::pair{0, 3}, std::pair{7, 0}}) {
    // A position of 0 counts as unknown, so the player stays at entry index 2, where the bracket
    // has it.
    EXPECT_EQ(TournamentRanking::BeforeClimb(*bracket, "pro", previous, current).Entries[2].Id, "me");
  }
  const auto without_me = fixture.Bracket({{"p1", 1}, {"p2", 2}}, 1);
  const TournamentRanking lost = TournamentRanking::BeforeClimb(*without_me, "pro", 2, 1);
  EXPECT_EQ(lost.Entries.size(), 2u);
  // -1 is the index of a player who isn't in the bracket.
  EXPECT_EQ(lost.PlayerDataIndex(), -1);
}

TEST(TournamentRanking, TiesAreFlaggedOnlyAroundThePlayer) {
  BracketFixture fixture;
  // Rows (id, rank, score, balance) and the data indices flagged; a
  // qualification size of 9 puts the marker after the last row.
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int qualification;
    // Data indices, so a row after the marker counts one higher than its entry.
    std::vector<int> tied;
  };
  // At most one row is flagged: the player's when it ties the row above, otherwise the row below
  // when that one ties the player. Level rows at score and balance 0 don't count as tied. In the
  // fifth case the marker at index 2 separates the player at 1 from p3 at 3, and in the last one
  // it sits at 1, right after the player.
  const std::vector<Case> cases{
      {"player ties the row above",
       {{"p1", 1, 9, 1}, {"p2", 2, 5, 1}, {"me", 3, 5, 1}, {"p4", 4, 5, 1}, {"p5", 5, 5, 1}},
       9,
       {2}},
      {"the row below ties the player", {{"p1", 1, 9, 1}, {"me", 2, 5, 1}, {"p3", 3, 5, 1}, {"p4", 4, 5, 1}}, 9, {2}},
      {"a tie away from the player", {{"me", 1, 9, 1}, {"p2", 2, 5, 1}, {"p3", 3, 5, 1}}, 9, {}},
      {"score and balance 0", {{"p1", 1, 0, 0}, {"me", 2, 0, 0}, {"p3", 3, 0, 0}}, 9, {}},
      {"never across the marker", {{"p1", 1, 9, 1}, {"me", 2, 5, 1}, {"p3", 3, 5, 1}}, 2, {}},
      {"the marker's own row", {{"me", 1, 5, 1}, {"p2", 2, 5, 1}}, 1, {}},
  };
  for (const Case& c : cases) {
    const TournamentRanking ranking = TournamentRanking::FromBracket(*fixture.Bracket(c.rows, c.qualification), "pro");
    std::vector<int> tied;
    for (int d = 0; d < ranking.CellCount(); ++d) {
      // Every index is asked, the marker's included, so a flag on the wrong row fails as well as a
      // missing one.
      if (ranking.IsTied(d, ranking.PlayerDataIndex())) tied.push_back(d);
    }
    EXPECT_EQ(tied, c.tied) << c.name;
  }
  const TournamentRanking no_player =
      TournamentRanking::FromBracket(*fixture.Bracket({{"p1", 1, 5, 1}, {"p2", 2, 5, 1}}, 0), "pro");
  // Size 0 puts the marker at index 0 and p2 at 2. It is level with p1, but with a player index of
  // -1 there is no player to tie with.
  EXPECT_FALSE(no_player.IsTied(2, no_player.PlayerDataIndex()));
}

}  // namespace
}  // namespace tournaments
