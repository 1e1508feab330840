#pragma once
// MeshBakerPosToUV is an authoring bake: it merges every part under
// `bakeRoot` whose renderer uses `bakeMaterial` into one mesh on its own
// object, each vertex remembering its part's world centre in texture channel
// 1, and hides the merged originals from game builds (inactive, tagged
// "EditorOnly"). Clear undoes it (originals active and "Untagged", no own
// mesh). The material's int "_BakedCenterInUV1" is 1 while baked, else 0.
// The baker's own object is never merged or hidden, so baking again replaces
// the own mesh instead of merging it into itself. Runs in the editor only.
// Frame-loop only.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"

namespace engine {
class Transform;
}  // namespace engine

namespace effects {

class MeshBakerPosToUV : public engine::Component {
 public:
  static constexpr const char* kBakedCenterProperty = "_BakedCenterInUV1";
  static constexpr const char* kEditorOnlyTag = "EditorOnly";
  static constexpr const char* kUntaggedTag = "Untagged";

  engine::Transform* bakeRoot = nullptr;
  engine::MaterialPtr bakeMaterial;

  // Bake from bakeRoot, hide the originals, switch the material to baked mode.
  void Bake();
  // Build and assign the merged mesh of `group`'s parts only.
  void Bake(engine::Transform& group);
  void Clear();
  bool IsBaked() const;
  void SetEnableShaderProperty(bool enabled);
  void SetChildrenActive(engine::Transform* t, bool active);

 private:
  void MeshAppend(engine::Transform& root, engine::Transform& t);
  bool IsOwn(const engine::Transform& t) const;

  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Vector3> normals_;
  std::vector<int> triangles_;
  std::vector<engine::Vector2> uvs_;
  std::vector<engine::Vector3> centres_;
};

}  // namespace effects
