// The tutorial step factory over the onboarding's recording stand-ins: the step lists it reads back for each
// tutorial state, the arena size of each scene step, the onboarding match it asks for, and the actions hung around
// the steps as a flow runs them.

#include "app/matches/tutorial_step_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/basic_tutorial_steps.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/tutorial_flow.h"

namespace matches {
namespace {

using metagame::TutorialUtils;
using onboarding::testing::RecordingStep;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing_onboarding::Journal;
using Steps = std::vector<std::shared_ptr<metagame::TutorialStep>>;
using Progress = std::vector<std::pair<std::string, int>>;

// In the progress lists below, the step number paired with an id marks that tutorial as passed: 1
// for the startup, coach match and finished ids, 2 for the upgrade, wrap-up and badge ids.
const std::string kStartup(TutorialUtils::kGameplayStartupTutorialId);
const std::string kUpgrade(TutorialUtils::kMetagameUpgradeTutorialId);
const std::string kCoach(TutorialUtils::kGameplayMatchTutorialId);
const std::string kWrapUp(TutorialUtils::kMetagameWrapUpTutorialId);
const std::string kBadge(TutorialUtils::kChampionBadgeTutorialId);
const std::string kFinished(TutorialUtils::kFinishedTutorialId);

// What kind of step it is, the way the lists are written down.
std::string Kind(const metagame::TutorialStep& step) {
  // A dynamic_cast to a base class succeeds as well, so the reduced step is asked for first:
  // should it derive from the default one, the two are still told apart.
  if (dynamic_cast<const onboarding::SetupReducedSceneTutorialStep*>(&step)) return "reduced scene";
  if (dynamic_cast<const onboarding::SetupSceneTutorialStep*>(&step)) return "scene";
  if (dynamic_cast<const front_end::SoccerOnboardingTutorialStepBridge*>(&step)) return "onboarding match";
  if (dynamic_cast<const onboarding::UpgradeTutorialStep*>(&step)) return "upgrade";
  if (dynamic_cast<const onboarding::EmptyStep*>(&step)) return "empty";
  // In this fixture a RecordingStep comes from badge_maker_ alone, so it can stand for the
  // champion badge.
  if (dynamic_cast<const RecordingStep*>(&step)) return "champion badge";
  // An unexpected type matches no expected list, so the test fails and prints this mark.
  return "?";
}

std::vector<std::string> Kinds(const Steps& steps) {
  std::vector<std::string> kinds;
  // A null step becomes a word in the list, which fails the comparison instead of crashing the
  // test.
  for (const auto& step : steps) kinds.push_back(step ? Kind(*step) : "null");
  return kinds;
}

// Exists for its identity: the flow test checks that this very object reaches the practice
// factory, and no match is ever run through it.
class NoLocalMatches final : public front_end::ILocalMatchFactory {
 public:
  void CreateOnboardFullLocalMatch(front_end::Action, front_end::TutorialCompleteCallback) override {}
};

// Holds the services that the factory under test receives, with one journal shared by the
// wireframe, the screens, the bundle library and the badge step, so that a single list shows the
// order across all of them. A test sets the progress through Factory, the arena size through
// SetReducedArena, and then compares step kinds or journal lines. The members build on one
// another, so their order of declaration matters.
class TutorialStepFactoryTest : public ::testing::Test {
 protected:
  TutorialStepFactoryTest() {
    configs_.SetToursConfig(onboarding::testing::Tours({"Tour1", "Tour2"}));
    // A scene load takes a frame, so tests that go past a scene step have to run frames.
    bench_.World().SetSceneLoadFrames(1);
    // Drops what the setup itself may have played, so the sound checks see the test's own sounds.
    bench_.ClearSounds();
  }

