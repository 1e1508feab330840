// The ball's flight (curve, height and bounce, bounds, stuck rule), its
// contacts with walls, goals and barriers, the hand-over at the half line,
// and who decides goals and outs.

#include "match/simulation/ball.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/match_test_support.h"
#include "platform/native/vibration.h"
#include "platform/physics/contact.h"
#include "platform/ui/animation_player.h"

namespace simulation {
namespace {

using engine::Vector3;
using gameplay_data::Team;
using testing::MatchFixture;
using testing::TwoClients;

// Seconds per fixed step. Kick speeds and the curve are per second while the ball's velocity is a
// displacement per step, so expected values below multiply by this: a kick of 6 gives 6 * 0.01666,
// about 0.1 per step before the time shrink.
constexpr float kStep = 0.01666f;

// Puts the ball in flight as a received state would.
void Launch(Ball& ball, Vector3 position, Vector3 velocity, float h = 0.0f) {
  // The velocity here is already per step, unlike the one given to a kick: 0.2 means 0.2 units
  // each step.
  ball.ApplyState(netcode::SyncBall(position, velocity, 0.0f, 0.0f, false, h, true));
  // Zeroed after the state is applied, so that a ball launched in the air stays at its h while it
  // flies to a contact. The goal and bar tests need exact heights there.
  ball.gravity = 0.0f;
}

// Radians from the +z axis, growing towards +x, so a straight kick along +z has heading 0.
float Heading(Vector3 v) { return std::atan2(v.x, v.z); }

// Single player as team A: this one client also decides outs for both ends, so tests can read
// results from its own target without a peer.
class BallTest : public ::testing::Test {
 protected:
  BallTest() : match(Team::A, /*single_player=*/true) { match.Start(); }
  Ball& ball() { return match.GetBall(); }

