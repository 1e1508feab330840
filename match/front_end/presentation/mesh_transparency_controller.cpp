/*
 * Saves the renderer's current material before overwriting it, since it could not be read back
 * afterwards; _materialTransparent must be set before Initialize runs, and an object without a
 * renderer leaves both other fields null.
 */
#include "match/front_end/presentation/mesh_transparency_controller.h"

#include "platform/engine/console.h"
#include "platform/engine/renderer.h"
#include "platform/engine/world.h"

namespace front_end {

void MeshTransparencyController::Initialize() {
  _renderer = GetComponent<engine::MeshRenderer>();
  if (_renderer == nullptr) _renderer = GetComponent<engine::SkinnedMeshRenderer>();
  if (_renderer == nullptr) {
    GetWorld().GetConsole().LogError("MeshTransparencyController: " + Name() + " has no mesh renderer, skipped");
    return;
  }
  _materialOpaque = _renderer->SharedMaterial();
  _renderer->SetSharedMaterial(_materialTransparent);
}

}  // namespace front_end
