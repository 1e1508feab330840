// The host's input layer driven by the swipe recognizer's listener calls, on
// two clients joined by the in-process relay: a forward swipe previews its
// flight (bounces numbered from 1, then one goal-line crossing) and kicks with
// the mode-D kick vector; a backward swipe does nothing; a swipe held for 72
// steps is kicked by itself; dives dash with the Part's speed; taps move or
// chase the ball; a bot match's release push kicks once. The host's special
// power: the manual button switches both clients' ball and makes the next
// kick a special-power shot; before the tutorial is finished it is disabled.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay_data/player_profiles.h"
#include "match/front_end/input/input_test_support.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/player.h"
#include "platform/engine/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

using engine::Vector2;
using engine::Vector3;

// Calls the host's swipe, dive, tap and key handlers directly and checks what they do to players,
// ball, overlay and debug labels. The fixture switches off both scripted clients and steps past
// the kick-off, so its tests begin with player 0 holding the ball. A call takes effect at once on
// the client it is made on, while the other client learns of it through the relay, which is why a
// single step stands before checks on B. Cheats, readouts and the time scale are reached through
// one client's world, so a test sets them on the client it examines. The tests outside the fixture
// build their own worlds.
constexpr int kStepsPerSecond = 60;
// Half a unit of swipe in a fifth of a second: R 20, T 0.6, capped at 32.
const KickInfo kForwardSwipe{{0.0f, 0.0f, 1.0f}, 0.5f, 0.2f, 0.0f};

class InputLayerTest : public ::testing::Test {
 protected:
  // The scripts must be off before Play, or the clients would kick on their own and disturb the
  // counts. The first kick-off is due after 3 s, so 181 steps end just past it.
  InputLayerTest() {
    match.A().scripted = false;
    match.B().scripted = false;
    match.Play();
    match.Step(3 * kStepsPerSecond + 1);  // player 0 holds the ball
  }

  KestrumAdapter& HostA() { return *match.A().host; }
  KestrumAdapter& HostB() { return *match.B().host; }
  Player& A0() { return *match.ManagerA().player0; }
  Player& B1() { return *match.ManagerB().player1; }
  // The preview's events on A, in order: "G1", "G2", ... and "goal".
  void RecordPreview() {
    GameplayEventsExposer& events = *match.ManagerA().GetGameplayEventsExposer();
    // The handles are kept as a member because the handlers must go on recording after this method
    // has returned.
    subscriptions_.push_back(
        events.TrajectoryPreviewIntersectedGround.Subscribe([this](const TrajectoryPreviewIntersectedGroundEvent& e) {
          previewEvents.push_back("G" + std::to_string(e.IntersectionCount));
        }));
    subscriptions_.push_back(events.TrajectoryPreviewIntersectedGoal.Subscribe(
        [this](const TrajectoryPreviewIntersectedGoalEvent&) { previewEvents.push_back("goal"); }));
    // Counts hides over the whole test, so a preview hidden twice shows up as 2.
    subscriptions_.push_back(events.TrajectoryPreviewHidden.Subscribe([this] { ++hidden; }));
  }

  HeadlessMatch match;
  std::vector<std::string> previewEvents;
  int hidden = 0;

 private:
  // Declared last and therefore destroyed first: the subscriptions end while the match that raises
  // the events and the lists the handlers write to still exist.
  std::vector<core::Subscription> subscriptions_;
};