  MatchFixture match;
};

// The velocity is scaled once, at the kick, by the time shrink taken from the kicker's attack. It
// must still hold the same value after 20 steps, which shows that plain flight has no drag.
TEST_F(BallTest, AKickWithoutCurveFliesStraightAtTheShotsSpeed) {
  match.Kick(match.P0(), {0, 0, 6});
  const float factor = std::max(match.P0().Stats().Attack(), 0.0f);
  EXPECT_FLOAT_EQ(match.context.TimeShrink, factor);
  EXPECT_NEAR(ball().Velocity().z, 6 * kStep * factor, 1e-6f);
  const Vector3 start = ball().Position();
  match.Step(20);
  EXPECT_NEAR(ball().Position().x, start.x, 1e-5f);
  EXPECT_NEAR(ball().Velocity().z, 6 * kStep * factor, 1e-6f);
}

// Each step multiplies the curve by 1 - 0.01666. After 95 steps about 0.203 of it is left and
// after 96 about 0.199, so step 96 is the first to end below a fifth. The 97th step still turns by
// that remainder (0.2 * 0.199 * 0.01666, about 0.00066 radians) and then clears the curve; from
// there on the heading is fixed.
TEST_F(BallTest, TheCurveDecaysEachStepEndsBelowAFifthAndTurnsOnceMore) {
  const float c = 0.2f;
  // The expected decay starts from c itself, so c has to lie below the kicker's curve limit.
  ASSERT_LT(c, match.P0().Stats().MaxCurve());
  match.Kick(match.P0(), {0, 0, 6}, c);
  match.Step(96);
  EXPECT_NEAR(ball().curve, c * std::pow(1 - kStep, 96.0f), 1e-4f);
  EXPECT_LT(ball().curve, 0.2f * c);
  const float before = Heading(ball().Velocity());
  const float remainder = ball().curve;
  match.Step();
  EXPECT_EQ(ball().curve, 0.0f);
  EXPECT_NEAR(Heading(ball().Velocity()) - before, remainder * kStep, 1e-6f);
  const float after = Heading(ball().Velocity());
  match.Step();
  EXPECT_FLOAT_EQ(Heading(ball().Velocity()), after);
}

TEST_F(BallTest, ALandingBouncesAtHalfItsSpeedOrStops) {
  // clang-format off
  const struct { float landing; float after; } cases[] = {{-3.0f, 1.5f}, {-0.04f, 0.0f}};
  // clang-format on
  for (const auto& c : cases) {
    // The start height is low enough for both cases to reach the ground in one step: even -0.04
    // per second moves 0.00067 down, more than 0.0005. With gravity at zero the impact speed is
    // exactly the landing value, and the landing itself brings the tuned gravity back.
    Launch(ball(), {2, 0, -5}, Vector3::Zero(), 0.0005f);
    ball().verticalVelocity = c.landing;
    match.Step();
    EXPECT_EQ(ball().h, 0.0f);
    EXPECT_FLOAT_EQ(ball().verticalVelocity, c.after) << c.landing;
    EXPECT_EQ(ball().gravity, match.cheats.BallGravity());
  }
}

// Across the mouth (x = 2.5) the limit is z = 21.3, beside it (x = 4) 20.3, and x stops at 7. The
// last case lies behind the goal line but within the mouth, so it comes back unchanged, height
// included.
TEST_F(BallTest, BoundsKeepTheBallOnThePitchWithDeeperGoalMouths) {
  // clang-format off
  const struct { Vector3 in; Vector3 out; } cases[] = {
      {{2.5f, 0, -30}, {2.5f, 0, -21.3f}}, {{4, 0, -30}, {4, 0, -20.3f}},
      {{-9, 0, 25}, {-7, 0, 20.3f}},       {{0, 0.5f, 21}, {0, 0.5f, 21}}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ball().Bound(c.in), c.out);
}

TEST_F(BallTest, ALockedBallNeitherMovesNorCountsStuckSteps) {
  Launch(ball(), {3, 0, -5}, {0.1f, 0, 0});
  ball().SetLocked(true);
  // Longer than the 300 steps of the stuck rule, so an out would have been counted if locked steps
  // were added up.
  match.Step(400);
  EXPECT_EQ(ball().Velocity(), Vector3::Zero());
  EXPECT_EQ(ball().StuckTicks(), 0);
  EXPECT_TRUE(match.target.counted.empty());
}

// The limit is exclusive: 300 still steps give no out, the next one does. The out also locks the
// ball, so it is reported once.
TEST_F(BallTest, AStillBallIsPutOutAfterThreeHundredStepsTowardsThePlayerOfItsHalf) {
  Launch(ball(), {4, 0, -5}, Vector3::Zero());
  match.Step(300);
  EXPECT_TRUE(match.target.counted.empty());
  match.Step();
  ASSERT_EQ(match.target.counted.size(), 1u);
  EXPECT_EQ(match.target.counted[0].playerId, 1);
  EXPECT_FALSE(match.target.counted[0].score);
  EXPECT_TRUE(ball().Locked());
}

TEST_F(BallTest, WallsKeepThirtyPercentBackWallsTenOrMoreWithTheBoost) {
  Launch(ball(), {5, 0, -8}, {0.2f, 0, 0});
  match.Step(12);
  EXPECT_NEAR(ball().Velocity().x, -0.06f, 1e-5f);

  ball().CheckForGoals = false;  // reach the wall behind goal 1
  for (float boost : {1.0f, 2.5f}) {
    Launch(ball(), {0, 0, 19}, {0, 0, 0.3f});
    ball().ChangeWallReflectionBoost(boost);
    match.Step(12);
    EXPECT_NEAR(ball().Velocity().z, -0.03f * boost, 1e-5f) << boost;
  }
}

TEST(BallEffects, TheGoalEffectLeavesTheBallPlaysWhereAGoalIsShownAndGoesWithTheBall) {
  MatchFixture match(Team::A, /*single_player=*/true);
  match.Start();
  Ball& ball = match.GetBall();
  engine::GameObject* effect = match.world.CreateGameObject("GoalVfx", &ball.GetGameObject());
  auto* particles = effect->AddComponent<ui::ParticleSystem>();
  particles->SetLoop(false);
  Ball::TemplateReferences refs = ball.GetTemplateReferences();
  // Set before the first step after the match start, because that step is what detaches the effect
  // from the ball.
  refs.vfxGoal = particles;
  ball.SetTemplateReferences(refs);
  match.Step();
  EXPECT_EQ(effect->GetTransform().Parent(), nullptr) << "the effect stays where it is played";
  EXPECT_FALSE(particles->IsPlaying());

  ball.viewPosition = {1, 0.5f, 20};
  KestrumSyncTarget target(*match.manager);
  // The id names the player at whose end the goal fell, so a goal with id 1 sent by player 1
  // raises score0.
  netcode::SyncGoal(1, true).Apply(target, 1, 0);
  EXPECT_EQ(match.manager->score0, 1);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 0.5f, 20));

