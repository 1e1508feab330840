// The tutorial flow over a recording step factory holding each array that
// start-up builds from the progress it finds, under the frame loop: fake
// bundles, a real scene pool over registered scenes, a recording wireframe
// and screen factory. Each test reads back, in order, the loading
// requesters, the bundles and active scenes, the screens and the steps.
// Then the three flags over the progress table, and Destroy.

#include "ui/screens/onboarding/tutorial_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/basic_tutorial_steps.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/setup_scene_tutorial_step.h"
#include "ui/screens/onboarding/tutorial_actions.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::RecordingStep;
using testing::TutorialsAt;
using testing_onboarding::RecordingTutorialScreenFactory;
using testing_onboarding::RecordingTutorialWireframe;
using Steps = std::vector<std::shared_ptr<metagame::TutorialStep>>;

// Returns the steps it was given and counts the calls, which lets Run check that building a flow
// asks the factory exactly once.
class RecordingStepFactory final : public ITutorialStepFactory {
 public:
  explicit RecordingStepFactory(Steps steps) : steps_(std::move(steps)) {}
  Steps CreateTutorialFlow() override {
    ++calls;
    // Copies the array but shares the steps, so a test that kept a step's pointer completes the
    // very object the flow is running.
    return steps_;
  }
  int calls = 0;

 private:
  Steps steps_;
};

// The world, the services the arrays' steps and actions use, and the verbs
// that build the arrays as start-up does.
class TutorialFlowTest : public ::testing::Test {
 protected:
  TutorialFlowTest() {
    configs.SetToursConfig(testing::Tours({"Tour1", "Tour2"}));
    // Spreads a scene load over frames, so what a test reads right after Run is the state while
    // the arena is still loading.
    bench.World().SetSceneLoadFrames(2);
  }

  // The journal tells the two variants apart: the reduced step loads Onboarding_scenes, the other
  // one Tour1_scenes, the first of the configured tours.
  std::shared_ptr<metagame::TutorialStep> SceneStep(bool reduced = false) {
    if (reduced) {
      return std::make_shared<SetupReducedSceneTutorialStep>(external, configs, tourAssets, bench.RoutineHost(), pool,
                                                             bundles, wireframe, bench.Configuration());
    }
    return std::make_shared<SetupSceneTutorialStep>(external, configs, tourAssets, bench.RoutineHost(), pool, bundles,
                                                    wireframe, bench.Configuration());
  }
  std::shared_ptr<metagame::ITutorialAction> CleanUpAndDisplayLoading() {
    return std::make_shared<CleanUpAndDisplayLoadingTutorialAction>(wireframe);
  }
  std::shared_ptr<metagame::ITutorialAction> DismissLoading() {
    return std::make_shared<DismissLoadingTutorialAction>(wireframe);
  }
  std::shared_ptr<metagame::ITutorialAction> GoToTutorialHub() {
    return std::make_shared<GoToTutorialHubAction>(bench.World(), wireframe, *bench.AudioPlayer(), screens, nullptr);
  }
  std::shared_ptr<metagame::ITutorialAction> GoToMainHub() {
    return std::make_shared<GoToMainHubAction>(bench.World(), wireframe, *bench.AudioPlayer(), screens, nullptr);
  }
  std::shared_ptr<metagame::ITutorialAction> StopAudio() {
    return std::make_shared<StopAudioTutorialAction>(*bench.AudioPlayer());
  }
  std::shared_ptr<RecordingStep> Recording(const std::string& name) {
    return std::make_shared<RecordingStep>(name, journal);
  }
  // The flow over `steps`, started.
  std::unique_ptr<TutorialFlow> Run(Steps steps) {
    factory = std::make_unique<RecordingStepFactory>(std::move(steps));
    // The flow keeps a reference to this cache, so a test that needs other progress must replace
    // `cache` before calling Run; replacing it afterwards would free the object the flow reads.
    auto flow = std::make_unique<TutorialFlow>(*cache, *factory);
    EXPECT_EQ(factory->calls, 1);
    EXPECT_THAT(journal, IsEmpty()) << "nothing runs before Start";
    flow->Start();
    return flow;
  }
  // The default of ten frames leaves ample room for the two-frame scene load and the steps that
  // follow it.
  void Frames(int n = 10) { bench.RunFrames(n); }
  // The journal line expected when a hub action makes the framework's root scene active again in
  // place of an arena.
  std::string RootScene() { return "active scene " + framework::Framework::RootScene(bench.World())->Name(); }
  bool ReplayLinksSilenced() const {
    // The original handler is a NullReplayRequestHandler as well, so the type check alone would
    // pass before any step ran; the pointer comparison proves that the handler was really
    // replaced.
    return dynamic_cast<const services::NullReplayRequestHandler*>(external.CurrentReplayRequestHandler().get()) &&
           external.CurrentReplayRequestHandler() != originalReplayHandler;
  }

