// duelpitch-bundle-packer: packs the bundles of a packing description into
// bundle files and their manifest (assets/bundles/bundle_packer.h).
//   duelpitch-bundle-packer <description.json> <output folder>
// Files the description names are read relative to the description's folder.
// Exit codes: 0 packed, 64 bad arguments, 65 bad description.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "apps/duelpitch-bundle-packer/command_line.h"
#include "assets/bundles/bundle_packer.h"
#include "core/json/bounded_json.h"

int main(int argc, char** argv) {
  const auto parsed = bundle_packer_app::ParseCommandLine(argc, argv);
  // A string in the result means the arguments were refused, and it is already the full text to
  // print.
  if (const auto* usage = std::get_if<std::string>(&parsed)) {
    std::cerr << *usage;
    return 64;
  }
  const auto& line = std::get<bundle_packer_app::CommandLine>(parsed);
  if (line.help) {
    std::cout << bundle_packer_app::kUsage
              << "\nPacks the bundles of a packing description into bundle files and their manifest in the output\n"
                 "folder; files the description names are read relative to its folder. Prints one line per bundle, on\n"
                 "standard error.\n"
                 "\nExit codes: 0 packed; 64 bad arguments; 65 the description does not read or packing failed.\n";
    return 0;
  }
  const std::filesystem::path description_path = line.descriptionPath;
  // Binary mode keeps the bytes as they are on disk.
  std::ifstream file(description_path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::optional<core::Json> description = core::ParseBoundedJsonObject(text.str());
  // A file that did not open shows in the stream's state; an empty one opens well but holds no
  // JSON object. Both end in 65.
  if (!file || !description) {
    std::cerr << "cannot read a JSON object from " << description_path << "\n";
    return 65;
  }
  // The parent path is the base for the names in the description: "packs/a.json" gives "packs",
  // while a bare "a.json" gives an empty path.
  const assets::PackResult result =
      assets::PackBundles(*description, description_path.parent_path(), line.outputFolder);
  // An empty Error is the only sign of success, so it is checked before the entries are used.
  if (!result.Error.empty()) {
    std::cerr << "packing failed: " << result.Error << "\n";
    return 65;
  }
  // The report goes to standard error, so standard output carries nothing but the help text.
  for (const assets::AssetBundleInfo& info : result.Entries) {
    std::cerr << info.Name << " " << info.Size << " bytes, CRC " << info.Crc << ", hash " << info.HashString << "\n";
  }
  return 0;
}
