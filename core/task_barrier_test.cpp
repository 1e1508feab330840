/*
 * Checks the task barrier, which tracks named tasks and runs its completions once no task is
 * waiting, and then the proxy that forwards barrier calls through an interceptor. The first
 * fixture collects completion names in runs_ and status lines in lines_, so a test drives a
 * barrier and compares the exact sequence of effects. The proxy fixture wires a real barrier
 * behind a recording interceptor and also keeps a direct handle to that barrier. This allows the
 * target's state to be checked without adding to the recorded calls.
 */
#include "core/task_barrier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TaskBarrierTest : public ::testing::Test {
 protected:
  // The name is copied into the lambda, but runs_ is reached through the fixture, so the
  // completion must not outlive the test object.
  TaskBarrierCompletion Completion(const std::string& name) {
    return [this, name] { runs_.push_back(name); };
  }
  // Only changes made after this call can show up in lines_. Tasks passed to the constructor are
  // already in place by then and add no line of their own.
  void RecordStatus(ITaskBarrier& barrier) {
    barrier.AddStatusCallback([this](const std::string& line) { lines_.push_back(line); });
  }

  std::vector<std::string> runs_;
  std::vector<std::string> lines_;
};

TEST_F(TaskBarrierTest, CompletionsRunOnceInOrderWhenTheLastTaskIsDone) {
  TaskBarrier barrier({"connection", "remote_localization"}, {Completion("first")});
  barrier.AddCompletion(Completion("second"));
  barrier.TaskDone("connection");
  EXPECT_THAT(runs_, IsEmpty());
  EXPECT_FALSE(barrier.CompletedTasks());
  barrier.TaskDone("remote_localization");
  EXPECT_THAT(runs_, ElementsAre("first", "second"));
  EXPECT_TRUE(barrier.CompletedTasks());
}

// Upper case marks only the task behind the current line: CONNECTION in the first line is back to
// connection in the second, where the added CONFIGS_2 takes its place and starts as False.
TEST_F(TaskBarrierTest, TheStatusLineUpperCasesTheTaskThatCausedIt) {
  TaskBarrier barrier({"connection", "remote_localization"});
  RecordStatus(barrier);
  barrier.TaskDone("connection");
  barrier.AddTask("configs_2");
  EXPECT_THAT(lines_, ElementsAre("| CONNECTION:True | remote_localization:False |",
                                  "| connection:True | remote_localization:False | CONFIGS_2:False |"));
}

TEST_F(TaskBarrierTest, AnUnknownTaskChangesNothingAndSendsNoStatus) {
  TaskBarrier barrier({"a"}, {Completion("done")});
  RecordStatus(barrier);
  barrier.TaskDone("b");
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_THAT(runs_, IsEmpty());
  EXPECT_FALSE(barrier.HasTask("b"));
  EXPECT_FALSE(barrier.CompletedTask("b"));
}

// The second TaskDone changes no state, yet it still finds every task done and runs the list
// again. Callers that need a single run must ask for it, as the next test does.
TEST_F(TaskBarrierTest, ADoneTaskDoneAgainRunsTheCompletionsAgain) {
  TaskBarrier barrier({"a"}, {Completion("done")});
  barrier.TaskDone("a");
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, ElementsAre("done", "done"));
}

TEST_F(TaskBarrierTest, DestroyedCompletionsRunOnceAndAreGone) {
  TaskBarrier barrier({"a"}, {Completion("done")});
  barrier.DestroyCompletionAfterExecution();
  barrier.TaskDone("a");
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, ElementsAre("done"));
}

// The outer completion adds "later" while the list is being run. That entry is not run in the same
// pass, and the clearing that follows drops it too, so the second TaskDone finds nothing to run.
TEST_F(TaskBarrierTest, ClearingAfterARunAlsoTakesCompletionsAddedDuringIt) {
  TaskBarrier barrier({"a"});
  barrier.DestroyCompletionAfterExecution();
  barrier.AddCompletion([&] { barrier.AddCompletion(Completion("later")); });
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, IsEmpty());
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, IsEmpty());
}

