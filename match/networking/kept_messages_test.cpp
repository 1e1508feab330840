/*
 * Checks which ids are queued and how they are handed over, then the two limits on what is queued.
 */
#include "match/networking/kept_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace networking {
namespace {

using Outcome = KeptMessages::StoreOutcome;
using Bodies = std::vector<std::vector<uint8_t>>;

TEST(KeptMessages, KeepsOnlyItsIdsInOrderAndReleasesEachIdOnce) {
  KeptMessages kept;
  const std::vector<uint8_t> a{1}, b{2, 2}, c{3};
  EXPECT_EQ(kept.Store(6053, a), Outcome::NotKept);
  kept.Keep(6053);
  kept.Keep(5010);
  EXPECT_EQ(kept.Store(6053, a), Outcome::Kept);
  EXPECT_EQ(kept.Store(5010, b), Outcome::Kept);
  EXPECT_EQ(kept.Store(6053, c), Outcome::Kept);
  EXPECT_EQ(kept.Store(4000, c), Outcome::NotKept);
  EXPECT_EQ(kept.HeldTypes(), (std::vector<int16_t>{6053, 5010}));

  // Both bodies of 6053 come back in arrival order although one of 5010 arrived between them, and
  // that one stays queued.
  EXPECT_EQ(kept.Release(6053), (Bodies{{1}, {3}}));
  EXPECT_FALSE(kept.Keeps(6053));
  EXPECT_FALSE(kept.Holds(6053));
  EXPECT_EQ(kept.Store(6053, a), Outcome::NotKept);
  EXPECT_TRUE(kept.Holds(5010));

  kept.Clear();
  EXPECT_FALSE(kept.Keeps(5010));
  EXPECT_TRUE(kept.HeldTypes().empty());
}

// A server that floods a kept id is refused past either bound, and what it released makes room again.
TEST(KeptMessages, RefusesWhatGoesPastItsBounds) {
  KeptMessages kept;
  kept.Keep(1);
  kept.Keep(2);
  const std::vector<uint8_t> small{7};
  // Fills the message count with one-byte bodies, far below the byte limit, so only the count can
  // cause the refusal that follows.
  for (size_t i = 0; i < KeptMessages::kMaxMessages; ++i) ASSERT_EQ(kept.Store(1, small), Outcome::Kept);
  // The count is shared between ids: 2 is refused though nothing of it is queued yet.
  EXPECT_EQ(kept.Store(2, small), Outcome::Full);
  EXPECT_EQ(kept.Release(1).size(), KeptMessages::kMaxMessages);

  // Two halves reach kMaxBytes exactly and are still accepted; one byte more is refused.
  const std::vector<uint8_t> half(KeptMessages::kMaxBytes / 2);
  EXPECT_EQ(kept.Store(2, half), Outcome::Kept);
  EXPECT_EQ(kept.Store(2, half), Outcome::Kept);
  EXPECT_EQ(kept.Store(2, small), Outcome::Full);
  kept.Clear();
  kept.Keep(2);
  EXPECT_EQ(kept.Store(2, small), Outcome::Kept);
}

}  // namespace
}  // namespace networking