TEST_F(InputLayerTest, AForwardSwipePreviewsBouncesThenTheGoalLineAndKicksWithTheKickVector) {
  RecordPreview();
  // The preview flies the ball ahead of time, so the value is saved here to show that the real
  // match's time shrink comes through unchanged.
  const float shrink = match.ManagerA().Context().TimeShrink;
  HostA().DisplayKickPrediction(kForwardSwipe);

  // At least one bounce and the crossing. This is fatal because back() on an empty list would be
  // undefined.
  ASSERT_GE(previewEvents.size(), 2u);
  EXPECT_EQ(previewEvents.back(), "goal");
  EXPECT_EQ(std::count(previewEvents.begin(), previewEvents.end(), "goal"), 1);
  // Leaves out the last entry, which is the goal. With G1, G2, goal it checks i = 0 against G1 and
  // i = 1 against G2; writing i + 1 on the left avoids an unsigned size() - 1.
  for (size_t i = 0; i + 1 < previewEvents.size(); ++i) EXPECT_EQ(previewEvents[i], "G" + std::to_string(i + 1));
  const std::vector<Vector3>& path = HostA().Preview().Path();
  ASSERT_FALSE(path.empty());
  EXPECT_LE(path.back().z, match.ManagerA().Player1FieldSafeMaxBounds().z) << "the crossing is not drawn";
  EXPECT_EQ(HostA().Preview().Shadow().size(), path.size());
  EXPECT_FLOAT_EQ(match.ManagerA().Context().TimeShrink, shrink) << "the preview leaves the time shrink";
  // Showing a prediction is enough to count as kicking; the kick further down ends that state.
  EXPECT_TRUE(HostA().IsKicking());

  HostA().DoKick(kForwardSwipe);
  // No step has run since DoKick, so the kicker's own client gives up the ball immediately. The
  // countdown of 42 steps is 0.7 s.
  EXPECT_FALSE(A0().hasBall());
  EXPECT_EQ(A0().afterKickCountdown, 42);
  EXPECT_FALSE(HostA().IsKicking());
  // One step carries the kick over the relay to B.
  match.Step();
  // The receiving client flies the ball: 32 forward per second, scaled to a
  // step by the kicker's Attack.
  const float attack = match.ManagerB().player0->Stats().Attack();
  // The swipe asks for 20 / 0.6 = 33.3 forward, so the cap of 32 applies. Per step that is 32 *
  // 0.01666 = 0.533, times Attack.
  EXPECT_NEAR(match.ManagerB().ball->Velocity().z, 32.0f * 0.01666f * attack, 1e-3f);
  // The kick also hands the ball's syncing to player 1, the one who now has to defend.
  EXPECT_EQ(match.ManagerB().BallSyncer(), 1);

  // The preview hides by itself 1.25 s after its last update.
  match.Step(static_cast<int>(1.25f * kStepsPerSecond) + 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(HostA().Preview().Path().empty());
}

TEST_F(InputLayerTest, AKickWritesItsClampedSwipeItsOutputValuesAndItsVectorToTheDebugLabels) {
  engine::World& world = match.A().world;
  // The scene is a local copy. The labels are filled in here and reach the host only through
  // SetScene.
  KestrumAdapter::Scene scene = HostA().GetScene();
  KestrumAdapter::DebugLabels& d = scene.debug;
  // Addresses of the pointer fields, so one loop can create the labels and later read them. The
  // order must match the expected texts below.
  ui::Text** slots[] = {&d.param1,    &d.param2,    &d.outParam1, &d.outParam2, &d.outParam3, &d.outParam4,
                        &d.outParam5, &d.outParam6, &d.outParam7, &d.kick,      &d.samples};
  for (ui::Text** slot : slots) *slot = ui::CreateUiObject(world, "Label")->AddComponent<ui::Text>();
  HostA().SetScene(scene);
  // A reference to the readouts of A's world: the host finds the two counts there when it writes
  // the samples label.
  front_end::SoccerInputModule::Readouts& r = front_end::SoccerInputModule::DebugReadouts(world);
  r._groundSamplesCount = 4;
  r._screenSamplesCount = 9;

  // Longer than the length clamp (1.5): the labels show the clamped swipe.
  const KickInfo swipe{{0.0f, 0.0f, 1.0f}, 2.0f, 0.7f, 0.0f};
  // The labels are filled by the prediction already, before there is a kick.
  HostA().DisplayKickPrediction(swipe);
  // R 60, T 2.1: 28.57 forward and 10.29 up, under the cap of 32; "Out_" values to 2 decimals.
  const std::vector<std::string> expected = {
      "In_Length: 1.5",    "In_Duration: 0.7", "Out_Original_V: 30.37", "Out_Final_V: 30.37", "Out_V_X: 28.57",
      "Out_V_Y: 10.29",    "Out_Angle: 19.81", "Out_Range: 60",         "Out_TOF: 2.1",       "",
      "Samples: G(4) S(9)"};
  // The range is 40 per unit of length, 40 * 1.5 = 60, and the time is three times the duration, 3
  // * 0.7 = 2.1. Forward is 60 / 2.1 = 28.57 and up is 4.9 * 2.1 = 10.29. Together they give a
  // speed of 30.37 at 19.81 degrees. Original and final speed agree because the cap does not
  // apply. The tenth label, the kick, is still blank.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ((*slots[i])->GetText(), expected[i]) << i;

  HostA().DoKick(swipe);
  // The vector is written as x, up, forward, with the same two parts the prediction showed.
  EXPECT_EQ(d.kick->GetText(), "Kick: 0.00 10.29 28.57");
}

TEST_F(InputLayerTest, ABackwardSwipeNeitherPreviewsNorKicks) {
  RecordPreview();
  // Length and duration equal those of the forward swipe, so the direction alone causes the
  // refusal. Its z is still positive at 0.39, so the adapter asks for more than a positive sign.
  const KickInfo back{{0.3f, 0.0f, 0.39f}, 0.5f, 0.2f, 0.0f};
  HostA().DisplayKickPrediction(back);
  // The kick is refused by itself too, not merely for want of a preview: the ball stays with
  // player 0.
  HostA().DoKick(back);
  EXPECT_TRUE(previewEvents.empty());
  EXPECT_TRUE(HostA().Preview().Path().empty());
  EXPECT_FALSE(HostA().IsKicking());
  EXPECT_TRUE(A0().hasBall());
}

TEST_F(InputLayerTest, ASwipeHeldSeventyTwoStepsWithTheBallIsKickedByItself) {
  HostA().DisplayKickPrediction(kForwardSwipe);
  match.Step(36);
  ASSERT_TRUE(A0().KickCountdownFill().has_value());
  // 36 of 72 steps are half the ring. The tolerance of 0.02 is a little over one step, 1 / 72 =
  // 0.014.
  EXPECT_NEAR(*A0().KickCountdownFill(), 0.5f, 0.02f);
  // 36 + 35 = 71 steps: the last one at which the ball must still be held.
  match.Step(35);
  EXPECT_TRUE(A0().hasBall());
  match.Step();
  EXPECT_FALSE(A0().hasBall());
  EXPECT_FALSE(A0().KickCountdownFill().has_value()) << "the ring is hidden";
  EXPECT_FALSE(HostA().IsKicking());
  // B's ball already flies in the step that fired the kick, so the automatic kick is relayed like
  // one made by hand.
  EXPECT_GT(match.ManagerB().ball->Velocity().z, 0.0f);
}

TEST_F(InputLayerTest, ASidewaysDiveDashesWithTheDiveStatTimesTheDashSpeed) {
  const tuning::CheatsMenu& cheats = match.ManagerB().Cheats();
  // Player 1 dives because player 0 holds the ball. The two candidate inputs differ, 0.2 for the
  // duration rule and 0.4 for the length rule, so a mix-up changes the result.
  DiveInfo dive{{1.0f, 0.0f}, 0.3f, 0.2f, B1().Position(), 0.4f};
  HostB().DoDive(dive);

  // Follows the cheat setting instead of assuming one rule. Only the length is capped before it is
  // doubled.
  const float x = cheats.DashSwipeMultiplier() == tuning::DashSwipeMultiplierType::Duration
                      ? 0.2f
                      : std::min(cheats.MaxDashSwipeLength(), 0.4f);
  // Twice the input, kept within the configured range: before clamping, 0.2 gives 0.4 and 0.4
  // gives 0.8.
  const float m = std::clamp(2.0f * x, cheats.MinimumInputDashMultiplier(), cheats.MaxInputDashMultiplier());
  const float s = B1().Stats().Dive() * cheats.DashVelocity();  // full stamina: no penalty
  // Team B's joystick axes are mirrored: a swipe to +x dashes to -x.
  EXPECT_NEAR(B1().dashInertia.x, -std::max(m * s, cheats.MinDashVelocity()), 1e-5f);
  EXPECT_GT(B1().dashCooldown, 0);

  // A second dive while the first is under way does nothing.
  const int32_t cooldown = B1().dashCooldown;
  // No step lies between the two dives, so an unchanged cooldown means that the second one did not
  // restart it.
  HostB().DoDive(dive);
  EXPECT_EQ(B1().dashCooldown, cooldown);

  // The holder of the ball does not dive.
  DiveInfo holderDive{{1.0f, 0.0f}, 0.3f, 0.2f, A0().Position(), 0.4f};
  HostA().DoDive(holderDive);
  EXPECT_EQ(A0().dashCooldown, 0);
}

TEST_F(InputLayerTest, ANearVerticalDiveIsAJumpThatTheTutorialCanSwitchOff) {
  match.ManagerB().DisableJump = true;
  // An x of 0.01 against a y of 1 shows that a jump need not be exactly vertical.
  DiveInfo jump{{0.01f, 1.0f}, 0.3f, 0.2f, B1().Position(), 0.4f};
  HostB().DoDive(jump);
  // The refused jump leaves no cooldown behind; otherwise the same jump could not succeed right
  // after the switch is turned back.
  EXPECT_EQ(B1().dashCooldown, 0);
  match.ManagerB().DisableJump = false;
  HostB().DoDive(jump);
  EXPECT_GT(B1().dashCooldown, 0);
  EXPECT_GT(B1().jumpInertia.y, 0.0f);
}

TEST_F(InputLayerTest, ATapMovesThePlayerAndATapNearTheBallChasesIt) {
  int moved = 0;
  // The handle has to be held in a variable for the whole test, since the count is compared again
  // after the second tap.
  const core::Subscription s =
      match.ManagerB().GetGameplayEventsExposer()->PlayerMoved.Subscribe([&moved](Player&) { ++moved; });
  HostB().DoMove(MoveInfo{{3.0f, 0.0f, 10.0f}});
  EXPECT_EQ(B1().placement, Vector3(3.0f, 0.0f, 10.0f));
  EXPECT_FALSE(B1().autoChase);
  EXPECT_EQ(moved, 1);

  Ball& ball = *match.ManagerB().ball;
  // One unit beside the ball and on the ground: subtracting the ball's own height brings y to 0,
  // as for a tap on the pitch.
  const Vector3 near = ball.viewPosition + Vector3(1.0f, -ball.viewPosition.y, 0.0f);
  HostB().DoMove(MoveInfo{near});
  EXPECT_TRUE(B1().autoChase);
  // The chase aims ahead of the ball, where its present velocity takes it in ten steps scaled by
  // the time shrink, and not at the tapped point.
  EXPECT_EQ(B1().placement, ball.Position() + ball.Velocity() * (10.0f * match.ManagerB().Context().TimeShrink));
  EXPECT_EQ(moved, 1) << "chasing tells nobody";

  // Set in B's world, because the host that receives the tap looks at its own client's cheats.
  tuning::CheatsMenuOf(match.B().world).SetUseJoystick(true);
  HostB().DoMove(MoveInfo{{-3.0f, 0.0f, 12.0f}});
  EXPECT_NE(B1().placement, Vector3(-3.0f, 0.0f, 12.0f)) << "with the joystick on, taps do not move";
}

TEST_F(InputLayerTest, HeldMovementKeysMoveThePlayerAndReleasingThemStopsItOnce) {
  int moved = 0;
  const core::Subscription s =
      match.ManagerA().GetGameplayEventsExposer()->PlayerMoved.Subscribe([&moved](Player&) { ++moved; });
  engine::Input& input = match.A().world.GetInput();
  input.PressKey(engine::KeyCode::kW);
  input.PressKey(engine::KeyCode::kD);
  match.Step(3);
  // A held key gives one move per step, so the event also serves as a count of the steps.
  EXPECT_EQ(moved, 3);
  const Vector3 ahead = A0().placement - A0().Position();
  // The target stays about 5 units ahead in total. Adding 5 on both axes for the diagonal would
  // give 7.07 and fail.
  EXPECT_NEAR(ahead.Magnitude(), 5.0f, 0.5f);
  EXPECT_GT(ahead.z, 0.0f);
  EXPECT_GT(ahead.x, 0.0f);
  input.ReleaseKey(engine::KeyCode::kW);
  input.ReleaseKey(engine::KeyCode::kD);
  match.Step(3);
  // Three steps without keys add a single event, the stop. Repeating it would bring the count to
  // 7.
  EXPECT_EQ(moved, 4);
}

TEST_F(InputLayerTest, DebugKeysSetTheTimeScale) {
  engine::World& world = match.A().world;
  struct Case {
    engine::KeyCode key;
    float scale;
  };
  // The cases share one world and run in order, so the keys after the first are read while the
  // time scale is 0. The last case restores normal speed.
  for (const Case& c : {Case{engine::KeyCode::kMinus, 0.0f}, Case{engine::KeyCode::kAlpha3, 0.3f},
                        Case{engine::KeyCode::kAlpha9, 0.9f}, Case{engine::KeyCode::kAlpha0, 1.0f}}) {
    world.GetInput().PressKey(c.key);
    world.RunFrame(HeadlessMatch::kFrameSeconds);  // the press is seen from the next frame
    // Called directly, between the frame that sees the press and the release, so that the key
    // counts as pressed in this call.
    HostA().ReadCheatInputs();
    world.GetInput().ReleaseKey(c.key);
    // Lets the input see the release before the next case presses its key.
    world.RunFrame(HeadlessMatch::kFrameSeconds);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), c.scale);
  }
}

