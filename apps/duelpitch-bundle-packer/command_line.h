#pragma once

// The bundle packer's command line (main.cpp): the description and the
// output folder, or --help (-h). Reading ends in the command line or in the text
// the program prints before it exits 64; it never exits, never prints and
// keeps nothing. Stateless.

#include <string>
#include <variant>

namespace bundle_packer_app {

inline constexpr const char* kUsage = "usage: duelpitch-bundle-packer <description.json> <output folder>\n";

struct CommandLine {
  bool help = false;
  std::string descriptionPath;
  std::string outputFolder;
};

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments.
// Success: the command line; failure: the usage, after the line "unknown option X" for an option it does not know.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

}  // namespace bundle_packer_app
