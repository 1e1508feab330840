// The manager skeleton: it builds both players from the template with their
// side's stats, answers the look-ups, counts the clock down, and two players
// play on the engine's fixed step.

#include "match/simulation/kestrum_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/presentation/gameplay_button.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/match_test_support.h"
#include "match/tuning/world_tuning.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

using engine::Vector3;
using gameplay_data::Team;

// Player 1 gets the raised speed and player 0 the middle one, so a mix-up of the two sides' stats
// would show in the agility check.
TEST(KestrumManager, BuildsBothPlayersUnderItWithTheirSidesStats) {
  gameplay_data::PhysicsAttributes fast = testing::MidPhysics();
  fast.CharacterSpeed = 9.0f;
  testing::MatchFixture match;
  KestrumManager& manager = match.Start(testing::MidPhysics(), fast);
  EXPECT_TRUE(match.P0().GetGameObject().IsChildOf(manager.GetGameObject()));
  // The match data counts its players from one and the manager from zero, so player 0 carries the
  // stats of Player1.
  EXPECT_EQ(match.P0().Stats(), match.wrapper->MatchData().Player1().Stats());
  EXPECT_FLOAT_EQ(match.P1().Stats().Agility(), 0.1368f);
  EXPECT_EQ(match.P0().Manager(), &manager);
  // The comparison is exact because no fixed step has run yet; the first one would take 1/60 s off
  // the clock.
  EXPECT_EQ(manager.RemainingTime(), 90.0f);
}

// The fixture is not started here. The test builds its own manager and calls Initialize by hand,
// because the throw has to come out of that call.
TEST(KestrumManager, AnUnknownPlayerTemplateIsAProgrammingError) {
  testing::MatchFixture match;
  auto* manager = match.world.CreateGameObject("Manager")->AddComponent<KestrumManager>();
  auto data = testing::MakeMatchData(testing::MidPhysics(), testing::MidPhysics());
  auto wrapper = std::make_shared<MatchDataWrapper>(
      data, VolderMatchDataToSoccerTransformer::Transform(match.cheats, match.configuration, *data));
  KestrumManager::Gameplay gameplay;
  // One template is wrong at a time. With a good ball template, the first throw can be traced to
  // the player template alone.
  gameplay.playerTemplate = "Nothing";
  gameplay.ballTemplate = testing::kBallTemplate;
  EXPECT_THROW(
      manager->Initialize(Team::A, gameplay, nullptr, nullptr, {}, false, match.context, wrapper, match.configuration),
      std::logic_error);
  // The roles swap on the same manager: the player template now resolves, so Initialize gets past
  // it and has to fail on the ball.
  gameplay.playerTemplate = testing::kPlayerTemplate;
  gameplay.ballTemplate = "Nothing";
  EXPECT_THROW(
      manager->Initialize(Team::A, gameplay, nullptr, nullptr, {}, false, match.context, wrapper, match.configuration),
      std::logic_error);
}

// Runs once per local team, because LocalPlayer and OpponentPlayer swap with the team while
// look-ups by id must give the same player on both sides.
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
    // Any low byte other than 0 means player 1, so 7 is not rejected as out of range. By the same
    // rule the opponent of id 3 is player 0.
    EXPECT_EQ(m.GetPlayerById(7), p1);
    EXPECT_EQ(m.GetPlayerIdByPlayerObject(*p0), 0);
    EXPECT_EQ(m.GetPlayerIdByPlayerObject(*p1), 1);
    EXPECT_EQ(m.GetOpponentOfPlayerByPlayerId(0), p1);
    EXPECT_EQ(m.GetOpponentOfPlayerByPlayerId(3), p0);
    // Outside single-player the syncer alone decides, even when the caller allows the
    // single-player exception: with syncer 1, player 0 is refused.
    m.SetBallSyncer(1);
    EXPECT_FALSE(m.IsSyncingBall(*p0, true));
    EXPECT_TRUE(m.IsSyncingBall(*p1, true));
    m.SetIsSinglePlayer(true);
    EXPECT_TRUE(m.IsSyncingBall(*p0, true));
    // Without the exception a single-player match falls back to the syncer, which is still 1, so
    // player 0 is refused again.
    EXPECT_FALSE(m.IsSyncingBall(*p0, false));
  }
}