TEST_F(TaskBarrierTest, ManualModeRunsOnlyOnExecuteCompletion) {
  TaskBarrier barrier({"a"}, {Completion("done")});
  barrier.ExecuteCompletionManually();
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, IsEmpty());
  barrier.ExecuteCompletion();
  EXPECT_THAT(runs_, ElementsAre("done"));
}

// The barrier has no tasks and so counts as complete. This leaves the automatic mode as the only
// reason why nothing runs here.
TEST_F(TaskBarrierTest, ExecuteCompletionDoesNothingInAutomaticMode) {
  TaskBarrier barrier({}, {Completion("done")});
  barrier.ExecuteCompletion();
  EXPECT_THAT(runs_, IsEmpty());
}

TEST_F(TaskBarrierTest, ABarrierWithoutTasksIsComplete) {
  TaskBarrier barrier;
  barrier.AddCompletion(Completion("done"));
  EXPECT_TRUE(barrier.CompletedTasks());
  // Manual mode has to be set first, since ExecuteCompletion has no effect in automatic mode.
  barrier.ExecuteCompletionManually();
  barrier.ExecuteCompletion();
  EXPECT_THAT(runs_, ElementsAre("done"));
}

// After the removal only the finished "a" is left, but RemoveTask itself does not run completions.
// The repeated TaskDone("a") is what triggers the check.
TEST_F(TaskBarrierTest, RemovingTheLastPendingTaskRunsNothingUntilTheNextCheck) {
  TaskBarrier barrier({"a", "b"}, {Completion("done")});
  barrier.TaskDone("a");
  barrier.RemoveTask("b");
  EXPECT_THAT(runs_, IsEmpty());
  EXPECT_THAT(barrier.GetTasks(), ElementsAre("a"));
  barrier.TaskDone("a");
  EXPECT_THAT(runs_, ElementsAre("done"));
}

TEST_F(TaskBarrierTest, AddingATaskAgainSetsItBackToWaiting) {
  // The repeated "a" collapses into one entry that keeps its first position, giving a, b.
  TaskBarrier barrier({"a", "b", "a"}, {Completion("done")});
  EXPECT_THAT(barrier.GetTasks(), ElementsAre("a", "b"));
  barrier.TaskDone("a");
  barrier.TaskDone("b");
  barrier.AddTask("a");
  EXPECT_FALSE(barrier.CompletedTask("a"));
  EXPECT_THAT(barrier.GetTasks(), ElementsAre("a", "b"));
  barrier.TaskDone("a");
  // The first run comes from TaskDone("b"). Adding "a" again makes the barrier incomplete, so
  // finishing "a" a second time causes the second run.
  EXPECT_THAT(runs_, ElementsAre("done", "done"));
}

// The two ways of silencing are tested one after the other: "a" finishes while the callback is set
// but verbose is off, and "b" finishes with verbose on but the callbacks cleared. Finishing "b"
// completes the barrier, so the empty runs_ also proves that the completions were cleared.
TEST_F(TaskBarrierTest, QuietBarriersAndClearedCallbacksSendNothing) {
  TaskBarrier barrier({"a", "b"}, {Completion("done")});
  RecordStatus(barrier);
  barrier.SetVerbose(false);
  barrier.TaskDone("a");
  barrier.SetVerbose(true);
  barrier.ClearStatusCallback();
  barrier.ClearCompletionCallbacks();
  barrier.TaskDone("b");
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_THAT(runs_, IsEmpty());
}

TEST_F(TaskBarrierTest, ACompletionMayDestroyItsBarrier) {
  auto barrier = std::make_unique<TaskBarrier>(std::vector<std::string>{"a"});
  // The reset happens while TaskDone is still on the call stack. After a completion returns, the
  // barrier must therefore not touch its own members or go on to "after" unless it knows that it
  // still exists.
  barrier->AddCompletion([&] { barrier.reset(); });
  barrier->AddCompletion(Completion("after"));
  barrier->TaskDone("a");
  EXPECT_EQ(barrier, nullptr);
  EXPECT_THAT(runs_, IsEmpty());
}