  const engine::Weak<engine::GameObject> alive(effect);
  // The ball goes down with the manager's object. The effect has no parent by now, so it
  // disappears only because the ball destroys it explicitly.
  match.world.Destroy(&match.manager->GetGameObject());
  match.Step(2);
  EXPECT_FALSE(alive) << "a detached effect does not outlive its ball";
}

TEST(BallEffects, SpecialShotParticlesPlayOnlyWhileTheSpecialPowerIsOn) {
  MatchFixture match(Team::A, /*single_player=*/true);
  match.Start();
  Ball& ball = match.GetBall();
  auto* particles = match.world.CreateGameObject("Special", &ball.GetGameObject())->AddComponent<ui::ParticleSystem>();
  Ball::TemplateReferences refs = ball.GetTemplateReferences();
  refs.specialShotParticles = particles;
  ball.SetTemplateReferences(refs);
  ball.SwitchSpecialPowerFx(true);
  EXPECT_TRUE(particles->IsPlaying());
  ball.SwitchSpecialPowerFx(false);
  EXPECT_TRUE(particles->IsStopped());
}

// Synthetic collisions with the arena's volumes, several in one step.
class BallContactTest : public BallTest {
 protected:
  // The normal points from the volume towards the ball, so the right wall uses -x. The collision
  // merely views the local contact point, so the handler has to be done with it before this call
  // returns.
  void Collide(physics::Collider& with, Vector3 normal) {
    const physics::ContactPoint contact{{}, normal, 0.0f};
    ball().OnVisualBallCollision(physics::Collision(with, nullptr, std::span(&contact, 1)));
  }
};

// The first wall flips x and damps both parts: (0.2, 0.1) becomes (-0.06, 0.03). The back wall in
// the same step is ignored, or z would have turned too. A contact ends the curve at once, but
// forceZSign is cleared only when the sign of z changes, which happens at the back wall one step
// later.
TEST_F(BallContactTest, OnlyTheFirstContactOfAStepCountsAndCurveAndZSignClear) {
  Launch(ball(), {5, 0, -8}, {0.2f, 0, 0.1f});
  ball().curve = 0.4f;
  ball().forceZSign = true;
  Collide(*match.arena.wallRight, {-1, 0, 0});
  Collide(*match.arena.backWall1, {0, 0, -1});
  EXPECT_NEAR(ball().Velocity().x, -0.06f, 1e-6f);
  EXPECT_NEAR(ball().Velocity().z, 0.03f, 1e-6f);
  EXPECT_EQ(ball().curve, 0.0f);
  EXPECT_TRUE(ball().forceZSign);  // still along +z
  match.Step();
  Collide(*match.arena.backWall1, {0, 0, -1});
  EXPECT_LT(ball().Velocity().z, 0.0f);
  EXPECT_FALSE(ball().forceZSign);
}