TEST(KestrumManager, TheBoundsForwardToTheTuningStore) {
  testing::MatchFixture match;
  KestrumManager& m = match.Start();
  EXPECT_EQ(m.Player0FieldMinBounds(), Vector3(-7, 0, -20.3f));
  EXPECT_EQ(m.Player1FieldMaxBounds(), Vector3(7, 0, 20.3f));
  // The store is changed after the match has started. A manager that cached its bounds at
  // Initialize would still answer 20.3 here.
  match.cheats.Preferences().SetPlayer1FieldMaxBounds({5, 0, 12});
  EXPECT_EQ(m.Player1FieldMaxBounds(), Vector3(5, 0, 12));
}

// A 1 s match stepped 90 times at 60 steps a second has used 1.5 s, so the clock reads -0.5. The
// score is still level, and the time rule ends a match only at differing scores.
TEST(KestrumManager, TheClockRunsDownEveryFixedStepAndBelowZero) {
  testing::MatchFixture match;
  match.cheats.SetMatchDuration(1);
  KestrumManager& m = match.Start();
  match.Step(90);
  EXPECT_NEAR(m.RemainingTime(), 1.0f - 90.0f / 60.0f, 1e-3f);
}

TEST(KestrumManager, OnMatchStartRaisesMatchStarted) {
  testing::MatchFixture match;
  KestrumManager& m = match.Start();
  // Raised first with no listener, which must do nothing. The count of 1 at the end also shows
  // that a late subscriber is not told of this earlier start.
  m.OnMatchStart();
  int raised = 0;
  core::Subscription counting = m.MatchStarted.Subscribe([&raised] { ++raised; });
  m.OnMatchStart();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(m.IsSandboxEnvironment());
}

