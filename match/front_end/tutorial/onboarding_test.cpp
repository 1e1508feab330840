/*
 * Checks the tutorial as a whole: the settings builder, the view that shows one step at a time,
 * and the driver that runs the ten steps inside a real match. The long scripted test plays steps 0
 * to 9 in order and, at each stage, compares the match's switches, the bot and the settings handed
 * to the HUD with what that step needs, then checks the end report and the full list of events.
 * The shorter tests cover the start conditions taken from the stored payload and the remote flag,
 * and that finishing happens once. Each stage of the long test depends on the one before it having
 * finished its step.
 */
#include "match/front_end/tutorial/onboarding.h"

#include <gtest/gtest.h>

#include "match/front_end/tutorial/onboarding_test_support.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/match_test_support.h"

namespace front_end {
namespace {

using simulation::OnboardingStepSettings;
using testing::TutorialMatch;

// Builds the stored progress a player comes with: {"finished_tutorial", 1} becomes
// {"finished_tutorial": {"step": 1}}. An empty list gives an empty object.
core::Json Steps(std::initializer_list<std::pair<const char*, int>> steps) {
  core::Json payload = core::Json::object();
  for (const auto& [id, step] : steps) payload[id] = {{"step", step}};
  return payload;
}

TEST(OnboardingStepSettingsBuilderTest, StartsEmptyAndEachBotMethodMakesItsOwnBot) {
  const OnboardingStepSettings empty = OnboardingStepSettings::Builder().Build();
  EXPECT_FALSE(empty.BotRequired());
  EXPECT_EQ(empty.BotBehaviour(), nullptr);
  EXPECT_EQ(empty.ScoreToFinishMatch(), 0);
  EXPECT_FALSE(empty.IsPlayerInputActive());
  EXPECT_FALSE(empty.ShowMovementController());

  // One builder is used for the rest of the test, and Build is called on it after each change.
  OnboardingStepSettings::Builder builder;
  const OnboardingStepSettings frozen = builder.DisableGameplay().Build();
  EXPECT_FALSE(frozen.BotRequired());
  ASSERT_NE(frozen.BotBehaviour(), nullptr);
  // The largest 32-bit signed value, a target that goals cannot reach in practice, so the score
  // does not end a frozen match.
  EXPECT_EQ(frozen.ScoreToFinishMatch(), 2147483647);
  EXPECT_TRUE(frozen.IgnorePossessionForceOut());
  EXPECT_TRUE(frozen.DisableShooting() && frozen.DisableMovement() && frozen.DisableDefense() && frozen.DisableJump());
  EXPECT_FALSE(frozen.IsPlayerInputActive());

  const OnboardingStepSettings idle = builder.IdleBot().Build();
  EXPECT_TRUE(idle.BotRequired());
  EXPECT_NE(idle.BotBehaviour(), frozen.BotBehaviour()) << "a new do-nothing bot each time";
  EXPECT_EQ(builder.ShowMovementController(true).Build().ShowMovementController(), true);
}

TEST(OnboardingViewTest, HidesAllButTheFirstAndShowsNothingForAMissingType) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("OnboardingView");
  OnboardingView* view = root->AddComponent<OnboardingView>();
  auto* first = world.CreateGameObject("a", root)->AddComponent<WelcomeOnboardingStepView>();
  // A child without a step view must be skipped, which is why two views are expected below from
  // three children.
  world.CreateGameObject("no view", root);
  auto* second = world.CreateGameObject("b", root)->AddComponent<FirstOnboardingStepView>();
  metagame::TutorialCache cache;
  metagame::NullTutorialClient client;
  core::ReleaseRuntimeConfiguration configuration;
  // Declared after the cache, client and configuration it is built from, so it is destroyed before
  // them.
  Onboarding driver(cache, client, configuration);
  view->Initialize(driver);

  ASSERT_EQ(view->StepsViews().size(), 2u);
  // Initialize leaves the first view as it was and makes none current; it only hides from the
  // second on.
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  EXPECT_EQ(second->Driver(), &driver);

