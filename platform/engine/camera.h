#pragma once

// Camera is a component that views the scene through its object's world
// position and rotation, looking along its forward (+z) axis. Nothing is
// drawn: it answers the projections between world points and screen pixels
// that interfaces and touch input need, for its viewport of the world's
// screen, and carries the settings screens read and write (depth, culling
// mask, clip planes). The transform's scale is ignored. Every enabled camera
// on an active object renders once per frame in the render phase, by depth
// (rendering.h has the order of one render); its renders are recorded, not
// drawn. Frame-loop only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  // Unit length.
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags : uint8_t { kSkybox, kSolidColor, kDepth, kNothing };

// What a camera renders besides its image, for shaders that read it; flags.
enum class DepthTextureMode : uint8_t { kNone = 0, kDepth = 1, kDepthNormals = 2 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(DepthTextureMode mode, DepthTextureMode flag) {
  return (static_cast<uint8_t>(mode) & static_cast<uint8_t>(flag)) != 0;
}

// The stages of one camera render at which attached command lists run, in
// the order they come.
enum class CameraEvent : uint8_t {
  kBeforeDepthTexture,
  kAfterDepthTexture,
  kBeforeForwardOpaque,
  kAfterForwardOpaque,
  kBeforeSkybox,
  kAfterSkybox,
  kBeforeForwardAlpha,
  kAfterForwardAlpha,
  kBeforeImageEffects,
  kAfterImageEffects,
  kAfterEverything,
};

class CommandBuffer;
class RenderTexture;

class Camera : public Component {
 public:
  // Why "MainCamera": the tag that makes a camera the main one.
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged kMainCameraTag, or null.
  static Camera* Main(const World& world);

  // Higher depth renders later, above lower ones.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units (orthographic).
  float OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size) { orthographic_size_ = size; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  float NearClipPlane() const { return near_clip_; }
  void SetNearClipPlane(float distance) { near_clip_ = distance; }
  float FarClipPlane() const { return far_clip_; }
  void SetFarClipPlane(float distance) { far_clip_ = distance; }
  int32_t CullingMask() const { return culling_mask_; }
  void SetCullingMask(int32_t mask) { culling_mask_ = mask; }
  CameraClearFlags ClearFlags() const { return clear_flags_; }
  void SetClearFlags(CameraClearFlags flags) { clear_flags_ = flags; }
  // Viewport in fractions of the screen (0..1, lower-left origin).
  Rect ViewportRect() const { return viewport_; }
  void SetViewportRect(Rect viewport) { viewport_ = viewport; }

  // The viewport in screen pixels.
  Rect PixelRect() const;
  float PixelWidth() const { return PixelRect().width; }
  float PixelHeight() const { return PixelRect().height; }
  float Aspect() const;

  // x, y in screen pixels, z the distance in front of the camera along its
  // forward axis (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // A screen pixel (x, y) at z world units in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray through a screen pixel: from the camera's position along the
  // view (perspective), or from the pixel's point on the camera plane along
  // forward (orthographic).
  Ray ScreenPointToRay(Vector2 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

  // ---- Rendering (rendering.h) ----
  // Where the camera renders: a render texture, or the screen when null.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_texture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_texture_ = std::move(texture); }
  DepthTextureMode GetDepthTextureMode() const { return depth_texture_mode_; }
  void SetDepthTextureMode(DepthTextureMode mode) { depth_texture_mode_ = mode; }
  // Attached lists run at their stage of every render, in the order attached;
  // attaching the same list twice runs it twice.
  void AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer);
  // Detaches every attachment of that list at that stage; nothing when none.
  void RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent stage);
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent stage) const;
  const std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>>& CommandBuffers() const {
    return command_buffers_;
  }
  // Renders at once, also when the camera is disabled or its object inactive.
  void Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float depth_ = 0.0f;
  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  float field_of_view_ = 60.0f;
  float near_clip_ = 0.3f;
  float far_clip_ = 1000.0f;
  int32_t culling_mask_ = -1;
  CameraClearFlags clear_flags_ = CameraClearFlags::kSkybox;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> target_texture_;
  DepthTextureMode depth_texture_mode_ = DepthTextureMode::kNone;
  std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> command_buffers_;
};

}  // namespace engine
