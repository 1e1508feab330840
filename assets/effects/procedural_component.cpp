/*
 * Holds the shared steps of procedural drawing: making the property block, dropping the GPU
 * buffer, asking for device support and filling in the draw call. Generation has to make the block
 * first, because both the buffer upload and the draw write through it.
 */
#include "assets/effects/procedural_component.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/native/graphics_device.h"

namespace effects {

namespace {
// Why 44: levels above it have GPU structured buffers.
constexpr int kLastLevelWithoutBuffers = 44;
}  // namespace

void ProceduralComponent::EnsureBlock() {
  if (!block) block = std::make_shared<engine::MaterialPropertyBlock>();
}

void ProceduralComponent::ReleaseBuffer() {
  if (!buffer_) return;
  // Released by hand and not left to the pointer, since computebuffer() hands out shared ownership
  // and another holder may outlive this one.
  buffer_->Release();
  buffer_.reset();
}

bool ProceduralComponent::BuffersAvailable() {
  // The comparison is strict: level 44 is refused and 45 is accepted.
  return native::GraphicsDevice::Of(GetWorld()).GraphicsShaderLevel() > kLastLevelWithoutBuffers;
}

engine::Matrix4x4 ProceduralComponent::WorldMatrix() const { return engine::LocalToWorldMatrix(GetTransform()); }

engine::Bounds ProceduralComponent::WorldBounds(const engine::Bounds& local) const {
  return local.Transformed(WorldMatrix());
}

void ProceduralComponent::Draw(const engine::Bounds& world_bounds, int vertex_count, int layer) {
  engine::ProceduralDraw draw;
  draw.material = material;
  draw.bounds = world_bounds;
  draw.vertexCount = vertex_count;
  // Dereferences the block, so EnsureBlock must have run before the first draw.
  draw.properties = *block;
  draw.castShadows = castShadows ? engine::ShadowCastingMode::kOn : engine::ShadowCastingMode::kOff;
  draw.receiveShadows = receiveShadows;
  draw.layer = layer;
  engine::Graphics::Of(GetWorld()).DrawProcedural(std::move(draw));
}

void ProceduralParticles::PrepareGeneration() {
  // The clamped value is written back to the setting: 0 becomes 1. At 18 corners a particle the
  // largest count gives 18,000,000 vertices, which fits an int.
  count = std::clamp(count, 1, kMaxCount);
  EnsureBlock();
}

}  // namespace effects
