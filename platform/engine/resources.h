#pragma once

// Resources is one world's asset housekeeping: the background-loading
// priority that asynchronous loads run at, the release of assets no scene
// uses any longer, and the shader variants prepared ahead of use. The
// headless engine holds no GPU or streaming state, so each of these only
// records what was asked, in order, for tests to read. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/world.h"

namespace engine {

// Do not change the numbers: they are the engine's.
enum class ThreadPriority : int32_t { kLow = 0, kBelowNormal = 1, kNormal = 2, kHigh = 4 };

class Resources {
 public:
  static Resources& Of(World& world) { return world.PerWorld<Resources>(); }

  ThreadPriority BackgroundLoadingPriority() const { return background_priority_; }
  void SetBackgroundLoadingPriority(ThreadPriority priority) { background_priority_ = priority; }

  // Releases the assets no loaded scene refers to; finishes at once here.
  void UnloadUnusedAssets() {
    ++unload_unused_count_;
    UnusedAssetsUnloaded.Raise();
  }
  int UnloadUnusedAssetsCount() const { return unload_unused_count_; }
  Event<> UnusedAssetsUnloaded;

  // Prepares every variant of the named shader-variant collection at once.
  void WarmUpShaderVariants(const std::string& collection) { warmed_up_.push_back(collection); }
  // Collections warmed up, in call order.
  const std::vector<std::string>& WarmedUpCollections() const { return warmed_up_; }

 private:
  ThreadPriority background_priority_ = ThreadPriority::kNormal;
  int unload_unused_count_ = 0;
  std::vector<std::string> warmed_up_;
};

// An authored set of shader variants, known by name.
class ShaderVariantCollection {
 public:
  explicit ShaderVariantCollection(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void WarmUp(World& world) const { Resources::Of(world).WarmUpShaderVariants(name_); }

 private:
  std::string name_;
};

}  // namespace engine
