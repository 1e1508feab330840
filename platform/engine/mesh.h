#pragma once
// Mesh is geometry data: vertices, normals, one triangle list (submesh 0),
// per-vertex colours and two texture-coordinate channels (channel 1 holds
// 3-vectors). Nothing is drawn; arrays are kept exactly as set, so their
// lengths need not agree. Meshes are shared by pointer. MeshFilter is the
// component that holds an object's shared mesh. Frame-loop only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> triangles;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector3> uv2;

  static MeshPtr Create() { return std::make_shared<Mesh>(); }
  // The box around every vertex; an empty box at the origin without vertices.
  Bounds GetBounds() const;
};

class MeshFilter : public Component {
 public:
  const MeshPtr& SharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

 private:
  MeshPtr mesh_;
};

}  // namespace engine
