// The offer utilities over the fixture login: grouping, the bag order by the
// shop's bag-pack prices (the fixture's "epic" pack costs more gems than its
// "rare" one; "gold" has no pack) and the prize descriptions, read through
// texts that show their keys and arguments.

#include "ui/screens/shop/offer_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"

namespace shop {
namespace {

using Groups = std::vector<std::vector<std::string>>;

// Copies each group as it comes, because the iterator clears and refills its one group vector on
// every step.
Groups Walk(const OfferGroups<std::string>& groups) {
  Groups walked;
  for (const std::vector<std::string>& group : groups) walked.push_back(group);
  return walked;
}

TEST(OfferUtilsGroup, HeadsTakeEveryLaterMatchInListOrderComparedWithTheHeadOnly) {
  // Offers "<group letter><n>": a head takes a candidate of its own letter.
  // "x" matches nothing, not even another "x".
  const auto sameLetter = [](const std::string& head, const std::string& candidate) {
    // Makes the test false even for an "x" head against itself. A head is placed without being
    // tested, so "x1" still gets a group of its own.
    return head[0] != 'x' && head[0] == candidate[0];
  };
  struct Case {
    std::vector<std::string> offers;
    Groups groups;
  };
  // In the last case "b1" takes "b2" and "b3" across the offers between them; the walk then goes
  // on at "a1", steps over the placed "b2" and "a2", and ends with "x1". The empty list checks
  // that begin equals end at once.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"x1", "x2", "x3"}, {{"x1"}, {"x2"}, {"x3"}}},
      {{"a1", "b1", "a2"}, {{"a1", "a2"}, {"b1"}}},
      {{"b1", "a1", "b2", "a2", "x1", "b3"}, {{"b1", "b2", "b3"}, {"a1", "a2"}, {"x1"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(OfferUtils::Group(c.offers, sameLetter)), c.groups);

  // Candidates are never compared with other members: "ab" joins "a" but "b" does not join through it.
  const auto startsWithHead = [](const std::string& head, const std::string& candidate) {
    return candidate.starts_with(head);
  };
  // The type is spelled out because it cannot be deduced from a braced list.
  EXPECT_EQ(Walk(OfferUtils::Group<std::string>({"a", "ab", "b", "abc"}, startsWithHead)),
            Groups({{"a", "ab", "abc"}, {"b"}}));
}

// The counter shows when the work is done. Making the groups compares nothing; begin tests head 1
// against 2 and 3, which is 2 calls; the step to head 2 tests it against 3, which makes 3.
TEST(OfferUtilsGroup, GroupsAreBuiltWhileWalkedAndEveryWalkStartsAgain) {
  int compared = 0;
  const auto groups = OfferUtils::Group<int>({1, 2, 3}, [&](int, int) {
    ++compared;
    return false;
  });
  EXPECT_EQ(compared, 0);
  auto it = groups.begin();
  EXPECT_EQ(compared, 2);
  ++it;
  EXPECT_EQ(compared, 3);
  EXPECT_EQ(*it, std::vector<int>({2}));
  // A second begin has its own marks for placed offers, so it yields the first group again while
  // the other iterator stands on the second.
  EXPECT_EQ(*groups.begin(), std::vector<int>({1}));
}

class OfferUtilsTest : public ::testing::Test {
 protected:
  OfferUtilsTest() {
    backend.Login().LoadAll();
    // Art exists for these three types alone, so a type such as "mystery" takes the path without
    // art. The name keys are "bag_epic", "bag_rare" and "bag_gold", as the expected texts show
    // them.
    for (const char* type : {"epic", "rare", "gold"}) {
      auto bag = std::make_shared<assets::BagAssets>();
      bag->bagType = type;
      bag->nameKey = std::string("bag_") + type;
      bags.bagAssets.push_back(bag);
    }
  }

  // The result holds references into the fixture and its backend and is made anew for each call,
  // so it must not outlive the test.
  OfferDescriptionSources Sources() {
    return {texts,
            items,
            bags,
            *backend.Configs().SkinsConfig(),
            *backend.Configs().ToursConfig(),
            *backend.Caches().ShopCache};
  }
  static metagame::PackReward Reward(const char* json) { return metagame::PackReward(core::Json::parse(json)); }

  // Stands first because items is built from the backend's world.
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items{backend.World()};
  assets::BagAssetsFactory bags;
};

TEST_F(OfferUtilsTest, TheStoresOffersGroupByTheirExpiry) {
  // The fixture store's remote offers, in the shop's order: "r_soon" and "r_popup" both end on the 28th.
  std::vector<const metagame::IOffer*> offers;
  // Pointers are grouped, since OfferGroups copies its elements; they point into the shop cache,
  // which outlives the walk.
  for (const metagame::RemoteOffer& offer : backend.Caches().ShopCache->RemoteOffers()) offers.push_back(&offer);
  std::vector<std::vector<std::string>> ids;
  for (const auto& group : OfferUtils::Group<const metagame::IOffer*>(
           offers, [](const metagame::IOffer*head, const metagame::IOffer*candidate) {
             return head->ExpirationTime() == candidate->ExpirationTime();
           })) {
    ids.emplace_back();
    for (const metagame::IOffer* offer : group) ids.back().push_back(offer->Id());
  }
  EXPECT_EQ(ids, std::vector<std::vector<std::string>>({{"r_gone"}, {"r_top"}, {"r_soon", "r_popup"}, {"r_late"}}));
}

// "gold" and "none" both lack a pack and so keep the order they came in, behind the priced two.
// The reversed pair below shows that the price decides, not the input order.
TEST_F(OfferUtilsTest, BagTypesGoByTheirPackGemPriceHighestFirstUnpricedLastInInputOrder) {
  const metagame::IShopCacheReadonly& shop = *backend.Caches().ShopCache;
  EXPECT_EQ(OfferUtils::OrderByPrice({"gold", "epic", "none", "rare"}, shop),
            std::vector<std::string>({"epic", "rare", "gold", "none"}));
  EXPECT_EQ(OfferUtils::OrderByPrice({"rare", "epic"}, shop), std::vector<std::string>({"epic", "rare"}));
  EXPECT_TRUE(OfferUtils::OrderByPrice({}, shop).empty());
}

TEST_F(OfferUtilsTest, BagDescriptionsListTheBagsByPriceThenTheirTourInlineOrOnASecondLine) {
  // The tour's number is read from the config, so the expected text follows the fixture's data.
  const std::string tour =
      "matchlog_tour_label(" + std::to_string(backend.Configs().ToursConfig()->GetTourById("Tour2").TourNumber()) + ")";
  // The JSON names "rare" first and the text starts with "epic", which shows the sorting by price.
  // The count of 2 gives the "2x " prefix, while the single bag has none.
  const metagame::PackReward two = Reward(R"({"chests": {"rare": 1, "epic": 2}, "chestsTourId": "Tour2"})");
  const std::string bags_text = "2x shop_arena_bag_title(bag_epic) + shop_arena_bag_title(bag_rare)";
  EXPECT_EQ(OfferUtils::FormatBagPrizeInlineDescription(two, Sources()), bags_text + " - " + tour);
  EXPECT_EQ(OfferUtils::FormatBagPrizeMultilineDescription(two, Sources()), bags_text + "\n" + tour);
  EXPECT_EQ(OfferUtils::FormatSmallPrizeDescription(two, Sources()), bags_text + "\n" + tour);

  // One bag type stays on one line, even where two lines were asked for; a count of 0 is not shown.
  const metagame::PackReward one = Reward(R"({"chests": {"rare": 3}, "chestsTourId": "Tour2"})");
  EXPECT_EQ(OfferUtils::FormatBagPrizeMultilineDescription(one, Sources()),
            "3x shop_arena_bag_title(bag_rare) - " + tour);
  const metagame::PackReward empty_entry = Reward(R"({"chests": {"rare": 1, "epic": 0}, "chestsTourId": "Tour2"})");
  EXPECT_EQ(OfferUtils::FormatBagPrizesDescription(empty_entry, Sources()), "shop_arena_bag_title(bag_rare)");
}

TEST_F(OfferUtilsTest, TheWholeRewardNamesSkinsItemsBagsGemsAndCoinsInThatOrder) {
  // The item count of 4 must not appear in the text; the name stands alone.
  const metagame::PackReward reward = Reward(R"({"skins": ["skin_blue"], "items": {"band": 4}, "softCurrency": 50})");
  EXPECT_EQ(OfferUtils::FormatBigPrizeDescription(reward, Sources()),
            "prize_outfit(skinname_skin_blue(name_char_b)) + name_band + prize_coins");

  // The JSON lists the currencies first, yet the text ends with them: the order comes from the
  // formatter, not from the reward.
  const metagame::PackReward all = Reward(
      R"({"softCurrency": 5, "hardCurrency": 5, "chests": {"gold": 1}, "chestsTourId": "Tour1", "items": {"diet": 1}})");
  const std::string tour =
      "matchlog_tour_label(" + std::to_string(backend.Configs().ToursConfig()->GetTourById("Tour1").TourNumber()) + ")";
  EXPECT_EQ(OfferUtils::FormatBigPrizeDescription(all, Sources()),
            "name_diet + shop_arena_bag_title(bag_gold) - " + tour + " + prize_gems + prize_coins");
  // The half-width description speaks of bags only.
  EXPECT_EQ(OfferUtils::FormatSmallPrizeDescription(reward, Sources()), "");
}

// The unknown skin comes first and the bag without art stands between the two named parts, so a
// leading or doubled " + " would show here. The tour label goes with the bag, as there is no bag
// left to describe.
TEST_F(OfferUtilsTest, ASkinOrBagWithoutConfigOrArtIsLeftOutOfTheDescription) {
  const metagame::PackReward reward =
      Reward(R"({"skins": ["skin_unknown", "skin_red"], "chests": {"mystery": 2}, "softCurrency": 1})");
  EXPECT_EQ(OfferUtils::FormatBigPrizeDescription(reward, Sources()),
            "prize_outfit(skinname_skin_red(name_char_a)) + prize_coins");
  EXPECT_EQ(OfferUtils::FormatSmallPrizeDescription(reward, Sources()), "");
}

}  // namespace
}  // namespace shop
