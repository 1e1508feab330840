// The device facts the desktop bridge reads from the environment, and the region module that holds them for the
// services: each line of the input is the value of the next variable (LC_ALL, LC_MESSAGES, LANG, TZ), an empty line
// an unset one. The language and the region are the parts of the first locale set, without its codeset or modifier;
// the time zone is TZ without its leading colon; the region module answers what the bridge read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/region.h"

namespace {

constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "TZ"};

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* variable : kVariables) {
    const size_t end = std::min(text.find('\n'), text.size());
    // The environment holds C strings: a value ends at its first NUL.
    const std::string value(text.substr(0, end).substr(0, text.substr(0, end).find('\0')));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (value.empty()) {
      unsetenv(variable);
    } else {
      setenv(variable, value.c_str(), 1);
    }
  }
  native::DesktopDeviceInfoRetriever bridge;
  const std::string language = bridge.GetLanguageCode();
  const std::string region = bridge.GetRegionCode();
  const std::string zone = bridge.GetRegionTimezone();
  Check(language.find_first_of("_.@") == std::string::npos);
  Check(region.find_first_of(".@") == std::string::npos);
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    Check(zone == (*tz == ':' ? std::string(tz + 1) : std::string(tz)));
  }

  engine::World world;
  Check(services::Region::Id(world) == region);
  Check(services::Region::Locale(world) == language);
  Check(services::Region::TimeZone(world) == zone);
  return 0;
}