  // Showing a view hides no other one. That is the work of OnStepChange, which here has no current
  // view to hide yet.
  view->DisplayViewByType<FirstOnboardingStepView>();
  EXPECT_EQ(view->CurrentStepView(), second);
  view->DisplayViewByType<BotMatchOnboardingStepView>();
  EXPECT_EQ(view->CurrentStepView(), second) << "no view of that type: nothing changes";
  view->OnStepChange();
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->CurrentStepView(), nullptr);
}

// The whole tutorial over the real host and match: taps, shots, saves, moves
// and goals run every step to the end-of-match report.
TEST(OnboardingTest, ScriptedTapsShotsAndGoalsRunTheTutorialToTheEndOfTheMatch) {
  TutorialMatch match;
  match.Play();
  ASSERT_FALSE(match.Driver().Completed());
  simulation::KestrumManager& manager = match.Manager();
  // An assertion that stops the test, since the indexes checked below rely on there being ten
  // steps.
  ASSERT_EQ(match.Driver().Steps().size(), 10u);
  EXPECT_EQ(match.StepIndex(), 0);
  EXPECT_FALSE(manager.player1->GetGameObject().ActiveSelf()) << "no bot in a message step";
  // Applied at the step change and once more by the manager at its start.
  ASSERT_EQ(match.client.hud.onboarding.size(), 2u);
  EXPECT_FALSE(match.client.hud.onboarding[0].IsPlayerInputActive());
  EXPECT_TRUE(manager.DisableShooting);

  // The taps must follow the order of the steps, because a view's timer runs only while the view
  // is shown.
  match.WaitAndTap<WelcomeOnboardingStepView>();
  match.WaitAndTap<HoldYourPhoneOnboardingStepView>();
  match.WaitAndTap<FirstOnboardingStepView>();
  ASSERT_EQ(match.StepIndex(), 3);
  EXPECT_FALSE(manager.DisableShooting);
  EXPECT_TRUE(manager.DisableMovement);
  EXPECT_FALSE(manager.ball->CheckForGoals) << "shots at an empty pitch";

  for (int shot = 0; shot < 3; ++shot) {
    match.Shoot();
    // 100 frames are 1.67 s, past the 1.5 s between a counted shot and its kick-off, so each shot
    // gets its own.
    match.Step(100);
  }
  EXPECT_EQ(match.markers->ScoredCount(), 3);
  ASSERT_EQ(match.StepIndex(), 4);
  match.WaitAndTap<ThirdOnboardingStepView>();
  ASSERT_EQ(match.StepIndex(), 5);
  // The default remote flag of TutorialMatch picks the targets step here; the flag's other value
  // is covered by a test of its own.
  EXPECT_NE(dynamic_cast<ShootTargetsOnboardingStep*>(match.Driver().CurrentStep()), nullptr);
  for (int goal = 0; goal < 5; ++goal) {
    // The kick supplies the shot and Goal supplies the result, so scoring does not depend on where
    // the ball would fly.
    match.Shoot();
    match.Goal(true);
    match.Step(30);
  }
  EXPECT_EQ(match.targetMarkers->ScoredCount(), 5);
  ASSERT_EQ(match.StepIndex(), 6);
  // Three saves of the shooter bot's shots, the first after the dive.
  int botShots = 0;
  simulation::GameplayEventsExposer& events = *manager.GetGameplayEventsExposer();
  core::Subscription shots = events.PlayerShot.Subscribe([&](const simulation::PlayerShotCompleteEvent& shot) {
    // The event is raised for either player's shots, so the source is compared to count the bot's
    // alone.
    if (shot.Source == manager.player1) ++botShots;
  });
  match.Step(TutorialMatch::kMessageFrames);
  match.View<DiveMechanicOnboardingStepView>().ShowGameplayUI();
  for (int save = 1; save <= 3; ++save) {
    // Waits for the bot to shoot by itself, up to 400 frames or 6.67 s for each save. The limit
    // turns a bot that never shoots into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 400 && botShots < save; ++frame) match.Step();
    ASSERT_EQ(botShots, save);
    // The dash and the catch are raised by hand, in that order, in place of swipes and ball
    // physics.
    if (save == 1) events.PlayerDashed.Raise(*manager.player0);
    events.PlayerFetched.Raise(*manager.player0);
    match.Step(100);
  }
  ASSERT_EQ(match.StepIndex(), 7);
  // The three marked points, walked to by taps.
  for (const engine::Vector3& point : TapToMoveOnboardingStep::kGoToPositions) {
    match.client.host->MovePlayer(point);
    // Four seconds for each walk, because MovePlayer only gives the target and the player needs
    // frames to get there.
    match.Step(240);
  }

  ASSERT_EQ(match.StepIndex(), 8);
  EXPECT_TRUE(manager.player1->GetGameObject().ActiveSelf()) << "the idle bot stands on the pitch";
  match.WaitAndTap<ReadyToPlayOnboardingStepView>();
  ASSERT_EQ(match.StepIndex(), 9);
  // The idle bot of step 8 must have been replaced by one that plays.
  EXPECT_NE(dynamic_cast<simulation::BotAIBehaviour1*>(&manager.Bot()), nullptr);
  EXPECT_TRUE(manager.ball->CheckForGoals);
  EXPECT_FALSE(manager.DisableShooting || manager.DisableMovement || manager.DisableDefense || manager.DisableJump);
  const OnboardingStepSettings& last = match.client.hud.onboarding.back();
  EXPECT_TRUE(last.ShowScorePanel() && last.ShowStaminaBars() && last.ShowGoalTextOnGoal());
  EXPECT_FALSE(last.ShowLeaveButton());
  // Step 0 accounts for two entries and steps 1 to 9 for one each: 2 + 9 = 11.
  EXPECT_EQ(match.client.hud.onboarding.size(), 11u) << "each later step's settings applied once";

  for (int goal = 0; goal < 3; ++goal) {
    match.Goal(true);
    match.Step(80);
  }
  EXPECT_TRUE(match.Driver().Finished());
  EXPECT_FALSE(match.viewRoot->ActiveSelf());
  EXPECT_TRUE(manager.Ended());
  EXPECT_EQ(manager.Cheats().Goals(), 5) << "the goal target restored";
  // One more frame, whose relay pump gives the end report the chance to reach the client.
  match.Step();
  ASSERT_EQ(match.relay.Client(0)->endReports.size(), 1u);
  EXPECT_EQ(match.relay.Client(0)->endReports[0].playerScore, 3);

  // Five goals give four OnboardingShotStatistics, as the fifth is followed by
  // OnboardingLearnToMakeGoals; likewise three saves give two OnboardingDiveStatistics and then
  // OnboardingLearnToDefend. The card at step 8 adds no event.
  const std::vector<std::string> expected = {"OnboardingStart",
                                             "OnboardingHoldYourPhone",
                                             "OnboardingSwipeToKickPopup",
                                             "OnboardingLearnToKick",
                                             "OnboardingKickExplanationPopup",
                                             "OnboardingShotStatistics",
                                             "OnboardingShotStatistics",
                                             "OnboardingShotStatistics",
                                             "OnboardingShotStatistics",
                                             "OnboardingLearnToMakeGoals",
                                             "OnboardingDiveStatistics",
                                             "OnboardingDiveStatistics",
                                             "OnboardingLearnToDefend",
                                             "OnboardingLearnToMove",
                                             "OnboardingBotMatchStatistics",
                                             "OnboardingFinish"};
  std::vector<std::string> tutorialEvents;
  for (const std::string& id : match.Events()) {
    // With a start position of 0, rfind matches only at the beginning, so this keeps the ids with
    // that prefix and drops the match's other events.
    if (id.rfind("Onboarding", 0) == 0) tutorialEvents.push_back(id);
  }
  EXPECT_EQ(tutorialEvents, expected);
  const simulation::AnalyticsEventParameters stats = match.Parameters("OnboardingBotMatchStatistics");
  ASSERT_EQ(stats.size(), 4u);
  // Zero although shots were kicked in earlier steps: the statistics cover the bot match alone,
  // where the goals came without a kick.
  EXPECT_EQ(stats[0], std::make_pair(std::string("player_shots"), std::string("0")));
  EXPECT_EQ(stats[1], std::make_pair(std::string("player_goals"), std::string("3")));
  EXPECT_EQ(stats[2], std::make_pair(std::string("bot_goals"), std::string("0")));
}

