// GameplayTutorialStep over a recording factory builder, a match builder the
// test scripts and a recording wireframe: the factories it asks for, in
// order; the match it asks for; when it completes (the match's completion,
// no screen, an in-match tutorial already done) and that it completes only
// once per initialization.

#include "ui/screens/onboarding/gameplay_tutorial_step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "platform/engine/world.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/match_screen/recording_match_handler.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "ui/screens/onboarding/onboarding_test_support.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_onboarding::Journal;

// A match screen that notes its own Dismiss and Destroy.
class MatchScreen final : public framework::ViewController {
 public:
  // Holds the journal by reference, so the journal must outlive the screen.
  explicit MatchScreen(Journal& journal) : journal_(journal) {}
  // The presenting note comes from here and not from Present, which stays silent, so it shows that
  // the wireframe really presented the screen.
  void PresentImplementation() override { journal_.push_back("match screen presented"); }
  void DismissImplementation() override {}
  void Present() override {}
  // Overridden directly, as is Destroy, so the journal shows the step's own two calls and their
  // order.
  void Dismiss() override { journal_.push_back("match screen Dismiss"); }
  framework::View* View() override { return nullptr; }
  void Destroy() override { journal_.push_back("match screen Destroy"); }

 private:
  Journal& journal_;
};

// Used for its identity only: the tests check that the very factory the builder returned reaches
// the match builder.
class NoLocalMatches final : public front_end::ILocalMatchFactory {
 public:
  void CreateOnboardFullLocalMatch(front_end::Action, front_end::TutorialCompleteCallback) override {}
};

// The screen, the wireframe and the finish callback write to one journal, so the tests can check
// order across them. The match builder's arguments and completion are kept in the fixture, which
// lets a test play the match's part.
class GameplayTutorialStepTest : public ::testing::Test {
 protected:
  GameplayTutorialStepTest() {
    builder->localMatchFactory = localMatches;
    // An empty but non-null cache, as the step requires one; with no entries the gameplay-startup
    // tutorial counts as not done.
    caches.TutorialCache = testing::TutorialsAt({});
  }

  // The step whose match builder notes its call and answers `match`.
  std::unique_ptr<GameplayTutorialStep> Step() {
    // `caches` is copied here, so a test must set the tutorial cache before calling this. The null
    // arguments are fine because the step merely stores them or passes them on.
    auto step = std::make_unique<GameplayTutorialStep>(
        builder, caches, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, metagame::ConfigCollection{},
        nullptr, nullptr, host, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, wireframe, nullptr, nullptr,
        [this](std::shared_ptr<front_end::ILocalMatchFactory> factory, front_end::TutorialCompleteCallback complete,
               int32_t tutorialStep, metagame::Tutorials tutorial) {
          asked.push_back({factory, tutorialStep, tutorial});
          // Kept outside the step, so a test can call it repeatedly and even after the step has
          // been destroyed.
          completion = std::move(complete);
          // Read when the step initializes, not when it is built.
          return match;
        },
        nullptr, nullptr, nullptr, nullptr, nullptr,
        [this] {
          ++ratings;
          return nullptr;
        });
    step->OnFinished([this] { journal.push_back("finished"); });
    return step;
  }
  // Makes a new screen each time but shares the fixture's one game loop, so its start count
  // carries over between matches.
  front_end::Match MatchWith(bool screen, bool loop) {
    front_end::Match made;
    if (screen) made.ViewController = std::make_shared<MatchScreen>(journal);
    if (loop) made.MatchObjects.GameLoop = gameLoop;
    return made;
  }

  struct Asked {
    std::shared_ptr<front_end::ILocalMatchFactory> factory;
    int32_t tutorialStep;
    metagame::Tutorials tutorial;
  };

  // Declared before `host` and `gameLoop`, which are built from it; `journal` likewise precedes
  // the wireframe that writes to it.
  engine::World world;
  core::CoroutineWrapper host{world, "routines"};
  Journal journal;
  const std::shared_ptr<testing_support::RecordingFactoryBuilder> builder =
      std::make_shared<testing_support::RecordingFactoryBuilder>();
  const std::shared_ptr<NoLocalMatches> localMatches = std::make_shared<NoLocalMatches>();
  const std::shared_ptr<testing_onboarding::RecordingTutorialWireframe> wireframe =
      std::make_shared<testing_onboarding::RecordingTutorialWireframe>(journal);
  const std::shared_ptr<testing_support::RecordingGameLoop> gameLoop =
      std::make_shared<testing_support::RecordingGameLoop>(world);
  metagame::CacheCollection caches;
  front_end::Match match;
  std::vector<Asked> asked;
  front_end::TutorialCompleteCallback completion;
  int ratings = 0;
  // Information level, because the step logs a missing screen with LogInfo.
  metagame::testing::LogCapture log{core::LogEventLevel::Information};
};

