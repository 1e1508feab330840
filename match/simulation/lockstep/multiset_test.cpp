/*
 * Checks Multiset's copy counts, its walk order and its version counter, first on short fixed
 * sequences and then against standard containers. Walk copies the distinct elements into a vector,
 * so a comparison covers order as well as content.
 */
#include "match/simulation/lockstep/multiset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace lockstep {
namespace {

std::vector<int> Walk(const Multiset<int>& set) { return std::vector<int>(set.begin(), set.end()); }

TEST(Multiset, WalksDistinctElementsInFirstAddedOrder) {
  Multiset<int> set;
  set.Add(3);
  set.Add(1);
  set.Add(3);
  set.Add(2);
  EXPECT_EQ(Walk(set), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(set.Count(3), 2);
  set.Subtract(3);
  EXPECT_EQ(Walk(set), (std::vector<int>{3, 1, 2}));
  // The second Subtract removes the last copy and with it the place at the front; the first left
  // the order alone.
  set.Subtract(3);
  set.Add(3);  // back at the end: it was absent
  EXPECT_EQ(Walk(set), (std::vector<int>{1, 2, 3}));
  set.Add(1);
  set.RemoveAll(1);
  set.Subtract(7);  // absent: ignored
  EXPECT_EQ(Walk(set), (std::vector<int>{2, 3}));
  set.Clear();
  EXPECT_TRUE(set.Empty());
  EXPECT_EQ(set.Count(2), 0);
}

TEST(Multiset, VersionMovesOnlyWithTheWalkOrder) {
  Multiset<int> set;
  set.Add(1);
  const uint64_t after_insert = set.Version();
  set.Add(1);
  set.Subtract(1);
  EXPECT_EQ(set.Version(), after_insert);
  set.Subtract(1);
  EXPECT_NE(set.Version(), after_insert);
}

// Random operations from a fixed seed against counts in a std::map and the
// order in a std::vector.
TEST(Multiset, MatchesAStandardLibraryModel) {
  std::mt19937 random(20261226);
  Multiset<int> set;
  std::map<int, int> counts;
  std::vector<int> order;
  for (int step = 0; step < 5000; ++step) {
    // Twelve values over 5000 steps make repeats, removals and operations on absent elements all
    // frequent.
    const int item = static_cast<int>(random() % 12);
    switch (random() % 4) {
      case 0:
      case 1:
        set.Add(item);
        // Appends only when the count was 0, so an item occurs at most once in the model's order
        // and std::erase removes exactly that one.
        if (counts[item]++ == 0) order.push_back(item);
        break;
      case 2:
        set.Subtract(item);
        if (counts[item] > 0 && --counts[item] == 0) std::erase(order, item);
        break;
      case 3:
        set.RemoveAll(item);
        counts[item] = 0;
        std::erase(order, item);
        break;
    }
    ASSERT_EQ(Walk(set), order) << "step " << step;
    ASSERT_EQ(set.Count(item), counts[item]) << "step " << step;
  }
}

}  // namespace
}  // namespace lockstep
