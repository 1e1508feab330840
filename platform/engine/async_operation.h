#pragma once

// AsyncOperation is the progress of one asynchronous scene load or unload:
// Progress() rises from 0 to 1, IsDone() turns true once, and completions
// run then, on the frame loop. A completion added after the operation is done
// runs in the next frame, never inside the call. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;
class World;

class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // The scene loaded or unloaded.
  Scene* GetScene() const { return scene_; }
  void AddCompletion(std::function<void(AsyncOperation&)> completion);

 private:
  friend class World;
  std::vector<std::function<void(AsyncOperation&)>> completions_;
  World* world_ = nullptr;
  std::weak_ptr<AsyncOperation> self_;
  int64_t started_frame_ = 0;
  Scene* scene_ = nullptr;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
