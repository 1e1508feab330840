/*
 * Keeps a list of named tasks with done flags and, once a check finds them all done, runs a copy
 * of the completion list. TaskDone goes through the status callback to that check in automatic
 * mode; in manual mode ExecuteCompletion leads to it directly. Callbacks may destroy the barrier,
 * so a shared flag is read after them before members are touched again. The second half forwards
 * the same operations through a proxy, by name and with boxed arguments, and supplies the method
 * table that calls the target barrier.
 */
#include "core/task_barrier.h"

#include <algorithm>
#include <cassert>

namespace core {

TaskBarrier::TaskBarrier() = default;

TaskBarrier::TaskBarrier(const std::vector<std::string>& tasks, std::vector<TaskBarrierCompletion> completions) {
  for (const std::string& task : tasks) {
    if (Find(task) == tasks_.end()) tasks_.push_back({task, false});
  }
  // No check runs here: with an empty task list the completions still wait for a later check,
  // although CompletedTasks is already true.
  for (TaskBarrierCompletion& completion : completions) AddCompletion(std::move(completion));
}

// TaskDone and CheckCompletion calls still on the stack hold their own share of the flag, so they
// can read false after the members are gone.
TaskBarrier::~TaskBarrier() { *alive_ = false; }

std::vector<TaskBarrier::Task>::iterator TaskBarrier::Find(const std::string& task) {
  return std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.name == task; });
}

std::vector<TaskBarrier::Task>::const_iterator TaskBarrier::Find(const std::string& task) const {
  return std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.name == task; });
}

std::vector<std::string> TaskBarrier::GetTasks() const {
  std::vector<std::string> names;
  names.reserve(tasks_.size());
  for (const Task& task : tasks_) names.push_back(task.name);
  return names;
}

void TaskBarrier::AddTask(const std::string& task) {
  if (auto it = Find(task); it != tasks_.end()) {
    it->done = false;
  } else {
    tasks_.push_back({task, false});
  }
  SendStatus(task);
}

void TaskBarrier::RemoveTask(const std::string& task) {
  // Removing the last waiting task does not run the completions; they wait for the next TaskDone
  // on a remaining task in automatic mode, or for ExecuteCompletion in manual mode.
  if (auto it = Find(task); it != tasks_.end()) tasks_.erase(it);
}

void TaskBarrier::AddCompletion(TaskBarrierCompletion completion) { completions_.push_back(std::move(completion)); }

void TaskBarrier::AddStatusCallback(TaskBarrierStatusCallback status_callback) {
  status_callback_ = std::move(status_callback);
}

void TaskBarrier::TaskDone(const std::string& task) {
  auto it = Find(task);
  if (it == tasks_.end()) return;
  it->done = true;
  const std::shared_ptr<bool> alive = alive_;
  SendStatus(task);
  // The flag comes first because the status callback may have destroyed the barrier. The check
  // reads the tasks afresh, so a task the callback added or reset holds the completions back.
  if (*alive && execute_automatically_) CheckCompletion();
}

void TaskBarrier::ExecuteCompletion() {
  if (!execute_automatically_) CheckCompletion();
}

bool TaskBarrier::CompletedTask(const std::string& task) const {
  auto it = Find(task);
  return it != tasks_.end() && it->done;
}

bool TaskBarrier::CompletedTasks() const {
  return std::all_of(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.done; });
}

std::string TaskBarrier::StatusLine(const std::string& cause) const {
  std::string line = "|";
  for (const Task& task : tasks_) {
    line += ' ';
    if (task.name == cause) {
      // Only ASCII a to z change, by their offset from 'a': 'c' is 2 past 'a' and gives 'C'.
      // Digits, underscores and the bytes of other UTF-8 characters pass through.
      for (char c : task.name) line += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    } else {
      line += task.name;
    }
    line += task.done ? ":True |" : ":False |";
  }
  return line;
}

void TaskBarrier::SendStatus(const std::string& cause) {
  if (!verbose_ || !status_callback_) return;
  // A copy: the callback may replace itself.
  const TaskBarrierStatusCallback callback = status_callback_;
  callback(StatusLine(cause));
}

void TaskBarrier::CheckCompletion() {
  if (!CompletedTasks()) return;
  const std::shared_ptr<bool> alive = alive_;
  // Copied because a completion may add to or clear the member list, which would invalidate the
  // iteration; one cleared during the run is still called in it.
  const std::vector<TaskBarrierCompletion> run = completions_;
  for (const TaskBarrierCompletion& completion : run) {
    if (completion) completion();
    // Also guards the clearing below, which touches a member: after the last completion the
    // barrier may be gone too.
    if (!*alive) return;
  }
  if (destroy_completion_) completions_.clear();
}

