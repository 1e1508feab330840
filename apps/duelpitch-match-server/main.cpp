// The dedicated match server: reads its settings and hosts match rooms.

#include <iostream>
#include <variant>

#include "server/server_defines.h"

namespace {

// sysexits' EX_CONFIG: a supervisor can tell a bad setting from a crash (exit code 1).
constexpr int kExitConfigurationError = 78;

}  // namespace

int main() {
  auto settings = server::ReadServerDefines(server::ProcessEnvironment(), server::MachineName());
  if (const auto* error = std::get_if<server::SettingsError>(&settings)) {
    std::cerr << "duelpitch-match-server: configuration error: " << error->message << "; not starting\n";
    return kExitConfigurationError;
  }
  std::cerr << "duelpitch-match-server: settings:";
  for (const auto& [name, value] : server::DescribeServerDefines(std::get<server::ServerDefines>(settings))) {
    std::cerr << ' ' << name << '=' << value;
  }
  std::cerr << '\n';
  return 0;
}
