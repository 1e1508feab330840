#pragma once

// IAppActivity is the native bridge's handle on the app's current activity,
// for what the app asks of the operating system about itself.
// DesktopAppActivity stands in on a desktop, where there is no task to move:
// it only counts the requests. Frame-loop only.

#include <memory>

namespace engine {
class World;
}

namespace native {

class IAppActivity {
 public:
  virtual ~IAppActivity() = default;
  // Sends the app's task to the background; the app keeps running. With `non_root`, also when the
  // activity is not the task's root.
  virtual void MoveTaskToBack(bool non_root) = 0;
};

class DesktopAppActivity final : public IAppActivity {
 public:
  void MoveTaskToBack(bool /*non_root*/) override { ++moves_to_back_; }
  int MovesToBack() const { return moves_to_back_; }

 private:
  int moves_to_back_ = 0;
};

// The world's activity: the desktop one unless another was installed.
IAppActivity& AppActivityOf(engine::World& world);
// REQUIRES: activity is not null.
void InstallAppActivity(engine::World& world, std::shared_ptr<IAppActivity> activity);

}  // namespace native