TEST(TaskBarrierFactoryTest, MakesIndependentPlainBarriers) {
  TaskBarrierFactory factory;
  const auto first = factory.CreateTaskBarrier();
  const auto second = factory.CreateTaskBarrier();
  first->AddTask("a");
  EXPECT_TRUE(first->HasTask("a"));
  EXPECT_FALSE(second->HasTask("a"));
}

// ---- the proxy

// Records each call's name and argument count; proceeds unless told not to.
class RecordingInterceptor : public IInterceptor {
 public:
  std::any Intercept(Invocation& invocation) override {
    calls.push_back(invocation.MethodName() + "/" + std::to_string(invocation.Args().size()));
    // With proceed off, the target is never called and the proxy gets an empty std::any in place
    // of a result.
    return proceed ? invocation.Proceed() : std::any();
  }
  std::vector<std::string> calls;
  bool proceed = true;
};

class TaskBarrierProxyTest : public ::testing::Test {
 protected:
  std::shared_ptr<TaskBarrier> target_ = std::make_shared<TaskBarrier>();
  std::shared_ptr<RecordingInterceptor> interceptor_ = std::make_shared<RecordingInterceptor>();
  // Members are initialized in declaration order, so target_ and interceptor_ must stay above
  // proxy_, whose initializer uses both.
  TaskBarrierProxy proxy_{std::make_shared<Proxy>(target_, TaskBarrierMethods(target_), interceptor_)};
};

TEST_F(TaskBarrierProxyTest, EveryOperationGoesThroughTheInterceptorToTheTarget) {
  int runs = 0;
  std::vector<std::string> lines;
  proxy_.SetVerbose(true);
  proxy_.AddStatusCallback([&](const std::string& line) { lines.push_back(line); });
  proxy_.AddTask("a");
  proxy_.AddTask("b");
  proxy_.RemoveTask("b");
  proxy_.AddCompletion([&] { ++runs; });
  proxy_.DestroyCompletionAfterExecution();
  proxy_.ExecuteCompletionManually();
  proxy_.TaskDone("a");
  EXPECT_EQ(runs, 0);
  proxy_.ExecuteCompletion();
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(proxy_.GetTasks(), ElementsAre("a"));
  EXPECT_TRUE(proxy_.HasTask("a"));
  EXPECT_TRUE(proxy_.CompletedTask("a"));
  EXPECT_TRUE(proxy_.CompletedTasks());
  proxy_.ClearStatusCallback();
  proxy_.ClearCompletionCallbacks();
  // Three lines are expected for two AddTask calls and one TaskDone; RemoveTask sends none. The
  // last line no longer lists b, which shows that the removal reached the target.
  EXPECT_THAT(lines, ElementsAre("| A:False |", "| a:False | B:False |", "| A:True |"));
  EXPECT_THAT(interceptor_->calls,
              ElementsAre("SetVerbose/1", "AddStatusCallback/1", "AddTask/1", "AddTask/1", "RemoveTask/1",
                          "AddCompletion/1", "DestroyCompletionAfterExecution/0", "ExecuteCompletionManually/0",
                          "TaskDone/1", "ExecuteCompletion/0", "GetTasks/0", "HasTask/1", "CompletedTask/1",
                          "CompletedTasks/0", "ClearStatusCallback/0", "ClearCompletionCallbacks/0"));
}

TEST_F(TaskBarrierProxyTest, ASwallowedCallLeavesTheTargetUntouchedAndQueriesAnswerNeutral) {
  interceptor_->proceed = false;
  proxy_.AddTask("a");
  EXPECT_FALSE(target_->HasTask("a"));
  // The target has no tasks and would itself answer true, so false can only be the proxy's answer
  // to an empty result.
  EXPECT_FALSE(proxy_.CompletedTasks());
  EXPECT_THAT(proxy_.GetTasks(), IsEmpty());
}

}  // namespace
}  // namespace core
