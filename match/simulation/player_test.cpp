// The player's fixed step: walking with inertia inside its half, dash and
// jump, the stamina they spend, the constraints while the local player holds
// the ball, freezing and the movement state machine.

#include "match/simulation/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "match/simulation/match_test_support.h"
#include "platform/engine/trail_renderer.h"

namespace simulation {
namespace {

using engine::Vector3;
using State = Player::MovementState;

// Fixture for the tests that run as the default client, on which player 0 is the local player and
// player 1 the opponent. Player 0 spawns at negative z and faces +z, and player 1 faces it from
// positive z, so the signs in the tests below flip between the two.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() { match.Start(); }
  Player& p0() { return match.P0(); }
  Player& p1() { return match.P1(); }

  // GoogleTest builds a new fixture for each test, so positions, stamina, tuning values and the
  // outbox do not carry over from one test to the next.
  testing::MatchFixture match;
};

TEST_F(PlayerTest, InitializationPlacesThePlayerAtItsSpawnWithFullStamina) {
  EXPECT_NEAR(p0().Position().z, -16.34f, 1e-5f);
  // The walking target starts on the spawn point, so a player that is given no target stays where
  // it is.
  EXPECT_EQ(p0().placement, p0().Position());
  EXPECT_EQ(p0().GetStaminaManagement().Stamina(), 1.0f);
  EXPECT_FLOAT_EQ(p0().GetStaminaManagement().StaminaConsumptionReduction(),
                  p0().Stats().StaminaConsumptionReduction());
  EXPECT_EQ(p0().GetMovementState(), State::Walking);
  EXPECT_TRUE(p0().FetchAreaOn());
  EXPECT_FALSE(p0().PalmAreaOn());
  EXPECT_FLOAT_EQ(p0().remainingIndividualTime, 45.0f);
  // The areas are scaled by Defense, so the radius is half of it.
  EXPECT_FLOAT_EQ(p0().Radius(), 0.5f * p0().Stats().Defense());
  EXPECT_TRUE(match.world.GetConsole().Contains(engine::LogType::kLog, "Initializing player"));
}

// The team marker is checked by material name, the ring by material identity. Two players sharing
// one ring material would also share whatever is set on it, so their countdowns could not differ.
TEST_F(PlayerTest, EachPlayerWearsItsTeamColourAndItsOwnCountdownRing) {
  auto marker = [](Player& p) {
    return p.GetGameObject().FindChild("TeamMarker")->GetComponent<engine::Renderer>()->SharedMaterial()->Name();
  };
  EXPECT_EQ(marker(p0()), "Blue");
  EXPECT_EQ(marker(p1()), "Red");
  auto ring = [](Player& p) {
    return p.GetGameObject().FindChild("KickCountdown")->GetComponent<engine::Renderer>()->SharedMaterial();
  };
  EXPECT_NE(ring(p0()), ring(p1()));
  EXPECT_EQ(ring(p0())->Name(), "Ring (Instance)");
}

TEST_F(PlayerTest, BothContactAreasNameTheirPlayer) {
  for (Player* player : {&p0(), &p1()}) {
    const Player::TemplateReferences& refs = player->GetTemplateReferences();
    for (engine::GameObject* area : {refs.fetchDetector, refs.palmDetector}) {
      const auto* marker = area->GetComponent<PlayerForwarder>();
      // An assertion that ends the test is needed here, because the next line dereferences the
      // marker.
      ASSERT_NE(marker, nullptr) << area->Name();
      EXPECT_EQ(marker->GetPlayer(), player);
    }
  }
}

// Covers both ends of a walk: the inertia first builds up to Agility, then fades once the target
// is near. The first 40 steps must end well before arrival, or the inertia would already be
// decaying when it is compared.
TEST_F(PlayerTest, WalksToAFarTargetAtItsAgility) {
  p0().placement = {0, 0, -6};
  match.Step(40);
  EXPECT_NEAR(p0().moveInertia.Magnitude(), p0().Stats().Agility(), 1e-4f);
  match.Step(100);
  // Near the target it coasts to a stop within Agility x 5.
  EXPECT_LT(std::fabs(p0().Position().z + 6.0f), p0().Stats().Agility() * 5 + 0.6f);
  EXPECT_LT(p0().moveInertia.Magnitude(), 1e-3f);
}

// A target 4 x Agility away lies inside the coasting distance of 5 x Agility, so the step adds no
// drive and only multiplies the inertia by 0.8: 0.05 becomes 0.04.
TEST_F(PlayerTest, ANearTargetOnlyLetsTheWalkDecay) {
  p0().moveInertia = {0.05f, 0, 0};
  p0().placement = p0().Position() + Vector3(p0().Stats().Agility() * 4, 0, 0);
  match.Step();
  EXPECT_FLOAT_EQ(p0().moveInertia.x, 0.05f * 0.8f);
}

// The half spans x from -7 to 7 and ends 0.5 short of the centre line on each side. The limit
// applies to the player's edge, so its centre stops one radius earlier, at 7 - r0 in x for player
// 0.
TEST_F(PlayerTest, ATargetOutsideTheHalfKeepsThePlayerRadiusInside) {
  p0().placement = {30, 0, 10};
  p1().placement = {-30, 0, -10};
  // Enough steps for both players to reach their corner and settle there, since the positions are
  // compared to 1e-4.
  match.Step(400);
  const float r0 = p0().Radius();
  EXPECT_NEAR(p0().Position().x, 7 - r0, 1e-4f);
  EXPECT_NEAR(p0().Position().z, -0.5f - r0, 1e-4f);
  EXPECT_NEAR(p1().Position().x, -7 + p1().Radius(), 1e-4f);
  EXPECT_NEAR(p1().Position().z, 0.5f + p1().Radius(), 1e-4f);
}

// With afterKickCountdown running, the walk inertia is cleared and the target in placement is
// ignored, while the dash inertia still carries the player sideways.
TEST_F(PlayerTest, RightAfterAKickOnlyTheDashMoves) {
  p0().moveInertia = {0.1f, 0, 0};
  p0().placement = {0, 0, -5};
  p0().Dash(1.0f, 0.3f, 3.0f);
  p0().afterKickCountdown = 5;
  const Vector3 before = p0().Position();
  match.Step();
  EXPECT_EQ(p0().moveInertia, Vector3::Zero());
  // Position() trails the body by one step, so the first dash move shows in it only after a second
  // step. That move is close to 0.3, hence the bound of 0.2.
  match.Step();
  EXPECT_GT(p0().Position().x - before.x, 0.2f);
}

TEST_F(PlayerTest, DashSplitsSidewaysFromUpwardAndAlwaysCostsTheSame) {
  // clang-format off
  const struct { float ratio; float jump; } cases[] = {{0.05f, 3.0f}, {0.5f, 1.5f}, {0.95f, 0.0f}};
  // clang-format on
  for (const auto& c : cases) {
    Player& p = p0();
    // Stamina is refilled so that each case measures its cost from 1.0. Without this the costs of
    // the earlier dashes would add up.
    p.GetStaminaManagement().Reset();
    p.Dash(c.ratio, 0.2f, 3.0f);
    EXPECT_FLOAT_EQ(p.jumpInertia.y, c.jump) << c.ratio;
    EXPECT_EQ(p.dashInertia.x, 0.2f);
    EXPECT_EQ(p.dashCooldown, 70);
    EXPECT_EQ(p.jumpDuration, 70);
    // The cost is 0.1 divided by the player's reduction, the same for a pure jump, a mixed dash
    // and a pure dash.
    EXPECT_NEAR(p.GetStaminaManagement().Stamina(), 1.0f - 0.1f / p.Stats().StaminaConsumptionReduction(), 1e-6f);
  }
}

TEST_F(PlayerTest, DashRaisesDashedWithThePlayer) {
  Player* dashed = nullptr;
  auto sub = p0().Dashed().Subscribe([&](Player& p) { dashed = &p; });
  // The event is raised inside Dash itself, so no step is needed before the check.
  p0().Dash(0.0f, 0.0f, 3.0f);
  EXPECT_EQ(dashed, &p0());
}

// The figures fit a launch at 3 against a pull of 6 with 60 steps a second: after 30 steps, half a
// second, the height is 3 x 0.5 - 3 x 0.25 = 0.75, and it is back to 0 at step 60. The jump lasts
// 70 steps, so the height has to be held at 0 for the last ten.
TEST_F(PlayerTest, AJumpFollowsTheParabolaAndTheStoredHeightStaysZero) {
  p0().Dash(0.0f, 0.0f, 3.0f);
  float peak = 0;
  int peak_step = 0;
  for (int step = 1; step <= 70; ++step) {
    match.Step();
    const float h = match.BodyHeight(p0());
    EXPECT_GE(h, 0.0f);
    // The height exists only on the body. Position() stays on the ground plane, so code that needs
    // the height must not read it from there.
    EXPECT_EQ(p0().Position().y, 0.0f);
    // The strict comparison keeps the first step that reaches the maximum.
    if (h > peak) {
      peak = h;
      peak_step = step;
    }
  }
  EXPECT_EQ(peak_step, 30);
  EXPECT_NEAR(peak, 0.75f, 1e-4f);
  EXPECT_EQ(match.BodyHeight(p0()), 0.0f);
}

// A dash switches to Dashing and a jump without sideways motion to Jumping. Both switch the palm
// area on, and both return to Walking once their 70 steps have run out.
TEST_F(PlayerTest, StateMachineFollowsDashJumpAndTheirEnd) {
  p0().Dash(1.0f, 0.3f, 3.0f);
  match.Step();
  EXPECT_EQ(p0().GetMovementState(), State::Dashing);
  EXPECT_TRUE(p0().PalmAreaOn());
  match.Step(75);
  EXPECT_EQ(p0().GetMovementState(), State::Walking);
  EXPECT_FALSE(p0().PalmAreaOn());

  p1().Dash(0.0f, 0.0f, 3.0f);
  match.Step();
  EXPECT_EQ(p1().GetMovementState(), State::Jumping);
  EXPECT_TRUE(p1().IsJumping());
  EXPECT_TRUE(p1().FetchAreaOn() && p1().PalmAreaOn());
  match.Step(70);
  EXPECT_EQ(p1().GetMovementState(), State::Walking);
}

// The state is not a direct copy of IsDashing() and IsJumping(). When the dash inertia has faded
// but the jump goes on, the state does not change over to Jumping, so a check for a dive has to
// use the state.
TEST_F(PlayerTest, ADashThatFadesDuringTheJumpStaysDashing) {
  p0().Dash(0.5f, 0.3f, 3.0f);
  match.Step(45);  // 0.3 x 0.92^45 < 0.01, the jump still runs
  EXPECT_FALSE(p0().IsDashing());
  EXPECT_TRUE(p0().IsJumping());
  EXPECT_EQ(p0().GetMovementState(), State::Dashing);
}

// Freezing stops the countdowns without resetting them, while the dash inertia is dropped at once.
// After unfreezing the countdowns go on from their old values, but the dash does not resume.
TEST_F(PlayerTest, AFrozenPlayerKeepsItsCountdownsUntilUnfrozen) {
  p0().Dash(1.0f, 0.3f, 0.0f);
  p0().kickCountdown = 50;
  match.cheats.SetUseIndividualDuration(true);
  // With individual time in use and none of it left, kickCountdown loses one a step: 50 becomes 45
  // over the next five steps.
  p0().remainingIndividualTime = 0;
  match.Step(5);
  const int cooldown = p0().dashCooldown;
  match.manager->FreezePlayers();
  EXPECT_EQ(p0().GetMovementState(), State::Frozen);
  EXPECT_FALSE(p0().FetchAreaOn() || p0().PalmAreaOn());
  EXPECT_EQ(p0().dashInertia, Vector3::Zero());
  // One step passes before the place is recorded, so the 20 steps that follow are compared with a
  // body that has already come to rest.
  match.Step();
  const Vector3 at = p0().Body()->Position();
  match.Step(20);
  EXPECT_EQ(p0().dashCooldown, cooldown);
  EXPECT_EQ(p0().kickCountdown, 45);
  EXPECT_EQ(p0().Body()->Position(), at);
  match.manager->UnFreezePlayers();
  // The state returns to Walking at once, even though the dash cooldown has not run out yet.
  EXPECT_EQ(p0().GetMovementState(), State::Walking);
  match.Step();
  EXPECT_EQ(p0().dashCooldown, cooldown - 1);
  EXPECT_EQ(p0().kickCountdown, 44);
}

// Backward means towards the local player's own goal, which is -z for player 0. Only the z part of
// the move is scaled, by 0.6, and the sideways part stays whole.
TEST_F(PlayerTest, WhileTheLocalPlayerHoldsTheBallBackwardMovesAreSlowed) {
  p0().SetHasBall(true);  // production FreeMove lets the holder walk
  p0().moveInertia = {0.1f, 0, -0.1f};
  p0().placement = p0().Position() + Vector3(5, 0, -5);
  p1().placement = p1().Position() + Vector3(5, 0, -5);
  match.Step();
  const Vector3 walk = p0().moveInertia;
  // After a step the body is one move ahead of Position(), so their difference is exactly the move
  // made in that step. The slowing is applied to this move and not to moveInertia, which keeps its
  // full value.
  const Vector3 moved0 = p0().Body()->Position() - p0().Position();
  EXPECT_NEAR(moved0.x, walk.x, 1e-6f);
  EXPECT_NEAR(moved0.z, walk.z * 0.6f, 1e-6f);
  // The rule takes the local player's side for the opponent's entity too.
  const Vector3 moved1 = p1().Body()->Position() - p1().Position();
  // Player 1 moving along -z is advancing towards the centre, yet it is slowed as well, because
  // the direction is judged from player 0's side.
  EXPECT_NEAR(moved1.z, p1().moveInertia.z * 0.6f, 1e-6f);
  p0().SetHasBall(false);
  match.Step();
  const Vector3 free1 = p1().Body()->Position() - p1().Position();
  EXPECT_NEAR(free1.z, p1().moveInertia.z, 1e-6f);
}

// Without free move the holder's target is pulled back to its own position, so a target set
// earlier is discarded and not walked to after the ball is released.
TEST_F(PlayerTest, TheHolderDoesNotWalkUnlessFreeMoveIsOn) {
  match.cheats.SetFreeMove(false);
  p0().SetHasBall(true);
  p0().placement = {0, 0, -5};
  match.Step(10);
  EXPECT_EQ(p0().placement, p0().Position());
  EXPECT_NEAR(p0().Position().z, -16.34f, 1e-5f);
}

TEST_F(PlayerTest, RunningSpendsStaminaAndStandingDoesNot) {
  match.Step(10);
  EXPECT_EQ(p0().GetStaminaManagement().Stamina(), 1.0f);
  p0().placement = {0, 0, -3};
  match.Step(60);
  EXPECT_LT(p0().GetStaminaManagement().Stamina(), 1.0f);
  // Upper bound for the spending: 60 steps x 0.00036 / 0.9 = 0.024, so more than 0.976 must be
  // left.
  EXPECT_GT(p0().GetStaminaManagement().Stamina(), 1.0f - 60 * 0.00036f / 0.9f);
}

// Both players walk towards mirrored targets for the same number of steps and differ only in
// stamina. An empty store gives the full penalty of 0.2, so the tired player moves 0.8 times as
// far in a step.
TEST_F(PlayerTest, LowStaminaSlowsTheWalk) {
  p0().placement = {0, 0, -3};
  p1().placement = {0, 0, 3};
  p1().GetStaminaManagement().SetStamina(0.0f);
  match.Step(30);
  const float full = (p0().Body()->Position() - p0().Position()).Magnitude();
  const float tired = (p1().Body()->Position() - p1().Position()).Magnitude();
  EXPECT_NEAR(tired, full * 0.8f, 1e-5f);
}

// The walking target has to move along with the player. If placement still pointed at the spawn,
// the 30 steps would carry the player back towards it.
TEST_F(PlayerTest, ForcePositionPlacesThePlayerAndKeepsItThere) {
  p0().ForcePosition({2, 0, -8});
  match.Step(30);
  EXPECT_NEAR(p0().Position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(p0().Position().z, -8.0f, 1e-5f);
}

TEST_F(PlayerTest, CharacterScaleFollowsTheTuningStore) {
  // The new scale reaches both players at once, without a step in between.
  match.cheats.SetCharacterScale(1.5f);
  EXPECT_EQ(p0().GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(p1().GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
}

// The effect is a child of the player when it is handed over and is taken out of the hierarchy on
// the first step. From then on, destroying the player's object no longer removes it through the
// hierarchy, so the player has to destroy it itself.
TEST(PlayerDashEffect, IsDetachedWhenThePlayerStartsAndDestroyedWithIt) {
  testing::MatchFixture match;
  match.Start();
  Player& player = match.P0();
  engine::GameObject* dash = match.world.CreateGameObject("DashEffect", &player.GetGameObject());
  // The references are copied, changed and set back as a whole, so the other entries keep their
  // values. This must happen before the first step, which is when the effect is detached.
  Player::TemplateReferences refs = player.GetTemplateReferences();
  refs.dashTransform = &dash->GetTransform();
  player.SetTemplateReferences(refs);
  match.Step();
  EXPECT_EQ(dash->GetTransform().Parent(), nullptr) << "the effect stays where a dash began";
  // A weak reference reads as false once its object is gone, so it can be tested after the
  // destruction where the raw pointer could not.
  const engine::Weak<engine::GameObject> effect(dash);
  match.world.Destroy(&match.manager->GetGameObject());
  match.Step(2);
  EXPECT_FALSE(effect) << "a detached effect does not outlive its player";
}

TEST_F(PlayerTest, QueriesOfMovementAndAuthority) {
  EXPECT_TRUE(p0().IsIdle());
  EXPECT_FALSE(p0().IsMovingFast());
  p0().moveInertia = {0.03f, 0, 0};
  EXPECT_TRUE(p0().IsMovingFast());
  EXPECT_TRUE(p0().HasLocalAuthority());
  EXPECT_FALSE(p1().HasLocalAuthority());
  // In single-player mode the opponent is simulated here too, so authority extends to both
  // players.
  match.manager->SetIsSinglePlayer(true);
  EXPECT_TRUE(p1().HasLocalAuthority());
}

// The stick magnitude multiplies Agility with a floor of 0.2, so a stick at rest still walks. A
// full push adds the burst of 0.5 to make 1.5, but only with enough stamina: at 0.3 the factor
// stays 1.0. A half push gets no burst even with full stamina.
TEST(PlayerJoystick, TheJoystickMagnitudeAndItsBurstSetTheWalkingSpeed) {
  class Stick final : public front_end::IJoystickController {
   public:
    float Magnitude() const override { return magnitude; }
    float magnitude = 0.0f;
  };
  // Declared before the match, so it is destroyed after it and the pointer stored in the match
  // stays valid for the match's whole life.
  Stick stick;
  testing::MatchFixture match;
  match.cheats.SetUseJoystick(true);
  match.cheats.SetMinSpeedMagn(0.2f);
  match.cheats.SetBurstThreshold(0.9f);
  match.cheats.SetMoveSpeedBurst(0.5f);
  match.joystick = &stick;
  match.Start();
  Player& p = match.P0();
  // clang-format off
  const struct { float magnitude; float stamina; float factor; } cases[] = {
      {0.0f, 1.0f, 0.2f}, {0.5f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.5f}, {1.0f, 0.3f, 1.0f},
  };
  // clang-format on
  for (const auto& c : cases) {
    stick.magnitude = c.magnitude;
    p.GetStaminaManagement().SetStamina(c.stamina);
    // Keeps the stamina at the case's value during the 60 steps. Otherwise the penalty and the
    // burst could change while the speed builds up.
    p.GetStaminaManagement().DisableStaminaConsumption();
    p.ForcePosition({0, 0, -16});
    // Must follow ForcePosition, which sets the target to the forced position and would wipe out
    // this one.
    p.placement = {0, 0, -1};
    match.Step(60);
    const float handicap = 1.0f - 0.2f * p.GetStaminaManagement().GetPenalty();
    const float speed = (p.Body()->Position() - p.Position()).Magnitude();
    EXPECT_NEAR(speed, p.Stats().Agility() * c.factor * handicap, 1e-4f) << c.magnitude << " " << c.stamina;
  }
}

// ---- The ball: fetch, palm, holding, the forced out and the state messages.

void PlaceBall(Ball& ball, Vector3 position, Vector3 velocity = Vector3::Zero()) {
  // Goes through the same entry as a received ball state, so position and velocity are replaced
  // together and nothing of the previous flight remains in them.
  ball.ApplyState(netcode::SyncBall(position, velocity, 0.0f, 0.0f, false, 0.0f, true));
}

class PlayerBallTest : public ::testing::Test {
 protected:
  // Single-player mode gives this client authority over both players, so player 1's catches are
  // also decided here.
  PlayerBallTest() : match(gameplay_data::Team::A, /*single_player=*/true) { match.Start(); }
  Ball& ball() { return match.GetBall(); }

  testing::MatchFixture match;
};

TEST_F(PlayerBallTest, ABallRollingIntoTheFetchAreaIsCaughtAndHeld) {
  int fetched = 0, synced = 0;
  auto a = match.P1().FetchedBall().Subscribe([&](Player&) { ++fetched; });
  auto b = match.P1().SyncFetchedBall().Subscribe([&](Player&) { ++synced; });
  PlaceBall(ball(), {0, 0, 14}, {0, 0, 0.1f});
  match.Step(25);
  EXPECT_TRUE(match.P1().hasBall());
  // The holder stays in contact with the ball after the catch, so a count of one also shows that a
  // held ball is not fetched again.
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(synced, 1);  // the notice is applied here at once
  EXPECT_EQ(match.P1().kickCountdown, 300);
  EXPECT_EQ(ball().FlightInteractions(), Ball::PlayerFetchOnGround);
  EXPECT_EQ(ball().Velocity(), Vector3::Zero());
  EXPECT_NEAR(Vector3::Distance(ball().Position(), match.P1().Position()), 0.0f, 1e-4f);
}

// The two attempts are called directly, as a contact would do. Both must return before they touch
// the ball, so neither possession nor the flight flags nor canCollide may change.
TEST_F(PlayerBallTest, ALockedBallIsNeitherFetchedNorPalmed) {
  PlaceBall(ball(), match.P1().Position());
  ball().SetLocked(true);
  match.P1().TryPickupBall();
  match.P1().TryPalmBall();
  EXPECT_FALSE(match.P1().hasBall());
  EXPECT_EQ(ball().FlightInteractions(), Ball::None);
  EXPECT_TRUE(ball().canCollide);
}

TEST_F(PlayerBallTest, TheKickerCannotCatchItsOwnShotAtOnceTheOpponentCan) {
  match.Kick(match.P0(), Vector3::Zero());
  match.Step();
  // Collision is switched back on by hand, which leaves the kicker's ignoreBallCountdown as the
  // only reason to refuse the catch. It stands at 29 because the kick sets 30 and one step has
  // passed.
  ball().canCollide = true;
  match.P0().TryPickupBall();
  EXPECT_FALSE(match.P0().hasBall());
  EXPECT_EQ(match.P0().ignoreBallCountdown, 29);
  // TryPickupBall does not measure the distance. The contact that normally calls it does that, so
  // player 1 can take a ball lying at the other player.
  match.P1().TryPickupBall();
  EXPECT_TRUE(match.P1().hasBall());
}

TEST_F(PlayerBallTest, AFetchDuringADashOrJumpCooldownIsADivingFetch) {
  // A sideways dash alone is enough for a diving fetch. Its cooldown is 70 steps, so 10 are left
  // after the 60 below, although the dash inertia has gone.
  match.P1().Dash(1.0f, 0.3f, 0.0f);
  match.Step(60);  // the dash has died out, its cooldown still runs
  ASSERT_GT(match.P1().dashCooldown, 0);
  PlaceBall(ball(), {-5, 0, 10});
  match.P1().TryPickupBall();
  EXPECT_EQ(ball().FlightInteractions(), Ball::PlayerFetchDiving);
}

// The sign of the new z velocity depends on the player alone: player 0 sends the ball to +z and
// player 1 to -z, whether it arrived with 1 or -1. The curve is cleared so that it cannot bend the
// ball back.
TEST_F(PlayerBallTest, APalmedBallNeverHeadsForThePalmersOwnGoalLine) {
  // clang-format off
  const struct { int player; float ballZ; float expectedZ; } cases[] = {
      {0, 1.0f, 0.15f}, {0, -1.0f, 0.15f}, {1, 1.0f, -0.15f}, {1, -1.0f, -0.15f}};
  // clang-format on
  for (const auto& c : cases) {
    Player& p = c.player == 0 ? match.P0() : match.P1();
    int palmed = 0, fetched = 0;
    auto a = p.PalmedBall().Subscribe([&](Player&) { ++palmed; });
    auto b = p.FetchedBall().Subscribe([&](Player&) { ++fetched; });
    PlaceBall(ball(), {3, 0, p.Position().z}, {0, 0, c.ballZ});
    ball().curve = 0.3f;
    p.SetPalmColliderEnabled(true);
    p.TryPalmBall();
    EXPECT_NEAR(ball().Velocity().z, c.expectedZ, 1e-6f) << c.player << " " << c.ballZ;
    EXPECT_EQ(ball().verticalVelocity, 3.0f);
    EXPECT_EQ(ball().curve, 0.0f);
    EXPECT_FALSE(p.PalmAreaOn());
    EXPECT_EQ(palmed, 1);
    // A palm is not a catch, so only PalmedBall may fire. Code that waits for possession listens
    // to FetchedBall.
    EXPECT_EQ(fetched, 0);
    // The flight interactions are a set of flags, so the bit is tested alone and others may be set
    // beside it.
    EXPECT_TRUE(ball().FlightInteractions() & Ball::PlayerFetchDiving);
  }
}

TEST_F(PlayerBallTest, ARefusedPalmStillSwitchesThePalmAreaOff) {
  PlaceBall(ball(), {3, 0, -10}, {0, 0, -1});
  // Makes the player ignore the ball, which is what refuses the palm. The area is still switched
  // off, while the ball keeps its velocity of -1.
  match.P0().ignoreBallCountdown = 10;
  match.P0().SetPalmColliderEnabled(true);
  match.P0().TryPalmBall();
  EXPECT_FALSE(match.P0().PalmAreaOn());
  EXPECT_EQ(ball().Velocity().z, -1.0f);
}

TEST_F(PlayerBallTest, SettingPossessionToItsValueLeavesTheTrailAlone) {
  auto* trail = ball().GetGameObject().GetComponentInChildren<engine::TrailRenderer>();
  match.P0().SetHasBall(true);
  EXPECT_FALSE(trail->Emitting());
  // Taking the ball stopped the trail. Starting it again by hand makes a second stop visible, so
  // the next call shows that setting the same value does nothing.
  trail->SetEmitting(true);
  match.P0().SetHasBall(true);
  EXPECT_TRUE(trail->Emitting());
  match.P0().SetHasBall(false);
  EXPECT_TRUE(trail->Emitting());
}

TEST_F(PlayerBallTest, AHolderWalksWithFreeMoveAndTheBallFollows) {
  // The test relies on the default setting. If that changes, it stops here instead of failing
  // later on the distance walked.
  ASSERT_TRUE(match.cheats.FreeMove());
  match.P0().SetHasBall(true);
  match.P0().placement = {4, 0, -10};
  match.Step(40);
  EXPECT_GT(match.P0().Position().x, 1.0f);
  // The ball may lag behind its holder, but by less than two full walking steps.
  EXPECT_LT(Vector3::Distance(ball().Position(), match.P0().Position()), match.P0().Stats().Agility() * 2);
  EXPECT_EQ(ball().curve, 0.0f);
}

// The areas hang below an anchor. In a sideways dive the anchor shifts and tips over until its up
// axis points along the dash, so raising the fetch area from 0.9 to 1.3 makes it reach sideways.
// In a plain jump the anchor stays upright and the same raise reaches higher.
TEST_F(PlayerBallTest, TheAreasTurnWithTheBodyAndTiltTowardsADive) {
  auto local = [](Player& p, const char* path) {
    return p.GetGameObject().FindChild(path)->GetTransform().LocalPosition();
  };
  match.Step();
  EXPECT_EQ(local(match.P0(), "Anchor/Fetch"), Vector3(0, 0.9f, 0.15f));
  // Player 1 faces -z, so its forward offset is negative.
  EXPECT_EQ(local(match.P1(), "Anchor/Fetch"), Vector3(0, 0.9f, -0.1f));

  match.P0().Dash(1.0f, 0.3f, 0.0f);  // sideways towards +x
  match.P1().Dash(0.0f, 0.0f, 3.0f);  // straight up
  match.Step();
  EXPECT_EQ(local(match.P0(), "Anchor"), Vector3(-1.062f, 0.5f, 0));
  EXPECT_EQ(local(match.P0(), "Anchor/PalmNode").y, 0.0f);
  EXPECT_FLOAT_EQ(local(match.P0(), "Anchor/Fetch").y, 1.3f);
  const Vector3 up = match.P0().GetGameObject().FindChild("Anchor")->GetTransform().Up();
  EXPECT_NEAR(up.x, 1.0f, 1e-5f);
  EXPECT_EQ(local(match.P1(), "Anchor"), Vector3::Zero());
  EXPECT_FLOAT_EQ(local(match.P1(), "Anchor/Fetch").y, 1.3f);  // jumping

  match.Step(59);  // 10 steps of cooldown left: the walking posture again
  EXPECT_EQ(local(match.P0(), "Anchor"), Vector3::Zero());
  EXPECT_EQ(local(match.P0(), "Anchor/Fetch").y, 0.9f);
}

// Player 1 belongs to the other client, which also synchronises the ball here. This client still
// gives it a ball lying on the ground at once, without waiting for a message.
TEST(PlayerRemoteFetch, TheOtherClientsFetchIsPredictedOnAGroundedBall) {
  testing::MatchFixture match;
  match.Start();
  match.manager->SetBallSyncer(1);
  PlaceBall(match.GetBall(), match.P1().Position());
  match.Step();
  EXPECT_TRUE(match.P1().hasBall());
}

TEST(PlayerStateMessages, ALocalPlayerSendsItsStateEveryStepAndOnFreezing) {
  testing::MatchFixture match;
  match.Start();
  match.Step(3);
  EXPECT_EQ(match.Sent<netcode::SyncPlayer>().size(), 3u);  // the local player's only
  // Freezing sends the state immediately, not on the next step, so the fourth message appears
  // without a Step.
  match.manager->FreezePlayers();
  EXPECT_EQ(match.Sent<netcode::SyncPlayer>().size(), 4u);
  EXPECT_EQ(match.Sent<netcode::SyncPlayer>().back()->position, match.P0().Position());
  for (const auto& sent : match.outbox) {
    EXPECT_NE(sent.message, nullptr);
    EXPECT_TRUE(sent.reliable);
    EXPECT_FALSE(sent.echo);
  }
}

TEST(PlayerStateMessages, TheSyncRoutineSendsThePlayersStateAsTrySyncPlayerDoes) {
  testing::MatchFixture match;
  match.Start();
  match.P0().placement = {1.0f, 0.0f, -5.0f};
  // Called without a step, so the single message in the outbox can only come from this call.
  match.P0().SyncRoutine();
  ASSERT_EQ(match.Sent<netcode::SyncPlayer>().size(), 1u);
  EXPECT_EQ(match.Sent<netcode::SyncPlayer>().back()->placement, match.P0().placement);
  EXPECT_FALSE(match.outbox.back().echo);
}

// The palm notice goes out at once, while the ball's new state follows on the second step. Both
// the empty outbox after one step and the single message after two are part of the rule.
TEST(PlayerStateMessages, APalmSendsTheBallsStateTwoStepsLater) {
  testing::MatchFixture match;
  match.Start();
  PlaceBall(match.GetBall(), {3, 0, -10}, {0, 0, -1});
  match.P0().TryPalmBall();
  ASSERT_EQ(match.Sent<netcode::SyncFetchedBall>().size(), 1u);
  EXPECT_TRUE(match.Sent<netcode::SyncFetchedBall>()[0]->Palmed);
  match.Step();
  EXPECT_TRUE(match.Sent<netcode::SyncBall>().empty());
  match.Step();
  EXPECT_EQ(match.Sent<netcode::SyncBall>().size(), 1u);
}

// A received state replaces the local one, and the player is then stepped forward to make up for
// the delay. Stamina values are limited to the range 0 to 1 on the way in: 1.7 becomes 1 and -1
// becomes 0.
TEST(PlayerReceivedState, OverwritesThePlayerCatchesUpAndBringsTheBall) {
  testing::MatchFixture match;
  match.Start();
  netcode::SyncPlayer state;
  state.hasBall = true;
  state.position = {2, 0, 10};
  state.velocity = {0.1f, 0, 0};
  state.placement = {6, 0, 10};
  state.stamina = 1.7f;  // a peer's value out of range
  state.initialStamina = -1;
  state.remainingIndividualTime = 12;
  Ball& ball = match.GetBall();
  // The ball is locked beforehand to show that applying a state with possession unlocks it as well
  // as moving it to the holder.
  ball.SetLocked(true);
  match.P1().ApplyState(state, 47);  // two steps of catch-up
  EXPECT_TRUE(match.P1().hasBall());
  // Starting at x = 2 with 0.1 a step, the player passes 2.05 only if the catch-up really moves
  // it.
  EXPECT_GT(match.P1().Position().x, 2.05f);
  EXPECT_EQ(match.P1().placement, state.placement);
  EXPECT_LE(match.P1().GetStaminaManagement().Stamina(), 1.0f);  // clamped, then spent in the catch-up
  EXPECT_GT(match.P1().GetStaminaManagement().Stamina(), 0.99f);
  EXPECT_EQ(match.P1().GetStaminaManagement().RoundInitialStamina(), 0.0f);
  EXPECT_EQ(match.P1().remainingIndividualTime, 12.0f);
  EXPECT_EQ(ball.Position(), match.P1().Position());
  EXPECT_EQ(ball.Velocity(), Vector3::Zero());
  EXPECT_FALSE(ball.Locked());
}

// Two connected clients play the same match. The kick is delivered to both before a test begins,
// so both count their steps from the same kick.
class ForcedOutTest : public ::testing::Test {
 protected:
  ForcedOutTest() {
    clients.Start();
    // The check for a stuck ball is turned off because the ball lies still in these tests, and the
    // forced out should be the only rule that can act.
    for (testing::MatchFixture* c : {&clients.a, &clients.b}) c->GetBall().CheckForBallStuck = false;
    clients.a.Kick(clients.a.P0(), Vector3::Zero());
    clients.Pump();
  }
  // Adds up both clients, so a forced out sent by each of them would show as two.
  size_t SentOuts() const {
    return clients.a.Sent<netcode::SyncGoal>().size() + clients.b.Sent<netcode::SyncGoal>().size();
  }
  size_t Counted() const { return clients.a.target.counted.size(); }

  testing::TwoClients clients;
};

// After 1198 quiet steps the next one sends the out. This matches the test below, where a period
// of 50 fires on step 49 after the kick.
TEST_F(ForcedOutTest, OneClientSendsItOnceAfterTicksBeforeForceOutStepsWithoutAKick) {
  clients.Step(1198);
  EXPECT_EQ(Counted(), 0u);
  // The clients are stepped singly and the messages pumped afterwards, which separates sending
  // from delivery. One client sends, and both count the out after the pump.
  clients.a.Step();
  clients.b.Step();
  EXPECT_EQ(SentOuts(), 1u);
  EXPECT_EQ(clients.b.Sent<netcode::SyncGoal>().size(), 1u);  // the client the ball goes to
  clients.Pump();
  EXPECT_EQ(Counted(), 1u);
  EXPECT_EQ(clients.b.target.counted.size(), 1u);
  EXPECT_EQ(clients.a.target.counted[0].playerId, 1);  // nobody held it: to player 1
}

// With a period of 50 the outs fall on steps 49 and 99, so the count goes on from the last out and
// needs no new kick.
TEST_F(ForcedOutTest, ItRepeatsEveryPeriodWhileNobodyKicks) {
  for (testing::MatchFixture* c : {&clients.a, &clients.b}) c->cheats.SetTicksBeforeForceOut(50);
  clients.Step(49);
  EXPECT_EQ(Counted(), 1u);
  clients.Step(50);
  EXPECT_EQ(Counted(), 2u);
}

TEST_F(ForcedOutTest, APeriodOfZeroOrLessDisablesIt) {
  for (int32_t ticks : {0, -5}) {
    for (testing::MatchFixture* c : {&clients.a, &clients.b}) c->cheats.SetTicksBeforeForceOut(ticks);
    // With a period of 50, the first 100 steps would already have brought two outs.
    clients.Step(100);
    EXPECT_EQ(Counted(), 0u) << ticks;
  }
}

// ---- Presentation: drawn every frame from the simulated state.

class RecordingAnimator final : public IPlayerAnimator {
 public:
  // Keeps only the latest value for a name, while the triggers below are kept in order with
  // repeats, so a trigger fired twice would show.
  void SetFloat(const std::string& name, float value) override { floats[name] = value; }
  void SetTrigger(const std::string& name) override { triggers.push_back(name); }
  std::map<std::string, float> floats;
  std::vector<std::string> triggers;
};

class RecordingCameraman final : public ICameraman {
 public:
  void SetState(const std::string& state) override { states.push_back(state); }
  std::vector<std::string> states;
};

class PlayerPresentationTest : public ::testing::Test {
 protected:
  PlayerPresentationTest() {
    match.Start();
    for (Player* p : {&match.P0(), &match.P1()}) {
      // Starts from the current references so that only the animator is replaced and the display
      // node stays in place.
      Player::TemplateReferences refs = p->GetTemplateReferences();
      refs.animator = p == &match.P0() ? &animator0 : &animator1;
      p->SetTemplateReferences(refs);
    }
  }
  engine::Transform& Display(Player& p) { return *p.GetTemplateReferences().displayNode; }

  testing::MatchFixture match;
  RecordingAnimator animator0;
  RecordingAnimator animator1;
};

// The drawn position moves a quarter of the way towards position plus velocity in each frame.
// After a jump of 2 to a player at rest, the first frame covers 0.5.
TEST_F(PlayerPresentationTest, TheDisplayFollowsThePositionAndHoldsItsTurnRightAfterAKick) {
  Player& p = match.P0();
  match.Step();
  const Vector3 start = p.ViewPosition();
  p.ForcePosition(start + Vector3(2, 0, 0));
  match.Step();
  const float target = p.Position().x + p.Velocity().x;
  EXPECT_NEAR(p.ViewPosition().x, start.x + (target - start.x) * 0.25f, 1e-4f) << "a quarter of the way in a frame";
  EXPECT_NEAR(Display(p).Position().x, p.ViewPosition().x, 1e-4f);

  // The ball is put off to the side, so a display that did turn during the countdown would visibly
  // change its rotation.
  match.GetBall().SetPosition(p.Position() + Vector3(-3, 0, 0));
  p.afterKickCountdown = 30;
  const engine::Quaternion held = Display(p).Rotation();
  match.Step();
  EXPECT_EQ(Display(p).Rotation(), held);
  p.afterKickCountdown = 0;
  match.Step(40);
  EXPECT_LT(Display(p).Forward().x, -0.9f) << "turned toward the ball";
}

// Left and right are meant as the player sees them. Player 0 looks along +z and has +x on its
// right, while player 1 looks the other way, so the same dash of 0.3 gives Dash_R for one and
// Dash_L for the other.
TEST_F(PlayerPresentationTest, TheDashSideComesFromTheHalfAndTheDashDirection) {
  struct Case {
    bool player0;
    float inertiaX;
    const char* trigger;
  };
  for (const Case c : {Case{true, 0.3f, "Dash_R"}, Case{true, -0.3f, "Dash_L"}, Case{false, 0.3f, "Dash_L"},
                       Case{false, -0.3f, "Dash_R"}}) {
    Player& p = c.player0 ? match.P0() : match.P1();
    RecordingAnimator& a = c.player0 ? animator0 : animator1;
    a.triggers.clear();
    p.Dash(1.0f, c.inertiaX, 0.0f);
    match.Step();
    EXPECT_EQ(a.triggers, (std::vector<std::string>{c.trigger})) << c.player0 << " " << c.inertiaX;
    EXPECT_EQ(a.floats["Right"], 0.0f);
    // Outlasts the 70 steps of the dash, so the next case starts from Walking and fires its
    // trigger anew.
    match.Step(80);
  }
}

TEST_F(PlayerPresentationTest, JumpKickAndFreezeDriveTheAnimator) {
  match.P0().Dash(0.0f, 0.0f, 3.0f);
  match.Step();
  match.P0().didKick = true;
  match.Step();
  // The jump is still running when the kick comes, so the list also shows that Jump fires once on
  // entry and not in each frame.
  EXPECT_EQ(animator0.triggers, (std::vector<std::string>{"Jump", "Kick"}));
  match.manager->FreezePlayers();
  match.Step();
  EXPECT_EQ(animator0.floats["MovementSpeed"], 1.0f);
  EXPECT_EQ(animator0.floats["Forward"], 0.0f);
}

TEST_F(PlayerPresentationTest, WithoutJumpTheDisplayStaysOnTheGround) {
  match.cheats.SetEnableJump(false);
  match.P0().Dash(0.0f, 0.0f, 3.0f);
  // Twenty steps into an enabled jump the body would be about 0.67 high, so a height of 0 here is
  // not just the landing.
  match.Step(20);
  EXPECT_EQ(match.P0().ViewPosition().y, 0.0f);
}

// Each change of possession sets a camera state. Releasing the ball keeps the attacking view, and
// only the opponent taking it switches to the defensive one. The name carries the local player's
// number even while the other player holds the ball.
TEST(PlayerCameraTest, TheLocalPlayerFramesAttackWhileItHoldsTheBall) {
  for (gameplay_data::Team team : {gameplay_data::Team::A, gameplay_data::Team::B}) {
    testing::MatchFixture match(team);
    RecordingCameraman camera;
    match.cameraman = &camera;
    match.Start();
    const std::string id = team == gameplay_data::Team::A ? "0" : "1";
    Player& local = *match.manager->LocalPlayer();
    Player& other = *match.manager->OpponentPlayer();
    local.SetHasBall(true);
    local.SetHasBall(false);
    other.SetHasBall(true);
    EXPECT_EQ(camera.states, (std::vector<std::string>{"Player" + id, "Player" + id, "Player" + id + "Defense"}));
  }
}

}  // namespace
}  // namespace simulation
