/*
 * Runs a real match in fixed steps and checks what power-ups and stars do to the player, the
 * tuning values, the joints and the played clips. Tests of one effect go through SpawnOnP0AndWait,
 * which leaves the power-up already collected when it returns; the timing and ball tests spawn by
 * hand because they look at the steps around that moment. The precision tests read the shared
 * cheats values, which the effect changes for the whole match and must put back. Kicks, goals and
 * stars are fed in through the fixture, the event exposer and sync messages.
 */
#include "match/simulation/power_up.h"

#include <gtest/gtest.h>

#include "match/simulation/match_test_support.h"
#include "match/simulation/physics_utils.h"
#include "match/simulation/power_up_manager.h"

namespace simulation {
namespace {

using testing::MatchFixture;

constexpr int kStepsPerSecond = 60;

// Gives the player a power-up effect with these colours.
void SetPowerUpEffect(Player& player, std::function<void(engine::Color)> effect, std::vector<engine::Color> colors) {
  // The references are read, changed in two fields and written back whole, so the template's other
  // references stay as they were.
  Player::TemplateReferences refs = player.GetTemplateReferences();
  refs.playPowerUpEffect = std::move(effect);
  refs.powerUpColors = std::move(colors);
  player.SetTemplateReferences(refs);
}

// A match with power-ups on; power-ups are put where a player stands.
class PowerUpTest : public ::testing::Test {
 protected:
  PowerUpTest() {
    fixture.SetPowerUpsEnabled(true);
    fixture.Start();
    powerUps = fixture.manager->GetPowerUpManager();
  }
  // Spawns `type` on player 0 and steps one second and one step, when the
  // volume is on and has met the player.
  PowerUp* SpawnOnP0AndWait(PowerUpType type) {
    PowerUp* powerUp = powerUps->SpawnPowerUp(type, fixture.P0().Position());
    // 61 steps: the volume ignores the player during the first 60, and one more lets the contact
    // be handled.
    fixture.Step(kStepsPerSecond + 1);
    return powerUp;
  }
  std::vector<std::string>& Clips() { return fixture.powerUpClips->played; }

  MatchFixture fixture;
  // Not owned: taken from the fixture's manager once the match has started.
  PowerUpManager* powerUps = nullptr;
};

TEST_F(PowerUpTest, APlayerTouchingItInItsFirstSecondCollectsNothingThenCollectsItOnce) {
  fixture.P0().GetStaminaManagement().SetStamina(0.2f);
  // A weak handle, because the power-up is destroyed during this test and the handle then tests
  // false, where a raw pointer would dangle.
  engine::Weak<PowerUp> powerUp = powerUps->SpawnPowerUp(PowerUpType::StaminaBoost, fixture.P0().Position());
  // 58 steps keep the check inside the first second; the 3 steps further down bring the total to
  // 61, past it.
  fixture.Step(kStepsPerSecond - 2);
  ASSERT_TRUE(powerUp);
  EXPECT_FALSE(powerUp->Collected());
  EXPECT_FLOAT_EQ(fixture.P0().GetStaminaManagement().Stamina(), 0.2f);
  fixture.Step(3);
  ASSERT_TRUE(powerUp);
  EXPECT_TRUE(powerUp->Collected());
  // The boost adds 0.5: 0.2 becomes 0.7.
  EXPECT_FLOAT_EQ(fixture.P0().GetStaminaManagement().Stamina(), 0.7f);
  EXPECT_EQ(Clips(), (std::vector<std::string>{"PowerUpStamina:PowerUp_Spawn", "PowerUpStamina:PowerUp_Collect"}));
  powerUp->UnSpawn();  // a kick after the pick-up changes nothing
  fixture.Step(kStepsPerSecond);
  EXPECT_FALSE(powerUp) << "gone 1 s after the pick-up";
  EXPECT_FLOAT_EQ(fixture.P0().GetStaminaManagement().Stamina(), 0.7f);
  // Still the spawn and collect clips alone, so neither UnSpawn nor the disappearance played
  // another.
  EXPECT_EQ(Clips().size(), 2u);
}

TEST_F(PowerUpTest, TheBallDoesNotCollect) {
  // Ball and power-up share one spot away from the helper, and 62 steps pass, one more than a
  // player needs to collect.
  fixture.GetBall().SetPosition({3, 0, -8});
  engine::Weak<PowerUp> powerUp = powerUps->SpawnPowerUp(PowerUpType::StaminaBoost, {3, 0, -8});
  fixture.Step(kStepsPerSecond + 2);
  ASSERT_TRUE(powerUp);
  EXPECT_FALSE(powerUp->Collected());
}

TEST_F(PowerUpTest, StaminaStopsAtOneAndPlaysColourZero) {
  std::vector<engine::Color> played;
  SetPowerUpEffect(fixture.P0(), [&played](engine::Color c) { played.push_back(c); },
                   {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}});
  // 0.7 plus the boost of 0.5 would be 1.2, so this start value reaches the upper limit.
  fixture.P0().GetStaminaManagement().SetStamina(0.7f);
  SpawnOnP0AndWait(PowerUpType::StaminaBoost);
  EXPECT_FLOAT_EQ(fixture.P0().GetStaminaManagement().Stamina(), 1.0f);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], (engine::Color{1, 0, 0, 1}));
}