  // A factory over a tutorial cache at `progress`; the badge step, when made, notes its parts.
  std::unique_ptr<TutorialStepFactory> Factory(const Progress& progress) {
    // Each call replaces the fixture's cache, while an earlier factory keeps the one it was given.
    // Changes made through tutorials_ reach the latest factory only.
    tutorials_ = onboarding::testing::TutorialsAt(progress);
    metagame::CacheCollection caches;
    caches.TutorialCache = tutorials_;
    caches.ChampionBadgeCache = badge_cache_;
    // The maker is copied in here, so a test that wants none has to clear badge_maker_ before
    // calling Factory. The null services are ones these steps do not use, or, like the
    // view-controller and client factories, ones that are just handed on to the badge step as
    // null.
    return std::make_unique<TutorialStepFactory>(TutorialStepFactoryDependencies{
        .factoryBuilder = nullptr,
        .cacheCollection = caches,
        .practiceFactory = practice_,
        .localMatchFactory = local_matches_,
        .matchmakingDataFactory = nullptr,
        .metagameAudioPlayer = bench_.AudioPlayer(),
        .asyncLoader = nullptr,
        .externalRequestHandler = external_,
        .audioFactory = nullptr,
        .viewControllerFactory = nullptr,
        .itemAttributeFactory = nullptr,
        .metagameClient = nullptr,
        .clientFactory = nullptr,
        .configCollection = configs_,
        .tourAssets = tour_assets_,
        .runtimeConfiguration = configuration_,
        .routineHost = bench_.RoutineHost(),
        .scenePool = pool_,
        .mainHubPresentRequestPool = nullptr,
        .emojiAssetsFactory = nullptr,
        .emojiAssetsCollection = nullptr,
        .arenaSharedAssetsFactory = nullptr,
        .itemAssetsFactory = nullptr,
        .assetBundleLibrary = bundles_,
        .sceneWireframe = wireframe_,
        .restartAction = nullptr,
        .analytics = nullptr,
        .preferences = nullptr,
        .connectionUIHandler = nullptr,
        .debugMenu = nullptr,
        .itemAssetsRepository = nullptr,
        .world = &bench_.World(),
        .tutorialScreens = screens_,
        .championBadgeStep = badge_maker_,
    });
  }
  void SetReducedArena(bool reduced) {
    // The nested records are changed as copies, so each has to be put back into its parent, the
    // inner one first; without both setters the change would be lost. The factory reads the value
    // when it creates a flow, so this may be called after Factory.
    bench_.ChangeRemoteConfig([reduced](core::RemoteConfig& record) {
      core::GameplayRemoteConfiguration gameplay = record.Gameplay();
      core::OnboardingConfiguration onboarding = gameplay.Onboarding();
      onboarding.SetReducedArenaSize(reduced);
      gameplay.SetOnboarding(onboarding);
      record.SetGameplay(gameplay);
    });
  }
  // Runs frames until `line` is journaled, at most 30; false when it never was.
  bool FramesUntil(const std::string& line) {
    for (int frame = 0; frame < 30; ++frame) {
      // Searches the whole journal and not just new lines, so a line noted earlier counts at once
      // and costs no frame. Clear the journal first when a repeated line is meant.
      if (std::find(journal_.begin(), journal_.end(), line) != journal_.end()) return true;
      bench_.RunFrames(1);
    }
    return false;
  }
  // Built from the world's root scene at the time of the call, so the expectations do not depend
  // on that scene's name.
  std::string RootScene() { return "active scene " + framework::Framework::RootScene(bench_.World())->Name(); }

