#include "services/framework/module_resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/world.h"

namespace services {

ModuleResources& ModuleResources::Of(engine::World& world) { return world.PerWorld<ModuleResources>(); }

std::optional<std::string> ModuleResources::LoadText(engine::World& world, const std::string& name,
                                                     const std::string& extension) {
  if (auto it = texts_.find(name); it != texts_.end()) {
    ++load_count_;
    return it->second;
  }
  const std::filesystem::path& root = world.GetApplication().StreamingAssetsPath();
  // A name is a file name of ours, never a path: nothing outside the folder is read.
  if (root.empty() || name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  const std::filesystem::path file = root / "Resources" / (name + extension);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxResourceBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ++load_count_;
  return text;
}

}  // namespace services
