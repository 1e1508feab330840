#pragma once

// The client program's command line (main.cpp): which run it asks for and
// that run's options, read from the arguments and the access token of
// DUELPITCH_ACCESS_TOKEN. Reading ends in the command line or in a one-line
// reason the program prints before its usage (exit code 64); it never exits,
// never prints and keeps nothing. Stateless.

#include <chrono>
#include <string>
#include <variant>

#include "app/matches/headless_online_match.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/new_player.h"

namespace boot {

struct CommandLine {
  enum class Mode { LocalMatches, Help, Boot, Server, Join, Replay, NewPlayer };
  Mode mode = Mode::LocalMatches;
  matches::OnlineMatchTicket ticket;
  std::chrono::milliseconds connectTimeout = matches::HeadlessOnlineMatch::kDefaultConnectTimeout;
  std::string replayFile;
  NewPlayerOptions newPlayer;
  RemoteBackend server;
};

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments;
// `access_token` is DUELPITCH_ACCESS_TOKEN's value, null when it is unset,
// read only by a --join. Success: the command line; failure: the reason.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv, const char* access_token);

}  // namespace boot
