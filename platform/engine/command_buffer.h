#pragma once

// CommandBuffer is a recorded list of rendering commands: temporary targets
// got and released by name, copies between targets through a material pass,
// global shader values, run at once (Rendering::ExecuteCommandBuffer) or at a
// stage of a camera's render (Camera::AddCommandBuffer). Recording does
// nothing else; the list runs as often as it is executed, until cleared.
// A list names textures without holding them: a texture gone by the time the
// list runs makes that command log an error and do nothing. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/shader_values.h"

namespace engine {

enum class BuiltinRenderTarget : uint8_t {
  // What the rendering camera renders into (the screen outside a render).
  kCameraTarget,
  // What the last draw drew into.
  kCurrentActive,
};

// Names a target: a render texture (null: the screen), a temporary of the
// running list by name, or a built-in target.
class RenderTargetIdentifier {
 public:
  enum class Kind : uint8_t { kScreen, kTexture, kTemporary, kCameraTarget, kCurrentActive };

  RenderTargetIdentifier() = default;
  RenderTargetIdentifier(const RenderTexturePtr& texture)  // NOLINT: a texture names itself
      : kind_(texture ? Kind::kTexture : Kind::kScreen), texture_(texture) {}
  RenderTargetIdentifier(std::string temporary)  // NOLINT: as the list names it
      : kind_(Kind::kTemporary), name_(std::move(temporary)) {}
  RenderTargetIdentifier(const char* temporary) : RenderTargetIdentifier(std::string(temporary)) {}  // NOLINT
  RenderTargetIdentifier(BuiltinRenderTarget builtin)                                                // NOLINT
      : kind_(builtin == BuiltinRenderTarget::kCameraTarget ? Kind::kCameraTarget : Kind::kCurrentActive) {}

  Kind GetKind() const { return kind_; }
  // The texture, or null once it is gone (kTexture only).
  RenderTexturePtr Texture() const { return texture_.lock(); }
  const std::string& TemporaryName() const { return name_; }

 private:
  Kind kind_ = Kind::kScreen;
  std::weak_ptr<RenderTexture> texture_;
  std::string name_;
};

struct RenderCommand {
  enum class Kind : uint8_t { kGetTemporary, kReleaseTemporary, kBlit, kSetGlobal, kSetGlobalTexture };
  Kind kind = Kind::kBlit;
  // The temporary or global value named.
  std::string name;
  RenderTextureDescriptor descriptor;
  RenderTargetIdentifier source;
  RenderTargetIdentifier destination;
  MaterialPtr material;
  int pass = -1;
  ShaderValues::Value value;
};

class CommandBuffer {
 public:
  CommandBuffer() = default;
  explicit CommandBuffer(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Forgets every command.
  void Clear() { commands_.clear(); }

  // A pooled temporary under `name` while the list runs; one not released by
  // the list goes back to the pool when the list ends.
  void GetTemporaryRT(std::string name, int width, int height, int depth_bits = 0,
                      FilterMode filter = FilterMode::kPoint,
                      RenderTextureFormat format = RenderTextureFormat::kDefault);
  void ReleaseTemporaryRT(std::string name);
  // Copies `source` into `destination`: plainly without a material, else
  // through `pass` of `material` (-1: all its passes) with `source` as its
  // main texture.
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, MaterialPtr material = nullptr,
            int pass = -1);
  void SetGlobalFloat(std::string name, float value) { SetGlobal(std::move(name), value); }
  void SetGlobalInt(std::string name, int value) { SetGlobal(std::move(name), value); }
  void SetGlobalVector(std::string name, Vector4 value) { SetGlobal(std::move(name), value); }
  void SetGlobalVectorArray(std::string name, std::vector<Vector4> values) {
    SetGlobal(std::move(name), std::move(values));
  }
  void SetGlobalMatrix(std::string name, const Matrix4x4& value) { SetGlobal(std::move(name), value); }
  void SetGlobalTexture(std::string name, RenderTargetIdentifier texture);

  const std::vector<RenderCommand>& Commands() const { return commands_; }
  size_t CommandCount() const { return commands_.size(); }

 private:
  void SetGlobal(std::string name, ShaderValues::Value value);

  std::string name_;
  std::vector<RenderCommand> commands_;
};

}  // namespace engine