  // Before the bench: its wireframe destroys a root, which notes it.
  Journal journal_;
  // Has to come before the members below that take its world, routine host or configuration in
  // their initializers.
  testing_screens::ScreenBench bench_;
  std::shared_ptr<testing_onboarding::RecordingTutorialWireframe> wireframe_ =
      std::make_shared<testing_onboarding::RecordingTutorialWireframe>(journal_);
  std::shared_ptr<testing_onboarding::RecordingTutorialScreenFactory> screens_ =
      std::make_shared<testing_onboarding::RecordingTutorialScreenFactory>(journal_);
  std::shared_ptr<onboarding::testing::ScriptedBundleLibrary> bundles_ =
      std::make_shared<onboarding::testing::ScriptedBundleLibrary>(bench_.RoutineHost(), journal_);
  // Declared ahead of the pool, which is constructed over it.
  core::TaskBarrierFactory barriers_;
  std::shared_ptr<onboarding::ArenaScenePool> pool_ =
      std::make_shared<onboarding::ArenaScenePool>(bench_.World(), barriers_);
  // Aliases an empty owner, so the handle points at the bench's configuration without owning it.
  // Nothing is deleted through it, and the bench has to outlive its users.
  std::shared_ptr<const core::IRuntimeConfiguration> configuration_{std::shared_ptr<void>(), &bench_.Configuration()};
  std::shared_ptr<services::ExternalRequestHandler> external_ = std::make_shared<services::ExternalRequestHandler>(
      std::make_shared<services::NullReplayRequestHandler>(), std::make_shared<services::FriendInviteRequestHandler>());
  metagame::ConfigCollection configs_;
  // Holds an arena more than the tours configuration lists: "Onboarding" is what the reduced scene
  // step loads, while the default-size step loads the first tour, "Tour1".
  std::shared_ptr<const assets::TourAssetsCollection> tour_assets_ =
      std::make_shared<const assets::TourAssetsCollection>(
          onboarding::testing::TourArenas(bench_.World(), {"Tour1", "Tour2", "Onboarding"}));
  std::shared_ptr<testing_support::RecordingPracticeFactory> practice_ =
      std::make_shared<testing_support::RecordingPracticeFactory>();
  std::shared_ptr<front_end::ILocalMatchFactory> local_matches_ = std::make_shared<NoLocalMatches>();
  testing_support::FixtureLogin login_;
  // Taken from the login's caches, so login_ must be declared first.
  std::shared_ptr<metagame::ChampionBadgeCache> badge_cache_ = login_.Caches().ChampionBadgeCache;
  // Null until Factory is called.
  std::shared_ptr<metagame::TutorialCache> tutorials_;
  std::vector<ChampionBadgeStepParts> badge_parts_;
  // Keeps the parts for later checks and returns a step that notes "badge starts" in the journal
  // once it runs.
  ChampionBadgeStepMaker badge_maker_ = [this](const ChampionBadgeStepParts& parts) {
    badge_parts_.push_back(parts);
    return std::make_shared<RecordingStep>("badge", journal_);
  };
};

TEST_F(TutorialStepFactoryTest, TheStepListFollowsTheTutorialProgress) {
  struct Case {
    const char* what;
    Progress progress;
    bool reducedArena;
    std::vector<std::string> kinds;
  };
  // The last three cases turn the reduced arena on and still expect "scene", which shows that only
  // the list for a new player can shrink the arena. Traced once: startup at 1 and upgrade at 2
  // make the coach match current, which gives a lone scene step, and the badge at 2 leaves out the
  // badge step.
  const Case cases[] = {
      {"finished, badge done", {{kFinished, 1}, {kBadge, 2}}, false, {"empty"}},
      {"finished by the legacy wrap-up, badge not done", {{kWrapUp, 2}}, false, {"empty", "champion badge"}},
      {"a new player", {}, false, {"scene", "onboarding match", "scene", "upgrade", "champion badge"}},
      {"a new player, reduced arena",
       {},
       true,
       {"reduced scene", "onboarding match", "scene", "upgrade", "champion badge"}},
      {"stopped in the upgrade, reduced arena", {{kStartup, 1}, {kBadge, 2}}, true, {"scene", "upgrade"}},
      {"stopped before the coach match", {{kStartup, 1}, {kUpgrade, 2}, {kBadge, 2}}, true, {"scene"}},
      {"stopped in the wrap-up", {{kStartup, 1}, {kUpgrade, 2}, {kCoach, 1}, {kBadge, 2}}, true, {"scene"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetReducedArena(c.reducedArena);
    // The temporary factory lives to the end of the full expression, so it is still there while
    // the steps are read.
    EXPECT_THAT(Kinds(Factory(c.progress)->CreateTutorialFlow()), ElementsAreArray(c.kinds));
  }
}

TEST_F(TutorialStepFactoryTest, AnUnfinishedOnboardingWithoutACurrentTutorialGetsTheWrapUpList) {
  auto factory = Factory({{kBadge, 2}});
  // With no onboarding tutorial active there is none to report as current, yet nothing marks the
  // onboarding as finished.
  for (const std::string& id : {kStartup, kUpgrade, kCoach, kWrapUp}) tutorials_->SetTutorialActiveState(id, false);
  ASSERT_FALSE(tutorials_->HasFinishedTutorial());
  // Both asserts pin down the state this test is about. If the cache answered otherwise, the list
  // below could come out right by another branch.
  ASSERT_EQ(tutorials_->GetCurrentTutorial(), metagame::Tutorials::FinishedOnboarding);
  const Steps steps = factory->CreateTutorialFlow();
  EXPECT_THAT(Kinds(steps), ElementsAre("scene"));

  // The wrap-up's scene step: loading swapped, the tutorial hub, then the first tour's arena.
  steps[0]->Initialize();
  // No frame is run, so all ten lines come from Initialize itself. Loading is dismissed twice:
  // once by the hub action as it swaps to its own loading, and once by the action after
  // Initialize.
  EXPECT_THAT(journal_, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                    "present loading main_menu", "dismiss loading loading", RootScene(),
                                    "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented",
                                    "load bundles Tour1_scenes", "dismiss loading loading"));
}

TEST_F(TutorialStepFactoryTest, TheListIsDecidedWhenTheFlowIsCreated) {
  auto factory = Factory({{kBadge, 2}});
  SetReducedArena(true);
  const Steps steps = factory->CreateTutorialFlow();
  // Moves the player on to the upgrade after the list was made. The old list must keep its four
  // steps, with the reduced scene still in front.
  tutorials_->SetTutorialStep(kStartup, 1);
  SetReducedArena(false);
  EXPECT_THAT(Kinds(steps), ElementsAre("reduced scene", "onboarding match", "scene", "upgrade"));
  EXPECT_THAT(Kinds(factory->CreateTutorialFlow()), ElementsAre("scene", "upgrade")) << "a new call reads again";
}

TEST_F(TutorialStepFactoryTest, ANewPlayersFlowRunsTheGameplayOnboardingThenTheBadgeStep) {
  auto factory = Factory({});
  SetReducedArena(true);
  onboarding::TutorialFlow flow(*tutorials_, *factory);

  // 1. The reduced scene step between the loading swap and its dismissal.
  flow.Start();
  // One tour through the first step: the action before it, the step's own bundle load, then the
  // action after it.
  EXPECT_THAT(journal_, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                    "load bundles Onboarding_scenes", "dismiss loading loading"));
  bench_.ClearSounds();

  // 2. The onboarding match: the music stopped first, then the gameplay-startup match one past its last step.
  ASSERT_TRUE(FramesUntil("active scene OnboardingArena"));
  // Gives the flow the frames it needs to leave the scene step and start the match after the arena
  // became active.
  bench_.RunFrames(2);
  // An assert and not an expectation, because the next lines take calls[0] and would read past an
  // empty list.
  ASSERT_EQ(practice_->calls.size(), 1u);
  EXPECT_THAT(bench_.Sounds(), ElementsAre("Stop_Music"));
  const testing_support::RecordingPracticeFactory::Call& match = practice_->calls[0];
  EXPECT_EQ(match.operation, "CreateOnboardingMatch");
  // A new player's last step index is 0, and the creator adds one.
  EXPECT_EQ(match.tutorialStep, 1);
  EXPECT_EQ(match.tutorial, metagame::Tutorials::GameplayStartupTutorial);
  EXPECT_EQ(match.localMatchFactory, local_matches_);
  // Indices start at 0, so 1 is the match, the second step.
  EXPECT_EQ(flow.Steps().CurrentTutorialIndex(), 1) << "until the match calls back";

  // Its end opens the tutorial hub, whose completion does nothing; the default-size scene step follows.
  journal_.clear();
  // Null will do for the screen, as the factory's callback ignores it.
  match.complete(nullptr);
  EXPECT_THAT(journal_,
              ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(), "make tutorial hub 1",
                          "root tutorial hub 1", "tutorial hub 1 presented", "load bundles Tour1_scenes"));
  ASSERT_EQ(screens_->tutorialHubCompletions.size(), 1u);
  screens_->tutorialHubCompletions[0]();
  // Still the seven lines matched above: the hub's completion added none.
  EXPECT_EQ(journal_.size(), 7u);

