// The factory builder's tutorial step factory over the client's real screen factory: the steps it lists for a new
// player (the champion-badge step a real one, built over the screen factory), and the services without which it
// builds none.

#include "app/matches/factory_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/front_end/soccer_onboarding_tutorial_step_bridge.h"
#include "metagame/clients/log_capture_test_support.h"
#include "testing/factory/factory_fixture.h"
#include "testing/match_screen/recording_match_factory.h"
#include "ui/screens/onboarding/basic_tutorial_steps.h"
#include "ui/screens/onboarding/champion_badge_tutorial_step.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/setup_scene_tutorial_step.h"
#include "ui/screens/onboarding/tutorial_flow.h"

namespace matches {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Labels each step by its concrete type, so that a whole flow can be compared as a list of
// strings. The casts are tried from top to bottom and the first that fits wins, so a type derived
// from another one listed here has to be tested before its base. A null entry gives "null" and an
// unlisted type gives "?", so an unexpected step shows in the failure text instead of crashing the
// test.
std::vector<std::string> Kinds(const std::vector<std::shared_ptr<metagame::TutorialStep>>& steps) {
  std::vector<std::string> kinds;
  for (const auto& step : steps) {
    const metagame::TutorialStep* s = step.get();
    kinds.push_back(!s                                                                      ? "null"
                    : dynamic_cast<const onboarding::SetupSceneTutorialStep*>(s)            ? "scene"
                    : dynamic_cast<const front_end::SoccerOnboardingTutorialStepBridge*>(s) ? "onboarding match"
                    : dynamic_cast<const onboarding::UpgradeTutorialStep*>(s)               ? "upgrade"
                    : dynamic_cast<const onboarding::ChampionBadgeTutorialStep*>(s)         ? "champion badge"
                    : dynamic_cast<const onboarding::EmptyStep*>(s)                         ? "empty"
                                                                                            : "?");
  }
  return kinds;
}

// Keeps the services that stay the same as members and takes the ones the tests vary as arguments:
// Builder the tour art and the scene pool, Steps the screen factory and the audio player.
class FactoryBuilderTutorialStepsTest : public ::testing::Test {
 protected:
  // Runs after caches_ has been filled from the fixture and replaces its tutorial cache with one
  // made from an empty list: that is the new player. Steps passes this same collection on, so the
  // swap has to happen before a test calls it.
  FactoryBuilderTutorialStepsTest() { caches_.TutorialCache = onboarding::testing::TutorialsAt({}); }

  // Either argument may be null, which is how a test takes a service away. Each call makes a
  // separate builder, so no case works on the builder of the one before.
  std::shared_ptr<FactoryBuilder> Builder(std::shared_ptr<const assets::TourAssetsCollection> tours,
                                          std::shared_ptr<FactoryBuilder::ArenaScenePool> pool) {
    return std::make_shared<FactoryBuilder>(Bench().World(), nullptr, nullptr, external_, configuration_,
                                            std::move(tours), routine_host_, nullptr, Bench().Library(), nullptr,
                                            nullptr, std::move(pool), nullptr,
                                            std::make_shared<testing_support::KeyLocalization>());
  }
  // The builder is borrowed for the call and not kept here, so a temporary such as
  // *Builder(tours_, pool_) lives long enough.
  std::shared_ptr<onboarding::ITutorialStepFactory> Steps(
      FactoryBuilder& builder, std::shared_ptr<screens::ViewControllerFactory> screens,
      std::shared_ptr<assets::MetagameAudioCollection::Player> audio = nullptr) {
    return builder.CreateTutorialStepsFactory(
        caches_, practice_, nullptr, nullptr, std::move(audio), nullptr, std::move(screens), nullptr, nullptr, clients_,
        fixture_.Backend().Configs(), nullptr, nullptr, nullptr, nullptr, nullptr, wireframe_, nullptr, nullptr);
  }
  testing_screens::ScreenBench& Bench() { return fixture_.Bench(); }