// An untagged side wall would keep 30 percent. "NoVelocityDamp" keeps the full speed, and "Goal"
// keeps 35 percent, so 0.2 comes back as 0.07.
TEST_F(BallContactTest, TaggedVolumesDampOrKeepTheSpeed) {
  match.arena.wallLeft->GetGameObject().SetTag("NoVelocityDamp");
  match.arena.wallRight->GetGameObject().SetTag("Goal");
  Launch(ball(), {-5, 0, -8}, {-0.2f, 0, 0});
  Collide(*match.arena.wallLeft, {1, 0, 0});
  EXPECT_NEAR(ball().Velocity().x, 0.2f, 1e-6f);
  // Opens the next step; without it the second contact would be dropped by the limit of one per
  // step.
  match.Step();
  Launch(ball(), {5, 0, -8}, {0.2f, 0, 0});
  Collide(*match.arena.wallRight, {-1, 0, 0});
  EXPECT_NEAR(ball().Velocity().x, -0.2f * 0.35f, 1e-6f);
}

TEST_F(BallContactTest, AGoalContactVibratesTheDeviceOnlyWhenSwitchedOn) {
  match.arena.wallRight->GetGameObject().SetTag("Goal");
  native::Vibration& vibration = native::Vibration::Of(match.world);
  for (const bool on : {false, true}) {
    vibration.ResetCount();
    match.cheats.SetBallGoalCollisionVibrationEnabled(on);
    Launch(ball(), {5, 0, -8}, {0.2f, 0, 0});
    Collide(*match.arena.wallRight, {-1, 0, 0});
    // Lets the ordinary wall's contact be handled at all, so that the unchanged count says
    // something about walls and not about the one-contact limit.
    match.Step();
    Collide(*match.arena.wallLeft, {1, 0, 0});  // an ordinary wall never vibrates
    EXPECT_EQ(vibration.Count(), on ? 1 : 0) << on;
    match.Step();
  }
}

// A lock overrides the reflection: the velocity becomes zero instead of -0.06.
TEST_F(BallContactTest, ALockedBallStopsAtAContact) {
  Launch(ball(), {5, 0, -8}, {0.2f, 0, 0});
  ball().SetLocked(true);
  Collide(*match.arena.wallRight, {-1, 0, 0});
  EXPECT_EQ(ball().Velocity(), Vector3::Zero());
}

TEST_F(BallTest, ContactsWithTheArenaAreClassifiedAndOnlyOutsAreSent) {
  auto& d = match.arena.dynamic;
  // A fence out is charged to the last kicker, so with lastKick null the contact is marked as a
  // wall and nothing is sent.
  ball().CheckGoal(*d.FenceLeft);  // nobody kicked yet
  EXPECT_EQ(ball().FlightInteractions(), Ball::Wall);
  EXPECT_TRUE(match.target.counted.empty());

  ball().CheckGoal(*match.arena.ground);
  EXPECT_EQ(ball().FlightInteractions(), Ball::Wall | Ball::Ground);

  ball().CheckForGoals = false;
  // Clears the flags gathered above, so that None afterwards shows the detector was skipped
  // entirely while CheckForGoals is off.
  ball().Reset();
  ball().CheckGoal(*d.LeftOutDetector0Collider);
  EXPECT_EQ(ball().FlightInteractions(), Ball::None);
  EXPECT_TRUE(match.target.counted.empty());
}

// The sent id is the player who gets the ball, while the event carries the opponent who is
// charged. A detector's digit fixes the receiver; a fence goes by lastKick, so P0's kick gives the
// ball to player 1. CheckGoal is called directly here, which is why three outs count without a
// step in between.
TEST_F(BallTest, OutDetectorsAndFencesGiveTheBallToTheRightPlayer) {
  std::vector<Player*> charged;
  auto sub = ball().PlayerShotOutBall().Subscribe([&](Player& p) { charged.push_back(&p); });
  auto& d = match.arena.dynamic;
  ball().CheckGoal(*d.TopOutDetector0Collider);
  ball().CheckGoal(*d.RightOutDetector1Collider);
  ball().lastKick = &match.P0();
  ball().CheckGoal(*d.FenceRight);
  ASSERT_EQ(match.target.counted.size(), 3u);
  EXPECT_EQ(match.target.counted[0].playerId, 0);
  EXPECT_EQ(match.target.counted[1].playerId, 1);
  EXPECT_EQ(match.target.counted[2].playerId, 1);
  EXPECT_EQ(charged, (std::vector<Player*>{&match.P1(), &match.P0(), &match.P0()}));
}

