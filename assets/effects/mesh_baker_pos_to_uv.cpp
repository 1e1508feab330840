/*
 * Collects the matching parts below a root into one mesh by walking the transform tree
 * recursively, then hides those parts and flags the material. The five member lists are scratch
 * space shared by Bake and MeshAppend: emptied first, filled during the walk, then moved into the
 * new mesh. The four per-vertex lists must grow in step, because one index addresses all of them.
 * Clear runs the opposite steps.
 */
#include "assets/effects/mesh_baker_pos_to_uv.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace effects {

using engine::Vector3;

bool MeshBakerPosToUV::IsOwn(const engine::Transform& t) const { return &t == &GetTransform(); }

void MeshBakerPosToUV::Bake() {
  if (bakeRoot) Bake(*bakeRoot);
  SetChildrenActive(bakeRoot, false);
  SetEnableShaderProperty(true);
}

void MeshBakerPosToUV::Bake(engine::Transform& group) {
  // The previous bake moved these lists away, and a moved-from vector has no guaranteed content,
  // so they are emptied before use.
  vertices_.clear();
  normals_.clear();
  triangles_.clear();
  uvs_.clear();
  centres_.clear();
  for (int i = 0; i < group.ChildCount(); ++i) MeshAppend(group, group.GetChild(i));
  auto mesh = engine::Mesh::Create();
  mesh->vertices = std::move(vertices_);
  mesh->normals = std::move(normals_);
  mesh->triangles = std::move(triangles_);
  mesh->uv = std::move(uvs_);
  mesh->uv2 = std::move(centres_);
  if (bakeMaterial) mesh->name = bakeMaterial->Name();
  engine::GameObject& own = GetGameObject();
  // Existing components are reused, so baking again swaps the mesh and does not stack up a second
  // filter or renderer.
  auto* filter = own.GetComponent<engine::MeshFilter>();
  if (!filter) filter = own.AddComponent<engine::MeshFilter>();
  auto* renderer = own.GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = own.AddComponent<engine::MeshRenderer>();
  filter->SetSharedMesh(std::move(mesh));
  renderer->SetSharedMaterial(bakeMaterial);
  renderer->SetShadowCasting(engine::ShadowCastingMode::kOff);
}

void MeshBakerPosToUV::MeshAppend(engine::Transform& root, engine::Transform& t) {
  // Returning here skips everything below the baker's own object too, not just the object itself.
  if (IsOwn(t)) return;
  const auto* renderer = t.GetGameObject().GetComponent<engine::MeshRenderer>();
  const auto* filter = t.GetGameObject().GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  if (renderer && mesh && bakeMaterial && renderer->SharedMaterial() == bakeMaterial) {
    // Taken before this part's vertices are added: with 4 vertices already merged, its triangle 0,
    // 1, 2 becomes 4, 5, 6.
    const int base = static_cast<int>(vertices_.size());
    for (const int index : mesh->triangles) triangles_.push_back(index + base);
    // This stays in world space, unlike the vertices below, which go from the part's space through
    // world space into the root's.
    const Vector3 centre = t.Position();
    for (size_t v = 0; v < mesh->vertices.size(); ++v) {
      vertices_.push_back(root.InverseTransformPoint(t.TransformPoint(mesh->vertices[v])));
      // Missing normals and texture coordinates are filled with zeros; skipping them would shift
      // the entries of later parts against their vertices.
      const Vector3 normal = v < mesh->normals.size() ? mesh->normals[v] : Vector3::Zero();
      normals_.push_back(root.InverseTransformDirection(t.TransformDirection(normal)));
      uvs_.push_back(v < mesh->uv.size() ? mesh->uv[v] : engine::Vector2::Zero());
      centres_.push_back(centre);
    }
  }
  // Outside the condition on purpose: a part that does not match, such as an empty group node, can
  // still have matching descendants.
  for (int i = 0; i < t.ChildCount(); ++i) MeshAppend(root, t.GetChild(i));
}

void MeshBakerPosToUV::SetChildrenActive(engine::Transform* t, bool active) {
  if (!t) return;
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::Transform& c = t->GetChild(i);
    if (IsOwn(c)) continue;
    const auto* renderer = c.GetGameObject().GetComponent<engine::Renderer>();
    if (renderer && bakeMaterial && renderer->SharedMaterial() == bakeMaterial) {
      c.GetGameObject().SetActive(active);
      c.GetGameObject().SetTag(active ? kUntaggedTag : kEditorOnlyTag);
    }
    SetChildrenActive(&c, active);
  }
}

void MeshBakerPosToUV::SetEnableShaderProperty(bool enabled) {
  if (bakeMaterial) bakeMaterial->SetInt(kBakedCenterProperty, enabled ? 1 : 0);
}

// The state is read from the components and not from a stored flag, so any filter and renderer
// pair on this object counts as baked.
bool MeshBakerPosToUV::IsBaked() const {
  return GetGameObject().GetComponent<engine::MeshFilter>() && GetGameObject().GetComponent<engine::MeshRenderer>();
}

void MeshBakerPosToUV::Clear() {
  engine::World& world = GetWorld();
  // Immediate destruction lets IsBaked answer false as soon as Clear returns.
  if (auto* filter = GetGameObject().GetComponent<engine::MeshFilter>()) world.DestroyImmediate(filter);
  if (auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>()) world.DestroyImmediate(renderer);
  SetChildrenActive(bakeRoot, true);
  SetEnableShaderProperty(false);
}

}  // namespace effects
