/*
 * Keeps one queue of actions per world and drains it from a post-late-update hook that the first
 * post registers. Each item carries the frame count at posting, and the hook runs only items with
 * a smaller count than the current one.
 */
#include "platform/engine/later_frame.h"

#include <utility>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

namespace {

struct LaterFrameQueue {
  struct Item {
    int64_t posted_frame;
    std::function<void()> action;
  };
  Subscription hook;
  std::vector<Item> items;
};

}  // namespace

void PostToLaterFrame(World& world, std::function<void()> action) {
  LaterFrameQueue& queue = world.PerWorld<LaterFrameQueue>();
  if (!queue.hook.Active()) {
    queue.hook = world.AddPostLateUpdateHook([&world, &queue] {
      const int64_t frame = world.GetTime().FrameCount();
      std::vector<LaterFrameQueue::Item> due;
      std::vector<LaterFrameQueue::Item> waiting;
      for (auto& item : queue.items) (item.posted_frame < frame ? due : waiting).push_back(std::move(item));
      queue.items = std::move(waiting);
      // The queue is already settled here, so an action can post again without changing the list
      // being walked.
      for (auto& item : due) {
        if (item.action) item.action();
      }
    });
  }
  queue.items.push_back({world.GetTime().FrameCount(), std::move(action)});
}

}  // namespace engine
