#include "services/framework/module_resources.h"

#include <filesystem>
#include <utility>

#include "platform/engine/whole_file.h"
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
  engine::WholeFile read = engine::ReadWholeFile(file, kMaxResourceBytes);
  // A resource a build leaves out is no fault; one that is there and cannot be read is.
  if (read.status == engine::WholeFile::Status::kUnreadable) world.GetConsole().LogWarning(read.error);
  if (!read.Ok()) return std::nullopt;
  ++load_count_;
  return std::move(read.bytes);
}

}  // namespace services
