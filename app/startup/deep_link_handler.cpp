/*
 * Forwards the start-up call to the plug-in of the handler's world.
 */
#include "app/startup/deep_link_handler.h"

#include "platform/native/deep_link_plugin.h"

namespace startup {

void AndroidDeepLinkHandler::DeepLinkInit() { native::DeepLinkPlugin::Of(world_).DeepLinkReceiverIsAlive(); }

}  // namespace startup
