/*
 * Records each notification request in `calls` instead of showing it, and binds one plugin to a
 * world through the bridge slot. The methods here and the inline ones in the header append to that
 * one list, so its order is the order of the calls. Operations reduces the list to names for
 * checks that don't care about arguments.
 */
#include "platform/native/notifications_plugin.h"

#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

void DesktopNotificationsPlugin::Init(IAppActivity& /*activity*/, const std::string& project_id,
                                      const std::string& cloud_app_id, bool debug) {
  // The activity is left out, so an Init entry has three arguments; `debug` becomes the text
  // "true" or "false" to fit the text list.
  calls.push_back({"Init", {project_id, cloud_app_id, debug ? "true" : "false"}});
}

void DesktopNotificationsPlugin::DisplayLater(const std::string& tag, const std::string& title,
                                              const std::string& message, int32_t delay_s) {
  // The delay is the fourth argument in decimal: 90 seconds is kept as "90".
  calls.push_back({"DisplayLater", {tag, title, message, std::to_string(delay_s)}});
}

void DesktopNotificationsPlugin::DisplayLaterWithUrlPicture(const std::string& tag, const std::string& title,
                                                            const std::string& message, int32_t delay_s,
                                                            const std::string& picture_url,
                                                            const std::string& picture_title,
                                                            const std::string& picture_text) {
  // The fifth argument is the picture's address here and its resource name in the local variant;
  // only the operation name tells the two entries apart.
  calls.push_back({"DisplayLaterWithUrlPicture",
                   {tag, title, message, std::to_string(delay_s), picture_url, picture_title, picture_text}});
}

void DesktopNotificationsPlugin::DisplayLaterWithLocalPicture(const std::string& tag, const std::string& title,
                                                              const std::string& message, int32_t delay_s,
                                                              const std::string& picture_name,
                                                              const std::string& picture_title,
                                                              const std::string& picture_text) {
  calls.push_back({"DisplayLaterWithLocalPicture",
                   {tag, title, message, std::to_string(delay_s), picture_name, picture_title, picture_text}});
}

std::vector<std::string> DesktopNotificationsPlugin::Operations() const {
  std::vector<std::string> operations;
  for (const Call& call : calls) operations.push_back(call.operation);
  return operations;
}

INotificationsPlugin* NotificationsPluginOf(engine::World& world) {
  // Stays a pointer because null can be installed, so callers check it before use.
  return BridgeOf<INotificationsPlugin>(world, [] { return std::make_shared<DesktopNotificationsPlugin>(); });
}

void InstallNotificationsPlugin(engine::World& world, std::shared_ptr<INotificationsPlugin> plugin) {
  InstallBridge(world, std::move(plugin));
}

}  // namespace native
