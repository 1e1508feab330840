/*
 * Checks which cells a Grid walk yields and in what order, how positions map to cells, and how
 * hashes wrap. Cells() drains a walk into a vector, so one comparison covers both content and
 * order.
 */
#include "match/simulation/lockstep/grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace lockstep {
namespace {

std::vector<Coord> Cells(const CellWalk& walk) {
  std::vector<Coord> cells;
  for (Coord c : walk) cells.push_back(c);
  return cells;
}

using Cs = std::vector<Coord>;

TEST(Grid, IterateWalksColumnsOutsideRowsInside) {
  EXPECT_EQ(Cells(Grid::Empty.Iterate()), Cs{});
  EXPECT_EQ(Cells(Grid(0, 0, 1, 1).Iterate()), (Cs{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(Cells(Grid(0, 0, 2, -1).Iterate()), Cs{});
  EXPECT_EQ(Cells(Grid(-1, 5, -1, 5).Iterate()), (Cs{{-1, 5}}));
  // Bounds at the ends of the 32-bit range still end.
  EXPECT_EQ(Cells(Grid(INT_MAX, INT_MAX, INT_MAX, INT_MAX).Iterate()), (Cs{{INT_MAX, INT_MAX}}));
}

TEST(Grid, IterateNotContainedInSkipsTheOtherRectangle) {
  // In column 1 the walk yields row 0, then jumps from row 1 to row 3, past the last row, and goes
  // on to column 2.
  EXPECT_EQ(Cells(Grid(0, 0, 2, 2).IterateNotContainedIn(Grid(1, 1, 2, 2))),
            (Cs{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}));
  // Here the jump lands on row 2, still inside, so {1, 2} follows {1, 0}.
  EXPECT_EQ(Cells(Grid(0, 0, 2, 2).IterateNotContainedIn(Grid(1, 1, 1, 1))),
            (Cs{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(Cells(Grid(0, 0, 1, 1).IterateNotContainedIn(Grid::Empty)), Cells(Grid(0, 0, 1, 1).Iterate()));
  EXPECT_EQ(Cells(Grid(0, 0, 1, 1).IterateNotContainedIn(Grid(-5, -5, 5, 5))), Cs{});
}

TEST(Grid, EachBeginStartsAFreshWalk) {
  const CellWalk walk = Grid(0, 0, 0, 1).Iterate();
  // The position lives in the iterator, so draining the walk once leaves it intact for the second
  // call.
  EXPECT_EQ(Cells(walk), Cells(walk));
}

TEST(Grid, GenerateCoordFloorsTheProduct) {
  EXPECT_EQ(Grid::GenerateCoord(Vec2(Fixp(-0.5), Fixp(1.0)), Fixp::One), Coord(-1, 1));
  EXPECT_EQ(Grid::GenerateCoord(Vec2(Fixp(2.5), Fixp(-2.0)), Fixp(0.5)), Coord(1, -1));
  // The upper corner is inclusive: x = 1.0 lies on a cell line and brings in column 1, while y =
  // 0.8 floors to row 0.
  const Grid g(Vec2(Fixp(0.2), Fixp(0.2)), Vec2(Fixp(1.0), Fixp(0.8)), Fixp::One);
  EXPECT_EQ(g, Grid(0, 0, 1, 0));
}

TEST(Grid, HashesWrapIn32Bits) {
  EXPECT_EQ(Coord(1, 2).GetHashCode(), 20015);
  // Distinct cells can collide: both hash to 10007.
  EXPECT_EQ(Coord(10007, 0).GetHashCode(), Coord(0, 1).GetHashCode());
  EXPECT_EQ(Grid::Empty.GetHashCode(), -20046);
  EXPECT_EQ(Coord(0, INT_MAX).GetHashCode(), static_cast<int32_t>(0x7fffffffu * 10007u));
  EXPECT_NE(Grid(0, 0, 1, 1), Grid(0, 0, 1, 2));
}

}  // namespace
}  // namespace lockstep