TEST_F(PowerUpTest, TheEffectColourIsClampedIntoTheTemplatesColours) {
  std::vector<engine::Color> played;
  const engine::Color first{1, 0, 0, 1}, last{0, 0, 1, 1};
  SetPowerUpEffect(fixture.P0(), [&played](engine::Color c) { played.push_back(c); }, {first, last});
  // With two colours the valid indices are 0 and 1: -1 is raised to 0, and 3 is lowered to 1.
  for (int32_t index : {-1, 0, 1, 3}) fixture.P0().PlayPowerUpVFX(index);
  EXPECT_EQ(played, (std::vector<engine::Color>{first, first, last, last}));
}

TEST_F(PowerUpTest, SkillChargeFillsTheSpecialPowerAtOnce) {
  SpecialPowerShotCooldown& cooldown = fixture.P0().GetSpecialPowerStatus().Cooldown();
  // Guards the test itself: with a cooldown already full, the final check would pass without any
  // boost.
  ASSERT_LT(cooldown.GetProgress(), 1.0f);
  SpawnOnP0AndWait(PowerUpType::SpecialPowerBoost);
  EXPECT_FLOAT_EQ(cooldown.GetProgress(), 1.0f);
}

// Joints of the body tree by name, as the character model names them.
engine::Transform& Joint(engine::World& world, Player& player, const std::string& name) {
  // Finds the joint below the player or creates it there, so the first call for a name builds the
  // joint and later calls return the same one. If a name occurred twice, the node visited last
  // would win.
  engine::GameObject* existing = nullptr;
  TransformExtensions::VisitHierarchy(player.GetTransform(), [&](engine::Transform& node) {
    if (node.GetGameObject().Name() == name) existing = &node.GetGameObject();
  });
  if (!existing) existing = world.CreateGameObject(name, &player.GetGameObject());
  return existing->GetTransform();
}

TEST_F(PowerUpTest, BigBodySetsTheTemplatesSwitchesOnTheJoints) {
  Player& p = fixture.P0();
  engine::World& w = fixture.world;
  // Called only to create the five joints before the effect looks for them; the returned
  // transforms are not needed yet.
  for (const char* name : {"Head_JNT", "L_Foot_JNT", "R_Foot_JNT", "L_Hand_JNT", "R_Hand_JNT"}) Joint(w, p, name);
  p.SetBigHandsEnabled(false);  // never enabled: still set to 1
  EXPECT_EQ(Joint(w, p, "L_Hand_JNT").LocalScale(), (engine::Vector3{1, 1, 1}));
  SpawnOnP0AndWait(PowerUpType::BigBodyBoost);
  for (const char* name : {"Head_JNT", "L_Foot_JNT", "R_Foot_JNT", "L_Hand_JNT", "R_Hand_JNT"}) {
    EXPECT_EQ(Joint(w, p, name).LocalScale(), (engine::Vector3{3, 3, 3})) << name;
  }
  p.DisableBigFoot();
  EXPECT_EQ(Joint(w, p, "R_Foot_JNT").LocalScale(), (engine::Vector3{1, 1, 1}));
  // Switching off the feet leaves the head at 3, so each body part is reset separately.
  EXPECT_EQ(Joint(w, p, "Head_JNT").LocalScale(), (engine::Vector3{3, 3, 3}));
}

// The six stored imprecision values, in order.
std::array<float, 6> Imprecision(const tuning::CheatsMenu& c) {
  // The order must match kProduction and kHalved, since the arrays are compared element by
  // element.
  return {c.ImprecisionMinVelocity(),
          c.ImprecisionSizeIncrementPerVelocityUnit(),
          c.ImprecisionMinDistance(),
          c.ImprecisionSizeIncrementPerDistanceUnit(),
          c.ImprecisionSizeIncrementPerCurveUnit(),
          c.ImprecisionMinCurve()};
}
constexpr std::array<float, 6> kProduction{27.0f, 0.15f, 21.0f, 0.05f, 4.0f, 0.0f};
// Exact comparison works here because halving a float changes only its exponent: 0.15f / 2 is the
// same value as 0.075f. The last entry is 0 either way and so cannot show whether halving
// happened.
constexpr std::array<float, 6> kHalved{13.5f, 0.075f, 10.5f, 0.025f, 2.0f, 0.0f};

