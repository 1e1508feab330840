/*
 * Keeps two ready material lists for one renderer and assigns one or the other on each toggle.
 */
#include "assets/effects/shadow_material_handler.h"

#include "platform/engine/renderer.h"

namespace effects {

ShadowMaterialHandler::ShadowMaterialHandler(engine::Renderer& renderer) {
  const std::vector<engine::MaterialPtr>& materials = renderer.SharedMaterials();
  // Leaving _renderer null here makes the other methods return early, so they never index an empty
  // list.
  if (materials.empty()) return;
  _renderer = &renderer;
  _meshWithoutShadowMaterials = {materials[0]};
  _meshWithShadowMaterials = {materials[0]};
  // With a single material both lists are equal, and toggling shows no difference.
  if (materials.size() >= 2) _meshWithShadowMaterials.push_back(materials[1]);
}

void ShadowMaterialHandler::ToggleMaterials(bool shadowEnabled) {
  if (!_renderer) return;
  _renderer->SetSharedMaterials(shadowEnabled ? _meshWithShadowMaterials : _meshWithoutShadowMaterials);
}

void ShadowMaterialHandler::SetMeshMaterial(engine::MaterialPtr material) {
  if (!_renderer) return;
  _meshWithoutShadowMaterials[0] = material;
  // The move comes last because the line above still needs the handle.
  _meshWithShadowMaterials[0] = std::move(material);
}

}  // namespace effects
