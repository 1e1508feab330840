#pragma once
// ProceduralComponent is the base of the scene components that draw with one
// procedural draw call per frame and no mesh: the designer's material and
// shadow settings, the property block made on first generation, at most one
// GPU buffer (replaced buffers are released first) and the draw itself.
// ProceduralParticles adds the particle count and shape. Generation runs when
// the component starts and again on every editor change (OnValidate); the
// draw follows every frame (LateUpdate). Frame-loop only.
#include <memory>

#include "assets/effects/particle_geometry.h"
#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/matrix4x4.h"

namespace effects {

class ProceduralComponent : public engine::Component {
 public:
  engine::MaterialPtr material;
  bool castShadows = true;
  bool receiveShadows = true;
  std::shared_ptr<engine::MaterialPropertyBlock> block;

  // An editor change of a setting.
  virtual void OnValidate() {}
  const std::shared_ptr<engine::ComputeBuffer>& computebuffer() const { return buffer_; }

 protected:
  void OnDestroy() override { ReleaseBuffer(); }

  void EnsureBlock();
  void ReleaseBuffer();
  // Replaces the buffer with a new one holding `elements`.
  template <typename T>
  void UploadBuffer(const std::vector<T>& elements, const char* property) {
    ReleaseBuffer();
    buffer_ = std::make_shared<engine::ComputeBuffer>(static_cast<int>(elements.size()), static_cast<int>(sizeof(T)));
    buffer_->SetData(elements.data(), elements.size());
    block->SetBuffer(property, buffer_);
  }
  // Whether the device offers GPU buffers.
  bool BuffersAvailable();
  engine::Matrix4x4 WorldMatrix() const;
  // The world-space box around `local` moved by the object's matrix.
  engine::Bounds WorldBounds(const engine::Bounds& local) const;
  void Draw(const engine::Bounds& world_bounds, int vertex_count, int layer);

 private:
  std::shared_ptr<engine::ComputeBuffer> buffer_;
};

class ProceduralParticles : public ProceduralComponent {
 public:
  static constexpr int kMaxCount = 1'000'000;

  int count = 1000;
  ParticleGeometry::GeometryType geometryType = ParticleGeometry::GeometryType::Quad;

 protected:
  // Clamps the stored count to 1 ... kMaxCount and makes the block.
  void PrepareGeneration();
  int VerticesFor(int particles) const { return particles * ParticleGeometry::PrimitiveCount(geometryType) * 3; }
};

// Particles whose points live in a GPU buffer: generated when started and on
// every editor change (the old buffer released first), only on devices with
// GPU buffers.
class BufferedParticles : public ProceduralParticles {
 public:
  virtual void GeneratePoints() = 0;
  void OnValidate() override {
    ReleaseBuffer();
    if (BuffersAvailable()) GeneratePoints();
  }

 protected:
  void Start() override {
    if (BuffersAvailable()) GeneratePoints();
  }
};

}  // namespace effects
