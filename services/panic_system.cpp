#include "services/panic_system.h"

#include "platform/native/url_opener.h"
#include "services/native_popups.h"
#include "services/remote_config.h"

namespace services {

PanicSystemConfig PanicSystemConfig::FromJson(const core::Json& member, const PanicSystemConfig& fallback) {
  if (!member.is_object()) throw core::JsonError("OrvoPanicMessage is not an object");
  PanicSystemConfig config;
  config.Enabled = core::GetWithDefault<bool>(member, "Enabled", fallback.Enabled);
  config.Title = core::GetWithDefault<std::string>(member, "Title", fallback.Title);
  config.Message = core::GetWithDefault<std::string>(member, "Message", fallback.Message);
  config.RedirectToUrl = core::GetWithDefault<std::string>(member, "RedirectToUrl", fallback.RedirectToUrl);
  config.PositiveButton = core::GetWithDefault<std::string>(member, "PositiveButton", fallback.PositiveButton);
  config.NegativeButton = core::GetWithDefault<std::string>(member, "NegativeButton", fallback.NegativeButton);
  return config;
}

PanicSystemConfig PanicSystem::Config(engine::World& world) {
  return RemoteConfig::Get<PanicSystemConfig>(world, kRemoteConfigRoot, PanicSystemConfig{});
}

void PanicSystem::Start() {
  changed_ = RemoteConfig::Changed(GetWorld()).Subscribe([this] { Check(); });
  Check();
}

void PanicSystem::Check() {
  engine::World& world = GetWorld();
  const PanicSystemConfig config = Config(world);
  if (!config.Enabled) return;
  if (config.RedirectToUrl.empty()) {
    NativePopups::ShowMessage(world, config.Title, config.Message, config.PositiveButton);
    return;
  }
  NativePopups::ShowDialog(world, config.Title, config.Message, config.PositiveButton, config.NegativeButton,
                           [&world, url = config.RedirectToUrl](NativeDialogResponse response) {
                             if (response == NativeDialogResponse::Yes) native::UrlOpenerOf(world).OpenURL(url);
                           });
}

}  // namespace services
