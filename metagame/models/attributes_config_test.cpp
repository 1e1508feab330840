/*
 * Drives AttributesConfig through its public calls: UpdateConfig loads the attributes.json fixture
 * and the getters are then asked for values. The expected numbers are the fixture's, so a change
 * there has to be matched here. The slowdown and bad-file tests start from the same fixture with
 * one content member replaced or removed, which pins the outcome on that member. A second update
 * on the same config shows what is replaced, emptied or kept.
 */
#include "metagame/models/attributes_config.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using A = AttributeIdentifierType;

// Gives the fixture with its three slowdown lists replaced. Entry i of the lists forms one term,
// constants[i] x value^values[i] x slowdown^slowdowns[i], and the terms are added before clamping.
core::Json WithSlowdown(std::vector<double> constants, std::vector<double> values, std::vector<double> slowdowns) {
  core::Json file = testing::ReadFixture("attributes.json");
  file["content"]["slowdownFactor"] = {
      {"constant", constants}, {"valuesPowers", values}, {"slowdownFactorPowers", slowdowns}};
  return file;
}

TEST(AttributesConfig, FillsFromTheFixtureWithTheCrosswiseNames) {
  testing::LogRecorder log;
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  EXPECT_EQ(config.Hash(), "17");
  const AttributeConfiguration& power = config.GetAttributeConfiguration(A::POWER);
  EXPECT_FLOAT_EQ(power.PowerRatio, 0.25f);
  ASSERT_EQ(power.PowerConstants.size(), 3u);
  EXPECT_DOUBLE_EQ(power.PowerConstants[0], 1.0);
  EXPECT_DOUBLE_EQ(power.PowerConstants[1], 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(power.PowerConstants[2], 5.0);
  EXPECT_EQ(power.AccuracyConstants, (std::vector<double>{0.5, 0.0}));
  // "blocking" is DEFENSE and "defense" is STAMINA; both take the defaults.
  EXPECT_FLOAT_EQ(config.GetAttributeConfiguration(A::DEFENSE).PowerRatio, 1.0f);
  EXPECT_TRUE(config.GetAttributeConfiguration(A::DEFENSE).PowerConstants.empty());
  EXPECT_FLOAT_EQ(config.GetAttributeConfiguration(A::STAMINA).PowerRatio, 1.0f);
  // The fixture's "blocking" entry went to DEFENSE, so nothing is stored under BLOCKING and the
  // lookup must throw instead of inserting a default.
  EXPECT_THROW(config.GetAttributeConfiguration(A::BLOCKING), std::out_of_range);
  // Unknown names are kept under NULL and -1.
  EXPECT_FLOAT_EQ(config.GetAttributeConfiguration(A::NULL_ATTRIBUTE).PowerRatio, 2.0f);
  EXPECT_FLOAT_EQ(config.GetAttributeIncrement(static_cast<ItemType>(-1), A::POWER), 1.0f);

  const auto events = log.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].message_template, "Unable to get AttributeIdentifierType: {name}");
  EXPECT_NE(log.Lines()[0].find("\"name\":\"mystery\""), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(events[1].message_template, "Unable to get ItemType: {name}");
}

// Coach names POWER, giving 5; it does not name AGILITY, so its default 2 answers; Diet has no
// entry at all, giving 0.
TEST(AttributesConfig, IncrementsFallBackToTheDefaultThenToZero) {
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  EXPECT_FLOAT_EQ(config.GetAttributeIncrement(ItemType::Coach, A::POWER), 5.0f);
  EXPECT_FLOAT_EQ(config.GetAttributeIncrement(ItemType::Coach, A::AGILITY), 2.0f);
  EXPECT_FLOAT_EQ(config.GetAttributeIncrement(ItemType::Diet, A::POWER), 0.0f);
}

// The tiers 1.0, 1.5 and 2.0 sit at positions 1, 2 and 3. 1.495 is 0.005 from 1.5 and still
// matches; 1.52 is 0.02 away and gives 0, so a value is not rounded to the nearest tier.
TEST(AttributesConfig, ATierIsTheFirstEntryCloserThanAHundredth) {
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  // clang-format off
  const std::pair<double, int16_t> ordinary[] = {{1.0, 1}, {1.5, 2}, {1.495, 2}, {1.52, 0}, {2.5, 0}, {2.0, 2 + 1}};
  // clang-format on
  for (const auto& [value, tier] : ordinary) EXPECT_EQ(config.GetAttributeTier(value), tier) << value;
  // 1.5 is an ordinary tier, yet it gives 0 for STAMINA_BUFF, whose own list is searched, and for
  // POWER, which has no skill list.
  struct Case {
    A type;
    double value;
    int16_t tier;
  };
  // clang-format off
  const Case skills[] = {
      {A::QUICK_CATCH, 0.1, 1}, {A::LONG_CATCH, 0.3, 2}, {A::CRITICAL_BUFF, 5, 1}, {A::STAMINA_BUFF, 9, 3},
      {A::STAMINA_BUFF, 1.5, 0}, {A::POWER, 1.5, 0},
  };
  // clang-format on
  for (const Case& c : skills) {
    EXPECT_EQ(config.GetSkillAttributeTier(c.type, c.value), c.tier) << static_cast<int>(c.type) << " " << c.value;
  }
}