TEST(KestrumManager, TheClockLabelAndTheIndividualBarsShowOnlyUnderTheirRules) {
  // Both passes take the same steps. The pass with the rules off shows that the clock keeps
  // running while its label and bars stay untouched.
  for (const bool rulesOn : {false, true}) {
    SCOPED_TRACE(rulesOn);
    testing::MatchFixture match;
    match.cheats.SetMatchDuration(2);
    match.cheats.SetUseMatchDuration(rulesOn);
    match.cheats.SetUseIndividualDuration(rulesOn);
    match.cheats.SetIndividualDuration(40);
    auto* clock = match.world.CreateGameObject("Clock")->AddComponent<ui::Text>();
    // A marker the match never writes itself: if it is still there after the steps, nothing has
    // written to the label.
    clock->SetText("-");
    front_end::GameplayStaminaView* bars[2];
    ui::Slider* sliders[2];
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* bar = match.world.CreateGameObject("IndividualTime");
      bars[i] = bar->AddComponent<front_end::GameplayStaminaView>();
      sliders[i] = bar->AddComponent<ui::Slider>();
      bars[i]->SetSlider(sliders[i]);
    }
    match.editGameplay = [&](KestrumManager::Gameplay& gameplay) {
      gameplay.clock = clock;
      gameplay.playerIndividualTimeView = bars[0];
      gameplay.opponentIndividualTimeView = bars[1];
    };
    KestrumManager& m = match.Start();
    RecordingHudAdapter hud;
    m.SetHud(&hud);
    EXPECT_EQ(clock->GetGameObject().ActiveSelf(), rulesOn);
    EXPECT_EQ(bars[0]->GetGameObject().ActiveSelf(), rulesOn);
    EXPECT_EQ(bars[1]->GetGameObject().ActiveSelf(), rulesOn);

    // The stamina bars come before the individual ones, and the quick-shot
    // cue (which hides the ring of a player without the ball) after both.
    m.player0->remainingIndividualTime = 10.0f;
    m.player1->remainingIndividualTime = -3.0f;
    // Quick-shot triggers and their cue are stepped only while this flag is set. Together with the
    // half-filled ring given to player 0 below, it leaves the cue something to hide.
    m.ball->QuickShotActive = true;
    m.player0->UpdateQuickShotCountdown({}, 0.5f);
    std::vector<float> barAtStamina;
    bool ringAtStamina = false;
    // Samples the bar and the ring in the middle of the fixed step, at the moment the HUD receives
    // the stamina. Checks made after the step could not tell in which order things were updated.
    hud.onStamina = [&] {
      barAtStamina.push_back(sliders[0]->Value());
      ringAtStamina = m.player0->QuickShotCountdownFill().has_value();
    };
    match.Step();
    EXPECT_TRUE(ringAtStamina);
    EXPECT_FALSE(m.player0->QuickShotCountdownFill().has_value());
    // One entry means one stamina update in the step, and its 0 means the individual bar had not
    // been filled by then.
    EXPECT_EQ(barAtStamina, std::vector<float>{0.0f});
    // One step leaves about 1.98 s of the 2 s. The label drops the fraction and shows 1, where
    // rounding to the nearest second would show 2.
    EXPECT_EQ(clock->GetText(), rulesOn ? "1" : "-");
    // 10 s left of the 40 s individual duration fills a quarter of the bar.
    EXPECT_FLOAT_EQ(sliders[0]->Value(), rulesOn ? 0.25f : 0.0f);
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 0.0f) << "a spent clock shows an empty bar";

    match.Step(70);  // 0.82 s left
    EXPECT_EQ(clock->GetText(), rulesOn ? "0" : "-");
    // 161 steps in all leave about -0.68 s, which would show as -1 if the label were rounded
    // without a lower limit.
    match.Step(90);  // below -0.5 s: still "0", never negative
    EXPECT_LT(m.RemainingTime(), -0.5f);
    EXPECT_EQ(clock->GetText(), rulesOn ? "0" : "-");
  }
}

