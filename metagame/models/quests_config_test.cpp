/*
 * Checks QuestsConfig and RewardTrackConfig with fixture files and inline JSON. Tests of partial
 * or rejected updates load a good fixture first, so that kept or cleared values can be told from
 * those of a newly built config. The two configs differ here: one keeps its values when a file has
 * no content, the other drops them.
 */
#include "metagame/models/quests_config.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"
#include "metagame/models/reward_track_config.h"

namespace metagame {
namespace {

TEST(QuestsConfig, FillsFromTheFixtureThroughTheDifficultyMapping) {
  QuestsConfig config;
  config.UpdateConfig(testing::ReadFixture("quests.json"));
  EXPECT_EQ(config.Hash(), "quests-h1");
  EXPECT_EQ(config.GetQuestChestPoints(QuestType::Daily, QuestDifficulty::Easy), 5);
  EXPECT_EQ(config.GetQuestChestPoints(QuestType::Daily, QuestDifficulty::Hard), 9);
  // Premium Easy pays 9 like Daily Hard, while Daily Easy pays 5, so the points depend on the
  // mapping of the class and not on the difficulty alone.
  EXPECT_EQ(config.GetQuestChestPoints(QuestType::Premium, QuestDifficulty::Easy), 9);
  EXPECT_THROW(config.GetQuestChestPoints(QuestType::Lifetime, QuestDifficulty::Easy), std::out_of_range);
  EXPECT_THROW(config.GetQuestChestPoints(QuestType::Premium, QuestDifficulty::Medium), std::out_of_range);
  EXPECT_EQ(config.FreeMaxNumberOfRerolls(), 1);
  EXPECT_EQ(config.PremiumMaxNumberOfRerolls(), 3);
  EXPECT_EQ(config.PercentageToConsiderQuestAlmostCompleted(), 90);
  EXPECT_EQ(config.PointsLeftToConsiderQuestAlmostCompleted(), 1);
}

TEST(QuestsConfig, AFileWithoutContentChangesNothing) {
  QuestsConfig config;
  config.UpdateConfig(testing::ReadFixture("quests.json"));
  // Only a hash is present, so UpdateConfig returns before it builds any map.
  config.UpdateConfig({{"hash", "h2"}});
  EXPECT_EQ(config.GetQuestChestPoints(QuestType::Daily, QuestDifficulty::Easy), 5);
  EXPECT_EQ(config.PremiumMaxNumberOfRerolls(), 3);
}

TEST(QuestsConfig, TwoNamesForOneValueOrAMissingMemberFailAndKeepTheConfig) {
  QuestsConfig config;
  config.UpdateConfig(testing::ReadFixture("quests.json"));
  const core::Json mapping = {{"difficultyRewardsMapping", {{"easy", "easy"}}}};
  // Builds a file with every required member. Its reroll limits are 7 where the fixture has 1 and
  // 3, so a partly applied update would show up in the checks below.
  const auto file = [&mapping](core::Json classes, core::Json points) {
    return core::Json{{"content",
                       {{"classes", std::move(classes)},
                        {"questChestPoints", std::move(points)},
                        {"maxNumberOfRerolls", 7},
                        {"premiumMaxNumberOfRerolls", 7}}}};
  };
  // Drops the last member UpdateConfig reads, so the failure comes when both maps and the free
  // limit are already parsed.
  core::Json no_rerolls = file({{"daily", mapping}}, {{"easy", 1}});
  no_rerolls["content"].erase("premiumMaxNumberOfRerolls");
  // In order: two unknown classes that both become Null; "Easy" and "hard!", which match no text
  // exactly and collide as Null too; a class without its mapping; points that are no number; a
  // missing reroll limit.
  for (const core::Json& bad :
       {file({{"weekly", mapping}, {"monthly", mapping}}, {{"easy", 1}}),
        file({{"daily", mapping}}, {{"Easy", 1}, {"hard!", 2}}), file({{"daily", core::Json::object()}}, {{"easy", 1}}),
        file({{"daily", mapping}}, {{"easy", "x"}}), no_rerolls}) {
    SCOPED_TRACE(bad.dump());
    EXPECT_THROW(config.UpdateConfig(bad), core::JsonError);
    // One config goes through all the bad files, so a change leaked by one of them would also be
    // seen in the later rounds.
    EXPECT_EQ(config.GetQuestChestPoints(QuestType::Daily, QuestDifficulty::Easy), 5);
    EXPECT_EQ(config.FreeMaxNumberOfRerolls(), 1);
  }
}

TEST(RewardTrackConfig, FillsFromTheFixture) {
  RewardTrackConfig config;
  config.UpdateConfig(testing::ReadFixture("reward_track.json"));
  EXPECT_EQ(config.Hash(), "track-h1");
  networking::EndMatchPlayerResult result;
  result.Score = 4;
  EXPECT_EQ(config.GetMatchPoints(result), 12);
  EXPECT_EQ(config.GetQuestPoints(QuestDifficulty::Easy), 10);
  EXPECT_EQ(config.GetQuestPoints(QuestDifficulty::Medium), 20);
  EXPECT_EQ(config.GetQuestPoints(QuestDifficulty::Hard), 0);
  // "Easy" names no difficulty.
  EXPECT_EQ(config.GetQuestPoints(QuestDifficulty::Null), 99);
}

TEST(RewardTrackConfig, AbsentSectionsReadAsNothing) {
  RewardTrackConfig config;
  config.UpdateConfig(testing::ReadFixture("reward_track.json"));
  // This file has content but no quest section, and the quest points of the fixture are gone
  // afterwards: an update replaces the sections and does not merge them.
  config.UpdateConfig(core::Json::parse(R"({"content": {"match": {"pointMultiplier": 3}}})"));
  EXPECT_EQ(config.Hash(), "");
  EXPECT_THROW(config.GetQuestPoints(QuestDifficulty::Easy), std::out_of_range);
  networking::EndMatchPlayerResult result;
  result.Score = -2;
  // A negative score is multiplied like any other, 3 * -2 = -6, and is not raised to 0.
  EXPECT_EQ(config.GetMatchPoints(result), -6);
  // 32767 * 2000000000 is 65534000000000, far beyond 32 bits; the result is held at the largest
  // int32_t instead of wrapping.
  config.UpdateConfig(core::Json::parse(R"({"content": {"match": {"pointMultiplier": 2000000000}}})"));
  result.Score = 32767;
  EXPECT_EQ(config.GetMatchPoints(result), 2147483647);
  // An empty file clears the multiplier as well, so the score of 32767 now gives 0.
  config.UpdateConfig(core::Json::object());
  EXPECT_EQ(config.GetMatchPoints(result), 0);
  EXPECT_THROW(config.UpdateConfig(core::Json::parse(R"({"content": {"match": {"pointMultiplier": "x"}}})")),
               core::JsonError);
  EXPECT_THROW(config.UpdateConfig(core::Json::parse(R"({"content": {"quest": {"claimValue": [1]}}})")),
               core::JsonError);
}

}  // namespace
}  // namespace metagame
