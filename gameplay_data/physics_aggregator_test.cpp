/*
 * Checks the aggregation rules against a catalogue loaded from the shared test items. Many
 * expected sums are written out as the character's value plus the equipment's, so a failing term
 * can be traced to its item. The cases run from an empty set and a full deck to repeated
 * characters and Strings, equipment alone, rounding and failing lookups.
 */
#include "gameplay_data/physics_aggregator.h"

#include <gtest/gtest.h>

#include <limits>

#include "gameplay_data/item_test_support.h"

namespace gameplay_data {
namespace {

class AggregatorTest : public ::testing::Test {
 protected:
  // catalogue_ must stay declared before aggregator_: members are built in declaration order, and
  // the aggregator binds a reference to *catalogue_. Items loaded afterwards are still seen,
  // because it looks them up on each call.
  AggregatorTest() : catalogue_(std::make_shared<ItemConfigCollection>()), aggregator_(*catalogue_) {
    catalogue_->UpdateConfig(testing::ItemsFile());
  }
  std::shared_ptr<ItemConfigCollection> catalogue_;
  PhysicsAggregator aggregator_;
};

TEST_F(AggregatorTest, EmptySetGivesZerosAndDefaultSkills) {
  const PhysicsAttributes p = aggregator_.AggregateItems({});
  EXPECT_EQ(p.Stamina, 0);
  EXPECT_FALSE(p.LeftHanded);
  EXPECT_EQ(p.BallScoreAttributes, BallScoringAttributes{});
  EXPECT_EQ(aggregator_.GetDeckDependentAttributes({}), DeckDependentAttributes{});
  EXPECT_EQ(aggregator_.GetStringSkillsAttributes(0, {}).LongCatch.Value(), 1);
}

TEST_F(AggregatorTest, FullDeck) {
  const std::vector<ServerItem> deck = {{"char", 0}, {"coach", 1}, {"glasses", 0}, {"pads", 0},
                                        {"band", 0}, {"diet", 0},  {"workout", 0}, {"string", 0}};
  const PhysicsAttributes p = aggregator_.AggregateItems(deck);
  EXPECT_FLOAT_EQ(p.Stamina, (10 + 2 + 5) * 1.12f);  // the String's 1.125 rounds to even: 1.12
  EXPECT_FLOAT_EQ(p.CharacterSpeed, 2.5f);
  EXPECT_EQ(p.AttackAttributes, StrokeAttributes(3 + 2, 4));
  EXPECT_EQ(p.DefenseAttributes, StrokeAttributes(5 + 2, 6 + 3));
  EXPECT_EQ(p.BlockingAttributes, StrokeAttributes(5, 6));  // the character's only
  EXPECT_EQ(p.ServeAttributes, StrokeAttributes(1 + 1, 2 + 1));
  EXPECT_EQ(p.SettingAttributes, StrokeAttributes(7 + 1, 8 + 1));
  EXPECT_FLOAT_EQ(p.Height, 1.8f);
  EXPECT_FLOAT_EQ(p.MaxShotSpeed, 30);
  EXPECT_TRUE(p.LeftHanded);
  EXPECT_EQ(p.BallScoreAttributes.ScoreByBallSpeedCurveType, 2);
  EXPECT_EQ(p.BallScoreAttributes.ScoreByBallDistanceCurveType, 0);
  EXPECT_FLOAT_EQ(p.BallScoreAttributes.ReceivingAngleScoreConstant, 0.25f);

  const DeckDependentAttributes d = aggregator_.GetDeckDependentAttributes(deck);
  EXPECT_FLOAT_EQ(d.UnableToSwing, 0.75f);
  EXPECT_FLOAT_EQ(d.ResponseTime, 0.5f);
  EXPECT_FLOAT_EQ(d.MaxRecoverTime, 1.5f);
  EXPECT_EQ(d.MinLongCatchScoreOverride, 3);

  StringSkillsAttributes skills = aggregator_.GetStringSkillsAttributes(p.CharacterSpeed, deck);
  EXPECT_FLOAT_EQ(skills.LongCatch.Value(), 1.2f);
  // Usage moves on the clone only; the catalogue's own position must stay 0, or one match would
  // change the skills of the next.
  skills.LongCatch.IncreaseUsage();
  EXPECT_EQ(catalogue_->GetItemConfig("string")->SkillAttributes().LongCatch.Position(), 0);
}

TEST_F(AggregatorTest, OnlyTheFirstCharacterCounts) {
  const std::vector<ServerItem> deck = {{"char2", 1}, {"char", 2}};
  const PhysicsAttributes p = aggregator_.AggregateItems(deck);
  EXPECT_FLOAT_EQ(p.CharacterSpeed, 8);  // char2, base level 3, stored 1: entry 3
  EXPECT_FLOAT_EQ(p.Height, 2.0f);
  // This record comes from a separate search for the character, which must also stop at char2.
  EXPECT_FLOAT_EQ(aggregator_.GetDeckDependentAttributes(deck).ResponseTime, 9);
}

TEST_F(AggregatorTest, WithoutCharacterOnlyEquipmentSums) {
  const PhysicsAttributes p = aggregator_.AggregateItems(std::vector<ServerItem>{{"glasses", 0}, {"coach", 0}});
  EXPECT_EQ(p.DefenseAttributes, StrokeAttributes(2, 3));
  // Equipment raises the defense pair, but blocking stays at its default without a character.
  EXPECT_EQ(p.BlockingAttributes, StrokeAttributes());
  EXPECT_EQ(p.Height, 0);
  EXPECT_EQ(p.Stamina, 1);
}

TEST_F(AggregatorTest, StringsMultiplyStaminaInOrder) {
  const PhysicsAttributes p =
      aggregator_.AggregateItems(std::vector<ServerItem>{{"char", 0}, {"string", 0}, {"string2", 0}});
  // Each buff is rounded before it multiplies, giving 12.32; rounding the product 1.125 * 1.1 to
  // 1.24 would give 12.4.
  EXPECT_FLOAT_EQ(p.Stamina, 10 * 1.12f * 1.1f);
  // The first String's skills win.
  const auto skills = aggregator_.GetStringSkillsAttributes(0, std::vector<ServerItem>{{"string2", 0}, {"string", 0}});
  EXPECT_EQ(skills.LongCatch.Value(), 1);
}

// 1.125 is exact in binary, so it is a true tie and goes to the even 1.12, while 1.135f lies just
// below its tie. The smallest positive float is the edge that still counts as no change.
TEST(RelativeBuff, RoundsToTwoDecimalsTiesToEven) {
  struct Case {
    float in, out;
  } cases[] = {{0, 1},          {1.125f, 1.12f}, {1.1f, 1.1f},
               {1.135f, 1.13f}, {-0.5f, -0.5f},  {std::numeric_limits<float>::denorm_min(), 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PhysicsAggregator::RelativeBuff(c.in), c.out) << c.in;
}

TEST_F(AggregatorTest, UnknownItemOrLevelFails) {
  EXPECT_THROW(aggregator_.AggregateItems(std::vector<ServerItem>{{"nope", 0}}), std::out_of_range);
  // The id is known here, but level 9 has no physics, so the level lookup fails.
  EXPECT_THROW(aggregator_.AggregateItems(std::vector<ServerItem>{{"char", 9}}), std::out_of_range);
}

}  // namespace
}  // namespace gameplay_data
