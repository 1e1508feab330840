#pragma once

// AssetPromiseComposite waits for several promises together and runs one
// action when every one of them has completed, provided that happens within
// 10 seconds of game time; after that watch it never runs the action. Over
// promises that have all completed already (or none) it is complete before
// its constructor returns. Its routines run on the given host's component;
// destroying the composite stops them, and either may go first. Frame-loop
// only.

#include <functional>
#include <memory>
#include <vector>

#include "assets/items/asset_promise.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/routine.h"

namespace assets {

class AssetPromiseComposite {
 public:
  // Why 10 s: a bundle that has not arrived by then is taken as failed.
  static constexpr float monitorCompletionTimeout = 10.0f;

  AssetPromiseComposite(core::CoroutineWrapper& host, std::vector<PromisePtr> promises);
  ~AssetPromiseComposite();
  AssetPromiseComposite(const AssetPromiseComposite&) = delete;
  AssetPromiseComposite& operator=(const AssetPromiseComposite&) = delete;

  void StartMonitoringCompletion();
  // Replaces an earlier action; runs it at once when all have completed.
  void OnAllCompleted(std::function<void()> action);
  // Disposes every promise and ends the watch; the composite is not used again.
  void DisposeAll();

  bool AllCompleted() const { return _allCompleted; }

 private:
  engine::Routine MonitorCompletion();
  engine::Routine MonitorTimeout();

  // A copy: the wrapper's owner may be destroyed before a routine holding the composite.
  core::CoroutineWrapper host_;
  bool _allCompleted = false;
  engine::RoutineHandle monitor_;
  // Kept only so that destroying the composite can stop it.
  engine::RoutineHandle timeout_;
  std::function<void()> _onAllCompleted;
  std::vector<PromisePtr> _promiseList;
};

}  // namespace assets
