#include "services/quit_util.h"

#include "platform/native/app_activity.h"

namespace services {

void QuitUtil::Quit(engine::World& world) { native::AppActivityOf(world).MoveTaskToBack(true); }

}  // namespace services