TEST_F(InputLayerTest, TheManualButtonActivatesAChargedPowerOnBothClientsAndTheKickCarriesIt) {
  RecordingHudAdapter& hud = match.A().hud;
  ASSERT_TRUE(hud.triggerEnabled);
  ASSERT_TRUE(hud.pressTrigger);
  // Pressing the trigger without charge must have no effect, although the button itself is
  // enabled.
  hud.pressTrigger();
  EXPECT_FALSE(match.ManagerA().GetSpecialPowerShot().IsActivated()) << "not charged yet";

  // The charge is written directly, which spares the test from playing until the power fills up.
  A0().GetSpecialPowerStatus().IsCharged = true;
  hud.pressTrigger();
  EXPECT_TRUE(match.ManagerA().GetSpecialPowerShot().IsActivatedForLocalPlayer());
  ASSERT_FALSE(hud.trigger.empty());
  EXPECT_TRUE(hud.trigger.back().isActive);
  // The activating client slows its own time at once; B takes over the same 1.2 and the wall boost
  // only with the next step.
  EXPECT_FLOAT_EQ(match.ManagerA().Context().TimeShrink, 1.2f);
  match.Step();
  EXPECT_FLOAT_EQ(match.ManagerB().Context().TimeShrink, 1.2f);
  EXPECT_FLOAT_EQ(match.ManagerB().ball->WallReflectionBoost(), 2.5f);

  HostA().DisplayKickPrediction(kForwardSwipe);
  HostA().DoKick(kForwardSwipe);
  match.Step();
  EXPECT_TRUE(match.ManagerB().ball->IsSpecialPowerShot());
  // 32 * 0.01666 * 1.2 = 0.640 per step: the activated power's time shrink is part of the speed.
  EXPECT_NEAR(match.ManagerB().ball->Velocity().z, 32.0f * 0.01666f * 1.2f, 1e-3f);
}

