#pragma once

// ArenaSharedAssetsFactory hands out the materials of the arena shared bundle
// by name, loading each name from the bundle once and keeping the answer
// (also a missing material) for the factory's life. Frame-loop only.

#include <map>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/material.h"

namespace assets {

class ArenaSharedAssetsFactory {
 public:
  // A null bundle answers null for every name.
  explicit ArenaSharedAssetsFactory(AssetBundleWrapperPtr bundle_arena_shared_assets)
      : _bundleArenaSharedAssets(std::move(bundle_arena_shared_assets)) {}

  // The material of that name, or null when the bundle has none; `is_animated` does not change the answer.
  engine::MaterialPtr CreateInstancedAnimatorMaterial(const std::string& name, bool is_animated);

 private:
  const AssetBundleWrapperPtr _bundleArenaSharedAssets;
  std::map<std::string, engine::MaterialPtr, std::less<>> _instancedAnimatorMaterials;
};

}  // namespace assets
