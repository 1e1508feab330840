#include "apps/duelpitch-bundle-packer/command_line.h"

#include <string_view>

namespace bundle_packer_app {

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    line.help = true;
    return line;
  }
  // The packer takes no options: anything that looks like one is refused by name rather than read as a path.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() > 1 && arg.front() == '-') return "unknown option " + std::string(arg) + " (see --help)\n" + kUsage;
  }
  if (argc != 3) return std::string(kUsage);
  line.descriptionPath = argv[1];
  line.outputFolder = argv[2];
  return line;
}

}  // namespace bundle_packer_app