TEST(SpecialPowerSetUpTest, BeforeTheTutorialIsFinishedThePowerIsDisabledAndHidden) {
  HeadlessMatch match;
  // Has to be set before Play, which builds the manager with its special power. A alone is given
  // the answer, so B shows the ordinary case.
  match.A().host->SetHasFinishedTutorial([] { return false; });
  match.Play();
  EXPECT_TRUE(match.A().hud.specialPowerHidden);
  EXPECT_FALSE(match.A().hud.triggerEnabled);
  // A pointer cast yields null for another type, so both lines test which class was chosen and not
  // just how it behaves.
  EXPECT_NE(dynamic_cast<DisabledSpecialPowerShot*>(&match.ManagerA().GetSpecialPowerShot()), nullptr);
  EXPECT_NE(dynamic_cast<ManualSpecialPowerShot*>(&match.ManagerB().GetSpecialPowerShot()), nullptr);
}

// One client against a bot: nothing is relayed, every message applies locally.
TEST(BotMatchInputTest, TheReleasePushKicksTheBallOnce) {
  HeadlessMatch::Client client(0);
  auto data = std::make_shared<gameplay_data::MatchData>(
      "m-1", "eu", "Tour1", 7, 0, 1.0f, headless::MakeProfile(0, "p-a", gameplay_data::Team::A, headless::MidPhysics()),
      headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B, headless::MidPhysics()), 5, true,
      "");
  netcode::InProcessRelay relay;
  client.host->Play(client.configuration, data, relay.Client(0), "p-a");
  KestrumManager& m = *client.host->Manager();
  ASSERT_TRUE(m.IsSinglePlayer());
  // Drops the delayed calls set up by Play. The kick-off is then made by hand and no second one
  // can come later and return the ball.
  m.CancelInvoke();
  m.KickStart1();  // player 0 receives the ball
  int shots = 0;
  const core::Subscription s =
      m.GetGameplayEventsExposer()->PlayerShot.Subscribe([&shots](const PlayerShotCompleteEvent&) { ++shots; });

  m.player0->kickCountdown = 0;  // the holder's time is spent
  // A single frame is enough: the spent countdown is noticed and the push made in the same frame,
  // with no relay to wait for.
  client.world.RunFrame(HeadlessMatch::kFrameSeconds);
  EXPECT_EQ(shots, 1);
  EXPECT_FALSE(m.player0->hasBall());
  EXPECT_GT(m.ball->Velocity().z, 0.0f) << "pushed towards the other goal";
  // Ten more frames with the countdown still spent would reveal a push that repeats.
  for (int i = 0; i < 10; ++i) client.world.RunFrame(HeadlessMatch::kFrameSeconds);
  EXPECT_EQ(shots, 1);
}

