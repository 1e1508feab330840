#include "apps/duelpitch-local-match/command_line.h"

#include <charconv>
#include <string_view>

namespace local_match_app {

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      return line;
    }
    if (flag != "--points" && flag != "--logs") return "unknown option " + std::string(flag) + " (see --help)";
    if (i + 1 >= argc) return "missing value after " + std::string(flag);
    const std::string value = argv[++i];
    if (flag == "--points") {
      int points = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), points);
      if (error != std::errc() || end != value.data() + value.size() || points < 1 || points > 99) {
        return "--points takes a number from 1 to 99, not " + value;
      }
      line.points = points;
    } else {
      line.logFolder = value;
    }
  }
  return line;
}

}  // namespace local_match_app
