/*
 * Merges the arena's static objects, stores each quad's world position in its mesh and turns the
 * arena for the second player.
 */
#include "match/front_end/art/arena_static_batching.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/static_batching.h"
#include "platform/engine/transform.h"

namespace front_end {

void ArenaStaticBatching::SetFlip(bool flip) {
  GetTransform().SetRotation(flip ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f) : engine::Quaternion::Identity());
}

void ArenaStaticBatching::Bake() {
  if (!baked && !gameObjects.empty()) {
    engine::StaticBatching::Combine(GetWorld(), gameObjects, &GetGameObject());
    for (LocalSpaceToUV* quads : GetGameObject().GetComponentsInChildren<LocalSpaceToUV>()) {
      LocalSpaceToUV::ApplyRecursively(quads->GetTransform());
    }
  }
  baked = true;
}

void LocalSpaceToUV::ApplyRecursively(engine::Transform& t) {
  auto* filter = t.GetGameObject().GetComponent<engine::MeshFilter>();
  if (filter != nullptr && filter->SharedMesh() != nullptr && filter->SharedMesh()->vertices.size() == 4) {
    // The mesh may be shared with other objects, so the position goes into a copy and the original
    // stays untouched.
    const engine::Mesh& shared = *filter->SharedMesh();
    engine::MeshPtr mesh = engine::Mesh::Create();
    mesh->vertices = shared.vertices;
    mesh->triangles = shared.triangles;
    mesh->uv = shared.uv;
    // Read at bake time; a later SetFlip does not rewrite it. All four corners get the same value,
    // the transform's position, not their own.
    mesh->uv2.assign(4, t.Position());
    filter->SetSharedMesh(std::move(mesh));
  }
  for (int i = 0; i < t.ChildCount(); ++i) ApplyRecursively(t.GetChild(i));
}

}  // namespace front_end