TEST(HostInputWiring, TheHostListensToTheRecognizerAndTheTrackerUntilItIsDestroyed) {
  front_end::testing::Pitch pitch;
  auto* host = pitch.world.CreateGameObject("Host")->AddComponent<KestrumAdapter>();
  KestrumAdapter::Scene scene;
  scene.recognizer = pitch.recognizer;
  // Handing over the scene is what registers the host; the recognizer has it as listener from here
  // on, before a match exists.
  host->SetScene(scene);
  EXPECT_EQ(pitch.recognizer->KickListener(), &host->GetGameObject());
  EXPECT_EQ(pitch.recognizer->DiveListener(), &host->GetGameObject());
  EXPECT_EQ(pitch.recognizer->MoveListener(), &host->GetGameObject());
  pitch.Stroke(1, {{540, 700}});  // a tap without a match is dropped by the host

  pitch.world.Destroy(&host->GetGameObject());
  // The check waits for a frame, so a destruction carried out at the end of the frame also counts.
  // Afterwards the recognizer must not keep a pointer to the dead object.
  pitch.Frame();
  EXPECT_EQ(pitch.recognizer->KickListener(), nullptr);
  EXPECT_EQ(pitch.recognizer->MoveListener(), nullptr);
}

// The match view's debug labels on team A's client.
TEST(DebugViewsTest, TheGestureLabelsShowOnlyWhileTheInputDebugIsOn) {
  HeadlessMatch match;
  engine::World& world = match.A().world;
  KestrumAdapter::Scene scene = match.A().host->GetScene();
  KestrumAdapter::DebugLabels& d = scene.debug;
  d.debugRoot = ui::CreateUiObject(world, "DebugRoot");
  // Labels made here hang under the debug root and vanish with it. The two made without the helper
  // stay outside it.
  auto label = [&world, &d](const std::string& name) {
    return ui::CreateUiObject(world, name, d.debugRoot)->AddComponent<ui::Text>();
  };
  d.length = label("Length");
  d.angle = label("Angle");
  d.inverseOfVelocity = label("InverseOfVelocity");
  d.maxH = ui::CreateUiObject(world, "MaxH")->AddComponent<ui::Text>();
  d.spreadLogicalRadius = ui::CreateUiObject(world, "Spread")->AddComponent<ui::Text>();
  match.A().host->SetScene(scene);
  match.A().scripted = false;
  match.B().scripted = false;
  match.Play();

  front_end::SoccerInputModule::Readouts& r = front_end::SoccerInputModule::DebugReadouts(world);
  // Written by hand in place of a real gesture, so the expected texts can be worked out.
  r._lastLength = 0.5f;
  r._lastVelocity = 2.0f;
  r._lastDirection = {0.0f, 0.0f, 1.0f};
  tuning::CheatsMenuOf(world).SetNewInputDebug(true);
  match.Step();
  EXPECT_TRUE(d.debugRoot->ActiveSelf());
  EXPECT_EQ(d.length->GetText(), "Length: 0.50");
  EXPECT_EQ(d.angle->GetText(), "Jump/Dash Angle: 90.00");
  // For a velocity of 2 the label reads 0.5001 and not the plain quotient 0.5000; the exact text
  // is compared.
  EXPECT_EQ(d.inverseOfVelocity->GetText(), "1/Vel: 0.5001");
  EXPECT_EQ(d.maxH->GetText(), "MaxHReached: 0");
  EXPECT_EQ(d.spreadLogicalRadius->GetText(), "Logical Diameter: 0.000");

  tuning::CheatsMenuOf(world).SetNewInputDebug(false);
  // Changed after the switch-off, so a label that was still refreshed would read 0.75.
  r._lastLength = 0.75f;
  match.Step();
  EXPECT_FALSE(d.debugRoot->ActiveSelf());
  EXPECT_EQ(d.length->GetText(), "Length: 0.50") << "not refreshed while hidden";
}

TEST(DebugViewsTest, TheSevenOutParamLabelsShowAndHideTogetherAndAMissingOneIsSkipped) {
  engine::World world;
  KestrumAdapter::DebugLabels d;
  ui::Text** slots[] = {&d.outParam1, &d.outParam2, &d.outParam3, &d.outParam4,
                        &d.outParam5, &d.outParam6, &d.outParam7};
  for (ui::Text** slot : slots) *slot = ui::CreateUiObject(world, "OutParam")->AddComponent<ui::Text>();
  // Cleared after the labels were made. The slots hold addresses of the fields, so the helper
  // below sees the null too and reports six states instead of seven.
  d.outParam4 = nullptr;
  const auto active = [&slots] {
    std::vector<bool> states;
    for (ui::Text** slot : slots) {
      if (*slot) states.push_back((*slot)->GetGameObject().ActiveSelf());
    }
    return states;
  };
  // Hiding comes first and showing second, so a call that did nothing would fail one of the two
  // comparisons.
  d.ShowOutParams(false);
  EXPECT_EQ(active(), std::vector<bool>(6, false));
  d.ShowOutParams(true);
  EXPECT_EQ(active(), std::vector<bool>(6, true));
}

}  // namespace
}  // namespace simulation
