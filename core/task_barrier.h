#pragma once

// A task barrier waits for a set of named tasks and runs its completions,
// synchronously and in the order they were added, inside the call that finds
// every task done: TaskDone in automatic mode, ExecuteCompletion in manual
// mode. Plain bookkeeping: no threads, no timers. A barrier may be reused:
// AddTask sets a task back to waiting and the completions run again at the
// next check that finds every task done, unless they were set to be cleared
// after running. A check runs the completions present when it starts; a
// completion may change the barrier (what it adds runs at the next check, or
// is cleared with the rest when clearing after running is set) or destroy it
// (the rest of that run is then skipped). Frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/proxy.h"

namespace core {

using TaskBarrierCompletion = std::function<void()>;
using TaskBarrierStatusCallback = std::function<void(const std::string&)>;

class ITaskBarrier {
 public:
  virtual ~ITaskBarrier() = default;
  // Whether status lines are produced.
  virtual void SetVerbose(bool verbose) = 0;
  // The task names, in the order they were added.
  virtual std::vector<std::string> GetTasks() const = 0;
  // Adds `task` as not done, or sets an existing task back to not done; then
  // sends the status line.
  virtual void AddTask(const std::string& task) = 0;
  // Removes `task` when present; no status line, no completion check.
  virtual void RemoveTask(const std::string& task) = 0;
  virtual void AddCompletion(TaskBarrierCompletion completion) = 0;
  // Sets the one status callback, replacing the previous one.
  virtual void AddStatusCallback(TaskBarrierStatusCallback status_callback) = 0;
  virtual void ClearStatusCallback() = 0;
  virtual void ClearCompletionCallbacks() = 0;
  // Ignored for a task that is not in the barrier. Otherwise marks it done
  // (again, if it was), sends the status line and, in automatic mode, runs
  // the completions when every task is done.
  virtual void TaskDone(const std::string& task) = 0;
  // After each run the whole completion list is cleared, completions added
  // during the run included.
  virtual void DestroyCompletionAfterExecution() = 0;
  // Switches automatic mode off for good.
  virtual void ExecuteCompletionManually() = 0;
  // In manual mode, runs the completions when every task is done; in
  // automatic mode does nothing.
  virtual void ExecuteCompletion() = 0;
  virtual bool HasTask(const std::string& task) const = 0;
  // The task's done flag; false for a task not in the barrier.
  virtual bool CompletedTask(const std::string& task) const = 0;
  // Every task done; true when there are none.
  virtual bool CompletedTasks() const = 0;
};

class TaskBarrier : public ITaskBarrier {
 public:
  TaskBarrier();
  // Every task starts not done; a name given twice is one task.
  explicit TaskBarrier(const std::vector<std::string>& tasks, std::vector<TaskBarrierCompletion> completions = {});
  ~TaskBarrier() override;
  TaskBarrier(const TaskBarrier&) = delete;
  TaskBarrier& operator=(const TaskBarrier&) = delete;

  void SetVerbose(bool verbose) override { verbose_ = verbose; }
  std::vector<std::string> GetTasks() const override;
  void AddTask(const std::string& task) override;
  void RemoveTask(const std::string& task) override;
  void AddCompletion(TaskBarrierCompletion completion) override;
  void AddStatusCallback(TaskBarrierStatusCallback status_callback) override;
  void ClearStatusCallback() override { status_callback_ = nullptr; }
  void ClearCompletionCallbacks() override { completions_.clear(); }
  void TaskDone(const std::string& task) override;
  void DestroyCompletionAfterExecution() override { destroy_completion_ = true; }
  void ExecuteCompletionManually() override { execute_automatically_ = false; }
  void ExecuteCompletion() override;
  bool HasTask(const std::string& task) const override { return Find(task) != tasks_.end(); }
  bool CompletedTask(const std::string& task) const override;
  bool CompletedTasks() const override;

  // "|" then " <name>:<True|False> |" per task in task order, the name of
  // `cause` upper-cased: "| CONNECTION:True | remote_localization:False |".
  std::string StatusLine(const std::string& cause) const;

 private:
  struct Task {
    std::string name;
    bool done;
  };

  std::vector<Task>::iterator Find(const std::string& task);
  std::vector<Task>::const_iterator Find(const std::string& task) const;
  void SendStatus(const std::string& cause);
  void CheckCompletion();

  std::vector<Task> tasks_;  // few per barrier: a linear search beats a map
  std::vector<TaskBarrierCompletion> completions_;
  TaskBarrierStatusCallback status_callback_;
  bool destroy_completion_ = false;
  bool execute_automatically_ = true;
  bool verbose_ = true;
  // Cleared by the destructor, so a completion that destroys its barrier
  // stops the run instead of touching freed state.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ITaskBarrierFactory {
 public:
  virtual ~ITaskBarrierFactory() = default;
  virtual std::shared_ptr<ITaskBarrier> CreateTaskBarrier() = 0;
};

// Makes plain TaskBarriers.
class TaskBarrierFactory : public ITaskBarrierFactory {
 public:
  std::shared_ptr<ITaskBarrier> CreateTaskBarrier() override;
};

// The operations of `target` for a Proxy, under their ITaskBarrier names and
// with the argument types TaskBarrierProxy boxes: std::string for task names,
// bool, TaskBarrierCompletion and TaskBarrierStatusCallback.
// REQUIRES: target != nullptr.
ProxyMethodTable TaskBarrierMethods(std::shared_ptr<ITaskBarrier> target);

// A barrier whose every operation goes through `proxy`: Invoke with the
// operation's own name and its boxed arguments; the result is unboxed to the
// operation's type (a proxy that swallows a query answers false or an empty
// list). A profiling factory builds it over
// Proxy(barrier, TaskBarrierMethods(barrier), interceptor).
class TaskBarrierProxy : public ITaskBarrier {
 public:
  // REQUIRES: proxy != nullptr.
  explicit TaskBarrierProxy(std::shared_ptr<IProxy> proxy);

  void SetVerbose(bool verbose) override;
  std::vector<std::string> GetTasks() const override;
  void AddTask(const std::string& task) override;
  void RemoveTask(const std::string& task) override;
  void AddCompletion(TaskBarrierCompletion completion) override;
  void AddStatusCallback(TaskBarrierStatusCallback status_callback) override;
  void ClearStatusCallback() override;
  void ClearCompletionCallbacks() override;
  void TaskDone(const std::string& task) override;
  void DestroyCompletionAfterExecution() override;
  void ExecuteCompletionManually() override;
  void ExecuteCompletion() override;
  bool HasTask(const std::string& task) const override;
  bool CompletedTask(const std::string& task) const override;
  bool CompletedTasks() const override;

 private:
  std::any Call(std::string_view operation, ProxyArgs args = {}) const;
  bool Query(std::string_view operation, ProxyArgs args) const;

  const std::shared_ptr<IProxy> proxy_;
};

}  // namespace core