  // Members are built in this order and destroyed in reverse: the bench comes first because the
  // bundles, the pool and the tour assets are built from it, and the journal comes before the
  // recorders that write to it.
  testing_screens::ScreenBench bench;
  Journal journal;
  RecordingTutorialWireframe wireframe{journal};
  RecordingTutorialScreenFactory screens{journal};
  testing::ScriptedBundleLibrary bundles{bench.RoutineHost(), journal};
  core::TaskBarrierFactory barriers;
  ArenaScenePool pool{bench.World(), barriers};
  const std::shared_ptr<services::IReplayRequestHandler> originalReplayHandler =
      std::make_shared<services::NullReplayRequestHandler>();
  services::ExternalRequestHandler external{originalReplayHandler,
                                            std::make_shared<services::FriendInviteRequestHandler>()};
  metagame::ConfigCollection configs;
  assets::TourAssetsCollection tourAssets = testing::TourArenas(bench.World(), {"Tour1", "Tour2", "Onboarding"});
  // No progress at all, which the flags table below lists as the brand-new player; tests for later
  // stages assign their own cache.
  std::shared_ptr<metagame::TutorialCache> cache = TutorialsAt({});
  std::unique_ptr<RecordingStepFactory> factory;
};

// The empty step completes inside its own initialization, so the flow moves on to the champion
// step before control returns to the empty step and its after-initialize action opens the main
// hub. That nesting is why the champion line comes first in the journal.
TEST_F(TutorialFlowTest, FinishedOnboardingInitializesTheChampionStepBeforeTheEmptyStepPresentsTheMainHub) {
  cache = TutorialsAt({{"finished_tutorial", 1}});
  auto empty = std::make_shared<EmptyStep>();
  empty->AfterInitialize(GoToMainHub());
  const auto champion = Recording("champion step");
  auto flow = Run({empty, champion});

  EXPECT_THAT(journal, ElementsAre("champion step starts", "present loading main_menu", "dismiss loading loading",
                                   RootScene(), "make main hub 1", "root main hub 1", "main hub 1 presented"));
  // Index 1 is the champion step: a recording step stays current until the test completes it.
  EXPECT_EQ(flow->Steps().CurrentTutorialIndex(), 1);
  EXPECT_EQ(bench.Sounds(), (std::vector<std::string>{"Play_Music"}));
  EXPECT_EQ(bench.AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kMainMenu);
}

TEST_F(TutorialFlowTest, GameplayStartupLoadsTheArenaPlaysTheMatchThenGoesToTheTutorialHub) {
  auto scene = SceneStep();
  scene->BeforeInitialize(CleanUpAndDisplayLoading()).AfterInitialize(DismissLoading());
  const auto match = Recording("in-match step");
  match->BeforeInitialize(StopAudio()).AfterFinish(GoToTutorialHub());
  auto flow = Run({scene, match, SceneStep(), std::make_shared<UpgradeTutorialStep>(), Recording("champion step")});

  // No frame has run yet. The after-initialize action follows the return of the step's
  // initialization, not the end of its loading, so the last dismissal is already here while the
  // active scene line is not.
  EXPECT_THAT(journal, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                   "load bundles Tour1_scenes", "dismiss loading loading"))
      << "the loading view is released while the arena still loads";
  journal.clear();
  Frames();
  // The match step has to wait for the arena: it starts only after the scene step has made
  // Tour1Arena active and completed.
  EXPECT_THAT(journal, ElementsAre("active scene Tour1Arena", "in-match step starts"));
  EXPECT_TRUE(ReplayLinksSilenced());
  journal.clear();
  bench.ClearSounds();

  // Sets off the rest of the chain: the match's after-finish action opens the tutorial hub, the
  // second scene step puts the arena back as the active scene, the upgrade step passes straight
  // through and the champion step starts.
  match->Complete();
  Frames();
  EXPECT_THAT(journal,
              ElementsAre("in-match step finishes", "present loading main_menu", "dismiss loading loading", RootScene(),
                          "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented",
                          "load bundles Tour1_scenes", "active scene Tour1Arena", "champion step starts"))
      << "the arena in place is not reloaded; the upgrade step completes at once";
  // Five steps have indices 0 to 4, so 4 is the champion step, still running.
  EXPECT_EQ(flow->Steps().CurrentTutorialIndex(), 4);
}