TEST(KestrumManager, TwoPlayersWalkDashJumpAndTireOnTheFixedStep) {
  testing::MatchFixture match;
  match.Start();
  Player& p0 = match.P0();
  Player& p1 = match.P1();
  p0.placement = {3, 0, -4};
  p1.placement = {-3, 0, 30};  // beyond the end line: stays inside
  match.Step(180);
  // The wide tolerance lets the walk stop a little short of its target. Player 1 is held at the
  // end line less its radius, an exact limit, so its tolerance is tiny.
  EXPECT_NEAR(p0.Position().x, 3.0f, 0.6f);
  EXPECT_NEAR(p0.Position().z, -4.0f, 0.6f);
  EXPECT_NEAR(p1.Position().z, 20.3f - p1.Radius(), 1e-4f);

  // Read after the walk, so that the drops checked at the end come from the dash and the jump and
  // not from the walking before them.
  const float before0 = p0.GetStaminaManagement().Stamina();
  const float before1 = p1.GetStaminaManagement().Stamina();
  EXPECT_LT(before0, 1.0f);
  p0.Dash(1.0f, 0.3f, 0.0f);
  // Only the third argument is set, and this call lifts the body instead of moving it along the
  // pitch: 0.75 high after 30 steps, back on the ground by step 75.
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

// A joystick that keeps the last scale it was given.
class ScaledStick final : public front_end::IJoystickController {
 public:
  // Reports a stick at rest, so the joystick steers nobody while the controls are tested.
  float Magnitude() const override { return 0.0f; }
  void SetScale(engine::Vector2 value) override { scale = value; }
  engine::Vector2 scale;
};

// The overlay's canvas, buttons, joystick and preview toggle, wired to a match.
class OnScreenControlsTest : public ::testing::Test {
 protected:
  OnScreenControlsTest() {
    engine::World& world = match.world;
    scaler = ui::CreateUiObject(world, "Canvas")->AddComponent<ui::CanvasScaler>();
    // The canvas is the reference resolution times the scaler's x scale: 1000 x 2000 at 0.5 gives
    // the 500 x 1000 the tests expect in portrait.
    scaler->SetReferenceResolution({1000.0f, 2000.0f});
    scaler->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    jump = ui::CreateUiObject(world, "Jump")->AddComponent<front_end::GameplayButton>();
    dash = ui::CreateUiObject(world, "Dash")->AddComponent<front_end::GameplayButton>();
    toggle = ui::CreateUiObject(world, "Preview")->AddComponent<ui::Toggle>();
    stickObject = world.CreateGameObject("Joystick");
    match.joystick = &stick;
    // Only stored here and run when the match starts, so a test can still change the tuning store
    // before Initialize lays the controls out.
    match.editGameplay = [this](KestrumManager::Gameplay& gameplay) {
      gameplay.rootScaler = scaler;
      gameplay.jumpButton = jump;
      gameplay.dashButton = dash;
      gameplay.togglePreviewTrajectory = toggle;
      gameplay.joystickObject = stickObject;
    };
  }
  // Where a stored position, a fraction of the canvas, lands on a canvas of w x h.
  Vector3 On(Vector3 fraction, float w, float h) const { return {fraction.x * w, fraction.y * h, fraction.z}; }

  testing::MatchFixture match;
  // Refers into the fixture above, so it has to be declared after it: members are initialized in
  // order of declaration.
  tuning::CheatsMenu& cheats = match.cheats;
  ui::CanvasScaler* scaler = nullptr;
  front_end::GameplayButton* jump = nullptr;
  front_end::GameplayButton* dash = nullptr;
  ui::Toggle* toggle = nullptr;
  engine::GameObject* stickObject = nullptr;
  ScaledStick stick;
};

TEST_F(OnScreenControlsTest, TheMatchLaysTheControlsOutFromTheTuningStore) {
  // Set before the start, because this test checks the layout made by Initialize and not the
  // reaction to a change event.
  cheats.SetJoystickScale(1.5f);
  cheats.SetJumpButtonScale(0.8f);
  match.Start();
  const tuning::UIUtils& canvas = tuning::UIUtilsOf(match.world);
  EXPECT_EQ(canvas.CanvasW(), 500.0f);
  EXPECT_EQ(canvas.CanvasH(), 1000.0f);
  EXPECT_FALSE(jump->GetGameObject().ActiveSelf()) << "the jump button starts hidden";
  // The button is placed and scaled even while hidden.
  EXPECT_EQ(jump->GetTransform().Position(), On(cheats.Preferences().JumpButtonPosition(), 500, 1000));
  EXPECT_EQ(jump->GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 0.8f));
  EXPECT_EQ(dash->GetGameObject().ActiveSelf(), !cheats.DashSwipe());
  EXPECT_EQ(dash->GetTransform().Position(), On(cheats.Preferences().DashButtonPosition(), 500, 1000));
  EXPECT_EQ(stick.scale, engine::Vector2(1.5f, 1.5f));
  EXPECT_EQ(stickObject->ActiveSelf(), cheats.UseJoystick());
  EXPECT_EQ(toggle->IsOn(), cheats.TrajectoryPreview());
}

