// The manager skeleton: it builds both players from the template with their
// side's stats, answers the look-ups, counts the clock down, and two players
// play on the engine's fixed step.

#include "match/simulation/kestrum_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;
using gameplay_data::Team;

TEST(KestrumManager, BuildsBothPlayersUnderItWithTheirSidesStats) {
  gameplay_data::PhysicsAttributes fast = testing::MidPhysics();
  fast.CharacterSpeed = 9.0f;
  testing::MatchFixture match;
  KestrumManager& manager = match.Start(testing::MidPhysics(), fast);
  EXPECT_TRUE(match.P0().GetGameObject().IsChildOf(manager.GetGameObject()));
  EXPECT_EQ(match.P0().Stats(), match.wrapper->MatchData().Player1().Stats());
  EXPECT_FLOAT_EQ(match.P1().Stats().Agility(), 0.1368f);
  EXPECT_EQ(match.P0().Manager(), &manager);
  EXPECT_EQ(manager.RemainingTime(), 90.0f);
}

TEST(KestrumManager, AnUnknownPlayerTemplateIsAProgrammingError) {
  testing::MatchFixture match;
  auto* manager = match.world.CreateGameObject("Manager")->AddComponent<KestrumManager>();
  auto data = testing::MakeMatchData(testing::MidPhysics(), testing::MidPhysics());
  auto wrapper = std::make_shared<MatchDataWrapper>(
      data, VolderMatchDataToSoccerTransformer::Transform(match.cheats, match.configuration, *data));
  KestrumManager::Gameplay gameplay;
  gameplay.playerTemplate = "Nothing";
  gameplay.ballTemplate = testing::kBallTemplate;
  EXPECT_THROW(
      manager->Initialize(Team::A, gameplay, nullptr, nullptr, {}, false, match.context, wrapper, match.configuration),
      std::logic_error);
  gameplay.playerTemplate = testing::kPlayerTemplate;
  gameplay.ballTemplate = "Nothing";
  EXPECT_THROW(
      manager->Initialize(Team::A, gameplay, nullptr, nullptr, {}, false, match.context, wrapper, match.configuration),
      std::logic_error);
}

TEST(KestrumManager, LookUpsFollowTheLocalTeamAndTheBallSyncer) {
  for (Team team : {Team::A, Team::B}) {
    testing::MatchFixture match(team);
    KestrumManager& m = match.Start();
    Player* p0 = m.player0;
    Player* p1 = m.player1;
    const bool a = team == Team::A;
    EXPECT_EQ(m.LocalPlayerId(), a ? 0 : 1);
    EXPECT_EQ(m.LocalPlayer(), a ? p0 : p1);
    EXPECT_EQ(m.OpponentPlayer(), a ? p1 : p0);
    EXPECT_EQ(m.GetPlayerById(0), p0);
    EXPECT_EQ(m.GetPlayerById(0x100), p0);  // only the low byte counts
    EXPECT_EQ(m.GetPlayerById(7), p1);
    EXPECT_EQ(m.GetPlayerIdByPlayerObject(*p0), 0);
    EXPECT_EQ(m.GetPlayerIdByPlayerObject(*p1), 1);
    EXPECT_EQ(m.GetOpponentOfPlayerByPlayerId(0), p1);
    EXPECT_EQ(m.GetOpponentOfPlayerByPlayerId(3), p0);
    m.SetBallSyncer(1);
    EXPECT_FALSE(m.IsSyncingBall(*p0, true));
    EXPECT_TRUE(m.IsSyncingBall(*p1, true));
    m.SetIsSinglePlayer(true);
    EXPECT_TRUE(m.IsSyncingBall(*p0, true));
    EXPECT_FALSE(m.IsSyncingBall(*p0, false));
  }
}

TEST(KestrumManager, TheBoundsForwardToTheTuningStore) {
  testing::MatchFixture match;
  KestrumManager& m = match.Start();
  EXPECT_EQ(m.Player0FieldMinBounds(), Vector3(-7, 0, -20.3f));
  EXPECT_EQ(m.Player1FieldMaxBounds(), Vector3(7, 0, 20.3f));
  match.cheats.Preferences().SetPlayer1FieldMaxBounds({5, 0, 12});
  EXPECT_EQ(m.Player1FieldMaxBounds(), Vector3(5, 0, 12));
}

TEST(KestrumManager, TheClockRunsDownEveryFixedStepAndBelowZero) {
  testing::MatchFixture match;
  match.cheats.SetMatchDuration(1);
  KestrumManager& m = match.Start();
  match.Step(90);
  EXPECT_NEAR(m.RemainingTime(), 1.0f - 90.0f / 60.0f, 1e-3f);
}

TEST(KestrumManager, TwoPlayersWalkDashJumpAndTireOnTheFixedStep) {
  testing::MatchFixture match;
  match.Start();
  Player& p0 = match.P0();
  Player& p1 = match.P1();
  p0.placement = {3, 0, -4};
  p1.placement = {-3, 0, 30};  // beyond the end line: stays inside
  match.Step(180);
  EXPECT_NEAR(p0.Position().x, 3.0f, 0.6f);
  EXPECT_NEAR(p0.Position().z, -4.0f, 0.6f);
  EXPECT_NEAR(p1.Position().z, 20.3f - p1.Radius(), 1e-4f);

  const float before0 = p0.GetStaminaManagement().Stamina();
  const float before1 = p1.GetStaminaManagement().Stamina();
  EXPECT_LT(before0, 1.0f);
  p0.Dash(1.0f, 0.3f, 0.0f);
  p1.Dash(0.0f, 0.0f, 3.0f);
  const float x0 = p0.Position().x;
  match.Step(30);
  EXPECT_GT(p0.Position().x, x0 + 1.0f);
  EXPECT_NEAR(match.BodyHeight(p1), 0.75f, 1e-4f);
  match.Step(45);
  EXPECT_EQ(match.BodyHeight(p1), 0.0f);
  EXPECT_LT(p0.GetStaminaManagement().Stamina(), before0 - 0.1f);
  EXPECT_LT(p1.GetStaminaManagement().Stamina(), before1 - 0.1f);
  EXPECT_EQ(p0.GetMovementState(), Player::MovementState::Walking);
  EXPECT_EQ(p1.GetMovementState(), Player::MovementState::Walking);
}

}  // namespace
}  // namespace simulation
