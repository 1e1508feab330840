/*
 * Pins the numeric contract of PhysicsAttributes: the slowdown and time-scale formulas, the lookup
 * by attribute identifier, the bot override from JSON and the text form. Each test starts from
 * default-built attributes, where the numbers are 0, and sets what it needs, so an unexpected
 * value points at the call under test. The two override tests share one JSON object that holds the
 * required members, and the second removes one to show how far the override gets before it throws.
 */
#include "gameplay_data/physics_attributes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/json/json_object_extensions.h"

namespace gameplay_data {
namespace {

// Sets attack, defense and serve power to the same value, so their average is that value too.
// Other fields stay 0.
PhysicsAttributes WithPowers(float power) {
  PhysicsAttributes p;
  p.AttackAttributes.Power = p.DefenseAttributes.Power = p.ServeAttributes.Power = power;
  return p;
}

TEST(PhysicsAttributes, SlowdownAndTimeScale) {
  EXPECT_FLOAT_EQ(WithPowers(1).SlowdownFactor(), 1);
  // Zero power still leaves 3/7, the floor of (3 + 4 * power) / 7, so a player without power is
  // slowed but not stopped.
  EXPECT_NEAR(WithPowers(0).SlowdownFactor(), 3.0f / 7.0f, 1e-6);
  const PhysicsAttributes half = WithPowers(0.125f);  // (3 + 0.5) / 7 = 0.5
  const PhysicsAttributes players[] = {WithPowers(1), half};
  // The factors 1 and 0.5 average 0.75, and the scale is the inverse, about 1.333.
  EXPECT_NEAR(PhysicsAttributes::TimeScaleFactor(players), 1.0f / 0.75f, 1e-5);
  EXPECT_TRUE(std::isnan(PhysicsAttributes::TimeScaleFactor({})));
}

// Attributes with a single number come back in Power with Accuracy 0, while stroke attributes come
// back as the whole pair. RECOVER yields zeros here.
TEST(PhysicsAttributes, AttributePhysicsTable) {
  PhysicsAttributes p;
  p.CharacterSpeed = 4;
  p.Stamina = 5;
  p.BlockingAttributes = {1, 2};
  EXPECT_EQ(p.GetAttributePhysics(AttributeIdentifierType::AGILITY), StrokeAttributes(4, 0));
  EXPECT_EQ(p.GetAttributePhysics(AttributeIdentifierType::STAMINA), StrokeAttributes(5, 0));
  EXPECT_EQ(p.GetAttributePhysics(AttributeIdentifierType::BLOCKING), StrokeAttributes(1, 2));
  EXPECT_EQ(p.GetAttributePhysics(AttributeIdentifierType::RECOVER), StrokeAttributes(0, 0));
}

// The members from defenseAccuracy to settingAccuracy hold distinct numbers from 1 to 16, so an
// expected value names the key it was read from.
core::Json BotPhysics() {
  return core::Json::parse(R"({"defenseAccuracy": 1, "agility": 2, "forwardSpeedMultiplier": 3,
    "backwardSpeedMultiplier": 4, "height": 5, "reach": 6, "verticalReachFactor": 7, "maxShotSpeed": 8,
    "servePower": 9, "attackPower": 10, "blocking": 11, "setting": 12, "serveAccuracy": 13, "attackAccuracy": 14,
    "defense": 15, "settingAccuracy": 16, "scoreByBallSpeedCurveType": -1, "scoreByBallDistanceCurveType": 4,
    "receivingAngleScoreK": 0.5})");
}

TEST(PhysicsAttributes, OverrideBotAttributesMapsCrosswiseNames) {
  PhysicsAttributes p;
  p.BallScoreAttributes.ScoreByBallSpeedCurveType = 2;
  p.LeftHanded = true;
  p.OverrideBotAttributes(BotPhysics());
  // Stamina comes from defenseAccuracy, not from a key of its own name.
  EXPECT_EQ(p.Stamina, 1);
  EXPECT_EQ(p.CharacterSpeed, 2);
  // Power is read from "blocking" (11) and accuracy from "defense" (15).
  EXPECT_EQ(p.DefenseAttributes, StrokeAttributes(11, 15));
  // No key supplies 0.3: the override sets this pair to a constant, whatever "blocking" holds.
  EXPECT_EQ(p.BlockingAttributes, StrokeAttributes(0.3f, 0.3f));
  EXPECT_EQ(p.BallScoreAttributes.ScoreByBallSpeedCurveType, 2);  // -1 keeps the aggregated value
  EXPECT_EQ(p.BallScoreAttributes.ScoreByBallDistanceCurveType, 4);
  EXPECT_EQ(p.BallScoreAttributes.ReceivingAngleScoreConstant, 0.5f);
  // The JSON has no handedness member, so the earlier value survives.
  EXPECT_TRUE(p.LeftHanded);
}

TEST(PhysicsAttributes, OverrideStopsAtFirstMissingRequiredMember) {
  core::Json physics = BotPhysics();
  physics.erase("height");
  PhysicsAttributes p;
  EXPECT_THROW(p.OverrideBotAttributes(physics), core::JsonError);
  // The order of reads is part of the contract: backwardSpeedMultiplier is taken before height,
  // and reach after it.
  EXPECT_EQ(p.BackwardSpeedMultiplier, 4);  // set before the failure
  EXPECT_EQ(p.Reach, 0);                    // never reached
}

TEST(PhysicsAttributes, ToStringFormat) {
  PhysicsAttributes p;
  p.Height = 1.8f;
  p.CharacterSpeed = 0.114f;
  // The comparison is exact, so 1.8f must print as its shortest text and zero as "0" without a
  // fraction.
  EXPECT_EQ(p.ToString(),
            "Height: 1.8 / Reach: 0 / Speed: 0.114 / FP: 0 / FA: 0 / BP: 0 / BA: 0 / SP: 0 / SA: 0 / VP: 0 / VA: 0 / "
            "MaxShotSpeed: 0 / VerticalReach: 0");
}

}  // namespace
}  // namespace gameplay_data
