/*
 * Reads device facts from the running Linux system at each call and caches nothing. Text facts
 * fall back from one source to the next and end in a default or an empty string rather than an
 * error. The world's bridge slot decides whether callers reach this reader or an installed one.
 */
#include "platform/native/device_info_retriever.h"

#include <sys/utsname.h>
#include <time.h>

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/native/bridge_slot.h"

namespace native {

namespace {

// A file that cannot be opened gives an empty string, which callers treat as absent; trimming
// makes a blank line count as absent too.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
  return line;
}

// "en_US.UTF-8@euro" -> language "en", region "US".
struct LocaleParts {
  std::string language = "en";
  std::string region = "US";
};

LocaleParts ReadLocale() {
  std::string_view text;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so LC_ALL="" with LANG="de_DE" lets LANG decide.
    if (value && *value) {
      text = value;
      break;
    }
  }
  LocaleParts parts;
  if (text.empty() || text == "C" || text == "POSIX" || text.starts_with("C.")) return parts;
  // Cuts encoding and modifier: "de_DE.UTF-8" becomes "de_DE". With neither present the search
  // gives npos and the whole text stays.
  text = text.substr(0, text.find_first_of(".@"));
  const size_t underscore = text.find('_');
  if (underscore == std::string_view::npos) {
    parts.language = std::string(text);
    // A bare language such as "fr" names no region, so the default "US" must not remain.
    parts.region.clear();
  } else {
    parts.language = std::string(text.substr(0, underscore));
    parts.region = std::string(text.substr(underscore + 1));
  }
  return parts;
}

int64_t ClockMilliseconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  // Seconds are widened before multiplying; 5 s and 250000000 ns give 5250.
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

std::string DesktopDeviceInfoRetriever::GetDeviceModel() {
  std::string product = FirstLine("/sys/class/dmi/id/product_name");
  if (!product.empty()) return product;
  utsname name{};
  return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

std::string DesktopDeviceInfoRetriever::GetSystemVersion() {
  utsname name{};
  if (uname(&name) != 0) return {};
  return std::string(name.sysname) + " " + name.release;
}

std::string DesktopDeviceInfoRetriever::GetRegionCode() { return ReadLocale().region; }

std::string DesktopDeviceInfoRetriever::GetLanguageCode() { return ReadLocale().language; }

std::string DesktopDeviceInfoRetriever::GetRegionTimezone() {
  // A leading colon is allowed in TZ and is not part of the name: ":Europe/Paris" gives
  // "Europe/Paris".
  if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? std::string(tz + 1) : std::string(tz);
  if (std::string zone = FirstLine("/etc/timezone"); !zone.empty()) return zone;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    const std::string text = target.string();
    // Skips the 9 characters of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Paris" gives
    // "Europe/Paris".
    if (const size_t at = text.find("zoneinfo/"); at != std::string::npos) return text.substr(at + 9);
  }
  return "UTC";
}

int64_t DesktopDeviceInfoRetriever::GetSystemBootTime() {
  // CLOCK_BOOTTIME also counts time spent suspended, so sleep does not shift the result.
  return ClockMilliseconds(CLOCK_REALTIME) - ClockMilliseconds(CLOCK_BOOTTIME);
}

IDeviceInfoRetriever& DeviceInfoRetrieverOf(engine::World& world) {
  return *BridgeOf<IDeviceInfoRetriever>(world, [] { return std::make_shared<DesktopDeviceInfoRetriever>(); });
}

void InstallDeviceInfoRetriever(engine::World& world, std::shared_ptr<IDeviceInfoRetriever> retriever) {
  assert(retriever);
  InstallBridge(world, std::move(retriever));
}

}  // namespace native
