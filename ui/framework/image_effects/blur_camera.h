#pragma once

// BlurCamera is the camera blur behind popups and overlays: a component on a
// camera's object that takes the image its camera renders, reduces it to
// RtSize, blurs it one axis at a time in BlurPasses rounds with blurMat, and
// publishes the result as a global shader texture (for a non-empty name)
// and to the callback of the last static run. A static run blurs one render
// and stops; a dynamic run blurs every render until StopBlur.
//
// The work is done by one pipeline component (blur_camera_pipeline.h)
// attached to the same object at the first run and kept for the object's
// life: the post-render one (dummyCamera), the image-effect one, or, for the
// overloads with a camera stage, the camera-stage one; later runs never
// change its kind or stage. Destroying the BlurCamera removes the pipeline
// and returns its texture to the pool, without calling the callback. A
// texture handed out stays valid until the pipeline renders again; a
// material or global that still shows it keeps the pool from reusing it.
// Without a camera nothing is drawn. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/command_buffer.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/weak.h"

namespace framework::image_effects {

class IBlurCameraPipeline;

enum class BlurPasses : int32_t { kNone = 0, kSingle = 1, kDouble = 2 };

// A size in whole pixels.
struct RenderSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const RenderSize&) const = default;
};

class BlurCamera : public engine::Component {
 public:
  using FinishedRenderCallback = std::function<void(const engine::RenderTexturePtr&)>;

  // Why 16384: no device renders larger, and the truncation stays defined.
  static constexpr int32_t kMaxRtSidePixels = 16384;

  // ---- Template fields ----
  // The camera to blur; when unset, the camera on this object.
  engine::Weak<engine::Camera> blurCamera;
  engine::MaterialPtr blurMat;
  engine::MaterialPtr blitFlipMat;
  // true: the post-render pipeline; false: the image-effect one.
  bool dummyCamera = true;
  // Step of the blur in texels of the reduced target.
  float blurRange = 1.0f;
  // Size of the reduced target as a fraction of the camera's pixel size.
  float renderTargetSize = 0.25f;
  BlurPasses blurPasses = BlurPasses::kDouble;

  // Stores the callback, attaches the post-render or image-effect pipeline
  // when none is attached, and blurs the next render.
  void RunStatic(const std::string& globalTextureName, FinishedRenderCallback onCompleteCallback);
  // As RunStatic, blurring every render; the stored callback stays.
  void RunDynamic(const std::string& globalTextureName);
  // The same, attaching the camera-stage pipeline for `stage` when none is attached.
  void RunStatic(const std::string& globalTextureName, engine::CameraEvent stage,
                 FinishedRenderCallback onCompleteCallback);
  void RunDynamic(const std::string& globalTextureName, engine::CameraEvent stage);
  // Stop(false) on the pipeline; nothing without one.
  void StopBlur();
  // Makes the camera render once, at once.
  void Render();
  // The camera field, else the camera on this object (looked up once); may be null.
  engine::Camera* BlurCameraInst();
  // renderTargetSize x the camera's pixel size, in single precision,
  // truncated; read anew at every call. A side below one pixel (or not a
  // number) is one pixel, one above kMaxRtSidePixels that many.
  RenderSize RtSize();

  // ---- Used by the pipelines ----
  // Records the blur of `srcRt` into `dstRt` (order in blur_camera.cpp),
  // then the global texture when the name is not empty.
  void BuildCommandBuffer(engine::CommandBuffer& cmd, const engine::RenderTargetIdentifier& srcRt,
                          const engine::RenderTexturePtr& dstRt);
  // Returns `rt` to the pool when it holds a texture, then puts a pooled
  // temporary of RtSize there (no depth, default format) with its storage
  // released, to be made afresh by the first draw.
  void RecreateRenderTexture(engine::RenderTexturePtr& rt);
  // Calls the stored callback, when one is set, with the pipeline's texture.
  void PipelineFinishedRender();

  // ---- Test hooks ----
  IBlurCameraPipeline* PipelineComponent() const;
  const std::string& GlobalTextureName() const { return _globalTextureName; }

 protected:
  void OnDestroy() override;

 private:
  template <typename Pipeline>
  Pipeline& TakeOrAdd();
  // The post-render or image-effect pipeline, when none is attached yet.
  void AttachDefaultPipeline();
  void Run(bool runOnce, const std::string& name);

  // Frame-loop state.
  engine::Weak<engine::Camera> ownCamera_;
  bool ownCameraLooked_ = false;
  FinishedRenderCallback _finishedRenderCallback;
  std::string _globalTextureName;
  engine::Weak<engine::Component> _pipelineComponent;
};

}  // namespace framework::image_effects
