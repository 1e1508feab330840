/*
 * Advances through the steps by index, driven by their completions. The constructor subscribes
 * NextTutorial to each step, but nothing starts until NextTutorial is called once from outside.
 */
#include "metagame/models/tutorial_step_collection.h"

namespace metagame {

TutorialStepCollection::TutorialStepCollection(std::vector<std::shared_ptr<TutorialStep>> steps)
    : tutorials_step_(std::move(steps)) {
  for (const auto& step : tutorials_step_) step->OnFinished([this] { NextTutorial(); });
}

void TutorialStepCollection::NextTutorial() {
  if (tutorials_step_.empty() || finished_) return;
  const int current = current_tutorial_index_;
  // The index moves before Finish, so the finish actions already see the next index.
  current_tutorial_index_ = current + 1;
  // At the start -1 + 1 is 0: no step to finish.
  if (current + 1 > 0) tutorials_step_[current]->Finish();
  if (current_tutorial_index_ < static_cast<int>(tutorials_step_.size())) {
    tutorials_step_[current_tutorial_index_]->Initialize();
    return;
  }
  // Set before the callback, so NextTutorial called from it returns at once.
  finished_ = true;
  if (on_tutorials_finished_) on_tutorials_finished_();
}

bool TutorialStepCollection::HasRunningStep() const {
  return !tutorials_step_.empty() && !finished_ && current_tutorial_index_ >= 0 &&
         current_tutorial_index_ < static_cast<int>(tutorials_step_.size());
}

bool TutorialStepCollection::HasCompletedCurrentTutorial() const {
  return HasRunningStep() && tutorials_step_[current_tutorial_index_]->HasReachedGoal();
}

void TutorialStepCollection::Destroy() {
  if (HasRunningStep()) tutorials_step_[current_tutorial_index_]->Destroy();
}

}  // namespace metagame