TEST(OnboardingTest, TheRemoteFlagChoosesTheScoringStep) {
  for (bool targets : {true, false}) {
    SCOPED_TRACE(targets);
    // A new match for each value, with the flag set before Play creates the steps.
    TutorialMatch match(core::Json::object(), targets);
    match.Play();
    // Index 5 counts from zero; at() throws if the list is shorter.
    OnboardingStep* fifth = match.Driver().Steps().at(5).get();
    EXPECT_EQ(dynamic_cast<ShootTargetsOnboardingStep*>(fifth) != nullptr, targets);
    EXPECT_EQ(dynamic_cast<FastSlowSwipeOnboardingStep*>(fifth) != nullptr, !targets);
  }
}

TEST(OnboardingTest, AFinishedPlayerGetsNoMatchAndACoachMatchRunsNoStep) {
  TutorialMatch finished(Steps({{"finished_tutorial", 1}}));
  finished.Play();
  // Play starts nothing for this player, so there is no manager to ask for a score or a bot.
  EXPECT_EQ(finished.client.host->Manager(), nullptr);

  // The coach match: the startup tutorial is done, onboarding is not.
  TutorialMatch coach(Steps({{"gameplay_startup_tutorial", 1}}));
  coach.Play();
  ASSERT_NE(coach.client.host->Manager(), nullptr);
  // The driver exists but is complete from the start, so it has no current step and no step
  // settings reach the HUD.
  EXPECT_TRUE(coach.Driver().Completed());
  EXPECT_EQ(coach.Driver().CurrentStep(), nullptr);
  EXPECT_TRUE(coach.client.hud.onboarding.empty());
}

