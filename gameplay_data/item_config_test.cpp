/*
 * Checks how one catalogue entry is parsed and how its level arithmetic behaves, up to the int
 * limits. Items come from the shared fixture through Entry, or from inline JSON when a case needs
 * an odd or broken shape. The expected numbers depend on the fixture's values, so a change to an
 * entry there can break several tests here. Parsing failures are expected as core::JsonError, bad
 * levels as std::out_of_range and access by the wrong item type as MethodAccessError.
 */
#include "gameplay_data/item_config.h"

#include <gtest/gtest.h>

#include <limits>

#include "gameplay_data/item_test_support.h"

namespace gameplay_data {
namespace {

using core::Json;

// Builds a new item on each call, with the fixture's member name as its id.
ItemConfig Entry(const char* id) { return ItemConfig(id, testing::ItemsFile()["content"][id]); }

// The fixture gives nearly each key its own number, so two swapped fields show up. The exception
// is 2, shared by AccuracyServe and Speed.
TEST(ItemConfig, ReadsPhysicsUnderTheFilesCrosswiseNames) {
  const ItemConfig item = Entry("char");
  const PhysicsItemInfo& p = item.GetPhysics(0);
  EXPECT_EQ(p.PowerServe, 1);
  EXPECT_EQ(p.AccuracyServe, 2);
  EXPECT_EQ(p.PowerAttack, 3);
  EXPECT_EQ(p.AccuracyAttack, 4);
  EXPECT_EQ(p.PowerBlocking, 5);     // "blocking"
  EXPECT_EQ(p.AccuracyBlocking, 6);  // "defense"
  EXPECT_EQ(p.PowerSetting, 7);
  EXPECT_EQ(p.AccuracySetting, 8);
  EXPECT_EQ(p.Speed, 2);     // "agility"
  EXPECT_EQ(p.Stamina, 10);  // "defenseAccuracy"
}

TEST(ItemConfig, LevelsAreStoredRelativeToTheBaseLevel) {
  const ItemConfig base1 = Entry("char");   // base level 1 by default, two steps
  const ItemConfig base3 = Entry("char2");  // base level 3, one step
  EXPECT_EQ(base1.MetagameInfo().BaseLevel(), 1);
  EXPECT_EQ(base1.GetDisplayLevel(0), 1);
  // The list index is level + base level - 1, here 2 + 1 - 1 = 2, the third entry.
  EXPECT_EQ(base1.GetPhysics(2).PowerServe, 21);
  EXPECT_EQ(base3.GetDisplayLevel(0), 3);
  // Base level 3 plus one upgrade step.
  EXPECT_EQ(base3.GetDisplayMaxLevel(), 4);
  EXPECT_EQ(base3.GetPhysics(0).Speed, 7);  // entry 2
  EXPECT_EQ(base3.GetPhysics(1).Speed, 8);
  // Index 2 + 3 - 1 = 4 is one past the end, since level 1 reached index 3 just above.
  EXPECT_THROW(base3.GetPhysics(2), std::out_of_range);
  EXPECT_THROW(base1.GetPhysics(-1), std::out_of_range);
  // In plain int arithmetic, adding the base level to this value would overflow before the range
  // check could reject it.
  EXPECT_THROW(base3.GetPhysics(std::numeric_limits<int>::max()), std::out_of_range);
  EXPECT_THROW(base1.GetPhysics(std::numeric_limits<int>::min()), std::out_of_range);
}

TEST(ItemConfig, LevelHelpersAtTheIntLimitsClampInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const ItemConfig base1 = Entry("char");  // two steps
  EXPECT_EQ(base1.GetDisplayLevel(kMax), kMax);
  // The cap is a shown level, so it becomes 4 - 1 = 3 in stored terms. The item has only two
  // steps, so the cap alone sets this limit, not the maximum level.
  EXPECT_EQ(base1.GetCappedLevel(kMax, 4), 3);
  EXPECT_EQ(base1.GetCappedLevel(kMax, kMax), kMax - 1);
  // A level below zero comes back as 0.
  EXPECT_EQ(base1.GetCappedLevel(kMin, kMax), 0);
  EXPECT_EQ(base1.GetNextLevel(kMax), 2);

  Json entry = testing::ItemsFile()["content"]["char"];
  entry["metagame"]["baseLevel"] = kMax;
  const ItemConfig top("top", entry);
  EXPECT_EQ(top.GetDisplayLevel(0), kMax);
  EXPECT_EQ(top.GetDisplayLevel(kMax), kMax);
  EXPECT_EQ(top.GetDisplayMaxLevel(), kMax);
  // The cap lies far below the base level, so cap minus base is negative and the result is raised
  // to 0.
  EXPECT_EQ(top.GetCappedLevel(kMax, 10), 0);
  EXPECT_EQ(top.GetCappedLevel(5, kMax), 0);
  entry["metagame"]["baseLevel"] = kMin;
  const ItemConfig bottom("bottom", entry);
  EXPECT_EQ(bottom.GetDisplayLevel(-1), kMin);
  // The cap minus this base is 4294967295, beyond int, so the wide result must not be narrowed
  // before it is compared with the level.
  EXPECT_EQ(bottom.GetCappedLevel(kMax, kMax), kMax);
}

TEST(ItemConfig, LevelArithmetic) {
  const ItemConfig item = Entry("char");
  EXPECT_EQ(item.GetMaxLevel(), 2);
  EXPECT_EQ(item.GetNextLevel(1), 2);
  // Level 2 is already the maximum, so the next level stays there.
  EXPECT_EQ(item.GetNextLevel(2), 2);
  EXPECT_TRUE(item.IsMaxLevel(2));
  EXPECT_EQ(item.GetCappedLevel(5, 4), 3);
  EXPECT_EQ(item.GetCappedLevel(0, 0), 0);
  // Shown cap 2 is under base level 3: 2 - 3 = -1, which is raised to 0.
  EXPECT_EQ(Entry("char2").GetCappedLevel(1, 2), 0);
  const ItemInfo& info = item.MetagameInfo();
  // Steps are indexed by the current level, so this is the cost of going from 1 to 2. From level 2
  // there is no step left.
  EXPECT_EQ(info.GetCopiesForNextLevel(1), 4);
  EXPECT_EQ(info.GetCopiesForNextLevel(2), -1);
  // Past the last step the lookup yields an entry of zeros instead of throwing.
  EXPECT_EQ(info.GetMetagameItemUpgradeInfo(2).Quantity, 0);
  EXPECT_EQ(info.GetMetagameItemUpgradeInfo(2).SoftCurrencyCost, 0);
  // The first step needs two copies: two are enough and one is not. At level 2 no number of copies
  // helps.
  EXPECT_TRUE(item.IsUpgradeAvailable(0, 2));
  EXPECT_FALSE(item.IsUpgradeAvailable(0, 1));
  EXPECT_FALSE(item.IsUpgradeAvailable(2, 100));
}

TEST(ItemConfig, StarterItemsHaveNoStepsAndAreNotStrings) {
  EXPECT_TRUE(Entry("glasses").IsStarterItem());
  EXPECT_FALSE(Entry("glasses").IsUpgradeAvailable(0, 1000));
  // A String is excluded by its type, whether or not it has steps. The coach is equipment, so it
  // is its upgrade steps that exclude it.
  EXPECT_FALSE(Entry("string").IsStarterItem());
  EXPECT_FALSE(Entry("coach").IsStarterItem());
  EXPECT_TRUE(Entry("string").IsConsumable());
  EXPECT_TRUE(Entry("coach").IsEquipment());
}

TEST(ItemConfig, RelevantAttributesComeFromEveryPhysicsKey) {
  const ItemConfig item = Entry("char");
  for (auto a :
       {AttributeIdentifierType::SERVE, AttributeIdentifierType::ATTACK, AttributeIdentifierType::DEFENSE,
        AttributeIdentifierType::SETTING, AttributeIdentifierType::AGILITY, AttributeIdentifierType::STAMINA}) {
    EXPECT_TRUE(item.IsRelevantAttribute(a)) << static_cast<int>(a);
  }
  EXPECT_FALSE(item.IsRelevantAttribute(AttributeIdentifierType::RECOVER));
  // The one physics key here feeds no attribute, so the relevant set must hold none of the values
  // 0 to 17.
  const Json only_recover = Json::parse(
      R"({"physics": [{"minRecoverTime": 1}], "metagame": {"rarity": 0, "type": 1, "category": 0, "upgrades": []}})");
  const ItemConfig recover("x", only_recover);
  for (int a = 0; a <= 17; ++a) EXPECT_FALSE(recover.IsRelevantAttribute(static_cast<AttributeIdentifierType>(a)));
  EXPECT_TRUE(Entry("glasses").IsRelevantAttribute(AttributeIdentifierType::DEFENSE));
}

TEST(ItemConfig, ConstantsDefaultWhenAbsentAndBelongToCharactersOnly) {
  const ItemConfig item = Entry("char2");
  EXPECT_EQ(item.GetConstantPhysics().ScoreByBallSpeedCurveType, -1);
  EXPECT_EQ(item.GetConstantPhysics().ScoreByHandicapTimeCurveType, -1);
  EXPECT_EQ(item.GetConstantPhysics().MaxShotSpeed, 0);
  // A Character without any constants still gets a default block instead of an error.
  const Json bare =
      Json::parse(R"({"physics": [], "metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": []}})");
  EXPECT_EQ(ItemConfig("c", bare).GetConstantPhysics().ScoreByBallDistanceCurveType, -1);
  try {
    Entry("coach").GetConstantPhysics();
    // Reached only when the call above did not throw.
    FAIL();
  } catch (const MethodAccessError& e) {
    EXPECT_STREQ(e.what(), "Should not access ConstantPhysics through a item of type Coach");
  }
  // The file's types are stored untested: an unknown one is named by its number.
  const Json odd =
      Json::parse(R"({"physics": [], "metagame": {"rarity": 0, "type": 9, "category": 0, "upgrades": []}})");
  // The inner catch checks the text and rethrows, so the outer check also fails if nothing was
  // thrown.
  EXPECT_THROW(
      {
        try {
          ItemConfig("odd", odd).GetConstantPhysics();
        } catch (const MethodAccessError& e) {
          EXPECT_STREQ(e.what(), "Should not access ConstantPhysics through a item of type 9");
          throw;
        }
      },
      MethodAccessError);
}

TEST(ItemConfig, SkillsParseOrDefault) {
  const ItemConfig item = Entry("string");
  const StringSkillsAttributes& skills = item.SkillAttributes();
  EXPECT_TRUE(skills.Counters.empty());
  EXPECT_FLOAT_EQ(skills.LongCatch.Value(), 1.2f);
  EXPECT_FLOAT_EQ(skills.LongCatch.GetMaxSpeedBoostWithIndex(1), 1.1f);
  EXPECT_FLOAT_EQ(skills.QuickCatch.Value(), 0.8f);
  EXPECT_FLOAT_EQ(skills.StaminaBuff.StaminaMultiplier, 1.5f);
  EXPECT_FLOAT_EQ(skills.CriticalBuff.CriticalChance, 0.1f);
  EXPECT_FLOAT_EQ(skills.CriticalBuff.PowerMultiplier, 2);

  // Skills with nothing but counterStroke must give the same neutral values as the coach:
  // multipliers of 1, which change nothing when applied, and a critical chance of 0.
  const Json only_counters = Json::parse(R"({"physics": [], "skills": {"counterStroke": []},
      "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})");
  for (const ItemConfig& counters_only : {Entry("coach"), ItemConfig("s", only_counters)}) {
    const auto& d = counters_only.SkillAttributes();
    EXPECT_EQ(d.LongCatch.Value(), 1);
    EXPECT_EQ(d.QuickCatch.Value(), 1);
    EXPECT_EQ(d.StaminaBuff.StaminaMultiplier, 1);
    EXPECT_EQ(d.CriticalBuff.CriticalChance, 0);
  }
}

TEST(ItemConfig, MultipliersReadTheirTextAsTheJsonGettersDo) {
  // Texts may carry surrounding spaces or a leading plus and may be mixed with plain numbers. The
  // values are exact in binary, so EXPECT_EQ is enough below.
  const Json entry = Json::parse(R"({"physics": [], "skills": {"quickCatch": {"multipliers": [" 0.5 ", "+0.75", 2]}},
      "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})");
  const ItemConfig item("s", entry);
  const QuickCatchAttributes& quick = item.SkillAttributes().QuickCatch;
  EXPECT_EQ(quick.GetUnableToSwingMultiplierWithIndex(0), 0.5f);
  EXPECT_EQ(quick.GetUnableToSwingMultiplierWithIndex(1), 0.75f);
  EXPECT_EQ(quick.GetUnableToSwingMultiplierWithIndex(2), 2.0f);
  // A word, NaN, a boolean and a nested array must each be refused rather than read as some
  // number.
  for (const char* bad : {R"(["fast"])", R"(["NaN"])", R"([true])", R"([[1]])"}) {
    Json broken = entry;
    broken["skills"]["quickCatch"]["multipliers"] = Json::parse(bad);
    EXPECT_THROW(ItemConfig("s", broken), core::JsonError) << bad;
  }
}

TEST(ItemConfig, EmptyMultiplierListMeansNoEffect) {
  const Json entry = Json::parse(R"({"physics": [], "skills": {"longCatch": {"multipliers": []}},
      "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})");
  // Taken by value, because IncreaseUsage changes it and the temporary item is gone after this
  // statement.
  LongCatchAttributes long_catch = ItemConfig("s", entry).SkillAttributes().LongCatch;
  long_catch.IncreaseUsage();
  // With no multipliers there is no position to advance to, so usage leaves it at 0 and the boost
  // stays at 1.
  EXPECT_EQ(long_catch.Position(), 0);
  EXPECT_EQ(long_catch.GetMaxSpeedBoost(), 1);
}

TEST(ItemConfig, MalformedEntriesFailWhole) {
  // The uncommented cases are an upgrade step without its cost, a physics value that is not a
  // number, a longCatch without multipliers, and skills given as a number or an array. Leaving
  // longCatch out altogether is allowed; only a present but incomplete one fails.
  const char* cases[] = {
      R"({"metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": []}})",                 // no physics
      R"({"physics": {}, "metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": []}})",  // not an array
      R"({"physics": []})",                                                                       // no metagame
      R"({"physics": [], "metagame": []})",                                                       // not an object
      R"({"physics": [], "metagame": {"type": 0, "category": 0, "upgrades": []}})",               // no rarity
      R"({"physics": [], "metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": [{"quantity": 1}]}})",
      R"({"physics": [{"agility": "fast"}], "metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": []}})",
      R"({"physics": [], "skills": {"longCatch": {}}, "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})",
      R"({"physics": [], "skills": 5, "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})",
      R"({"physics": [], "skills": [], "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}})",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ItemConfig("x", Json::parse(text)), core::JsonError) << text;
  }
  // This constructor takes the id from the entry, which lacks both the id and the metagame
  // members.
  EXPECT_THROW(ItemConfig(Json::parse(R"({"physics": [], "metagame": {}})")), core::JsonError);
}

TEST(ItemConfig, FakeChangesOnlyTheCopy) {
  const ItemConfig source = Entry("char");
  // The copy owns its id and metadata, so Fake can rewrite them without reaching the source.
  ItemConfig fake = source.ShallowCopy();
  fake.Fake(3);
  EXPECT_EQ(source.Id(), "char");
  EXPECT_EQ(source.MetagameInfo().UnlockTourId(), "T1");
  EXPECT_EQ(fake.MetagameInfo().UnlockTourId(), "Tour3");
  // 36 characters is the length of a hyphenated UUID.
  EXPECT_EQ(fake.Id().size(), 36u);
  EXPECT_NE(fake.Id(), source.Id());
  // Compares addresses, not values: both items must point into the same physics list.
  EXPECT_EQ(&fake.GetPhysics(0), &source.GetPhysics(0));  // physics shared
}

}  // namespace
}  // namespace gameplay_data
