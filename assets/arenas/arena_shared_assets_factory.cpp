/*
 * Looks a name up in its own map first and turns to the bundle only when the map has no entry.
 */
#include "assets/arenas/arena_shared_assets_factory.h"

namespace assets {

engine::MaterialPtr ArenaSharedAssetsFactory::CreateInstancedAnimatorMaterial(const std::string& name,
                                                                              bool /*is_animated*/) {
  if (auto it = _instancedAnimatorMaterials.find(name); it != _instancedAnimatorMaterials.end()) return it->second;
  engine::MaterialPtr material;
  if (_bundleArenaSharedAssets)
    material = _bundleArenaSharedAssets->LoadAsset<engine::MaterialPtr>(name).value_or(nullptr);
  // Null is stored too, so the next request for a missing name ends at the find above.
  _instancedAnimatorMaterials.emplace(name, material);
  return material;
}

}  // namespace assets
