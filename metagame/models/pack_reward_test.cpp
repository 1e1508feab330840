/*
 * Parses short JSON texts into rewards and checks what the accessors give back. The cases run from
 * the empty object through a full one to malformed members, with the tour source, negative
 * currencies and the conversion to a bag prize between them. Some tests also change the reward
 * after parsing, to show which later reads follow the change.
 */
#include "metagame/models/pack_reward.h"

#include <gtest/gtest.h>

namespace metagame {
namespace {

core::Json Parse(const char* text) { return core::Json::parse(text); }

TEST(PackReward, AnEmptyObjectIsTheEmptyReward) {
  const PackReward reward(Parse("{}"));
  EXPECT_EQ(reward.HardCurrency(), 0);
  EXPECT_EQ(reward.SoftCurrency(), 0);
  EXPECT_EQ(reward.ChestsRerolls(), 0);
  EXPECT_EQ(reward.ChestsTourId(), "");
  EXPECT_FALSE(reward.HasCurrency());
  EXPECT_FALSE(reward.HasItems());
  EXPECT_FALSE(reward.HasChests());
  EXPECT_FALSE(reward.HasSkins());
  EXPECT_EQ(reward.ItemReward(), (std::pair<std::optional<std::string>, int32_t>{std::nullopt, 0}));
  EXPECT_EQ(reward.SkinReward(), std::nullopt);
}

TEST(PackReward, ReadsEveryMemberAndKeepsDocumentOrder) {
  // Both maps are written out of alphabetical order, so a map that sorted its keys would put
  // "gold" and "a" first and fail the checks below.
  const PackReward reward(Parse(R"({"hardCurrency": 5, "softCurrency": 100, "chestsRerolls": 2,
      "chestsTourId": "Tour3", "chests": {"silver": 1, "gold": 2}, "items": {"b": 3, "a": 4},
      "skins": ["s1", null, "s2"]})"));
  EXPECT_EQ(reward.HardCurrency(), 5);
  EXPECT_EQ(reward.SoftCurrency(), 100);
  EXPECT_EQ(reward.ChestsRerolls(), 2);
  EXPECT_EQ(reward.ChestsTourId(), "Tour3");
  EXPECT_EQ(reward.ChestReward(), (std::pair<std::optional<std::string>, int32_t>{"silver", 1}));
  EXPECT_EQ(reward.OrderedChests(), (std::vector<std::string>{"gold", "silver"}));
  EXPECT_EQ(reward.ItemReward(), (std::pair<std::optional<std::string>, int32_t>{"b", 3}));
  EXPECT_EQ(reward.Skins(), (std::vector<std::string>{"s1", "", "s2"}));
  EXPECT_EQ(reward.SkinReward(), "s1");
}

TEST(PackReward, ACallbackDecidesTheTourIdEvenAfterTheSetter) {
  std::string tour = "Tour2";
  // The lambda captures tour by reference, so assigning to it below changes what the next read
  // gives.
  PackReward reward(Parse(R"({"chestsTourId": "Tour1"})"), [&tour] { return tour; });
  reward.SetChestsTourId("Tour9");
  EXPECT_EQ(reward.ChestsTourId(), "Tour2");
  tour = "Tour4";
  EXPECT_EQ(reward.ChestsTourId(), "Tour4");
  PackReward plain;
  plain.SetChestsTourId("Tour9");
  EXPECT_EQ(plain.ChestsTourId(), "Tour9");
}

TEST(PackReward, NegativeCurrenciesStayButDoNotCount) {
  // The checks ask for more than zero, so -3 is kept as a value yet reported as no currency.
  const PackReward reward(Parse(R"({"hardCurrency": -3, "softCurrency": -1})"));
  EXPECT_EQ(reward.HardCurrency(), -3);
  EXPECT_FALSE(reward.HasHardCurrency());
  EXPECT_FALSE(reward.HasSoftCurrency());
}

TEST(PackReward, AsBagPrizeCarriesCoinsGemsAndCardsOnly) {
  PackReward reward(Parse(R"({"hardCurrency": 1, "softCurrency": 2, "chests": {"gold": 1}, "skins": ["s"]})"));
  // AsBagPrize passes no id, hence the empty one; the gold bag and the skin add nothing to the
  // items.
  BagPrize none = reward.AsBagPrize();
  EXPECT_EQ(none.Id(), "");
  EXPECT_EQ(none.HardCurrency(), 1);
  EXPECT_EQ(none.SoftCurrency(), 2);
  EXPECT_TRUE(none.Items().empty());
  // Adding through the mutable accessor is enough, since each conversion builds its card list
  // afresh.
  reward.Items().emplace("ball", 3);
  const BagPrize cards = reward.AsBagPrize();
  ASSERT_EQ(cards.Items().size(), 1u);
  EXPECT_EQ(cards.Items()[0].Key(), "ball");
  EXPECT_EQ(cards.Items()[0].Quantity(), 3);
}

TEST(PackReward, BadMembersFailTheParse) {
  // Among the rows, a null count fails although a null skin is accepted, and 1e12 fails because it
  // lies beyond the int32_t limit of 2147483647.
  for (const char* text : {R"({"chests": {"gold": "many"}})", R"({"items": {"a": {}}})", R"({"items": {"a": null}})",
                           R"({"skins": [1]})", R"({"skins": "s"})", R"({"chests": [1]})",
                           R"({"hardCurrency": "lots"})", R"({"softCurrency": 1e12})", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(PackReward{Parse(text)}, core::JsonError);
  }
}

}  // namespace
}  // namespace metagame
