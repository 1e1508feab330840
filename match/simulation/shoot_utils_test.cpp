// The kick vector of a swipe with production tuning: the worked example, the
// clamps, the two cap rules, the aim turn, the backward-swipe threshold and
// the bot's shot, with every edge kept finite.

#include "match/simulation/shoot_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/headless_arena.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

using engine::Vector3;

// These tests pass exact numbers through the fixture, so they depend on the loaded production
// tuning: range is 40 per unit of length and flight time 3 per second of swipe. A swipe of 0.5 in
// 0.2 s thus has R 20 and T 0.6.
class ShootUtilsTest : public ::testing::Test {
 protected:
  ShootUtilsTest() : cheats(tuning::CheatsMenuOf(world)) { headless::LoadProductionTuning(world); }

  // The host's clamps for mode D, then the kick.
  Vector3 Kick(float length, float time, Vector3 direction = {0, 0, 1}, float curve = 0.0f) {
    // The kick function expects input that is already clamped, so the helper must do it first. The
    // lower time limit is a literal 0.05, not a tuning value.
    InputTest_Calibration lengthClamp, timeClamp;
    lengthClamp.Setup(cheats.ModeD_Length_InMin(), cheats.ModeD_Length_InMax(), 0.05f, cheats.ModeD_Length_InMax(),
                      1.0f, InputTest_Calibration::Mode::Length);
    timeClamp.Setup(0.05f, cheats.ModeD_Duration_InMax(), 0.05f, cheats.ModeD_Duration_InMax(), 1.0f,
                    InputTest_Calibration::Mode::Time);
    const KickInfo info{direction, length, time, curve};
    // Starts at a value these kicks cannot produce, so the comparison with kick.y fails if h is
    // not written.
    float h = -1.0f;
    const Vector3 kick =
        ShootUtils::CalculateKickVectorD(cheats, lengthClamp.Get(info), timeClamp.Get(info), direction, curve, h);
    EXPECT_EQ(h, kick.y);
    return kick;
  }

  // Must stay declared before `cheats`, which the constructor binds to this world's tuning store.
  engine::World world;
  tuning::CheatsMenu& cheats;
};

TEST_F(ShootUtilsTest, HalfLengthSwipeOfAFifthSecondIsCappedAtThirtyTwoWithTheSameRange) {
  cheats.SetInputDMode(tuning::InputDType::Version1);
  // Keeping vy = 9.8 x 0.6 / 2 = 2.94 leaves sqrt(32^2 - 2.94^2), about 31.86, for the horizontal
  // part.
  const Vector3 uncapped = Kick(0.5f, 0.2f);
  // R 20, T 0.6 give v = 33.46; Version 1 keeps vy and makes the total the cap.
  EXPECT_NEAR(std::sqrt(uncapped.z * uncapped.z + uncapped.y * uncapped.y), 32.0f, 1e-3f);

  cheats.SetInputDMode(tuning::InputDType::Version2);
  // Version 2 gives the whole cap to the horizontal part and raises vy from 2.94 to 9.8 x 20 / (2
  // x 32) = 3.0625. The total is then slightly above 32.
  const Vector3 kick = Kick(0.5f, 0.2f);
  EXPECT_FLOAT_EQ(kick.z, 32.0f);
  EXPECT_NEAR(kick.y, 3.0625f, 1e-3f);
  // The flight lasts 2 x 3.0625 / 9.8 = 0.625 s, and 32 x 0.625 = 20.
  EXPECT_NEAR(2.0f * kick.z * kick.y / 9.8f, 20.0f, 1e-3f) << "the ballistic range stays";
  EXPECT_FLOAT_EQ(kick.x, 0.0f);
}

TEST_F(ShootUtilsTest, WithoutACapTheLaunchSpeedIsTheBallisticOne) {
  cheats.SetModeD_Velocity_OutMax(1000.0f);
  // The horizontal part is 20 / 0.6 and the vertical part 9.8 x 0.6 / 2, both far below the raised
  // cap.
  const Vector3 kick = Kick(0.5f, 0.2f);
  EXPECT_NEAR(std::sqrt(kick.z * kick.z + kick.y * kick.y), 33.46f, 0.01f);
  EXPECT_NEAR(kick.z, 33.33f, 0.01f);
  EXPECT_NEAR(kick.y, 2.94f, 0.01f);
}

TEST_F(ShootUtilsTest, SwipesOutsideTheClampsKickAsTheLimits) {
  struct Case {
    float length, time, clampedLength, clampedTime;
  };
  const float maxLength = cheats.ModeD_Length_InMax();
  const float maxTime = cheats.ModeD_Duration_InMax();
  const float minLength = cheats.ModeD_Length_InMin();
  // Each row pairs a swipe outside one limit with the swipe exactly at it. Both reach the kick
  // with the same clamped input, so exact equality holds.
  for (const Case& c : {Case{0.001f, 0.2f, minLength, 0.2f}, Case{maxLength * 3, 0.2f, maxLength, 0.2f},
                        Case{0.5f, 0.001f, 0.5f, 0.05f}, Case{0.5f, maxTime * 4, 0.5f, maxTime}}) {
    const Vector3 a = Kick(c.length, c.time);
    const Vector3 b = Kick(c.clampedLength, c.clampedTime);
    EXPECT_EQ(a, b) << c.length << " " << c.time;
  }
}