std::shared_ptr<ITaskBarrier> TaskBarrierFactory::CreateTaskBarrier() { return std::make_shared<TaskBarrier>(); }

ProxyMethodTable TaskBarrierMethods(std::shared_ptr<ITaskBarrier> target) {
  assert(target != nullptr);
  using Name = const std::string&;
  ProxyMethodTable table;
  // The names must match the strings TaskBarrierProxy passes, since the compiler does not tie the
  // two together. Each lambda holds its own share of `target`, which keeps the barrier alive as
  // long as the lambda.
  table.Add<bool>("SetVerbose", [target](bool verbose) { target->SetVerbose(verbose); })
      .Add<>("GetTasks", [target] { return target->GetTasks(); })
      .Add<std::string>("AddTask", [target](Name task) { target->AddTask(task); })
      .Add<std::string>("RemoveTask", [target](Name task) { target->RemoveTask(task); })
      .Add<TaskBarrierCompletion>("AddCompletion",
                                  [target](TaskBarrierCompletion completion) { target->AddCompletion(completion); })
      .Add<TaskBarrierStatusCallback>(
          "AddStatusCallback", [target](TaskBarrierStatusCallback callback) { target->AddStatusCallback(callback); })
      .Add<>("ClearStatusCallback", [target] { target->ClearStatusCallback(); })
      .Add<>("ClearCompletionCallbacks", [target] { target->ClearCompletionCallbacks(); })
      .Add<std::string>("TaskDone", [target](Name task) { target->TaskDone(task); })
      .Add<>("DestroyCompletionAfterExecution", [target] { target->DestroyCompletionAfterExecution(); })
      .Add<>("ExecuteCompletionManually", [target] { target->ExecuteCompletionManually(); })
      .Add<>("ExecuteCompletion", [target] { target->ExecuteCompletion(); })
      .Add<std::string>("HasTask", [target](Name task) { return target->HasTask(task); })
      .Add<std::string>("CompletedTask", [target](Name task) { return target->CompletedTask(task); })
      .Add<>("CompletedTasks", [target] { return target->CompletedTasks(); });
  return table;
}

TaskBarrierProxy::TaskBarrierProxy(std::shared_ptr<IProxy> proxy) : proxy_(std::move(proxy)) {
  assert(proxy_ != nullptr);
}

std::any TaskBarrierProxy::Call(std::string_view operation, ProxyArgs args) const {
  return proxy_->Invoke(operation, std::move(args));
}

bool TaskBarrierProxy::Query(std::string_view operation, ProxyArgs args) const {
  const std::any result = Call(operation, std::move(args));
  // any_cast on an empty any throws std::bad_any_cast, so a missing result is caught first and
  // reads as false; a result of a type other than bool still throws.
  return result.has_value() && std::any_cast<bool>(result);
}

void TaskBarrierProxy::SetVerbose(bool verbose) { Call("SetVerbose", {verbose}); }

std::vector<std::string> TaskBarrierProxy::GetTasks() const {
  const std::any result = Call("GetTasks");
  // The cast needs exactly the vector type that the table's GetTasks lambda returns.
  return result.has_value() ? std::any_cast<std::vector<std::string>>(result) : std::vector<std::string>{};
}

void TaskBarrierProxy::AddTask(const std::string& task) { Call("AddTask", {task}); }
void TaskBarrierProxy::RemoveTask(const std::string& task) { Call("RemoveTask", {task}); }
void TaskBarrierProxy::AddCompletion(TaskBarrierCompletion completion) {
  Call("AddCompletion", {std::move(completion)});
}
void TaskBarrierProxy::AddStatusCallback(TaskBarrierStatusCallback status_callback) {
  Call("AddStatusCallback", {std::move(status_callback)});
}
void TaskBarrierProxy::ClearStatusCallback() { Call("ClearStatusCallback"); }
void TaskBarrierProxy::ClearCompletionCallbacks() { Call("ClearCompletionCallbacks"); }
void TaskBarrierProxy::TaskDone(const std::string& task) { Call("TaskDone", {task}); }
void TaskBarrierProxy::DestroyCompletionAfterExecution() { Call("DestroyCompletionAfterExecution"); }
void TaskBarrierProxy::ExecuteCompletionManually() { Call("ExecuteCompletionManually"); }
void TaskBarrierProxy::ExecuteCompletion() { Call("ExecuteCompletion"); }
bool TaskBarrierProxy::HasTask(const std::string& task) const { return Query("HasTask", {task}); }
bool TaskBarrierProxy::CompletedTask(const std::string& task) const { return Query("CompletedTask", {task}); }
bool TaskBarrierProxy::CompletedTasks() const { return Query("CompletedTasks", {}); }

}  // namespace core