TEST_F(TutorialFlowTest, GameplayStartupWithTheReducedArenaLoadsOnboardingFirstAndTheFirstTourLater) {
  auto scene = SceneStep(true);
  scene->BeforeInitialize(CleanUpAndDisplayLoading()).AfterInitialize(DismissLoading());
  const auto match = Recording("in-match step");
  // Only the first scene step is the reduced one; the step after the match uses the default and so
  // brings in the first tour.
  auto flow = Run({scene, match, SceneStep(), std::make_shared<UpgradeTutorialStep>()});
  Frames();
  match->Complete();
  Frames();

  std::vector<std::string> loads;
  for (const std::string& line : journal) {
    // Finding the prefix at position 0 means the line starts with it. This keeps the bundle and
    // scene lines and drops the loading view and match lines, which the previous test already pins
    // down.
    if (line.rfind("load bundles", 0) == 0 || line.rfind("active scene", 0) == 0) loads.push_back(line);
  }
  EXPECT_THAT(loads, ElementsAre("load bundles Onboarding_scenes", "active scene OnboardingArena",
                                 "load bundles Tour1_scenes", "active scene Tour1Arena"));
}

TEST_F(TutorialFlowTest, MetagameUpgradeLoadsTheArenaThenPresentsTheTutorialHubAndEnds) {
  cache = TutorialsAt({{"gameplay_startup_tutorial", 1}});
  auto scene = SceneStep();
  scene->BeforeInitialize(CleanUpAndDisplayLoading()).AfterInitialize(DismissLoading());
  auto upgrade = std::make_shared<UpgradeTutorialStep>();
  // Attached before initialization because the upgrade step completes while it initializes; the
  // hub is therefore presented first, and only after the scene step has finished with the arena
  // active.
  upgrade->BeforeInitialize(GoToTutorialHub());
  auto flow = Run({scene, upgrade});
  Frames();

  EXPECT_THAT(journal, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                   "load bundles Tour1_scenes", "dismiss loading loading", "active scene Tour1Arena",
                                   "present loading main_menu", "dismiss loading loading", RootScene(),
                                   "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented"));
  EXPECT_TRUE(flow->Steps().Finished()) << "the upgrade step, the last, finishes inside its initialization";
}

// Both before-initialize actions run in the order they were added, ahead of the step's own work,
// so the hub is presented before the bundles are even requested.
TEST_F(TutorialFlowTest, CoachMatchAndWrapUpHoldTheLoadingViewUnderMainMenuWhileTheHubIsPresented) {
  cache = TutorialsAt({{"gameplay_startup_tutorial", 1}, {"metagame_upgrade_tutorial", 2}});
  auto scene = SceneStep();
  scene->BeforeInitialize(CleanUpAndDisplayLoading())
      .BeforeInitialize(GoToTutorialHub())
      .AfterInitialize(DismissLoading());
  auto flow = Run({scene});

  EXPECT_THAT(journal, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                   "present loading main_menu", "dismiss loading loading", RootScene(),
                                   "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented",
                                   "load bundles Tour1_scenes", "dismiss loading loading"));
  // The requester "loading" is presented once and dismissed twice, by the hub action and again
  // after initialization, while "main_menu" is presented and not dismissed, so it alone still
  // holds the view.
  EXPECT_EQ(wireframe.held, (std::set<std::string>{"main_menu"})) << "until the hub has set up its tour scene";
  Frames();
  EXPECT_EQ(journal.back(), "active scene Tour1Arena");
  // The scene step is the whole array, so the flow ends as soon as the arena is active.
  EXPECT_TRUE(flow->Steps().Finished());
}