TEST_F(OnScreenControlsTest, TheDebugPanelMovesTheControlsUntilTheManagerGoes) {
  match.Start();
  // Inverts whatever the store holds, so the change is real whichever default it has.
  cheats.SetDashSwipe(!cheats.DashSwipe());
  EXPECT_EQ(dash->GetGameObject().ActiveSelf(), !cheats.DashSwipe());
  cheats.SetDashButtonX(0.25f);
  // The store keeps fractions of the canvas: 0.25 of the 500 wide canvas is 125, and 0.5 of its
  // height of 1000 is 500.
  EXPECT_EQ(dash->GetTransform().Position().x, 125.0f);
  cheats.SetJumpButtonY(0.5f);
  EXPECT_EQ(jump->GetTransform().Position().y, 500.0f);
  cheats.SetDashButtonScale(2.0f);
  EXPECT_EQ(dash->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  cheats.SetJoystickScale(3.0f);
  EXPECT_EQ(stick.scale, engine::Vector2(3.0f, 3.0f));
  cheats.SetTrajectoryPreview(!toggle->IsOn());
  EXPECT_EQ(toggle->IsOn(), cheats.TrajectoryPreview());

  match.world.Destroy(&match.manager->GetGameObject());
  // Gives the destruction a step to take effect before the store changes again.
  match.Step();
  cheats.SetDashButtonX(0.5f);
  cheats.SetJoystickScale(4.0f);
  // A hook still in place would have moved the button to 250. The store outlives the manager, so
  // the hooks must go with it.
  EXPECT_EQ(dash->GetTransform().Position().x, 125.0f);
  EXPECT_EQ(stick.scale, engine::Vector2(3.0f, 3.0f));
}

TEST_F(OnScreenControlsTest, TurningTheDeviceResizesTheCanvasAndReplacesTheButtonsOnTheNextStep) {
  match.Start();
  engine::Screen& screen = match.world.GetScreen();
  const tuning::UIUtils& canvas = tuning::UIUtilsOf(match.world);
  struct Turn {
    engine::DeviceOrientation orientation;
    float w, h;
  };
  // Landscape swaps the reference width and height before scaling, hence 1000 x 500. The turn from
  // left to right keeps that size, and the last one checks the way back to portrait.
  const Turn turns[] = {{engine::DeviceOrientation::kLandscapeLeft, 1000, 500},
                        {engine::DeviceOrientation::kLandscapeRight, 1000, 500},
                        {engine::DeviceOrientation::kPortrait, 500, 1000}};
  for (const Turn& turn : turns) {
    screen.SetOrientation(turn.orientation);
    // The orientation is polled in the fixed step, so a turn changes nothing until one has run.
    match.Step();
    EXPECT_EQ(canvas.CanvasW(), turn.w) << static_cast<int>(turn.orientation);
    EXPECT_EQ(canvas.CanvasH(), turn.h) << static_cast<int>(turn.orientation);
    EXPECT_EQ(dash->GetTransform().Position(), On(cheats.Preferences().DashButtonPosition(), turn.w, turn.h));
    EXPECT_EQ(jump->GetTransform().Position(), On(cheats.Preferences().JumpButtonPosition(), turn.w, turn.h));
  }
}

TEST(KestrumManager, FreezingAndTheEndSwitchTheInputOffAndAResetOn) {
  testing::MatchFixture match;
  auto* recognizer = match.world.CreateGameObject("Swipe")->AddComponent<front_end::SoccerInputModule>();
  engine::GameObject* stickObject = match.world.CreateGameObject("Joystick");
  match.editGameplay = [&](KestrumManager::Gameplay& gameplay) {
    gameplay.recognizer = recognizer;
    gameplay.joystickObject = stickObject;
  };
  KestrumManager& manager = match.Start();
  manager.FreezePlayers();
  EXPECT_FALSE(recognizer->InputActive());
  manager.KickStart0();
  EXPECT_TRUE(recognizer->InputActive()) << "the kick-off unfreezes";
  // Switched on by hand so that the end has something to hide, whatever the tuning store says
  // about using the joystick.
  stickObject->SetActive(true);
  manager.SendEndMatch();
  EXPECT_FALSE(recognizer->InputActive());
  EXPECT_FALSE(stickObject->ActiveSelf());
  // The end freezes the players again, although the kick-off had released them.
  EXPECT_TRUE(match.P0().IsFrozen());
}

}  // namespace
}  // namespace simulation