  // 3 and 4. The scene, then the upgrade step completes at once and the badge step starts.
  ASSERT_TRUE(FramesUntil("badge starts"));
  // The scene, match, scene and upgrade steps were 0 to 3, so the badge is 4.
  EXPECT_EQ(flow.Steps().CurrentTutorialIndex(), 4);
  ASSERT_EQ(badge_parts_.size(), 1u);
  EXPECT_EQ(badge_parts_[0].sceneWireframe, wireframe_);
  EXPECT_EQ(badge_parts_[0].audioPlayer, bench_.AudioPlayer());
  EXPECT_EQ(badge_parts_[0].championBadgeCache, badge_cache_);
  EXPECT_EQ(badge_parts_[0].tutorialCache, tutorials_);
}

TEST_F(TutorialStepFactoryTest, TheMetagameListOpensTheUpgradeOnTheTutorialHubAndTheHubStepOnTheMainHub) {
  // The factory is gone after this statement. The hub action can still run, because the fixture
  // and its bench hold the world, wireframe, audio player and screens it refers to.
  const Steps metagame = Factory({{kStartup, 1}, {kBadge, 2}})->CreateTutorialFlow();
  ASSERT_THAT(Kinds(metagame), ElementsAre("scene", "upgrade"));
  // Started on its own, without the scene step before it, so the journal shows nothing but the hub
  // action.
  metagame[1]->Initialize();
  EXPECT_THAT(journal_, ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(),
                                    "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented"));

