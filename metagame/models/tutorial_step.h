#pragma once

// One step of the metagame tutorial flow. Actions hung before and after its
// initialisation and finish run in insertion order around the virtual hooks;
// Destroy calls only OnDestroy. CompleteTutorialStep raises Finished to its
// subscribers in subscription order. Frame-loop only.

#include <functional>
#include <memory>
#include <vector>

namespace metagame {

class ITutorialAction {
 public:
  virtual ~ITutorialAction() = default;
  virtual void Execute() = 0;
};

class TutorialStep {
 public:
  using Action = std::shared_ptr<ITutorialAction>;

  virtual ~TutorialStep() = default;

  TutorialStep& BeforeInitialize(Action action);
  TutorialStep& AfterInitialize(Action action);
  TutorialStep& BeforeFinish(Action action);
  TutorialStep& AfterFinish(Action action);

  void Initialize();
  void Finish();
  void Destroy() { OnDestroy(); }

  void SetGoalReached(bool value) { goal_reached_ = value; }
  virtual bool HasReachedGoal() const { return goal_reached_; }

  // Subscribes to Finished.
  void OnFinished(std::function<void()> subscriber) { finished_.push_back(std::move(subscriber)); }

 protected:
  virtual void OnInitialize() {}
  virtual void OnFinish() {}
  virtual void OnDestroy() {}
  // Raises Finished; a derived step calls it when its goal is met.
  void CompleteTutorialStep();

 private:
  std::vector<Action> after_finish_actions_;
  std::vector<Action> after_initialize_actions_;
  std::vector<Action> before_finish_actions_;
  std::vector<Action> before_initialize_actions_;
  bool goal_reached_ = false;
  std::vector<std::function<void()>> finished_;
};

}  // namespace metagame