TEST_F(BallTest, AGoalContactWhileTheDefenderHoldsTheBallOnlyMarksIt) {
  match.P1().SetHasBall(true);
  ball().CheckGoal(*match.arena.goal1);
  EXPECT_EQ(ball().FlightInteractions(), Ball::Goal);
  EXPECT_FALSE(ball().Locked());
  EXPECT_TRUE(match.target.counted.empty());
}

// The sender must stand at the end named by the id, for goals and outs alike. Sender 7 passes for
// id 1, so the two are not compared for plain equality.
TEST(BallSyncGoal, OnlyTheClientAtWhoseEndItHappenedDecides) {
  // clang-format off
  const struct { uint8_t id; bool score; uint8_t sender; bool counts; } cases[] = {
      {1, true, 1, true}, {1, true, 0, false}, {0, true, 0, true}, {0, true, 1, false},
      {0, false, 0, true}, {0, false, 1, false}, {1, false, 7, true}};
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Ball::CountsSyncGoal(netcode::SyncGoal(c.id, c.score), c.sender), c.counts)
        << int(c.id) << c.score << int(c.sender);
  }
}

// Two clients: team A's (player 0) and team B's (player 1).
class BallTwoClientsTest : public ::testing::Test {
 protected:
  BallTwoClientsTest() { clients.Start(); }
  // Both clients step the ball on their own, so each needs the same start.
  void LaunchBoth(Vector3 position, Vector3 velocity, float h = 0.0f) {
    Launch(clients.a.GetBall(), position, velocity, h);
    Launch(clients.b.GetBall(), position, velocity, h);
  }

  TwoClients clients;
};

// The ball's top is at 1.70 + 0.36 = 2.06, below the limit of 2.12. Client A runs alone first, to
// show that the attacker's side locks and stops the ball without sending anything. Then player 1's
// client decides, and the result is counted exactly once on each side. The goal event carries
// player 1, the defender, whose remaining time also grows by 5.
TEST_F(BallTwoClientsTest, TheDefenderDecidesAGoalBelowTheBarAndBothClientsCountIt) {
  std::vector<Player*> scored_on_b;
  auto sub = clients.b.GetBall().PlayerScoredGoal().Subscribe([&](Player& p) { scored_on_b.push_back(&p); });
  LaunchBoth({0, 0, 19.5f}, {0, 0, 0.3f}, 1.70f);
  const float bonus_before = clients.b.P1().remainingIndividualTime;
  clients.a.Step();  // team A's client sees the contact first: it only locks
  clients.a.Step(4);
  EXPECT_TRUE(clients.a.GetBall().Locked());
  EXPECT_TRUE(clients.a.Sent<netcode::SyncGoal>().empty());
  EXPECT_EQ(clients.a.GetBall().Velocity(), Vector3::Zero());

  clients.Step(5);
  ASSERT_EQ(clients.a.target.counted.size(), 1u);
  ASSERT_EQ(clients.b.target.counted.size(), 1u);
  EXPECT_TRUE(clients.a.target.counted[0].score);
  EXPECT_EQ(clients.a.target.counted[0].playerId, 1);
  EXPECT_EQ(scored_on_b, std::vector<Player*>{&clients.b.P1()});
  EXPECT_FLOAT_EQ(clients.b.P1().remainingIndividualTime - bonus_before, 5.0f);
}

