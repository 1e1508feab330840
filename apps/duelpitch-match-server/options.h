#pragma once

// The match server program's command line (main.cpp): its listen port and
// host, the host it announces, the replay store, or --help. Reading ends in the options or in a
// one-line reason the program logs before it exits 64; it never exits, never
// logs and keeps nothing. The settings from the environment are read apart
// (server/settings/server_defines.h). Stateless.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "server/rooms/replay_uploader.h"

namespace match_server_app {

struct Options {
  std::optional<int32_t> listenPort;
  std::string listenHost;
  std::string announceHost;
  std::optional<server::rooms::ReplayStorage> replayStorage;
  bool help = false;
};

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments.
// Success: the options; failure: the reason.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);

}  // namespace match_server_app
