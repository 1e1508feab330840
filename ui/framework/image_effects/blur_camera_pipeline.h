#pragma once

// The three interchangeable pipelines of BlurCamera (blur_camera.h), each a
// component on the BlurCamera's object:
//   BlurOnPostRender   gives the camera a full-size pooled target before it
//                      renders and blurs that image after it has rendered;
//                      a static run then deactivates the object (stopping
//                      its camera).
//   BlurOnRenderImage  an image effect on the camera's finished image: copies
//                      it to the destination through the flip material and
//                      blurs it; a plain copy until set up.
//   BlurOnCameraEvent  attaches, at a fixed stage of the camera's render, a
//                      command list that copies the camera's current image
//                      at RtSize into the result (no blur material, no
//                      global); a static run stops once the camera has
//                      rendered one frame with it.
// A pipeline disables itself when created and does nothing until Run; Stop
// hands the current result to the owner's callback (on every stop). Each
// render replaces the result with a new pooled texture and returns the
// previous one. Frame-loop only.

#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/command_buffer.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/rendering.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"

namespace framework::image_effects {

class BlurCamera;

class IBlurCameraPipeline {
 public:
  virtual ~IBlurCameraPipeline() = default;
  virtual void Setup(engine::Camera* blurCamera, BlurCamera* blurCameraPp, engine::MaterialPtr blitFlipMat) = 0;
  virtual void Run(bool runOnce) = 0;
  virtual void Stop(bool stopCamera) = 0;
  // Stops, releases the command list and the result, destroys the component.
  virtual void RemoveComponent() = 0;
  // The render texture that holds the result, or null before the first render.
  virtual engine::RenderTexturePtr GetRenderTexture() = 0;
};

class BlurCameraPipeline : public engine::Component, public IBlurCameraPipeline {
 public:
  void Setup(engine::Camera* blurCamera, BlurCamera* blurCameraPp, engine::MaterialPtr blitFlipMat) override;
  void Run(bool runOnce) override;
  void Stop(bool stopCamera) override;
  void RemoveComponent() override;
  engine::RenderTexturePtr GetRenderTexture() override { return DstRenderTexture; }

  // The camera given to Setup; when it is gone, the one on this object.
  engine::Camera* BlurCameraOrOwn() const;
  BlurCamera* BlurCameraPp() const { return blurCameraPp_.Get(); }
  const std::shared_ptr<engine::CommandBuffer>& Commands() const { return commandBuffer_; }

  engine::MaterialPtr BlitFlipMat;
  bool ComponentLoaded = false;
  engine::RenderTexturePtr DstRenderTexture;
  bool RunOnce = false;

 protected:
  void Awake() override { SetEnabled(false); }
  // The pipeline's list, created on first need, cleared otherwise.
  engine::CommandBuffer& FreshCommands(const char* name);
  // Replaces DstRenderTexture and records the owner's blur of `source` into it, then runs it.
  void BlurInto(const engine::RenderTargetIdentifier& source, const char* list_name);

  engine::Weak<engine::Camera> _blurCamera;
  engine::Weak<BlurCamera> blurCameraPp_;
  std::shared_ptr<engine::CommandBuffer> commandBuffer_;
};

class BlurOnPostRender : public BlurCameraPipeline, public engine::ICameraRenderCallbacks {
 public:
  void OnPreRender() override;
  void OnPostRender() override;

 private:
  // The target this pipeline gave the camera (identity only), or null.
  const engine::RenderTexture* givenTarget_ = nullptr;
};

class BlurOnRenderImage : public BlurCameraPipeline, public engine::IImageEffect {
 public:
  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;
};

class BlurOnCameraEvent : public BlurCameraPipeline {
 public:
  void Run(bool runOnce) override;
  void Stop(bool stopCamera) override;
  void AttachCommandBuffer();
  void DetachCameraBuffer();
  void SetCameraEvent(engine::CameraEvent stage) { _cameraEvent = stage; }
  engine::CameraEvent GetCameraEvent() const { return _cameraEvent; }

 private:
  engine::Routine StopAfterOneRender();

  engine::CameraEvent _cameraEvent = engine::CameraEvent::kAfterEverything;
  // The camera the list is attached to.
  engine::Weak<engine::Camera> attachedTo_;
};

}  // namespace framework::image_effects
