// The documents the modules and the game read whole, the first byte picking
// the reader: the module settings assets, the remote-config sections read
// from the stored document (over their fallbacks), a mail of the mailbox,
// the power-ups and bots files, and the built-in scene references. Each ends
// in its value or the JsonError its contract allows; the scene references in
// references or a clear error.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/content/scene_references.h"
#include "app/wrappers/ads_wrapper.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_asset_readers.h"
#include "fuzz/json_readers.h"
#include "match/simulation/bot_level.h"
#include "match/simulation/power_up_manager.h"
#include "platform/engine/temp_folder.h"
#include "services/ab_tests.h"
#include "services/customer_support.h"
#include "services/lumo_sk_ad_network.h"
#include "services/mailbox.h"
#include "services/notifications.h"
#include "services/panic_system.h"
#include "services/player_id_provider.h"
#include "services/quality_settings.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics_data.h"
#include "telemetry/monitoring/adjust.h"
#include "telemetry/monitoring/firebase_wrapper.h"

namespace {

using core::Json;

template <typename T>
void Whole(const Json& json) {
  (void)T::FromJson(json);
}

template <typename T>
void Section(const Json& json) {
  (void)T::FromJson(json, T{});
}

void SceneReferences(const Json& json) {
  static const auto* readers = [] {
    auto* made = new assets::EditorAssetReaders();
    assets::RegisterItemAssetReaders(*made);
    assets::RegisterArtTableReaders(*made);
    return made;
  }();
  static const std::filesystem::path folder = [] {
    auto path = engine::TempFolder() / ("dp-fuzz-records-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  std::ofstream(folder / content::SceneReferences::kFileName, std::ios::binary | std::ios::trunc) << json.dump();
  (void)content::LoadSceneReferences(folder, *readers);
}

// clang-format off
const fuzz::JsonReader kReaders[] = {
    Whole<services::RemoteConfigData>, Whole<services::CustomerSupportData>, Whole<services::SKAdNetworkData>,
    Whole<services::MailboxData>, Whole<services::NotificationsData>, Whole<services::NotificationsConfig>,
    Whole<services::GameNotification>, Whole<services::PlayerIdProviderData>, Whole<services::QualitySettingsData>,
    Whole<telemetry::AnalyticsData>, Whole<telemetry::AdjustData>,
    Section<services::PanicSystemConfig>, Section<services::ABTest::Config>, Section<services::QualitySettings::Config>,
    Section<services::OrvoAdsConfigs>, Section<services::NotificationsConfig>, Section<telemetry::FirebaseWrapperConfigs>,
    [](const Json& j) { (void)services::Mailbox::Mail::FromJson(j); },
    Whole<simulation::PowerUpConfig>, Whole<simulation::BotManager>,
    SceneReferences,
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::RunJsonReader(kReaders, data, size);
}
