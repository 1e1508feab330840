#pragma once
// The procedural drawing of a world: GPU structured buffers and draw calls
// without meshes, whose vertices the material's vertex program builds from the
// vertex index. The headless engine draws nothing: Graphics::Of(world) records
// every draw call of the current frame, in call order, for tests to read, and
// drops them when the next frame begins. Frame-loop only.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/shader_values.h"

namespace engine {

class World;

// A GPU buffer of `Count()` elements of `Stride()` bytes. Release frees it; a
// released buffer keeps its sizes but holds no data.
class ComputeBuffer {
 public:
  ComputeBuffer(int count, int stride) : count_(count), stride_(stride), data_(size_t(count) * size_t(stride)) {}
  int Count() const { return count_; }
  int Stride() const { return stride_; }
  bool IsValid() const { return !released_; }
  // Copies count elements of T; REQUIRES: sizeof(T) == Stride(), count <= Count().
  template <typename T>
  void SetData(const T* elements, size_t count) {
    std::memcpy(data_.data(), elements, count * sizeof(T));
  }
  template <typename T>
  T Element(size_t index) const {
    T t;
    std::memcpy(&t, data_.data() + index * sizeof(T), sizeof(T));
    return t;
  }
  void Release() {
    released_ = true;
    data_.clear();
    data_.shrink_to_fit();
  }

 private:
  int count_;
  int stride_;
  std::vector<uint8_t> data_;
  bool released_ = false;
};

enum class MeshTopology : uint8_t { kTriangles };

struct ProceduralDraw {
  MaterialPtr material;
  Bounds bounds;
  MeshTopology topology = MeshTopology::kTriangles;
  int vertexCount = 0;
  int instanceCount = 1;
  MaterialPropertyBlock properties;
  ShadowCastingMode castShadows = ShadowCastingMode::kOn;
  bool receiveShadows = true;
  int layer = 0;
};

class Graphics {
 public:
  static Graphics& Of(World& world);
  void DrawProcedural(ProceduralDraw draw);
  // The draws of the current frame, in call order.
  const std::vector<ProceduralDraw>& Draws();

 private:
  // Forgets the draws of earlier frames.
  void Roll();

  World* world_ = nullptr;
  std::vector<ProceduralDraw> draws_;
  int64_t frame_ = -1;
};

}  // namespace engine