// Ten centimetres higher than the goal above, the top is at 2.16 and no longer under 2.12. The
// same contact then counts as an out with the defender's id and is marked as a wall, not a goal.
TEST_F(BallTwoClientsTest, ABallOverTheBarIsAnOutForTheDefender) {
  LaunchBoth({0, 0, 19.5f}, {0, 0, 0.3f}, 1.80f);
  clients.Step(10);
  ASSERT_EQ(clients.a.target.counted.size(), 1u);
  EXPECT_FALSE(clients.a.target.counted[0].score);
  EXPECT_EQ(clients.a.target.counted[0].playerId, 1);
  EXPECT_TRUE(clients.b.GetBall().FlightInteractions() & Ball::Wall);
}

TEST_F(BallTwoClientsTest, AnOutSeenByTheOtherClientIsNotCounted) {
  // Both clients see the detector behind player 0's goal line; only player
  // 0's client's message counts.
  LaunchBoth({5, 0, -19.5f}, {0, 0, -0.3f});
  clients.Step(10);
  EXPECT_EQ(clients.a.target.counted.size(), 1u);
  EXPECT_EQ(clients.b.target.counted.size(), 1u);
  EXPECT_EQ(clients.b.target.counted[0].playerId, 0);
}

// Client B simulates while the ball moves on into player 0's half. It sends one control message
// and one state; client A sees the same flight but sends no hand-over. Until the messages are
// pumped nothing has changed on A, and afterwards both name player 0.
TEST_F(BallTwoClientsTest, TheSimulatingClientHandsTheBallOverAtTheHalfLine) {
  for (MatchFixture* c : {&clients.a, &clients.b}) c->manager->SetBallSyncer(1);
  LaunchBoth({3, 0, -0.1f}, {0, 0, -0.1f});
  clients.a.Step();
  clients.b.Step();
  EXPECT_TRUE(clients.a.Sent<netcode::SyncGiveBallControl>().empty());
  EXPECT_EQ(clients.b.Sent<netcode::SyncGiveBallControl>().size(), 1u);
  EXPECT_EQ(clients.b.Sent<netcode::SyncBall>().size(), 1u);
  clients.Pump();
  EXPECT_EQ(clients.a.manager->BallSyncer(), 0);
  EXPECT_EQ(clients.b.manager->BallSyncer(), 0);
}

TEST_F(BallTwoClientsTest, AKickedBallIsNotHandedOverUntilAContactTurnsIt) {
  for (MatchFixture* c : {&clients.a, &clients.b}) c->manager->SetBallSyncer(1);
  LaunchBoth({3, 0, -0.1f}, {0, 0, -0.1f});
  // Set after the launch, since applying a state overwrites the flight. It is the one difference
  // from the hand-over test, so control staying with player 1 is due to this flag.
  for (MatchFixture* c : {&clients.a, &clients.b}) c->GetBall().forceZSign = true;
  clients.Step(3);
  EXPECT_EQ(clients.a.manager->BallSyncer(), 1);
}

// One pump carries the kick to client B and B's state back to A. No step runs in between, so
// position and velocity can be compared exactly. A kick of 8 gives about 0.133 per step before the
// time shrink.
TEST_F(BallTwoClientsTest, OnTheKickersClientTheBallWaitsForTheReceiversState) {
  Player& kicker = clients.a.P0();
  clients.a.Kick(kicker, {0, 0, 8});
  EXPECT_EQ(clients.a.GetBall().Velocity(), Vector3::Zero());
  clients.Pump();
  EXPECT_EQ(clients.b.manager->BallSyncer(), 1);
  EXPECT_GT(clients.b.GetBall().Velocity().z, 0.1f);
  EXPECT_EQ(clients.a.GetBall().Velocity(), clients.b.GetBall().Velocity());
  EXPECT_EQ(clients.a.GetBall().Position(), clients.b.GetBall().Position());
}

}  // namespace
}  // namespace simulation
