/*
 * Checks the order in which steps, their actions and the collection call each other, and the
 * tutorial table lookups. LogStep and LogAction append a line to one shared Log at each call, so a
 * test compares the whole sequence at once. Completion is raised either by the test through
 * Complete or by the step inside its own initialisation.
 */
#include "metagame/models/tutorial_step_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/models/tutorial_utils.h"

namespace metagame {
namespace {

using Log = std::vector<std::string>;

// Holds the log by reference, so the log must outlive the action; the tests declare it first.
class LogAction final : public ITutorialAction {
 public:
  LogAction(Log& log, std::string text) : log_(log), text_(std::move(text)) {}
  void Execute() override { log_.push_back(text_); }

 private:
  Log& log_;
  std::string text_;
};

// Names each line after the step, such as "a.before-init", so lines of several steps can be told
// apart.
class LogStep : public TutorialStep {
 public:
  LogStep(Log& log, std::string name, bool completes_on_initialize = false)
      : log_(log), name_(std::move(name)), completes_on_initialize_(completes_on_initialize) {
    BeforeInitialize(Action(name_ + ".before-init"))
        .AfterInitialize(Action(name_ + ".after-init"))
        .BeforeFinish(Action(name_ + ".before-finish"))
        .AfterFinish(Action(name_ + ".after-finish"));
  }
  void Complete() { CompleteTutorialStep(); }

 protected:
  void OnInitialize() override {
    log_.push_back(name_ + ".init");
    // Raised before OnInitialize returns, so the after-initialize actions have not run yet at this
    // point.
    if (completes_on_initialize_) CompleteTutorialStep();
  }
  void OnFinish() override { log_.push_back(name_ + ".finish"); }
  void OnDestroy() override { log_.push_back(name_ + ".destroy"); }

 private:
  // This name hides the base class's Action alias here, hence the return type written in full.
  std::shared_ptr<ITutorialAction> Action(std::string text) {
    return std::make_shared<LogAction>(log_, std::move(text));
  }

  Log& log_;
  std::string name_;
  bool completes_on_initialize_;
};

// An unknown id has 0 steps, so its last index is 0 - 1 = -1. The values 6 and -1 lie just outside
// the enumeration's 0 to 5.
TEST(TutorialUtilsTest, TheTableMatchesIdsExactly) {
  EXPECT_EQ(TutorialUtils::GetSteps("metagame_upgrade_tutorial"), 2);
  EXPECT_EQ(TutorialUtils::GetSteps("finished_tutorial"), 1);
  EXPECT_EQ(TutorialUtils::GetSteps("Finished_Tutorial"), 0);
  EXPECT_EQ(TutorialUtils::GetLastStepIndex("nothing"), -1);
  EXPECT_EQ(TutorialUtils::GetLastStepIndex("champion_badge_tutorial"), 1);
  EXPECT_EQ(TutorialUtils::GetTutorialId(Tutorials::MetagameWrapupTutorial), "metagame_wrapup_tutorial");
  EXPECT_EQ(TutorialUtils::GetTutorialId(static_cast<Tutorials>(6)), "unknown");
  EXPECT_EQ(TutorialUtils::GetTutorialId(static_cast<Tutorials>(-1)), "unknown");
}

// NextTutorial returns before touching the index, so it stays at kNoTutorial and the callback is
// not called.
TEST(TutorialStepCollectionTest, AnEmptyCollectionNeverStartsNorFinishes) {
  TutorialStepCollection collection({});
  bool finished = false;
  collection.SetOnTutorialsFinishedCallback([&] { finished = true; });
  collection.NextTutorial();
  collection.Destroy();
  EXPECT_FALSE(finished);
  EXPECT_FALSE(collection.HasCompletedCurrentTutorial());
  EXPECT_EQ(collection.CurrentTutorialIndex(), TutorialStepCollection::kNoTutorial);
}

TEST(TutorialStepCollectionTest, OneStepRunsItsActionsAroundItsHooksAndFinishesOnce) {
  Log log;
  auto step = std::make_shared<LogStep>(log, "a");
  TutorialStepCollection collection({step});
  int finished = 0;
  collection.SetOnTutorialsFinishedCallback([&] { ++finished; });
  collection.Destroy();  // not started: nothing
  EXPECT_FALSE(collection.HasCompletedCurrentTutorial());
  collection.NextTutorial();
  EXPECT_EQ(log, (Log{"a.before-init", "a.init", "a.after-init"}));
  // This only sets the flag that the collection reads; the step is not finished until Complete.
  step->SetGoalReached(true);
  EXPECT_TRUE(collection.HasCompletedCurrentTutorial());
  step->Complete();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(collection.Finished());
  EXPECT_FALSE(collection.HasCompletedCurrentTutorial());
  // The step is still subscribed, but the finished collection ignores the call, so the count and
  // the log stay the same.
  step->Complete();
  collection.Destroy();  // finished: nothing
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(log, (Log{"a.before-init", "a.init", "a.after-init", "a.before-finish", "a.finish", "a.after-finish"}));
}

TEST(TutorialStepCollectionTest, AStepCompletingInItsInitializeLetsTheNextInitializeFirst) {
  Log log;
  auto empty = std::make_shared<LogStep>(log, "empty", true);
  auto badge = std::make_shared<LogStep>(log, "badge");
  TutorialStepCollection collection({empty, badge});
  collection.NextTutorial();
  // The first step completes inside its init, so NextTutorial runs nested: it finishes "empty",
  // initialises "badge", and only then returns to run "empty.after-init".
  EXPECT_EQ(log, (Log{"empty.before-init", "empty.init", "empty.before-finish", "empty.finish", "empty.after-finish",
                      "badge.before-init", "badge.init", "badge.after-init", "empty.after-init"}));
  log.clear();
  collection.Destroy();
  // The index is 1 by now, so only "badge" is destroyed.
  EXPECT_EQ(log, Log{"badge.destroy"});
}

}  // namespace
}  // namespace metagame
