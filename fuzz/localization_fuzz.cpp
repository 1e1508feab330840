// The localization files from outside, the first byte picking the one the
// input is: the service's description of a strings table, the table it
// serves, the description a previous download stored (the others valid), and
// the built-in localization metadata file. A download ends exactly once, a
// downloaded table lies in the strings folder, and a manager over any
// metadata has a strings version.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "services/localization_manager.h"
#include "services/remote_assets_client.h"

namespace {

namespace fs = std::filesystem;
using services::RemoteAssetsClient;

constexpr const char* kDescription =
    R"({"url": "http://127.0.0.1/tables/pt-BR.json", "language": "pt-BR", "version": 9, "assetSize": 60,)"
    R"( "metadata": {"orvo_i18n_version": "1.5"}})";
constexpr const char* kTable = R"({"orvo_i18n_version": "1.5", "button_play": "Jogar"})";
constexpr const char* kStoredDescription = R"({"version": 3, "metadata": {"orvo_i18n_version": "1.2"}})";

const fs::path& Root() {
  static const fs::path root = engine::TempFolder() / ("dp-fuzz-localization-" + std::to_string(getpid()));
  return root;
}

// Answers the description request with one body and every other request with the other, at the next Poll.
class ServiceHttpClient final : public net::IHttpClient {
 public:
  ServiceHttpClient(std::string description, std::string table)
      : description_(std::move(description)), table_(std::move(table)) {}
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    pending_.push_back({std::move(request), std::move(callback)});
    return pending_.size();
  }
  void Cancel(uint64_t) override { pending_.clear(); }
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [request, callback] : pending) {
      net::HttpResponse response;
      response.status = 200;
      response.body = request.url.find("/tables/") == std::string::npos ? description_ : table_;
      if (callback) callback(response);
    }
  }

 private:
  std::string description_;
  std::string table_;
  std::vector<std::pair<net::HttpRequest, net::HttpCallback>> pending_;
};

class RoutineOwner final : public engine::Component {};

void Download(std::string description, std::string table, std::optional<std::string_view> stored) {
  const fs::path folder = Root() / "strings";
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (stored) std::ofstream(folder / "pt-BR_meta.json", std::ios::binary) << *stored;
  engine::World world;
  auto http = std::make_shared<ServiceHttpClient>(std::move(description), std::move(table));
  RemoteAssetsClient client("http://127.0.0.1/api", "duelpitch", 100, http, world.GetConsole());
  int completions = 0;
  std::optional<RemoteAssetsClient::DownloadInfo> downloaded;
  auto* owner = world.CreateGameObject("downloader")->AddComponent<RoutineOwner>();
  owner->StartRoutine(client.DownloadLocalizationFile(
      "pt-BR", folder,
      [&](RemoteAssetsClient::LocalizationStatus, const std::optional<RemoteAssetsClient::DownloadInfo>& info) {
        ++completions;
        downloaded = info;
      },
      [](const services::LocalizationInfo&) { return true; }, 10));
  // The stored description is read on a worker thread: frames run until the download ends.
  for (int frame = 0; frame < 100000 && completions == 0; ++frame) {
    http->Poll();
    world.RunFrame(0.01f);
    if (frame > 100) std::this_thread::yield();
  }
  if (completions != 1) __builtin_trap();
  if (downloaded && (downloaded->path.parent_path() != folder || !fs::exists(downloaded->path))) __builtin_trap();
}

void Metadata(std::string_view text) {
  const fs::path root = Root() / "manager";
  fs::remove_all(root);
  fs::create_directories(root / "streaming" / "Localization");
  fs::create_directories(root / "persistent");
  std::ofstream(root / "streaming" / "Localization" / services::LocalizationManager::kMetadataFileName,
                std::ios::binary)
      << text;
  engine::WorldOptions options;
  options.streaming_assets = root / "streaming";
  options.persistent_data = root / "persistent";
  engine::World world(options);
  auto* manager = world.CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  manager->Initialize("en-US");
  if (manager->BuiltInStringsVersion().empty()) __builtin_trap();
  (void)manager->GetSystemLanguage();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      Download(text, kTable, kStoredDescription);
      break;
    case 1:
      Download(kDescription, text, std::nullopt);
      break;
    case 2:
      Download(kDescription, kTable, text);
      break;
    case 3:
      Metadata(text);
      break;
  }
  return 0;
}
