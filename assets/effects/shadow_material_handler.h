#pragma once
// ShadowMaterialHandler swaps a renderer between its first material alone and
// its first with its second (the shadow) material. It reads the renderer's
// shared materials once, when made; a renderer without materials gives a
// handler whose toggles change nothing. SetMeshMaterial replaces the first
// material of both sets, shown at the next toggle. REQUIRES: the renderer
// outlives the handler. Frame-loop only.
#include <vector>

#include "platform/engine/material.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace effects {

class ShadowMaterialHandler {
 public:
  explicit ShadowMaterialHandler(engine::Renderer& renderer);

  void ToggleMaterials(bool shadowEnabled);
  void SetMeshMaterial(engine::MaterialPtr material);

 private:
  engine::Renderer* _renderer = nullptr;
  std::vector<engine::MaterialPtr> _meshWithoutShadowMaterials;
  std::vector<engine::MaterialPtr> _meshWithShadowMaterials;
};

}  // namespace effects
