// The conversion of item attributes into soccer stats: clamped linear ranges
// whose soccer ends are read from the tuning store at each conversion.

#include "match/simulation/volder_match_data_to_soccer_transformer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using T = VolderMatchDataToSoccerTransformer;

class StatsConversionTest : public ::testing::Test {
 protected:
  // The reference is bound before the production tuning is loaded. That order works because the
  // store reads its settings at every call, so the tests see the values loaded here.
  StatsConversionTest() : cheats(tuning::CheatsMenuOf(world)) { testing::LoadProductionTuning(world); }

  // Replaces the remote configuration with one that names only BaseAgility. std::to_string writes
  // plain decimals, so 0 becomes 0.000000, which is a valid JSON number.
  void SetBaseAgility(float base) {
    configuration.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(
        core::Json::parse(R"({"Gameplay": {"CharacterStats": {"BaseAgility": )" + std::to_string(base) + "}}}")));
  }

  // Must stay declared before cheats: members are initialised in declaration order, and cheats is
  // obtained from this world.
  engine::World world;
  tuning::CheatsMenu& cheats;
  core::ReleaseRuntimeConfiguration configuration;
};

TEST_F(StatsConversionTest, MapsTheItemRangeLinearlyOntoTheSoccerRange) {
  // clang-format off
  const struct { std::string_view key; float value; float expected; } cases[] = {
      {T::kStamina, 1.0f, 0.99851f},     {T::kAttack, 0.7f, 1.04428f},
      {T::kStamina, 0.5f, 0.9f},         {T::kStamina, 1.2045455f, 1.2f},   {T::kStamina, 9.0f, 1.2f},
      {T::kCurve, 0.9f, 0.225f},         {T::kCurve, 2.0f, 0.25f},
      {T::kAttack, 0.0f, 0.9f},          {T::kAttack, 0.807931f, 1.2f},
      {T::kDefense, 0.6f, 0.9f},         {T::kDefense, 0.79890627f, 1.2f},
      {T::kDive, 0.9f, 0.9f},            {T::kDive, 1.1977777f, 1.2f},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_NEAR(T::NormalizeAttribute(cheats, c.key, c.value), c.expected, 1e-5f) << c.key << " " << c.value;
  }
}

// The factor comes from the linear range and is then multiplied by a base of 0.114. The low end
// 3.6 gives 0.9 * 0.114 = 0.1026, and 1.0 is clamped to the same result.
TEST_F(StatsConversionTest, AgilityIsScaledByTheRemoteBase) {
  EXPECT_NEAR(T::NormalizeAttribute(cheats, configuration, T::kAgility, 3.6f), 0.1026f, 1e-6f);
  EXPECT_NEAR(T::NormalizeAttribute(cheats, configuration, T::kAgility, 1.0f), 0.1026f, 1e-6f);
  EXPECT_NEAR(T::NormalizeAttribute(cheats, configuration, T::kAgility, 4.602105f), 0.1368f, 1e-6f);
  EXPECT_NEAR(T::NormalizeAttribute(cheats, configuration, T::kAgility, 10.0f), 0.1368f, 1e-6f);
  SetBaseAgility(0.0f);
  // 4.0 lies inside the item range, so its factor is not zero. The exact 0 can only come from the
  // new base.
  EXPECT_EQ(T::NormalizeAttribute(cheats, configuration, T::kAgility, 4.0f), 0.0f);
}

TEST_F(StatsConversionTest, ReadsTheTuningAtEveryConversion) {
  cheats.SetMinCurvature(0.1f);
  // 0.9 is the low end of the curve's item range, so the result is the stored minimum itself.
  EXPECT_NEAR(T::NormalizeAttribute(cheats, T::kCurve, 0.9f), 0.1f, 1e-6f);
}

TEST_F(StatsConversionTest, AnUnknownKeyIsAProgrammingError) {
  EXPECT_THROW(T::NormalizeAttribute(cheats, "speed", 1.0f), std::out_of_range);
}

TEST_F(StatsConversionTest, TransformsP1IntoPlayer1AndP2IntoPlayer2) {
  // Only the second profile is weakened, so swapping the two players would fail the expectations
  // below.
  gameplay_data::PhysicsAttributes weak = testing::MidPhysics();
  weak.Stamina = 0.0f;
  weak.CharacterSpeed = 0.0f;
  const auto data = testing::MakeMatchData(testing::MidPhysics(), weak);
  const auto soccer = T::Transform(cheats, configuration, *data);
  const SoccerGameplayStats& a = soccer->Player1().Stats();
  EXPECT_NEAR(a.StaminaConsumptionReduction(), 0.99851f, 1e-5f);
  EXPECT_NEAR(a.MaxCurve(), 0.225f + 0.1f / 0.2903334f * 0.025f, 1e-6f);
  EXPECT_NEAR(a.Attack(), 1.04428f, 1e-5f);
  EXPECT_NEAR(a.Defense(), 0.9f + 0.1f / 0.19890627f * 0.3f, 1e-5f);
  // The factor is 0.9 + 0.39916 * 0.3 = 1.01975, and times 0.114 that is about 0.11625.
  EXPECT_NEAR(a.Agility(), 0.114f * (0.9f + 0.4f / 1.002105f * 0.3f), 1e-6f);
  const SoccerGameplayStats& b = soccer->Player2().Stats();
  EXPECT_FLOAT_EQ(b.StaminaConsumptionReduction(), 0.9f);
  EXPECT_FLOAT_EQ(b.Agility(), 0.1026f);
}

}  // namespace
}  // namespace simulation
