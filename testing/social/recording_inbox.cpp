#include "testing/social/recording_inbox.h"

#include "services/framework/module_resources.h"
#include "services/framework/player_profile.h"
#include "ui/screens/social/view_templates.h"

namespace testing_social {

// The bench world made ready for the inbox: its builders, the mailbox settings and player, a device on API level
// 30 and the desktop web-view plugin.
std::shared_ptr<native::DesktopWebViewPlugin> PrepareInboxWorld(engine::World& world) {
  social::RegisterViewBuilders(world);
  testing_main_hub::RegisterRecordingTabTemplates(world);
  services::ModuleResources::Of(world).SetText(services::MailboxData::kTypeName,
                                               services::testing_support::kMailboxAsset);
  services::PlayerProfile::SetPlayerId(world, "p-1");
  auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  device->sdk_int = 30;
  native::InstallDeviceInfoRetriever(world, device);
  auto plugin = std::make_shared<native::DesktopWebViewPlugin>();
  native::InstallWebViewPlugin(world, plugin);
  return plugin;
}

}  // namespace testing_social