TEST_F(PowerUpTest, PrecisionHalvesTheValuesForThreeShotsOfItsPlayer) {
  SpawnOnP0AndWait(PowerUpType::PrecisionBoost);
  ASSERT_NE(fixture.P0().GetComponent<PrecisionModifier>(), nullptr);
  EXPECT_EQ(Imprecision(fixture.cheats), kHalved);
  fixture.Kick(fixture.P1(), {0, 0, -10});  // the opponent's shots do not count
  fixture.Kick(fixture.P0(), {0, 0, 10});
  fixture.Kick(fixture.P0(), {0, 0, 10});
  EXPECT_EQ(Imprecision(fixture.cheats), kHalved);
  // Player 0's third shot: the values return with the kick itself, before any further step.
  fixture.Kick(fixture.P0(), {0, 0, 10});
  EXPECT_EQ(Imprecision(fixture.cheats), kProduction);
  // The component is looked for only after another step, as its removal may come later than the
  // return of the values.
  fixture.Step();
  EXPECT_EQ(fixture.P0().GetComponent<PrecisionModifier>(), nullptr);
}

TEST_F(PowerUpTest, ASecondPrecisionPowerUpGivesNoEffectAndNoColour) {
  int effects = 0;
  SetPowerUpEffect(fixture.P0(), [&effects](engine::Color) { ++effects; }, {engine::Color{1, 1, 1, 1}});
  SpawnOnP0AndWait(PowerUpType::PrecisionBoost);
  // The helper spawns at the player's current position, so the second power-up appears at this new
  // place.
  fixture.P0().SetPosition({-3, 0, -9});
  SpawnOnP0AndWait(PowerUpType::PrecisionBoost);
  EXPECT_EQ(effects, 1);
  // Halved once, not twice: the first value is 13.5 and not 6.75.
  EXPECT_EQ(Imprecision(fixture.cheats), kHalved);
  EXPECT_EQ(fixture.P0().GetGameObject().GetComponents<PrecisionModifier>().size(), 1u);
}

TEST_F(PowerUpTest, PrecisionEndsWithAGoalChargedToTheOtherPlayerOrWithItsPlayer) {
  SpawnOnP0AndWait(PowerUpType::PrecisionBoost);
  // The event carries the player who conceded, so naming player 0 means that the opponent scored,
  // and the effect goes on.
  PlayerScoredGoalEvent conceded{&fixture.P0(), {}};
  fixture.manager->GetGameplayEventsExposer()->PlayerScored.Raise(conceded);
  EXPECT_EQ(Imprecision(fixture.cheats), kHalved) << "its own player conceded";
  PlayerScoredGoalEvent scored{&fixture.P1(), {}};
  fixture.manager->GetGameplayEventsExposer()->PlayerScored.Raise(scored);
  EXPECT_EQ(Imprecision(fixture.cheats), kProduction);

  SpawnOnP0AndWait(PowerUpType::PrecisionBoost);
  ASSERT_EQ(Imprecision(fixture.cheats), kHalved);
  // No step runs between this call and the check, so the modifier has to restore the values while
  // it is being destroyed.
  fixture.world.DestroyImmediate(fixture.P0().GetComponent<PrecisionModifier>());
  EXPECT_EQ(Imprecision(fixture.cheats), kProduction) << "the stored values never outlive the modifier";
}

TEST_F(PowerUpTest, AStarGoesWhenItsPlayerReachesItAndEveryGoalOrOutRemovesTheRest) {
  KestrumSyncTarget target(*fixture.manager);
  netcode::SyncStar(1, fixture.P0().Position()).Apply(target, 0, 0);  // player 1's star under player 0
  netcode::SyncStar(0, fixture.P0().Position()).Apply(target, 0, 0);
  netcode::SyncStar(0, {4, 0, -3}).Apply(target, 0, 0);
  // Searches the world anew at each call, so no pointer to a star that has gone is kept between
  // steps.
  auto stars = [this] { return fixture.world.FindObjectsOfType<Star>(true); };
  ASSERT_EQ(stars().size(), 3u);
  EXPECT_FLOAT_EQ(stars()[0]->Radius(), headless::kCollectableRadius);
  fixture.Step(2);
  ASSERT_EQ(stars().size(), 2u) << "player 0's star under it went";
  // Both stars lay under player 0, yet the one belonging to player 1 is still there: standing on a
  // star is not enough, it must be the player's own.
  EXPECT_EQ(stars()[0]->GetPlayer(), &fixture.P1());
  netcode::SyncGoal(1, false).Apply(target, 1, 0);
  fixture.Step();
  EXPECT_TRUE(stars().empty());
}

}  // namespace
}  // namespace simulation
