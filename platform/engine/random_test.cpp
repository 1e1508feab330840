/*
 * Checks that the generator is repeatable, that its output is pinned, that results stay in bounds
 * and that each world has its own source. Most tests run two generators or two worlds side by side
 * and compare what they give.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/world.h"

namespace engine {
namespace {

// Advances the caller's generator, so a second call continues the sequence instead of repeating
// it.
std::vector<int32_t> Draws(SeededRandom& random, int count, int32_t n) {
  std::vector<int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Next(0, n));
  return out;
}

TEST(SeededRandom, EqualSeedsGiveEqualSequences) {
  SeededRandom a(20240611), b(20240611), other(20240612);
  const std::vector<int32_t> first = Draws(a, 10000, 1000);
  EXPECT_EQ(first, Draws(b, 10000, 1000));
  EXPECT_NE(first, Draws(other, 10000, 1000));
  // By now a is at least 10000 draws on; only a full restart of the state can bring the first list
  // back.
  a.Seed(20240611);
  EXPECT_EQ(Draws(a, 10000, 1000), first);
}

// Pinned draws: a change here changes every layout built from a seed.
TEST(SeededRandom, TheAlgorithmIsFixed) {
  SeededRandom zero(0), negative(-1);
  EXPECT_EQ(Draws(zero, 8, 10), (std::vector<int32_t>{2, 3, 4, 8, 3, 9, 1, 7}));
  // Seed -1 also pins the sign extension: it adds 2^64 - 1 to the state, where zero extension
  // would add 2^32 - 1.
  EXPECT_EQ(Draws(negative, 8, 1000), (std::vector<int32_t>{478, 506, 526, 464, 211, 113, 779, 399}));
}

TEST(SeededRandom, NextStaysInItsRange) {
  struct Case {
    int32_t min, max;
  };
  // The range {0, 1} can only answer 0, {-3, 4} crosses zero, and the last one is 2^32 - 1 wide,
  // which does not fit int32_t.
  const Case cases[] = {{0, 1},
                        {0, 2},
                        {0, 7},
                        {-3, 4},
                        {0, std::numeric_limits<int32_t>::max()},
                        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}};
  SeededRandom random(5);
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const int32_t v = random.Next(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
    }
  }
  // Small ranges reach every value.
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 700; ++i) ++seen[static_cast<size_t>(random.Next(7))];
  // 700 draws over 7 values average 100 each. The seed is fixed, so the counts are the same on
  // every run.
  for (int count : seen) EXPECT_GT(count, 50);
}

TEST(SeededRandom, AnEmptyRangeAnswersItsMinimumAndStillDraws) {
  SeededRandom a(9), b(9);
  EXPECT_EQ(a.Next(5, 5), 5);
  EXPECT_EQ(a.Next(9, 0), 9);
  // Two raw draws stand for a's two calls above, which each took one although their ranges were
  // empty.
  b.NextBits();
  b.NextBits();
  EXPECT_EQ(a, b);
}

TEST(Random, FloatRangesIncludeBothEndsAndIntRangesExcludeTheUpper) {
  World world;
  Random& random = Random::Of(world);
  random.InitState(3);
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = random.Range(-5.0f, 5.0f);
    ASSERT_GE(r, -5.0f);
    ASSERT_LE(r, 5.0f);
    // Here min is the larger bound, so this fails if the clamp does not put the two in order.
    const float reversed = random.Range(-6.0f, -12.0f);
    ASSERT_GE(reversed, -12.0f);
    ASSERT_LE(reversed, -6.0f);
    const int32_t k = random.Range(2, 5);
    ASSERT_GE(k, 2);
    ASSERT_LT(k, 5);
  }
  EXPECT_EQ(random.Range(0.25f, 0.25f), 0.25f);
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, EachWorldHasItsOwnRepeatableSequence) {
  World a, b;
  Random::Of(a).InitState(77);
  Random::Of(b).InitState(77);
  const float first = Random::Of(a).Value();
  // These extra draws move only a's source; b's first value must still equal a's first.
  Random::Of(a).Value();
  Random::Of(a).Range(0, 10);
  EXPECT_EQ(Random::Of(b).Value(), first);
  EXPECT_EQ(&Random::Of(a), &Random::Of(a));
  EXPECT_NE(&Random::Of(a), &Random::Of(b));
}

}  // namespace
}  // namespace engine
