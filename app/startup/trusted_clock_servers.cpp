/*
 * Writes the public time servers into the world's settings first and then lets usable values from
 * the environment replace them. Each of the two variables is judged by itself, so a refused
 * address does not affect the host list.
 */
#include "app/startup/trusted_clock_servers.h"

#include <cstdlib>
#include <vector>

#include "platform/engine/world.h"
#include "services/framework/app_date_time.h"

namespace startup {
namespace {

std::optional<std::string> NonEmpty(const TrustedClockServers::Environment& environment, const char* name) {
  // An empty Environment counts as having no variables; calling it would throw
  // std::bad_function_call.
  std::optional<std::string> value = environment ? environment(name) : std::nullopt;
  if (value && value->empty()) value.reset();
  return value;
}

// The comma-separated names without surrounding blanks, empty ones dropped.
std::vector<std::string> HostList(const std::string& text) {
  std::vector<std::string> hosts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const size_t first = text.find_first_not_of(" \t", start);
    // For a blank piece the search runs on to the comma or beyond, or gives npos, the largest
    // value, so the test fails. In " a, ,b" the second piece starts at 3 and ends at 4; first is
    // 4, and nothing is added.
    if (first < end) {
      const size_t last = text.find_last_not_of(" \t", end - 1);
      hosts.push_back(text.substr(first, last - first + 1));
    }
    start = end + 1;
  }
  return hosts;
}

bool IsHttpAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

std::optional<std::string> TrustedClockServers::ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void TrustedClockServers::Install(engine::World& world, const Environment& environment) {
  services::AppDateTimeSettings& settings = services::AppDateTimeSettings::Of(world);
  services::AppDateTimeSettings defaults = services::AppDateTimeSettings::PublicDefaults();
  settings.ntp.servers = std::move(defaults.ntp.servers);
  if (const std::optional<std::string> hosts = NonEmpty(environment, kNtpServersVariable)) {
    // A value such as " , " is not empty but names no host, so the public list stays.
    if (std::vector<std::string> named = HostList(*hosts); !named.empty()) settings.ntp.servers = std::move(named);
  }
  settings.http_time_url = std::move(defaults.http_time_url);
  if (const std::optional<std::string> url = NonEmpty(environment, kTimeServiceVariable)) {
    if (IsHttpAddress(*url)) {
      settings.http_time_url = *url;
    } else {
      world.GetConsole().LogWarning(std::string("Trusted clock: ") + kTimeServiceVariable +
                                    " is no http or https address; the public time service stays");
    }
  }
}

}  // namespace startup