TEST_F(ShootUtilsTest, LongerSwipesShootFartherAndSlowerOnesHigher) {
  // The cap would flatten the faster kicks, so it is lifted to compare the plain ballistics: R / T
  // grows with length, g x T / 2 with duration.
  cheats.SetModeD_Velocity_OutMax(1000.0f);
  EXPECT_GT(Kick(0.8f, 0.3f).z, Kick(0.4f, 0.3f).z);
  EXPECT_GT(Kick(0.5f, 0.4f).y, Kick(0.5f, 0.2f).y);
}

TEST_F(ShootUtilsTest, ACurveOfTwentyDegreesTurnsTheAimTwoDegreesTheOtherWay) {
  const Vector3 straight = Kick(0.5f, 0.2f, {0, 0, 1}, 0.0f);
  EXPECT_FLOAT_EQ(straight.x, 0.0f);
  const Vector3 turned = Kick(0.5f, 0.2f, {0, 0, 1}, 20.0f);
  const float degrees = std::atan2(turned.x, turned.z) * 57.29578f;
  // The aim turns by a tenth of the curve with the opposite sign. atan2(x, z) measures the angle
  // from +z towards +x.
  EXPECT_NEAR(degrees, -2.0f, 1e-3f);
  // The turn keeps the horizontal speed. A full 32 also shows that the production cap rule acts as
  // Version 2 here; Version 1 would leave about 31.86.
  EXPECT_NEAR(std::hypot(turned.x, turned.z), 32.0f, 1e-3f);
}

TEST_F(ShootUtilsTest, BackwardSwipesAreRefusedBelowADotOfPointFour) {
  struct Case {
    float z;
    bool player0;
    bool refused;
  };
  // The threshold itself is still allowed: 0.4 passes and 0.39 is refused. For player 1 the sign
  // flips, so z = -0.4 counts as 0.4.
  for (const Case& c : {Case{0.4f, true, false}, Case{0.39f, true, true}, Case{-0.9f, true, true},
                        Case{-0.4f, false, false}, Case{-0.39f, false, true}, Case{0.9f, false, true}}) {
    const KickInfo info{{0.0f, 0.0f, c.z}, 0.5f, 0.2f, 0.0f};
    EXPECT_EQ(ShootUtils::IsSwipingBackwards(cheats, info, c.player0), c.refused) << c.z << " " << c.player0;
  }
}

TEST_F(ShootUtilsTest, EdgesWithoutARealAnswerStayFinite) {
  // Version 1 with a vertical speed above the cap: no horizontal speed left.
  cheats.SetInputDMode(tuning::InputDType::Version1);
  cheats.SetModeD_Velocity_OutMax(2.0f);
  // Even a 0.2 s swipe has vy 2.94, above this cap of 2, so for this longer one 2^2 - vy^2 is
  // negative and has no real root.
  const Vector3 steep = Kick(0.1f, 0.8f);
  EXPECT_TRUE(std::isfinite(steep.z));
  EXPECT_FLOAT_EQ(steep.z, 0.0f);
  // No range at all: straight up, no division by zero.
  float h = 0.0f;
  // Calls the kick directly because the fixture's clamp would raise the zero length. The 2.94
  // upwards survives the cap of 2, since Version 1 keeps vy.
  const Vector3 up = ShootUtils::CalculateKickVectorD(cheats, 0.0f, 0.2f, {0, 0, 1}, 0.0f, h);
  EXPECT_FLOAT_EQ(up.z, 0.0f);
  EXPECT_NEAR(up.y, 9.8f * 0.6f / 2.0f, 1e-4f);
  const Vector3 bot = ShootUtils::CalculateShootFromInput(cheats, KickInfo{{0, 0, 1}, 0.5f, 0.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(bot.y) && std::isfinite(bot.z));
}

TEST_F(ShootUtilsTest, BotShotsLaunchAtMostPointEightRadians) {
  cheats.SetModeD_Velocity_OutMax(1000.0f);
  // R 4 and T 3 would need vy 14.7 against 1.33 forwards, an angle of about 1.48 rad, so the limit
  // of 0.8 decides.
  const Vector3 lob = ShootUtils::CalculateShootFromInput(cheats, KickInfo{{0, 0, 1}, 0.1f, 1.0f, 30.0f});
  EXPECT_NEAR(std::atan2(lob.y, lob.z), 0.8f, 1e-4f);
  // Here the angle is only about 0.09 rad, so the limit does not touch the shot and 20 / 0.6
  // remains.
  const Vector3 flat = ShootUtils::CalculateShootFromInput(cheats, KickInfo{{0, 0, 1}, 0.5f, 0.2f, 30.0f});
  EXPECT_FLOAT_EQ(flat.x, 0.0f) << "no aim turn for the bot";
  EXPECT_NEAR(flat.z, 33.33f, 0.01f);
}

}  // namespace
}  // namespace simulation
