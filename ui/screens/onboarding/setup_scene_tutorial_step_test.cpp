// The scene steps on their own: when they complete (one frame after the
// arena's active scene is set, never in that frame), what they log and
// complete at once (no scene bundles, no tour at all), the replay links they
// silence, and a step gone while its load runs.

#include "ui/screens/onboarding/setup_scene_tutorial_step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "metagame/clients/log_capture_test_support.h"
#include "platform/engine/world.h"
#include "ui/screens/onboarding/onboarding_test_support.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;

// Wires a real scene pool and request handler to a scripted bundle library and a recording
// wireframe. Both doubles and the finish listener write to one journal, so a test can check the
// order of events across them.
class SetupSceneTutorialStepTest : public ::testing::Test {
 protected:
  SetupSceneTutorialStepTest() {
    configs.SetToursConfig(testing::Tours({"Tour1", "Tour2"}));
    // Two frames per scene load keep the bundle answer, the activation and the completion in
    // separate frames that the tests can count.
    world.SetSceneLoadFrames(2);
  }

  std::unique_ptr<SetupSceneTutorialStep> Step() {
    auto step = std::make_unique<SetupSceneTutorialStep>(external, configs, tourAssets, host, pool, bundles, wireframe,
                                                         configuration);
    step->OnFinished([this] { journal.push_back("finished"); });
    return step;
  }
  // Runs frames until `line` is journaled; the frame count, or -1 after 30 frames.
  int FramesUntil(const std::string& line) {
    for (int frame = 1; frame <= 30; ++frame) {
      world.RunFrame(1.0f / 60.0f);
      // Only the newest entry is compared, so a line followed by another one within the same frame
      // is missed and the search runs to its limit.
      if (!journal.empty() && journal.back() == line) return frame;
    }
    return -1;
  }

  // Declared first because the host, the pool and the tour assets are built from it; members are
  // destroyed in reverse order, so the world goes last.
  engine::World world;
  core::CoroutineWrapper host{world, "routines"};
  Journal journal;
  testing_onboarding::RecordingTutorialWireframe wireframe{journal};
  testing::ScriptedBundleLibrary bundles{host, journal};
  core::TaskBarrierFactory barriers;
  ArenaScenePool pool{world, barriers};
  const std::shared_ptr<core::ReleaseRuntimeConfiguration> runtime =
      std::make_shared<core::ReleaseRuntimeConfiguration>();
  const core::IRuntimeConfiguration& configuration = *runtime;
  services::ExternalRequestHandler external{std::make_shared<services::ReplayRequestHandler>(runtime),
                                            std::make_shared<services::FriendInviteRequestHandler>()};
  metagame::ConfigCollection configs;
  assets::TourAssetsCollection tourAssets = testing::TourArenas(world, {"Tour1", "Tour2"});
  // Captures from Information up, since the missing scene message is logged at that level.
  metagame::testing::LogCapture log{core::LogEventLevel::Information};
};

// Frame 1 delivers the bundles, frames 2 and 3 load the scenes and activate the arena, and frame 4
// completes the step. The second FramesUntil counts from where the first stopped, hence 1.
TEST_F(SetupSceneTutorialStepTest, CompletesOneFrameAfterTheFirstToursArenaIsActive) {
  auto step = Step();
  step->Initialize();
  EXPECT_THAT(journal, ElementsAre("load bundles Tour1_scenes"));
  EXPECT_EQ(FramesUntil("active scene Tour1Arena"), 3) << "bundles next frame, then the pool's two-frame load";
  EXPECT_NE(dynamic_cast<services::NullReplayRequestHandler*>(external.CurrentReplayRequestHandler().get()), nullptr)
      << "replay links are ignored until a screen installs the real handler";
  EXPECT_EQ(FramesUntil("finished"), 1);
  // The pool loads the arena's other scenes too, not just the one made active.
  EXPECT_TRUE(world.GetSceneByName("Tour1Lights")->IsLoaded());
}

// The tours config still lists Tour1 first, so the journal line shows that the override ignores
// the config.
TEST_F(SetupSceneTutorialStepTest, TheReducedStepLoadsTheOnboardingTour) {
  const auto withOnboarding = testing::TourArenas(world, {"Tour1", "Onboarding"});
  SetupReducedSceneTutorialStep step(external, configs, withOnboarding, host, pool, bundles, wireframe, configuration);
  step.Initialize();
  EXPECT_THAT(journal, ElementsAre("load bundles Onboarding_scenes"));
}

TEST_F(SetupSceneTutorialStepTest, ATourWithoutScenesOrNoTourAtAllIsLoggedAndCompletesAtOnce) {
  struct Case {
    const char* what;
    // Tour9 is in the config but not among the fixture's assets, so its bundle list comes back
    // empty.
    std::vector<std::string> tours;
    const char* logged;
  };
  const Case cases[] = {
      {"a tour without arena", {"Tour9"}, SetupSceneTutorialStep::kMissingSceneLog},
      {"an empty tours config", {}, SetupSceneTutorialStep::kNoTourLog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    configs.SetToursConfig(testing::Tours(c.tours));
    // The same handler pointer afterwards shows that a skipped step leaves replay links as they
    // were.
    const auto before = external.CurrentReplayRequestHandler();
    auto step = Step();
    step->Initialize();
    EXPECT_THAT(journal, ElementsAre("finished")) << "inside the initialization, nothing loaded";
    EXPECT_THAT(log.All(), ::testing::HasSubstr(c.logged));
    EXPECT_EQ(external.CurrentReplayRequestHandler(), before);
  }
  // A null config takes the other half of the check in TourId and ends like an empty one.
  configs.SetToursConfig(nullptr);
  journal.clear();
  Step()->Initialize();
  EXPECT_THAT(journal, ElementsAre("finished"));
}

TEST_F(SetupSceneTutorialStepTest, AStepGoneWhileItsBundlesLoadReachesNothing) {
  bundles.hold = true;
  auto step = Step();
  step->Initialize();
  // Destroying the step clears the flag that the held answers share, so running them below returns
  // before the arena load.
  step.reset();
  for (auto& answer : bundles.held) answer();
  // Two frames match the scene load time set in the fixture, enough for a wrongly started load to
  // journal its activation.
  world.RunFrame(1.0f / 60.0f);
  world.RunFrame(1.0f / 60.0f);
  EXPECT_THAT(journal, ElementsAre("load bundles Tour1_scenes"));
}

}  // namespace
}  // namespace onboarding
