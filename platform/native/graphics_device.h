#pragma once

// GraphicsDevice holds the facts of a world's device that decide what the
// procedural effects may generate: the graphics shader level (above 44 GPU
// structured buffers exist) and whether GPU instancing is supported. The
// desktop build reports a capable device; tests inject a weaker one through
// the setters. Frame-loop only.

#include <cstdint>

namespace engine {
class World;
}  // namespace engine

namespace native {

class GraphicsDevice {
 public:
  // Why 45: the lowest level with compute (structured) buffers.
  static constexpr int32_t kDefaultShaderLevel = 45;

  // The world's device facts, made on first use.
  static GraphicsDevice& Of(engine::World& world);

  int32_t GraphicsShaderLevel() const { return shader_level_; }
  bool SupportsInstancing() const { return instancing_; }

  // ---- Test hooks ----
  void SetGraphicsShaderLevel(int32_t level) { shader_level_ = level; }
  void SetSupportsInstancing(bool supported) { instancing_ = supported; }

 private:
  int32_t shader_level_ = kDefaultShaderLevel;
  bool instancing_ = true;
};

}  // namespace native
