#pragma once

// ModuleResources is one world's built-in resources of the modules: texts
// found by name (the build-info text, the modules' settings assets). A text
// registered by name wins; otherwise the file <streaming assets>/Resources/
// <name><extension> is read. Reads are counted so that callers can show that
// a cached asset was loaded once. Frame-loop only.

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace services {

class ModuleResources {
 public:
  // Why 1 MiB: the largest module text is a few kilobytes; a bigger file is not one of ours.
  static constexpr size_t kMaxResourceBytes = 1 << 20;

  static ModuleResources& Of(engine::World& world);

  // Makes `name` answer `text` (for every extension).
  void SetText(const std::string& name, std::string text) { texts_[name] = std::move(text); }
  void Remove(const std::string& name) { texts_.erase(name); }

  // The text of `name`, or none when it is neither registered nor a readable file of at most
  // kMaxResourceBytes. `extension` includes its dot (".txt", ".json").
  std::optional<std::string> LoadText(engine::World& world, const std::string& name, const std::string& extension);

  // Test hook: LoadText calls that found a text.
  int LoadCount() const { return load_count_; }

 private:
  std::map<std::string, std::string> texts_;
  int load_count_ = 0;
};

}  // namespace services
