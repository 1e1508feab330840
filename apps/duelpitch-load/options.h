#pragma once

// The load program's command line (main.cpp): the run's size, rates and
// threads, or --help. Reading ends in the options or in the one line the
// program prints before it exits 64 ("help" for --help); it never exits,
// never prints and keeps nothing. Stateless.

#include <cstdint>
#include <string>
#include <variant>

namespace load_app {

struct Options {
  int32_t matches = 8;
  int32_t seconds = 10;
  int32_t rate = 30;
  int32_t clientThreads = 4;
  double clientTickMs = 1.0;  // the longest a client thread waits on its sockets between two looks at the clock
  double rampSeconds = 1.0;   // the clients' connects spread over this long
  bool reliable = false;      // the relay's reliable channel instead of the unreliable one
  int32_t serverCpu = -1;     // the core of the match server's thread, kept from every other; -1: none
  int32_t refused = 0;        // clients that join with a token no match knows
  // The IPv4 address the match server listens on and the clients connect to.
  std::string serverAddress = "127.0.0.1";
  // The network namespace (a name under /run/netns) the client threads' sockets live in, so that the kernel's
  // delivery to them is not the server's to pay, as with clients on other machines; empty: the program's own.
  std::string clientNetns;
};

// The options after the program's name in its usage line.
inline constexpr const char* kUsage =
    " [--matches N] [--seconds S] [--rate R] [--client-threads T] [--client-tick MS] [--ramp S] [--reliable]"
    " [--server-cpu C] [--refused K] [--server-address A] [--client-netns NAME]";

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments.
// Success: the options; failure: the line to print, or "help".
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);

}  // namespace load_app
