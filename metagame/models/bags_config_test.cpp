/*
 * Checks the bags config end to end: two fixture files are written to a temp folder, loaded and
 * merged, and the result fills the one config each test works on. `Filled` returns a reference to
 * that member, so a later update through `config_` shows in the reference a test already holds.
 * `Merged` builds new JSON at each call, which lets the failure tests damage their own copy. Those
 * tests start from a filled config and check that a rejected update changes nothing.
 */
#include "metagame/models/bags_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/atomic_file.h"
#include "core/connection/metagame_config_loader.h"
#include "metagame/models/config_test_support.h"
#include "metagame/models/storage_test_support.h"

namespace metagame {
namespace {

// The two bag files stored as a real loader keeps them, then merged.
class BagsConfigTest : public TempFolderTest {
 protected:
  // The base runs first because `folder_` belongs to it. A fatal assertion in here also keeps the
  // test body from running on half the files.
  void SetUp() override {
    TempFolderTest::SetUp();
    for (const char* type : {"bags_match", "bags_rest"}) {
      ASSERT_TRUE(core::WriteFileAtomically(folder_ / (std::string(type) + "-data"),
                                            testing::ReadFixtureText(std::string(type) + ".json")));
    }
  }
  core::Json Merged() {
    core::MetagameConfigLoader loader(folder_, {"bags_match", "bags_rest"});
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, so it cannot stand in
    // a function that returns one.
    EXPECT_TRUE(loader.LoadLocalConfig("bags_match"));
    EXPECT_TRUE(loader.LoadLocalConfig("bags_rest"));
    return core::MetagameConfigHelper::MergeConfigs({"bags_match", "bags_rest"}, loader);
  }
  BagsConfig& Filled() {
    config_.UpdateConfig(Merged());
    return config_;
  }