TEST(AttributesConfig, NormalizationIsClampedToZeroOne) {
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.4f, 0.7f), 0.4f);
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(1.7f, 3.0f), 1.0f);
  config.UpdateConfig(WithSlowdown({-1, 0.5}, {1, 0}, {0, 2}));
  // -0.4 + 0.5 x 0.8^2 = -0.08.
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.4f, 0.8f), 0.0f);
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.1f, 1.0f), 0.4f);
  // Zero to the power -1 is infinity, which has to clamp to 1.
  config.UpdateConfig(WithSlowdown({1}, {-1}, {0}));
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.0f, 1.0f), 1.0f);
  // Here 0 x infinity is NaN. Comparisons with NaN are false, so a plain clamp could let it
  // through; the expected result is 0.
  config.UpdateConfig(WithSlowdown({0}, {-1}, {0}));
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.0f, 1.0f), 0.0f);
}

TEST(AttributesConfig, SlowdownListsOfDifferentLengthsAreLoggedAndSummedOverTheShortest) {
  testing::LogRecorder log;
  AttributesConfig config;
  config.UpdateConfig(WithSlowdown({0.25, 0.5, 100}, {1, 1}, {0, 0, 0, 0}));
  const auto events = log.Events();
  // The fixture's two unknown names are logged first, so the length warning is the third event, at
  // index 2.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].message_template,
            "SlowdownFactor config has different list sizes: const({0}) values({1}) slow({2})");
  EXPECT_NE(log.Lines()[2].find("\"0\":3,\"1\":2,\"2\":4"), std::string::npos) << log.Lines()[2];
  EXPECT_EQ(config.SlowdownFactorConstants().size(), 3u);
  // Two terms are summed, 0.25 + 0.5 = 0.75; the 100 has no partner in the values list and must
  // not be added.
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(1.0f, 1.0f), 0.75f);
}

TEST(AttributesConfig, PrimaryAttributesAreFixed) {
  // No UpdateConfig here: the mapping must answer on a config that was never filled, and the -1 of
  // unknown names gives NULL_ATTRIBUTE.
  const AttributesConfig config;
  // clang-format off
  const std::pair<ItemType, A> cases[] = {
      {ItemType::Character, A::NULL_ATTRIBUTE}, {ItemType::Coach, A::DEFENSE}, {ItemType::Sunglasses, A::AGILITY},
      {ItemType::KneePad, A::ATTACK},           {ItemType::Wristband, A::SETTING}, {ItemType::Diet, A::STAMINA},
      {ItemType::Workout, A::SERVE},            {ItemType::String, A::NULL_ATTRIBUTE},
      {static_cast<ItemType>(-1), A::NULL_ATTRIBUTE},
  };
  // clang-format on
  for (const auto& [item, attribute] : cases) EXPECT_EQ(config.GetItemPrimaryAttribute(item), attribute);
}

TEST(AttributesConfig, WithoutContentOnlyTheTablesAreEmptied) {
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  config.UpdateConfig({{"hash", "h2"}});
  EXPECT_THROW(config.GetAttributeConfiguration(A::POWER), std::out_of_range);
  EXPECT_FLOAT_EQ(config.GetAttributeIncrement(ItemType::Coach, A::POWER), 0.0f);
  // The tiers and slowdown lists still come from the first update, while the hash is already the
  // new one.
  EXPECT_EQ(config.GetAttributeTier(1.5), 2);
  EXPECT_FLOAT_EQ(config.GetAttributeValueNormalizedBySlowdownFactor(0.4f, 0.7f), 0.4f);
  EXPECT_EQ(config.Hash(), "h2");
}

TEST(AttributesConfig, BadFilesFailAndKeepTheConfig) {
  AttributesConfig config;
  config.UpdateConfig(testing::ReadFixture("attributes.json"));
  // Returns a fixture copy with one member changed. The hash becomes "bad" as well, so an update
  // that stored it before failing would show up in the Hash check. A discarded value asks for the
  // member to be erased.
  const auto broken = [](const char* pointer, core::Json value) {
    core::Json file = testing::ReadFixture("attributes.json");
    file["hash"] = "bad";
    if (value.is_discarded()) {
      file.at(core::Json::json_pointer(pointer).parent_pointer()).erase(core::Json::json_pointer(pointer).back());
    } else {
      file[core::Json::json_pointer(pointer)] = std::move(value);
    }
    return file;
  };
  const core::Json erase(core::Json::value_t::discarded);
  // One config takes all the files in turn, so each failure must leave it whole for the next; 17,
  // 0.25 and tier 3 are the fixture's own values.
  for (const core::Json& file : {
           broken("/content/attributeTiers", erase),
           broken("/content/skillAttributeTiers/staminaBuff", erase),
           broken("/content/slowdownFactor", erase),
           broken("/content/attributes", erase),
           broken("/content/attributeTiers", core::Json::array({"high"})),
           broken("/content/attributes/power/powerConstants", core::Json::array({core::Json::array({1, 0})})),
           broken("/content/attributes/power/powerConstants", core::Json::array({core::Json::array()})),
           broken("/content/attributeIncrement/coach/power", "lots"),
       }) {
    SCOPED_TRACE(file.dump());
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError);
    EXPECT_EQ(config.Hash(), "17");
    EXPECT_FLOAT_EQ(config.GetAttributeConfiguration(A::POWER).PowerRatio, 0.25f);
    EXPECT_EQ(config.GetAttributeTier(2.0), 3);
  }
}

}  // namespace
}  // namespace metagame
