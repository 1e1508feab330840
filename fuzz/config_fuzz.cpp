// Configuration from outside, the first byte picking the decoder: the remote
// configuration record, the stored runtime overrides, the configuration files
// stored by hash with the answer that updates them, and the connection's
// answer envelope. Each ends in a record, the fallback or a failure callback.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/config/remote_config.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client.h"
#include "core/connection/metagame_config_loader.h"
#include "core/connection/veskel_client_test_support.h"
#include "core/json/bounded_json.h"
#include "platform/engine/preferences.h"
#include "platform/engine/temp_folder.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = engine::TempFolder() / ("dp-fuzz-config-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void RemoteRecord(std::string_view text) {
  if (auto json = core::ParseBoundedJson(text)) (void)core::RemoteConfig::FromJson(*json);
}

void RuntimeOverrides(std::string_view text) {
  engine::Preferences preferences;
  preferences.SetString(core::RemoteConfigOverrider::kOverridesKey, std::string(text));
  core::DebugRuntimeConfiguration configuration(preferences);
  core::RemoteConfigOverrider overrider(configuration, preferences);
  (void)overrider.ReadOverrides();
  overrider.ApplyRemoteConfigOverrides(std::make_shared<core::RemoteConfig>());
}

// The stored hash is the text up to the first line end, the stored data the rest; the
// whole text is also the answer's "files".
void ConfigFiles(std::string_view text) {
  const size_t line_end = std::min(text.find('\n'), text.size());
  std::ofstream(Folder() / "items-hash", std::ios::binary) << text.substr(0, line_end);
  std::ofstream(Folder() / "items-data", std::ios::binary) << text.substr(std::min(line_end + 1, text.size()));
  core::MetagameConfigLoader loader(Folder(), {"items", "skins"});
  (void)loader.LoadLocalConfig("items");
  (void)loader.FilesRequest();
  if (auto files = core::ParseBoundedJson(text)) (void)loader.ApplyFiles(*files, false);
}

void AnswerEnvelope(std::string_view text) {
  auto scripted = std::make_unique<core_testing::ScriptedVeskelClient>();
  auto* veskel = scripted.get();
  core::MetagameClient client("127.0.0.1", 1, std::move(scripted), 0);
  client.Request(
      "route", core::Json::object(), [](const core::Json&) {},
      [](const std::string&, const std::string&, const core::Json&) {});
  if (!veskel->requests.empty()) veskel->Answer(0, std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      RemoteRecord(text);
      break;
    case 1:
      RuntimeOverrides(text);
      break;
    case 2:
      ConfigFiles(text);
      break;
    case 3:
      AnswerEnvelope(text);
      break;
  }
  return 0;
}
