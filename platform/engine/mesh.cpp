/*
 * Grows a mesh's box from its first vertex, so the origin isn't drawn in.
 */
#include "platform/engine/mesh.h"

namespace engine {

Bounds Mesh::GetBounds() const {
  Bounds b;
  if (vertices.empty()) return b;
  b.SetMinMax(vertices.front(), vertices.front());
  for (const Vector3& v : vertices) b.Encapsulate(v);
  return b;
}

}  // namespace engine
