#pragma once

// Rendering is the world's render layer: the render phase of every frame,
// the renders of single cameras, copies through material passes and the
// running of command lists. Nothing is drawn: every draw is recorded, in
// order, with what it read, what it drew into, its material, pass and the
// shader values it saw, and tests read that list. Frame-loop only.
//
// The render phase (World::RunFrame, after the post-late-update hooks)
// renders every enabled camera of an active object, by ascending depth,
// equal depths in the order the cameras were enabled. One render of a
// camera, in order:
//   1. OnPreRender of the enabled ICameraRenderCallbacks on its object.
//   2. The target is its target texture (the screen when none). With enabled
//      IImageEffect components on the object, the scene goes into a pooled
//      temporary of the camera's pixel size (24-bit depth) instead.
//   3. Command lists at kBeforeDepthTexture; with a depth texture mode, the
//      depth draw; kAfterDepthTexture; kBeforeForwardOpaque; the scene draw;
//      the lists from kAfterForwardOpaque to kAfterForwardAlpha.
//   4. OnPostRender of the enabled ICameraRenderCallbacks.
//   5. Lists at kBeforeImageEffects; then each image effect in component
//      order with its source and destination: the first reads the scene,
//      each next one what the one before drew, the last draws into the
//      target; the temporaries between them go back to the pool at once.
//   6. Lists at kAfterImageEffects, then at kAfterEverything.
// A render started from inside a render of the same world runs nested, at
// most kMaxNestedRenders deep; deeper ones do nothing.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/command_buffer.h"
#include "platform/engine/event.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/weak.h"

namespace engine {

class World;

// Implemented by components that act around the renders of the camera on
// their object, while they are enabled.
class ICameraRenderCallbacks {
 public:
  virtual ~ICameraRenderCallbacks() = default;
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
};

// Implemented by components that turn the finished image of the camera on
// their object into another, while they are enabled. A null destination is
// the screen.
class IImageEffect {
 public:
  virtual ~IImageEffect() = default;
  virtual void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& destination) = 0;
};

enum class RecordedDrawKind : uint8_t { kScene, kDepthTexture, kBlit };

// A texture by id (0: the screen, or none for a source), and the name of
// the command-list temporary it was known as ("" otherwise).
struct RecordedTarget {
  uint64_t textureId = 0;
  std::string temporary;
  bool operator==(const RecordedTarget&) const = default;
};

struct RecordedDraw {
  RecordedDrawKind kind = RecordedDrawKind::kBlit;
  // The object name of the rendering camera ("" outside camera renders).
  std::string camera;
  RecordedTarget source;
  // Target 0 of the draw; a draw into several bound targets lists targets
  // 1 and up in moreDestinations.
  RecordedTarget destination;
  std::vector<RecordedTarget> moreDestinations;
  // Whose depth buffer a draw into several targets used (0: none).
  uint64_t depthBufferId = 0;
  // Whether every texture drawn into had its contents marked discardable.
  bool discarded = false;
  // Null for a plain copy and for scene and depth draws.
  MaterialPtr material;
  int pass = -1;
  // What the material's shader saw: the globals overlaid by the material's
  // own values and "_MainTex" = the source. Textures here hold no render
  // texture (Texture::renderTexture is null); they keep names and sizes.
  ShaderValues values;
};

class Rendering {
 public:
  static constexpr int kMaxNestedRenders = 4;

  static Rendering& Of(World& world);

  // One render of `camera` (order above), whatever its enabled state.
  void Render(Camera& camera);
  // Draws `source` (null: the screen) into `destination` (null: the screen):
  // a plain copy without a material, else `pass` of `material` with source as
  // its main texture. The destination's storage is made, its contents valid.
  void Blit(const RenderTexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material = nullptr,
            int pass = -1);
  // Binds up to the device's supportedRenderTargetCount colour targets
  // (system_info.h) with one texture's depth buffer, for DrawFullScreen;
  // more than that, none, or a null one logs an error and binds nothing.
  // ActiveTarget() is then colour target 0. Any other draw, or
  // SetRenderTarget, binds a single target again.
  void SetRenderTargets(std::span<const RenderTexturePtr> colors, const RenderTexturePtr& depth);
  void SetRenderTarget(const RenderTexturePtr& target);
  // Draws `source` through `pass` of `material` into every bound target.
  void DrawFullScreen(const RenderTexturePtr& source, const MaterialPtr& material, int pass);
  // Runs the list at once; its temporaries not released go back to the pool
  // when it ends.
  void ExecuteCommandBuffer(const CommandBuffer& buffer);

  // The camera rendering now, or null.
  Camera* CurrentCamera() const { return current_camera_.Get(); }
  // What the last draw drew into (null: the screen).
  const RenderTexturePtr& ActiveTarget() const { return active_; }

  // The draws of the current frame, in order; dropped when the next frame
  // begins (their storage is reused, so a warm frame records without
  // allocating). Valid until the next draw.
  std::span<const RecordedDraw> Draws();
  void ClearDraws() { draw_count_ = 0; }

  // Cameras register themselves while enabled (camera.cpp).
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

 private:
  struct Temporary {
    std::string name;
    RenderTexturePtr texture;
  };
  struct Resolved {
    bool ok = false;
    RenderTexturePtr texture;
    RecordedTarget recorded;
  };

  void Bind(World& world);
  void RenderFrame();
  void RunStage(Camera& camera, CameraEvent stage);
  void CallRenderCallbacks(GameObject& object, bool pre);
  void Run(const RenderCommand& command, size_t temporaries_base, const std::string& list_name);
  Resolved Resolve(const RenderTargetIdentifier& id, size_t temporaries_base) const;
  RecordedDraw& NewDraw(RecordedDrawKind kind);
  RecordedDraw& Record(RecordedDrawKind kind, const RecordedTarget& source, const RenderTexturePtr& source_texture,
                       const RecordedTarget& destination, const MaterialPtr& material, int pass);
  // A single bound target.
  void SetActive(RenderTexturePtr target);
  static RecordedTarget TargetOf(const RenderTexturePtr& texture) { return {texture ? texture->Id() : 0, {}}; }

  // Fixed after Bind.
  World* world_ = nullptr;
  Subscription render_hook_;

  // Frame-loop state.
  std::vector<Weak<Camera>> cameras_;
  std::vector<Weak<Camera>> frame_cameras_;
  std::vector<Temporary> temporaries_;
  std::vector<IImageEffect*> effects_;
  // The first draw_count_ are this frame's.
  std::vector<RecordedDraw> draws_;
  size_t draw_count_ = 0;
  int64_t draws_frame_ = -1;
  Weak<Camera> current_camera_;
  RenderTexturePtr camera_target_;
  RenderTexturePtr active_;
  // Colour targets 1 and up, and the depth buffer, of a multi-target binding.
  std::vector<RenderTexturePtr> more_active_;
  RenderTexturePtr active_depth_;
  int depth_ = 0;
};

}  // namespace engine