  journal_.clear();
  bench_.ClearSounds();
  const Steps hub = Factory({{kFinished, 1}, {kBadge, 2}})->CreateTutorialFlow();
  ASSERT_THAT(Kinds(hub), ElementsAre("empty"));
  hub[0]->Initialize();
  // The tutorial hub from the first half is still open, which is why this hub has number 2 and why
  // hub 1 is dismissed and destroyed along the way.
  EXPECT_THAT(journal_, ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(),
                                    "make main hub 2", "root main hub 2", "tutorial hub 1 dismissed",
                                    "main hub 2 presented", "tutorial hub 1 destroyed"));
  EXPECT_THAT(bench_.Sounds(), ElementsAre("Play_Music"));
}

TEST_F(TutorialStepFactoryTest, WithoutABadgeMakerAnEmptyStepStandsInLogged) {
  metagame::testing::LogCapture log;
  // Must come before Factory, which copies the maker.
  badge_maker_ = nullptr;
  // The first empty step is the way to the main hub, the second stands in for the badge. The kinds
  // cannot tell them apart, so the log line is what proves the fallback.
  EXPECT_THAT(Kinds(Factory({{kFinished, 1}})->CreateTutorialFlow()), ElementsAre("empty", "empty"));
  EXPECT_THAT(log.All(), ::testing::HasSubstr(TutorialStepFactory::kNoChampionBadgeStepLog));
}

}  // namespace
}  // namespace matches