  // Owns the objects that several members below point at or are built from. Declared first, it is
  // constructed before them and destroyed after them.
  testing_factory::FactoryFixture fixture_;
  metagame::CacheCollection caches_ = fixture_.Backend().Caches();
  // An aliasing pointer over an empty owner: it points at the fixture's object but never deletes
  // it, and copies do not extend its life. The wireframe, configuration and routine host below are
  // held the same way.
  std::shared_ptr<metagame::ClientFactory> clients_{std::shared_ptr<void>(), &fixture_.Clients()};
  std::shared_ptr<framework::ISceneWireframe> wireframe_{std::shared_ptr<void>(), &fixture_.Bench().Wireframe()};
  std::shared_ptr<core::IRuntimeConfiguration> configuration_{std::shared_ptr<void>(),
                                                              &fixture_.Backend().Login().Runtime()};
  std::shared_ptr<core::CoroutineWrapper> routine_host_{std::shared_ptr<void>(), &fixture_.Bench().RoutineHost()};
  std::shared_ptr<services::ExternalRequestHandler> external_ = std::make_shared<services::ExternalRequestHandler>(
      std::make_shared<services::NullReplayRequestHandler>(), std::make_shared<services::FriendInviteRequestHandler>());
  std::shared_ptr<const assets::TourAssetsCollection> tours_ = std::make_shared<const assets::TourAssetsCollection>(
      onboarding::testing::TourArenas(fixture_.Bench().World(), {"Tour1", "Onboarding"}));
  // Has to stay above pool_, whose initialiser is given it.
  core::TaskBarrierFactory barriers_;
  std::shared_ptr<FactoryBuilder::ArenaScenePool> pool_ =
      std::make_shared<FactoryBuilder::ArenaScenePool>(fixture_.Bench().World(), barriers_);
  std::shared_ptr<testing_support::RecordingPracticeFactory> practice_ =
      std::make_shared<testing_support::RecordingPracticeFactory>();
};

TEST_F(FactoryBuilderTutorialStepsTest, ANewPlayerGetsTheGameplayOnboardingAndARealBadgeStepOverTheScreenFactory) {
  const std::shared_ptr<FactoryBuilder> builder = Builder(tours_, pool_);
  // No audio player given: the screen factory's stands in.
  const std::shared_ptr<onboarding::ITutorialStepFactory> steps = Steps(*builder, fixture_.MakeFactory());
  ASSERT_NE(steps, nullptr);
  // ElementsAre fixes the number and the order of the steps, so one added, dropped or swapped
  // fails the test. An EmptyStep in the badge step's place would read "empty" here.
  EXPECT_THAT(Kinds(steps->CreateTutorialFlow()),
              ElementsAre("scene", "onboarding match", "scene", "upgrade", "champion badge"));
}

TEST_F(FactoryBuilderTutorialStepsTest, WithoutAServiceTheStepsBindThereIsNoFactoryLogged) {
  // The fixture's usual dependencies with the audio player alone removed, so that the last case
  // below has a screen factory but no player to take from it.
  screens::ViewControllerFactoryDependencies silent = fixture_.Dependencies();
  silent.metagameAudioPlayer = nullptr;
  const auto silentScreens = std::make_shared<screens::ViewControllerFactory>(Bench().World(), std::move(silent));
  // The missing text names the case in a failure trace and is also the end of the log line the
  // builder must write.
  struct Case {
    const char* missing;
    std::shared_ptr<const assets::TourAssetsCollection> tours;
    std::shared_ptr<FactoryBuilder::ArenaScenePool> pool;
    std::shared_ptr<screens::ViewControllerFactory> screens;
  };
  // Each row takes away one thing and supplies the rest, so a null result can be put down to that
  // service. The first row, for instance, has a null tours with a pool and a full screen factory,
  // and expects "no tutorial steps without the tour art".
  const Case cases[] = {
      {"the tour art", nullptr, pool_, fixture_.MakeFactory()},
      {"the scene pool", tours_, nullptr, fixture_.MakeFactory()},
      {"the screen factory", tours_, pool_, nullptr},
      {"the metagame audio player", tours_, pool_, silentScreens},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // A new capture for each case, so a line logged for an earlier row cannot satisfy this row's
    // check.
    metagame::testing::LogCapture log;
    const std::shared_ptr<FactoryBuilder> builder = Builder(c.tours, c.pool);
    EXPECT_EQ(Steps(*builder, c.screens), nullptr);
    EXPECT_THAT(log.All(), HasSubstr(std::string("no tutorial steps without ") + c.missing));
  }
  // A player given directly needs none of the screen factory's.
  EXPECT_NE(Steps(*Builder(tours_, pool_), silentScreens, Bench().AudioPlayer()), nullptr);
}

}  // namespace
}  // namespace matches
