/*
 * Runs RewardClaimer over real player, bag and inventory caches filled from fixtures, and reads
 * the effect back from those caches. Balances that the fixtures may already hold are compared as
 * differences from a value taken before the claim.
 */
#include "metagame/caches/reward_claimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "metagame/caches/season_bag_test_support.h"

namespace metagame {
namespace {

using testing::CacheFixture;
using testing::ModelsFixture;

class RewardClaimerTest : public testing::SeasonWorld {
 protected:
  RewardClaimerTest() {
    catalogue_->UpdateConfig(CacheFixture("items.json"));
    skins_.UpdateConfig(ModelsFixture("skins.json"));
    bag_cache_.UpdateCache(CacheFixture("chests.json"));
    inventory_.UpdateCache(CacheFixture("inventory.json"));
  }

  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  SkinConfigCollection skins_;
  // Declaration order matters from here on: the inventory takes the catalogue and the skins
  // declared above it, and the claimer keeps references to both caches, so it comes last and is
  // destroyed first.
  BagCache bag_cache_{player_cache_, premium_cache_, season_cache_, bags_, runtime_, quests_, tours_, clock_};
  InventoryCache inventory_{catalogue_, skins_, nullptr, nullptr};
  RewardClaimer claimer_{player_cache_, bag_cache_, inventory_};
};

TEST_F(RewardClaimerTest, AClaimCreditsCurrenciesBagsCardsAndSkins) {
  const int64_t coins = player_cache_.SoftCurrency();
  const int32_t pending = bag_cache_.CountPendingChests();
  // One reward touches the three caches at once. It names two skins, but only skin_gold is
  // reported as new, so NewSkins can be shorter than the reward's own list.
  const ClaimedReward claimed = claimer_.ClaimReward(PackReward(core::Json::parse(
      R"({"softCurrency": 50, "chests": {"gold": 2}, "items": {"band": 1}, "skins": ["skin_gold", "skin_red"]})")));
  EXPECT_EQ(player_cache_.SoftCurrency(), coins + 50);
  EXPECT_EQ(bag_cache_.CountPendingChests(), pending + 2);
  EXPECT_EQ(inventory_.GetCopiesOwned("band"), 1);
  EXPECT_EQ(claimed.NewSkins, (std::vector<std::string>{"skin_gold"}));
  EXPECT_EQ(claimed.PackReward.SoftCurrency(), 50);

  // A reward without skins gives an empty list.
  EXPECT_TRUE(claimer_.ClaimReward(PackReward(core::Json::parse(R"({"hardCurrency": 1})"))).NewSkins.empty());
}

TEST_F(RewardClaimerTest, AnOfferClaimedTwiceCountsAndCreditsTwiceWithoutALimitCheck) {
  // The limit is 1 and the offer is claimed twice: the count goes from 0 to 2, and two claims of 2
  // copies add 4.
  RemoteOffer offer(core::Json::parse(R"({"id": "offer-1", "validUntil": "2026-02-01T00:00:00Z", "purchaseCount": 0,
      "packInfo": {"packId": "p1", "buyInfo": {"hardCurrency": 10}, "purchaseCountLimit": 1,
                   "reward": {"items": {"coach_2": 2}}}})"),
                    clock_, localization_);
  const int32_t copies = inventory_.GetCopiesOwned("coach_2");
  claimer_.ClaimOfferReward(offer);
  claimer_.ClaimOfferReward(offer);
  EXPECT_EQ(offer.PurchaseCount(), 2);
  EXPECT_EQ(inventory_.GetCopiesOwned("coach_2"), copies + 4);
}

}  // namespace
}  // namespace metagame
