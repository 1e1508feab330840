#include "apps/duelpitch-bundle-packer/command_line.h"

#include <string_view>

namespace bundle_packer_app {

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    line.help = true;
    return line;
  }
  if (argc != 3) return std::string(kUsage);
  line.descriptionPath = argv[1];
  line.outputFolder = argv[2];
  return line;
}

}  // namespace bundle_packer_app