TEST_F(GameplayTutorialStepTest, BuildsTheFactoriesInOrderThenAsksForTheGameplayStartupMatch) {
  match = MatchWith(true, true);
  auto step = Step();
  EXPECT_THAT(builder->calls, IsEmpty()) << "the constructor only stores";
  step->Initialize();
  EXPECT_THAT(builder->calls, ElementsAre("CreateBotFactory", "CreateMatchFactory", "CreateLocalClientServerFactory",
                                          "CreateLocalMatchFactory"));
  EXPECT_EQ(ratings, 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].factory, localMatches);
  EXPECT_EQ(asked[0].tutorialStep, 0) << "the last step index of the gameplay-startup tutorial";
  EXPECT_EQ(asked[0].tutorial, metagame::Tutorials::GameplayStartupTutorial);
}

TEST_F(GameplayTutorialStepTest, TheMatchScreenIsRootAndTheStepWaitsForTheMatchsCompletion) {
  match = MatchWith(true, true);
  auto step = Step();
  step->Initialize();
  EXPECT_THAT(journal, ElementsAre("root screen", "match screen presented"));
  EXPECT_EQ(gameLoop->starts, 1);

  journal.clear();
  completion(match.ViewController);
  EXPECT_THAT(journal, ElementsAre("match screen Dismiss", "match screen Destroy", "finished"));
  // The run number still matches here, so it is the completed flag that stops this second call.
  completion(nullptr);
  EXPECT_EQ(journal.back(), "finished") << "once per initialization";
  EXPECT_EQ(journal.size(), 3u);

  // Starting again clears the completed flag, so the silence checked below can only come from the
  // step being gone and not from the earlier finish.
  step->Initialize();
  journal.clear();
  step.reset();
  completion(nullptr);  // the step is gone: nothing
  EXPECT_THAT(journal, IsEmpty());
}

// Each row sets up one match and one tutorial state, then checks what happens at once and after
// the match's completion.
TEST_F(GameplayTutorialStepTest, WhenTheMatchStartsOrNotAndWhenTheStepCompletes) {
  struct Case {
    const char* what;
    bool screen;
    bool loop;
    bool inMatchDone;
    int starts;
    bool finishedAtOnce;
  };
  const Case cases[] = {
      {"no screen: logged", false, true, false, 0, true},
      {"no game loop: not started, waits", true, false, true, 0, false},
      {"in-match tutorial already done", true, true, true, 1, true},
      {"in-match tutorial to play", true, true, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // The game loop is shared by all rows, so its count starts afresh for each.
    gameLoop->starts = 0;
    // Replaced before Step() copies the caches. A saved step of 1 makes the tutorial count as
    // done, 0 leaves it to play.
    caches.TutorialCache = testing::TutorialsAt({{"gameplay_startup_tutorial", c.inMatchDone ? 1 : 0}});
    match = MatchWith(c.screen, c.loop);
    auto step = Step();
    // The capture keeps the lines of earlier rows, so only text past this offset belongs to the
    // current one.
    const size_t logged = log.All().size();
    step->Initialize();
    EXPECT_EQ(gameLoop->starts, c.starts);
    // For a step that waits, the last note is the screen being presented instead.
    const bool finished = !journal.empty() && journal.back() == "finished";
    EXPECT_EQ(finished, c.finishedAtOnce);
    // Compares two truths: the new log text is exactly the skip message when there is no screen,
    // and is not when there is one.
    EXPECT_EQ(log.All().substr(logged) == std::string(GameplayTutorialStep::kNoScreenLog) + "\n", !c.screen);
    // Gives the waiting rows their first finish and the others a surplus completion, so one count
    // of 1 fits both. The null screen adds no dismiss notes.
    completion(nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "finished"), 1)
        << "a completion after an early finish would advance the flow past the next step";
  }
}

}  // namespace
}  // namespace onboarding
