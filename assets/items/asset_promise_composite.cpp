/*
 * One routine counts completions and checks the count once a frame; a second stops it at the time
 * limit. Observers only raise the count. The action therefore runs from the counting routine, or
 * from OnAllCompleted when set later.
 */
#include "assets/items/asset_promise_composite.h"

#include <utility>

namespace assets {

AssetPromiseComposite::AssetPromiseComposite(core::CoroutineWrapper& host, std::vector<PromisePtr> promises)
    : host_(host), _promiseList(std::move(promises)) {
  StartMonitoringCompletion();
}

AssetPromiseComposite::~AssetPromiseComposite() {
  // Both routines use this object's members, so neither may resume once it is gone.
  host_.StopRoutine(monitor_);
  host_.StopRoutine(timeout_);
}

void AssetPromiseComposite::StartMonitoringCompletion() {
  monitor_ = host_.StartRoutine(MonitorCompletion());
  timeout_ = host_.StartRoutine(MonitorTimeout());
}

void AssetPromiseComposite::OnAllCompleted(std::function<void()> action) {
  _onAllCompleted = std::move(action);
  if (_allCompleted && _onAllCompleted) _onAllCompleted();
}

void AssetPromiseComposite::DisposeAll() {
  for (const PromisePtr& promise : _promiseList) {
    if (promise) promise->Dispose();
  }
  host_.StopRoutine(monitor_);
  monitor_ = {};
  _onAllCompleted = nullptr;
  _promiseList.clear();
}

engine::Routine AssetPromiseComposite::MonitorCompletion() {
  // Shared with the observers, which may outlive this routine.
  auto count = std::make_shared<size_t>(0);
  size_t total = 0;
  for (const PromisePtr& promise : _promiseList) {
    // A missing promise has nothing to wait for.
    if (!promise) continue;
    ++total;
    // Runs at once for a completed promise, so if all are complete no frame is awaited; a canceled
    // one never counts and the wait lasts until the timeout.
    promise->OnComplete([count] { ++*count; });
  }
  while (*count < total) co_await engine::NextFrame{};
  _allCompleted = true;
  monitor_ = {};
  if (_onAllCompleted) _onAllCompleted();
}

engine::Routine AssetPromiseComposite::MonitorTimeout() {
  co_await engine::WaitSeconds{monitorCompletionTimeout};
  if (monitor_) host_.StopRoutine(monitor_);
  monitor_ = {};
  timeout_ = {};
}

}  // namespace assets
