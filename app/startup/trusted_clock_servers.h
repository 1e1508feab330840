#pragma once

// The trusted clock's time servers as the client's start-up installs them,
// before anything reads the clock: the public network-time hosts and HTTP
// time service, unless the deployment names its own in the environment:
//   DUELPITCH_NTP_SERVERS       host names separated by commas, tried in that order
//   DUELPITCH_TIME_SERVICE_URL  the HTTP time service's address (http or https)
// An empty variable counts as unset; a time-service address that is no http
// or https address is refused with a warning on the engine's console, and the
// public service stays. The rest of the world's AppDateTimeSettings (clients,
// time-outs) is left as it is. Frame-loop only.

#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace startup {

class TrustedClockServers {
 public:
  static constexpr const char* kNtpServersVariable = "DUELPITCH_NTP_SERVERS";
  static constexpr const char* kTimeServiceVariable = "DUELPITCH_TIME_SERVICE_URL";

  // A variable's value; none when unset.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // Installs the servers into the world's AppDateTimeSettings. REQUIRES: the world's clock is not made yet.
  static void Install(engine::World& world, const Environment& environment = ProcessEnvironment);
  static std::optional<std::string> ProcessEnvironment(const char* name);
};

}  // namespace startup
