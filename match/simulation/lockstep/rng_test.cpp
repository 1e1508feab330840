/*
 * Pins Rng to known number sequences and checks that its overloads, which all reduce to the 64-bit
 * Get, consume the state alike. Many tests run two generators from one seed, or read State()
 * afterwards, to see exactly how many draws were made.
 */
#include "match/simulation/lockstep/rng.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "match/simulation/lockstep/box.h"
#include "match/simulation/lockstep/circle.h"

namespace lockstep {
namespace {

Vec2 V(double x, double y) { return Vec2(Fixp(x), Fixp(y)); }

std::vector<int32_t> Draws(uint64_t seed, int32_t min, int32_t max, int count) {
  Rng rng(seed);
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(rng.Get(min, max));
  return draws;
}

// Peers rely on these exact values, so a change to the recurrence or to the reduction into the
// range shows up here.
TEST(Rng, ReproducesTheKnownSequences) {
  Rng rng(0);
  rng.Next();
  EXPECT_EQ(rng.State(), 15668124051995975645ull);
  EXPECT_EQ(Draws(0, 0, 9, 5), (std::vector<int32_t>{5, 0, 7, 3, 2}));
  EXPECT_EQ(Draws(12345, 1, 6, 5), (std::vector<int32_t>{6, 3, 6, 4, 4}));
  EXPECT_EQ(Draws(0, 9, 0, 5), Draws(0, 0, 9, 5));  // swapped bounds
}

TEST(Rng, EveryDrawAdvancesTheState) {
  Rng a(7);
  Rng b(7);
  // A one-value range could be answered without the generator, but skipping the step would shift
  // each later draw.
  EXPECT_EQ(a.Get(5, 5), 5);
  b.Next();
  EXPECT_EQ(a.State(), b.State());
  a.Seed(7);
  EXPECT_EQ(a.State(), 7u);
}

TEST(Rng, OverloadsShareOneDraw) {
  Rng ints(3), longs(3), fixps(3);
  for (int i = 0; i < 20; ++i) {
    const int64_t drawn = ints.Get(-4, 4);
    EXPECT_EQ(longs.Get(int64_t{-4}, int64_t{4}), drawn);
    // Raw -4 to 4 is the same integer range, so the Fixp overload must land on the same number.
    EXPECT_EQ(fixps.Get(Fixp::FromRawData(-4), Fixp::FromRawData(4)).RawData(), drawn);
  }
  Rng upper(11);
  bool saw_max = false;
  for (int i = 0; i < 100; ++i) {
    const int32_t v = upper.Get(1);
    ASSERT_TRUE(v == 0 || v == 1);
    saw_max |= v == 1;
  }
  EXPECT_TRUE(saw_max);
}

TEST(Rng, FullRangeAnswersTheState) {
  Rng rng(5);
  const int64_t v = rng.Get(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  // The minimum is 2^63 as an unsigned value, so min + state is the state with its top bit
  // flipped.
  EXPECT_EQ(static_cast<uint64_t>(v), rng.State() + (uint64_t{1} << 63));
}

TEST(Rng, TossComparesADrawWithTheChance) {
  for (uint64_t seed = 0; seed < 50; ++seed) {
    Rng toss(seed), draw(seed);
    // The comparison includes the chance itself: chance 0 of max 1 succeeds on a draw of 0, and
    // chance 1 of 1 succeeds on both possible draws.
    EXPECT_EQ(toss.Toss(0, 1), draw.Get(int64_t{0}, int64_t{1}) == 0);
    EXPECT_TRUE(toss.Toss(1, 1));
  }
}

TEST(Rng, PointsLieStrictlyInsideTheShape) {
  Rng rng(42);
  const Box box(V(1, -2), V(3, 0.5));
  const Circle circle(V(-5, 5), Fixp(2));
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(box.Contains(rng.Get(box)));
    EXPECT_TRUE(circle.Contains(rng.Get(circle)));
  }
}

TEST(Rng, ShapeWithoutExtentAnswersItsCentreWithoutDrawing) {
  Rng rng(9);
  EXPECT_EQ(rng.Get(Circle(V(2, 3), Fixp::Zero)), V(2, 3));
  EXPECT_EQ(rng.Get(Box(V(-1, 4), Vec2::Zero)), V(-1, 4));
  EXPECT_EQ(rng.State(), 9u);
}

TEST(Rng, ShapeThatNoPointCanPassIsRejected) {
  Rng rng(9);
  EXPECT_THROW(rng.Get(Box(V(0, 0), V(0, 2))), std::invalid_argument);  // no width
  EXPECT_THROW(rng.Get(Box(V(0, 0), V(2, 0))), std::invalid_argument);  // no height
  // A negative radius puts Min above Max on both axes.
  EXPECT_THROW(rng.Get(Circle(V(0, 0), Fixp(-1))), std::invalid_argument);
  // The state is still the seed, so the bounds were refused before the first draw.
  EXPECT_EQ(rng.State(), 9u);
}

}  // namespace
}  // namespace lockstep
