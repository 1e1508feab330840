/*
 * Gives each world its activity bridge, creating a desktop one that merely counts requests unless
 * another was installed.
 */
#include "platform/native/app_activity.h"

#include <cassert>
#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

IAppActivity& AppActivityOf(engine::World& world) {
  return *BridgeOf<IAppActivity>(world, [] { return std::make_shared<DesktopAppActivity>(); });
}

void InstallAppActivity(engine::World& world, std::shared_ptr<IAppActivity> activity) {
  assert(activity);
  InstallBridge(world, std::move(activity));
}

}  // namespace native
