/*
 * Runs a step's actions around the hooks a derived step overrides. The four adders return the
 * step, so calls can be chained. The lists are not cleared after a run, so a repeated Initialize
 * or Finish executes them again.
 */
#include "metagame/models/tutorial_step.h"

namespace metagame {
namespace {

// By index: an action may hang further actions on its own step.
void RunAll(const std::vector<TutorialStep::Action>& actions) {
  // The size is read on each pass, so an action appended to the running list still executes in
  // this run.
  for (size_t i = 0; i < actions.size(); ++i) actions[i]->Execute();
}

}  // namespace

TutorialStep& TutorialStep::BeforeInitialize(Action action) {
  before_initialize_actions_.push_back(std::move(action));
  return *this;
}

TutorialStep& TutorialStep::AfterInitialize(Action action) {
  after_initialize_actions_.push_back(std::move(action));
  return *this;
}

TutorialStep& TutorialStep::BeforeFinish(Action action) {
  before_finish_actions_.push_back(std::move(action));
  return *this;
}

TutorialStep& TutorialStep::AfterFinish(Action action) {
  after_finish_actions_.push_back(std::move(action));
  return *this;
}

void TutorialStep::Initialize() {
  RunAll(before_initialize_actions_);
  OnInitialize();
  RunAll(after_initialize_actions_);
}

void TutorialStep::Finish() {
  RunAll(before_finish_actions_);
  OnFinish();
  RunAll(after_finish_actions_);
}

void TutorialStep::CompleteTutorialStep() {
  for (size_t i = 0; i < finished_.size(); ++i) finished_[i]();
}

}  // namespace metagame