  BagsConfig config_;
};

TEST_F(BagsConfigTest, FillsFromTwoMergedFiles) {
  const BagsConfig& config = Filled();
  EXPECT_EQ(config.Hash(), "bags-rest-h1");
  ASSERT_EQ(config.MatchBagConfigs().size(), 2u);
  // File order, not name order: a sorted container would put gold first.
  EXPECT_EQ(config.MatchBagConfigs()[0]->SubType(), "silver");
  EXPECT_EQ(config.MatchBagConfigs()[1]->SubType(), "gold");
  EXPECT_EQ(config.MatchBagConfigs()[1]->Type(), "match");
  EXPECT_EQ(config.GetTotalSecondsToOpen("gold"), 28800);
  EXPECT_EQ(config.GetTotalSecondsToOpen("bronze"), 0);
  EXPECT_EQ(config.GetMatchBagConfigWithType("bronze"), nullptr);

  const MatchBagConfigPtr silver = config.GetMatchBagConfigWithType("silver");
  ASSERT_NE(silver, nullptr);
  EXPECT_FLOAT_EQ(silver->RarityToProbability().at("rare"), 0.25f);
  // The tutorial "Tour1" replaces the tour entry, and its last step stands.
  ASSERT_EQ(silver->PrizePerTour().size(), 1u);
  EXPECT_EQ(silver->PrizePerTour().at("Tour1").MaxGold(), 3);
  EXPECT_EQ(silver->PrizePerTour().at("Tour1").NumberOfFixedItems(), 2);
  EXPECT_TRUE(config.GetMatchBagConfigWithType("gold")->PrizePerTour().empty());

  ASSERT_EQ(config.GetMatchChestAccelerationCosts().size(), 2u);
  EXPECT_EQ(config.GetMatchChestAccelerationCosts()[1].HoursRemaining, 1);
  // Within this tier an hour of unlock time costs 3600 / 120 = 30 gems.
  EXPECT_EQ(config.GetMatchChestAccelerationCosts()[1].SecondsPerGem, 120);

  const VictoryBagConfig victory = config.GetVictoryBagConfig();
  EXPECT_EQ(victory.PointsToUnlock, 10);
  EXPECT_EQ(victory.QuestChestPointsDifficulty, QuestDifficulty::Medium);
  EXPECT_EQ(victory.RewardTrackClaimScore, 4);

  const FreeBagConfig free = config.GetFreeBagConfig();
  EXPECT_EQ(free.ClaimInterval(), 14400);
  EXPECT_FLOAT_EQ(free.TourTrophiesThreshold(), 0.5f);
  EXPECT_EQ(free.MaxNumberOfRerolls(), 0);
  EXPECT_EQ(free.PrizePerTour().at("Tour2").NumberOfRandomItems(), 2);
  // Each call returns a new FreeBagConfig, yet both hold the same map through a shared pointer, so
  // the addresses match. A deep copy would fail here.
  EXPECT_EQ(&free.PrizePerTour(), &config.GetFreeBagConfig().PrizePerTour());

  const auto quest = config.GetQuestBagConfig();
  ASSERT_TRUE(quest->Cycle && quest->Types);
  EXPECT_EQ(*quest->Cycle, (std::vector<std::string>{"q_small", "q_small", "q_big"}));
  // q_small leads because the map keeps file order; by name q_big would come first.
  EXPECT_EQ(quest->Types->begin()->first, "q_small");
  EXPECT_EQ(quest->Types->at("q_big").PointsToClaim, 120);
}

TEST_F(BagsConfigTest, RerollsAreCappedPerTour) {
  const BagsConfig& config = Filled();
  PackReward reward;
  reward.SetChestsRerolls(5);
  reward.SetChestsTourId("Tour1");
  // min(5, 2) = 2: the tour's limit wins.
  EXPECT_EQ(config.GetChestsRerolls(reward), 2);
  reward.SetChestsTourId("Tour9");
  // Tour9 has no limit, so its cap is the int32_t maximum and the reward's own 5 stands.
  EXPECT_EQ(config.GetChestsRerolls(reward), 5);
  EXPECT_EQ(config.GetMaxChestRerolls("Tour9"), 2147483647);
  EXPECT_EQ(config.GetMaxChestRerolls("Tour2"), 3);
}

TEST_F(BagsConfigTest, VictoryPointsComeFromTheDailyQuestsOfItsDifficulty) {
  const BagsConfig& config = Filled();
  QuestsConfig quests;
  quests.UpdateConfig(testing::ReadFixture("quests.json"));
  // The points are looked up in the quests config at each call, not stored with the bag: daily
  // quests of Medium difficulty give 5.
  EXPECT_EQ(config.GetVictoryBagConfig().GetQuestChestPoints(quests), 5);
  core::Json merged = Merged();
  merged["content"]["victory"]["questChestPointsDifficulty"] = "Medium";
  config_.UpdateConfig(merged);
  // The capitalised name is not recognised. That does not fail the update: the difficulty becomes
  // Null.
  EXPECT_EQ(config.GetVictoryBagConfig().QuestChestPointsDifficulty, QuestDifficulty::Null);
}

TEST_F(BagsConfigTest, AFileWithoutContentResetsOnlyBagsVictoryAndQuest) {
  BagsConfig& config = Filled();
  // An absent "content" is a valid update, unlike one of the wrong kind or with sections left out,
  // which throws.
  config.UpdateConfig({{"hash", "h2"}});
  EXPECT_TRUE(config.MatchBagConfigs().empty());
  const VictoryBagConfig victory = config.GetVictoryBagConfig();
  EXPECT_EQ(victory.PointsToUnlock, 0);
  EXPECT_EQ(victory.QuestChestPointsDifficulty, QuestDifficulty::Easy);
  EXPECT_EQ(victory.RewardTrackClaimScore, 0);
  EXPECT_FALSE(config.GetQuestBagConfig()->Cycle.has_value());
  EXPECT_EQ(config.GetFreeBagConfig().ClaimInterval(), 14400);
  EXPECT_EQ(config.GetMatchChestAccelerationCosts().size(), 2u);
  EXPECT_EQ(config.GetMaxChestRerolls("Tour1"), 2);
  EXPECT_EQ(config.Hash(), "h2");
}

// The bad lists are: no tier at all, a first tier at 1 hour, 0 seconds per gem, and -1 seconds in
// the second tier. The last one shows that the tiers after the first are checked too.
TEST_F(BagsConfigTest, TiersMustStartAtZeroHoursAndSellSecondsElseTheHeldOnesStay) {
  BagsConfig& config = Filled();
  const auto with_tiers = [this](core::Json tiers) {
    core::Json merged = Merged();
    merged["content"]["match"]["accelerationCost"] = std::move(tiers);
    // A valid new limit rides along with the bad tiers. Tour1 was 2, so a 9 afterwards would show
    // that part of the rejected file was applied.
    merged["content"]["maxRerollsPerTour"] = {{"Tour1", 9}};
    return merged;
  };
  // clang-format off
  const core::Json bad[] = {
      with_tiers(core::Json::array()),
      with_tiers(core::Json::parse(R"([{"hoursRemaining": 1, "secondsPerGem": 60}])")),
      with_tiers(core::Json::parse(R"([{"hoursRemaining": 0, "secondsPerGem": 0}])")),
      with_tiers(core::Json::parse(R"([{"hoursRemaining": 0, "secondsPerGem": 60}, {"hoursRemaining": 2, "secondsPerGem": -1}])")),
  };
  // clang-format on
  for (const core::Json& merged : bad) {
    SCOPED_TRACE(merged["content"]["match"]["accelerationCost"].dump());
    EXPECT_THROW(config.UpdateConfig(merged), core::JsonError);
    EXPECT_EQ(config.GetMatchChestAccelerationCosts().size(), 2u);
    EXPECT_EQ(config.GetMaxChestRerolls("Tour1"), 2);
  }
}

TEST_F(BagsConfigTest, BadFilesFailAndKeepTheConfig) {
  BagsConfig& config = Filled();
  // Damages one spot of a freshly merged file: a discarded value means erase the member, anything
  // else overwrites it.
  const auto broken = [this](const char* pointer, core::Json value) {
    core::Json merged = Merged();
    // With a new hash, the check of Hash() below also catches an update that took the hash before
    // it failed.
    merged["hash"] = "bad";
    const core::Json::json_pointer at(pointer);
    if (value.is_discarded()) {
      // Erasing by key needs an object as the parent, which holds for each path passed with
      // `erase`.
      merged.at(at.parent_pointer()).erase(at.back());
    } else {
      merged[at] = std::move(value);
    }
    return merged;
  };
  const core::Json erase(core::Json::value_t::discarded);
  for (const core::Json& merged : {
           broken("/content/match/subType", "silver"),
           broken("/content/match/subType/gold/unlockTime", erase),
           broken("/content/match/subType/gold/itemProbabilities", erase),
           broken("/content/match/subType/silver/tutorials/Tour1/steps/2", 5),
           broken("/content/match/subType/silver/tutorials/Tour1/steps", erase),
           broken("/content/match/subType/silver/tours", core::Json::array()),
           broken("/content/victory", erase),
           broken("/content/free/tourTrophiesThreshold", erase),
           broken("/content/quest/cycle", core::Json::array({"q_small", 5})),
           broken("/content/quest/types", erase),
           broken("/content/maxRerollsPerTour", erase),
           broken("/content", core::Json::array()),
       }) {
    SCOPED_TRACE(merged.dump());
    // The cases share one config without refilling it, because each rejected update must leave it
    // as it was.
    EXPECT_THROW(config.UpdateConfig(merged), core::JsonError);
    EXPECT_EQ(config.Hash(), "bags-rest-h1");
    EXPECT_EQ(config.MatchBagConfigs().size(), 2u);
    EXPECT_EQ(config.GetVictoryBagConfig().PointsToUnlock, 10);
  }
}

}  // namespace
}  // namespace metagame
