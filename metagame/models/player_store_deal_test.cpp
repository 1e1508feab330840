#include "metagame/models/player_store_deal.h"

#include <gtest/gtest.h>

#include <vector>

namespace metagame {
namespace {

TEST(PlayerStoreDealTest, PriceByTheFirstRuleThatApplies) {
  struct Row {
    const char* name;
    int32_t cost, initial, delta, multiplier, purchases;
    bool unlocked;
    int32_t price;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"gift, unlocked",         0, 100, 20, 3, 3, true,  0},
      {"gift, locked",           0, 100, 20, 3, 3, false, 0},
      {"unlocked, 3 bought",    50, 100, 20, 3, 3, true,  160},
      {"locked",                50, 100, 20, 3, 3, false, 300},
      {"unlocked, held to int", 50, 2000000000, 2000000000, 1, 3, true, 2147483647},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PlayerStoreDeal deal("p", row.cost, row.initial, row.delta, 5, row.multiplier, row.purchases, {}, "");
    EXPECT_EQ(deal.IsGift(), row.cost == 0);
    EXPECT_EQ(deal.ItemCost(row.unlocked), row.price);
  }
}

TEST(PlayerStoreDealTest, ABoughtDealCountsUpToItsLimit) {
  PlayerStoreDeal deal("p", 10, 10, 5, 2, 1, 0, {}, "");
  EXPECT_TRUE(deal.IsAvailable());
  EXPECT_EQ(deal.UpdateBoughtItem().PurchaseCount(), 1);
  EXPECT_TRUE(deal.IsAvailable());
  deal.UpdateBoughtItem();
  EXPECT_EQ(deal.PurchaseCount(), 2);
  EXPECT_FALSE(deal.IsAvailable());
  EXPECT_FALSE(PlayerStoreDeal("p", 10, 10, 5, 0, 1, 0, {}, "").IsAvailable());
}

}  // namespace
}  // namespace metagame
