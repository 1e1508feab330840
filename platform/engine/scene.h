#pragma once

// Scene is one loaded (or formerly loaded) scene of a World: a name and its
// root objects in order. Scenes are made by the World when it loads one from
// its registered builder, or by CreateScene; the World keeps every Scene it
// made for its own life, so a pointer to an unloaded scene stays valid and
// answers IsLoaded() false. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { kSingle, kAdditive };

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // Distinct for every scene a world made.
  uint64_t Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class World;
  friend class GameObject;
  Scene(std::string name, uint64_t handle) : name_(std::move(name)), handle_(handle) {}

  std::string name_;
  uint64_t handle_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
