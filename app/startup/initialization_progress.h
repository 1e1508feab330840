#pragma once

// InitializationProgress is the record of one start of the game
// initializer: the progress map the loading screen averages and the task
// barrier of that start. Dispose clears the barrier's completions and status
// callback, so the barrier of a discarded start never fires. Frame-loop only.

#include <memory>
#include <utility>

#include "core/load_progress.h"
#include "core/task_barrier.h"

namespace startup {

struct InitializationProgress {
  // REQUIRES: barrier is not null. The barrier is set to drop its completions after running them.
  explicit InitializationProgress(std::shared_ptr<core::ITaskBarrier> barrier)
      : progressMap(std::make_shared<core::LoadProgressMap>()), taskBarrier(std::move(barrier)) {
    taskBarrier->DestroyCompletionAfterExecution();
  }

  void Dispose() {
    taskBarrier->ClearCompletionCallbacks();
    taskBarrier->ClearStatusCallback();
  }

  std::shared_ptr<core::LoadProgressMap> progressMap;
  std::shared_ptr<core::ITaskBarrier> taskBarrier;
};

}  // namespace startup
