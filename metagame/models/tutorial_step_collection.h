#pragma once

// Runs an ordered array of tutorial steps one after the other: each step's
// completion finishes it and initialises the next; after the last one the
// collection is finished, calls its callback once and ignores further
// completions. A step that completes inside its own OnInitialize re-enters
// NextTutorial, so the next step initialises before the completed step's
// after-initialize actions run. The collection holds its steps for its life.
// Frame-loop only.

#include <functional>
#include <memory>
#include <vector>

#include "metagame/models/tutorial_step.h"

namespace metagame {

class TutorialStepCollection {
 public:
  static constexpr int kNoTutorial = -1;

  // Subscribes NextTutorial to every step's Finished. REQUIRES: no null step.
  explicit TutorialStepCollection(std::vector<std::shared_ptr<TutorialStep>> steps);
  // The steps call back into this object.
  TutorialStepCollection(const TutorialStepCollection&) = delete;
  TutorialStepCollection& operator=(const TutorialStepCollection&) = delete;

  void NextTutorial();
  void SetOnTutorialsFinishedCallback(std::function<void()> callback) { on_tutorials_finished_ = std::move(callback); }
  // HasReachedGoal of the running step; false before the start and after the end.
  bool HasCompletedCurrentTutorial() const;
  // Destroys the running step only; nothing before the start or after the end.
  void Destroy();

  int CurrentTutorialIndex() const { return current_tutorial_index_; }
  // The running step; null before the start and after the end.
  const TutorialStep* RunningStep() const {
    return HasRunningStep() ? tutorials_step_[current_tutorial_index_].get() : nullptr;
  }
  bool Finished() const { return finished_; }

 private:
  bool HasRunningStep() const;

  int current_tutorial_index_ = kNoTutorial;
  bool finished_ = false;
  std::vector<std::shared_ptr<TutorialStep>> tutorials_step_;
  std::function<void()> on_tutorials_finished_;
};

}  // namespace metagame