TEST(OnboardingTest, AStoredStepOutsideTheTenStartsAtTheFirstWithALog) {
  TutorialMatch match(Steps({{"gameplay_startup_tutorial", 12}}));
  // Set up before Play, so that the line logged while the tutorial starts is caught.
  simulation::testing::ConsoleLines console(match.client.world);
  match.Play();
  // 12 is past the last index, 9, and falls back to 0 instead of being clamped to 9.
  EXPECT_EQ(match.StepIndex(), 0);
  EXPECT_NE(dynamic_cast<WelcomeOnboardingStep*>(match.Driver().CurrentStep()), nullptr);
  EXPECT_TRUE(console.Has("outside 0 to 9"));
}

TEST(OnboardingTest, TheDriverFinishesOnceAndEndsTheMatch) {
  TutorialMatch match;
  match.Play();
  simulation::KestrumManager& manager = match.Manager();
  int completions = 0;
  bool endedFirst = false;
  core::Subscription counting = match.Driver().OnOnboardingCompleted().Subscribe([&] {
    ++completions;
    endedFirst = manager.Ended();
  });
  // The current step is fetched anew on each pass, since finishing one moves the driver on: nine
  // passes lead from 0 to 9.
  for (int i = 0; i < 9; ++i) match.Driver().CurrentStep()->FinishStep();
  ASSERT_EQ(match.StepIndex(), 9);
  OnboardingStep* last = match.Driver().CurrentStep();
  last->FinishStep();
  // A second finish and a direct NextStep must both change nothing. The pointer is still good
  // because the last step stays current.
  last->FinishStep();
  match.Driver().NextStep();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(endedFirst) << "the host's handler, subscribed first, ended the match";
  EXPECT_EQ(match.StepIndex(), 9) << "the last step stays current";
  EXPECT_EQ(manager.Cheats().Goals(), 5);
  int finishEvents = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const std::string& id : match.Events()) finishEvents += id == "OnboardingFinish";
  EXPECT_EQ(finishEvents, 1);
}

}  // namespace
}  // namespace front_end