TEST_F(TutorialFlowTest, DestroyReachesOnlyTheRunningStepOfAnUnfinishedFlow) {
  const auto first = Recording("first");
  const auto second = Recording("second");
  auto flow = Run({first, second});
  flow->Start();  // a second Start advances as a completion would
  EXPECT_THAT(journal, ElementsAre("first starts", "first finishes", "second starts"));

  journal.clear();
  flow->Destroy();
  // Destroy neither finishes the step nor advances the flow: the second step stays current, which
  // is why completing it below still records a finish.
  EXPECT_THAT(journal, ElementsAre("second destroyed"));

  journal.clear();
  second->Complete();
  flow->Start();
  flow->Destroy();
  // Completing the last step ends the flow, so the Start and Destroy that follow add no lines.
  EXPECT_THAT(journal, ElementsAre("second finishes")) << "a finished flow calls no step";
}

TEST_F(TutorialFlowTest, AnEmptyArrayDoesNothing) {
  auto flow = Run({});
  flow->Destroy();
  EXPECT_THAT(journal, IsEmpty());
  // Having no steps is not the same as having finished them: an empty flow stays unfinished even
  // after Start.
  EXPECT_FALSE(flow->Steps().Finished());
}

// One row of the flags table: a label for failure messages, the progress as pairs of tutorial id
// and step, then the expected onboarding, shader warm-up and extra feature flags.
struct FlagCase {
  const char* player;
  std::vector<std::pair<std::string, int>> steps;
  bool onboarding;
  bool warmUp;
  bool extraFeature;
};

// The rows show that a step number has to be high enough to count: "champion_badge_tutorial" at 1
// still offers the extra tutorial and at 2 no longer does, while "gameplay_startup_tutorial" is
// done at 1. Warm-up is expected only in rows where onboarding is expected too.
TEST(TutorialFlowFlagsTest, FollowTheCacheAtEachCall) {
  // clang-format off
  const FlagCase cases[] = {
      {"brand-new",                 {},                                                    true,  true,  true},
      {"in-match done",             {{"gameplay_startup_tutorial", 1}},                    true,  false, true},
      {"legacy wrap-up marker",     {{"metagame_wrapup_tutorial", 2}},                     false, false, true},
      {"finished, badge not done",  {{"finished_tutorial", 1}, {"champion_badge_tutorial", 1}}, false, false, true},
      {"finished, badge done",      {{"finished_tutorial", 1}, {"champion_badge_tutorial", 2}}, false, false, false},
      {"badge done, onboarding on", {{"champion_badge_tutorial", 2}},                      true,  true,  false},
  };
  // clang-format on
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.player);
    const auto cache = TutorialsAt(c.steps);
    // An empty array is enough, because the flags read the cache alone and the flow is never
    // started.
    RecordingStepFactory factory({});
    TutorialFlow flow(*cache, factory);
    EXPECT_EQ(flow.TriggerOnboardingFlow(), c.onboarding);
    EXPECT_EQ(flow.ShouldWarmUpOnboardingShaders(), c.warmUp);
    EXPECT_EQ(flow.TriggerExtraFeatureTutorialFlow(), c.extraFeature);
  }

  // Read at each call: progress after the flow was built shows at once.
  const auto cache = TutorialsAt({});
  RecordingStepFactory factory({});
  TutorialFlow flow(*cache, factory);
  // Onboarding is still on after this step, so the warm-up flag turns false because of the
  // gameplay tutorial alone; the next change then ends onboarding itself.
  cache->SetTutorialStep("gameplay_startup_tutorial", 1);
  EXPECT_FALSE(flow.ShouldWarmUpOnboardingShaders());
  cache->SetTutorialStep("finished_tutorial", 1);
  EXPECT_FALSE(flow.TriggerOnboardingFlow());

  // The null flow must accept the same calls without a cache or a factory and keep all three flags
  // false.
  NullTutorialFlow none;
  none.Start();
  none.Destroy();
  EXPECT_FALSE(none.TriggerOnboardingFlow() || none.ShouldWarmUpOnboardingShaders() ||
               none.TriggerExtraFeatureTutorialFlow());
}

}  // namespace
}  // namespace onboarding
