// The telemetry files a previous run left, the first byte picking the file:
// the uplink spool's state, open batch or a sealed batch (the others as a
// real run left them), the analytics SDK's facts file, and a stored crash
// report. An uplink over any spool delivers an event handed to it once and
// no event twice; the facts file's session count rises by one a start; a
// crash report is sent or removed, never left behind.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/json/bounded_json.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/native/http_services.h"
#include "platform/native/http_telemetry.h"
#include "platform/net/http_client_test_support.h"
#include "platform/net/uplink.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = engine::TempFolder() / ("dp-fuzz-telemetry-" + std::to_string(getpid()));
  return folder;
}

void Write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Clock {
  double seconds = 0;
  net::UplinkClock Uplink() {
    return {[this] { return seconds; }, [this] { return int64_t{1767225600000} + int64_t(seconds * 1000); }};
  }
};

net::UplinkOptions Options(const fs::path& folder) {
  net::UplinkOptions options;
  options.url = "http://127.0.0.1/collect";
  options.folder = folder;
  options.install_id = "install";
  options.max_batch_events = 2;
  options.log_warning = [](const std::string&) {};
  return options;
}

// A run that left a sealed batch, an open one and the state, nothing delivered; then `file` replaced.
void Spool(const char* file, std::string_view bytes) {
  const bool only_state = std::string_view(file) == "state.json";
  const fs::path folder = Folder() / "spool";
  fs::remove_all(folder);
  net_testing::RecordingHttpClient http;
  http.hold = true;
  Clock clock;
  {
    net::Uplink uplink(http, Options(folder), clock.Uplink());
    for (const char* name : {"first", "second", "third"}) uplink.Enqueue(name, false, {{"h", "1"}}, {{"p", "2"}});
  }
  Write(folder / file, bytes);

  http.hold = false;
  http.requests.clear();
  net::Uplink uplink(http, Options(folder), clock.Uplink());
  uplink.Enqueue("probe", false, {}, {});
  uplink.Seal();
  for (int round = 0; round < 64 && (uplink.SealedBatches() > 0 || uplink.InFlight()); ++round) {
    clock.seconds += 1000;
    uplink.Update();
    http.Poll();
  }
  if (uplink.SealedBatches() > 0 || uplink.InFlight()) __builtin_trap();  // every 200 answer delivers a batch
  std::map<std::string, size_t> sent;
  for (const net::HttpRequest& request : http.requests) {
    const auto body = core::ParseBoundedJson(request.body);
    if (!body || !body->is_object() || !(*body)["events"].is_array()) __builtin_trap();  // a body is what was sealed
    for (const auto& event : (*body)["events"]) {
      if (event.is_object() && event["name"].is_string()) ++sent[event["name"].get<std::string>()];
    }
  }
  if (sent["probe"] != 1) __builtin_trap();
  // With only the state damaged, every event of the first run is on disk as it wrote it.
  if (only_state && (sent["first"] != 1 || sent["second"] != 1 || sent["third"] != 1)) __builtin_trap();
}

void Facts(std::string_view bytes) {
  const fs::path folder = Folder() / "analytics";
  fs::remove_all(folder);
  Write(folder / native::HttpAnalyticsSdk::kFactsFile, bytes);
  engine::World world;
  auto http = std::make_shared<net_testing::RecordingHttpClient>();
  native::HttpTelemetrySettings settings;
  settings.folder = folder;
  settings.uplink.log_warning = [](const std::string&) {};
  int32_t sessions = 0;
  for (int start = 0; start < 2; ++start) {
    native::HttpAnalyticsSdk sdk(world, http, settings);
    sdk.Init("key", false);
    if (start == 1 && sdk.GetSessionCount() != sessions + 1) __builtin_trap();
    sessions = sdk.GetSessionCount();
  }
}

void CrashReport(std::string_view bytes) {
  const fs::path folder = Folder() / "services";
  fs::remove_all(folder);
  Write(folder / "crash" / native::HttpCrashReportingSdk::kReportsFolder / "report.json", bytes);
  native::HttpServicesSettings settings;
  settings.folder = folder;
  settings.fatal_signal_reports = false;
  settings.uplink.log_warning = [](const std::string&) {};
  native::HttpCrashReportingSdk sdk(std::make_shared<net_testing::RecordingHttpClient>(), settings);
  if (!fs::is_empty(sdk.ReportsFolder())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      Spool("state.json", bytes);
      break;
    case 1:
      Spool("open.jsonl", bytes);
      break;
    case 2:
      Spool("batch-1.json", bytes);
      break;
    case 3:
      Spool("batch-7.json", bytes);  // one no run wrote
      break;
    case 4:
      Facts(bytes);
      break;
    case 5:
      CrashReport(bytes);
      break;
  }
  return 0;
}
