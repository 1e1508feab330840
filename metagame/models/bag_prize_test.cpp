/*
 * Feeds literal JSON to BagPrize and BagPrizeDistribution and compares what the getters return, or
 * expects core::JsonError. The texts have the shape of a server answer and of a bags config entry,
 * so they also show which members may be absent and which may not.
 */
#include "metagame/models/bag_prize.h"

#include <gtest/gtest.h>

#include "metagame/models/bag_prize_distribution.h"

namespace metagame {
namespace {

core::Json Parse(const char* text) { return core::Json::parse(text); }

// An expected card; no key means the source gave no usable id.
struct Card {
  std::optional<std::string> key;
  int32_t quantity;
};

struct PrizeCase {
  const char* json;
  std::vector<Card> cards;
};

// The object form lists "z" before "y" and expects b before a: cards follow the order of the
// document, not of the sorted member names, so the JSON type has to keep insertion order.
TEST(BagPrize, ReadsBothItemFormsWithTheirOwnIdNames) {
  // clang-format off
  const PrizeCase cases[] = {
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": []}})", {}},
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": {}}})", {}},
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2,
           "items": [{"itemID": "b", "quantity": 3}, {"itemID": "a", "quantity": 1}]}})", {{"b", 3}, {"a", 1}}},
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2,
           "items": {"z": {"itemId": "b", "quantity": 3}, "y": {"itemId": "a", "quantity": 1}}}})", {{"b", 3}, {"a", 1}}},
      // The other form's spelling is no id.
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": [{"itemId": "b", "quantity": 3}]}})", {{std::nullopt, 3}}},
      {R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": {"z": {"itemID": "b", "quantity": 3}}}})", {{std::nullopt, 3}}},
  };
  // clang-format on
  for (const PrizeCase& c : cases) {
    SCOPED_TRACE(c.json);
    const BagPrize prize(Parse(c.json));
    EXPECT_EQ(prize.Id(), "");
    EXPECT_EQ(prize.SoftCurrency(), 1);
    EXPECT_EQ(prize.HardCurrency(), 2);
    // Stops here on a wrong count, since the loop indexes both lists up to the expected length.
    ASSERT_EQ(prize.Items().size(), c.cards.size());
    for (size_t i = 0; i < c.cards.size(); ++i) {
      EXPECT_EQ(prize.Items()[i].Key(), c.cards[i].key);
      EXPECT_EQ(prize.Items()[i].Quantity(), c.cards[i].quantity);
    }
  }
}

TEST(BagPrize, KeepsTheOpeningId) {
  const BagPrize prize(
      Parse(R"({"openingChestId": "o-1", "reward": {"softCurrency": 0, "hardCurrency": 0, "items": []}})"));
  EXPECT_EQ(prize.Id(), "o-1");
}

// Each text breaks one thing: no reward, a missing currency, items or quantity, items that are a
// number, an element that is not an object, and last a document that is null.
TEST(BagPrize, IncompleteAnswersFail) {
  // clang-format off
  for (const char* text : {
           R"({})",
           R"({"reward": {"hardCurrency": 2, "items": []}})",
           R"({"reward": {"softCurrency": 1, "items": []}})",
           R"({"reward": {"softCurrency": 1, "hardCurrency": 2}})",
           R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": 5}})",
           R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": [5]}})",
           R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": {"a": "x"}}})",
           R"({"reward": {"softCurrency": 1, "hardCurrency": 2, "items": [{"itemID": "b"}]}})",
           "null"}) {
    // clang-format on
    SCOPED_TRACE(text);
    EXPECT_THROW(BagPrize{Parse(text)}, core::JsonError);
  }
}

TEST(BagPrizeDistribution, ReadsTheRangesAndSumsTheFixedCards) {
  const BagPrizeDistribution full(Parse(R"({"maxSoftCurrency": 10, "minSoftCurrency": 5, "minHardCurrency": 1,
      "maxHardCurrency": 2, "numberOfRandomItems": 3, "numberOfFixedRandomItems": 4,
      "fixedItems": {"a": 2, "b": 3}})"));
  EXPECT_EQ(full.MaxGold(), 10);
  EXPECT_EQ(full.MinGold(), 5);
  EXPECT_EQ(full.MinGems(), 1);
  EXPECT_EQ(full.MaxGems(), 2);
  EXPECT_EQ(full.NumberOfRandomItems(), 3);
  EXPECT_EQ(full.NumberOfFixedRandomItems(), 4);
  // The two fixedItems counts, 2 + 3; the ids a and b play no part.
  EXPECT_EQ(full.NumberOfFixedItems(), 5);
  // Without numberOfFixedRandomItems and fixedItems both counts read as 0; the five members given
  // here are the required ones.
  const BagPrizeDistribution bare(Parse(R"({"maxSoftCurrency": 10, "minSoftCurrency": 5, "minHardCurrency": 1,
      "maxHardCurrency": 2, "numberOfRandomItems": 3})"));
  EXPECT_EQ(bare.NumberOfFixedRandomItems(), 0);
  EXPECT_EQ(bare.NumberOfFixedItems(), 0);
}

// The first text lacks numberOfRandomItems; the second has an array where a count belongs, so the
// summing itself must throw.
TEST(BagPrizeDistribution, AMissingRequiredMemberOrABadCountFails) {
  EXPECT_THROW(BagPrizeDistribution(Parse(R"({"maxSoftCurrency": 10, "minSoftCurrency": 5, "minHardCurrency": 1,
      "maxHardCurrency": 2})")),
               core::JsonError);
  EXPECT_THROW(BagPrizeDistribution(Parse(R"({"maxSoftCurrency": 10, "minSoftCurrency": 5, "minHardCurrency": 1,
      "maxHardCurrency": 2, "numberOfRandomItems": 3, "fixedItems": {"a": []}})")),
               core::JsonError);
}

}  // namespace
}  // namespace metagame
