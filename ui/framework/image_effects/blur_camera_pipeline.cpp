/*
 * Runs the work of a BlurCamera at one of three moments: after the camera's render, during its
 * image-effect pass, or at a camera stage through an attached command list. The base class holds
 * what they share: Setup links owner and camera, Run enables the component, Stop disables it and
 * reports to the owner, and RemoveComponent gives the texture back. The first two kinds record and
 * execute their commands at once through BlurInto, whereas the third leaves its list on the camera
 * until it is stopped.
 */
#include "ui/framework/image_effects/blur_camera_pipeline.h"

#include <utility>

#include "core/coroutine_wrapper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/framework/image_effects/blur_camera.h"

namespace framework::image_effects {

// ---- BlurCameraPipeline ----

void BlurCameraPipeline::Setup(engine::Camera* blurCamera, BlurCamera* blurCameraPp, engine::MaterialPtr blitFlipMat) {
  _blurCamera = blurCamera;
  blurCameraPp_ = blurCameraPp;
  BlitFlipMat = std::move(blitFlipMat);
  // Until this is set, the post-render kind does nothing and the image-effect kind just copies its
  // source.
  ComponentLoaded = true;
}

engine::Camera* BlurCameraPipeline::BlurCameraOrOwn() const {
  if (engine::Camera* camera = _blurCamera.Get()) return camera;
  return GetComponent<engine::Camera>();
}

void BlurCameraPipeline::Run(bool runOnce) {
  RunOnce = runOnce;
  // A static post-render run ends by deactivating the whole object, so a later run has to wake it
  // before enabling the component.
  GetGameObject().SetActive(true);
  SetEnabled(true);
}

// The owner is told last: its callback may start another run, and disabling after that would
// switch the new run off.
void BlurCameraPipeline::Stop(bool stopCamera) {
  if (stopCamera) GetGameObject().SetActive(false);
  SetEnabled(false);
  if (BlurCamera* owner = blurCameraPp_.Get()) owner->PipelineFinishedRender();
}

// Stopping comes first, while the texture is still held, because it reports to the owner. The
// texture returns to the pool before the component is destroyed, as nothing else here would give
// it back.
void BlurCameraPipeline::RemoveComponent() {
  Stop(false);
  commandBuffer_.reset();
  if (DstRenderTexture) {
    engine::RenderTexturePool::Of(GetWorld()).ReleaseTemporary(DstRenderTexture);
    DstRenderTexture.reset();
  }
  GetWorld().Destroy(this);
}

// One list is reused for all renders and cleared each time, since otherwise the commands of
// earlier renders would run again. The name counts only when the list is first made.
engine::CommandBuffer& BlurCameraPipeline::FreshCommands(const char* name) {
  if (!commandBuffer_) commandBuffer_ = std::make_shared<engine::CommandBuffer>(name);
  commandBuffer_->Clear();
  return *commandBuffer_;
}

void BlurCameraPipeline::BlurInto(const engine::RenderTargetIdentifier& source, const char* list_name) {
  BlurCamera* owner = blurCameraPp_.Get();
  if (!owner) return;
  // The target is replaced before recording because the commands refer to the texture held at that
  // moment.
  owner->RecreateRenderTexture(DstRenderTexture);
  engine::CommandBuffer& cmd = FreshCommands(list_name);
  owner->BuildCommandBuffer(cmd, source, DstRenderTexture);
  engine::Rendering::Of(GetWorld()).ExecuteCommandBuffer(cmd);
}

// ---- BlurOnPostRender ----

void BlurOnPostRender::OnPreRender() {
  engine::Camera* camera = BlurCameraOrOwn();
  // A camera that already has a target keeps it. Otherwise it gets a temporary of its own pixel
  // size, so that OnPostRender has a texture to read.
  if (!ComponentLoaded || !camera || camera->TargetTexture()) return;
  engine::RenderTexturePtr target = engine::RenderTexture::GetTemporary(
      GetWorld(), static_cast<int>(camera->PixelWidth()), static_cast<int>(camera->PixelHeight()));
  // A plain pointer, kept for comparison and never followed; it tells this target from one that
  // someone else sets during the render.
  givenTarget_ = target.get();
  camera->SetTargetTexture(std::move(target));
}

void BlurOnPostRender::OnPostRender() {
  engine::Camera* camera = BlurCameraOrOwn();
  if (!ComponentLoaded || !camera) return;
  BlurInto(camera->TargetTexture(), "BlurOnPostRender");
  // Only the target this pipeline gave goes back: one set by its owner stays.
  if (camera->TargetTexture() && camera->TargetTexture().get() == givenTarget_) {
    engine::RenderTexturePool::Of(GetWorld()).ReleaseTemporary(camera->TargetTexture());
    camera->SetTargetTexture(nullptr);
  }
  givenTarget_ = nullptr;
  // Deactivates the object as well, so a camera on it renders no further frames until the next
  // run.
  if (RunOnce) Stop(true);
}

// ---- BlurOnRenderImage ----

void BlurOnRenderImage::OnRenderImage(const engine::RenderTexturePtr& source,
                                      const engine::RenderTexturePtr& destination) {
  engine::Rendering& rendering = engine::Rendering::Of(GetWorld());
  if (!ComponentLoaded) {
    rendering.Blit(source, destination);
    return;
  }
  // The camera's picture must reach the destination in any case, so it is passed on before the
  // blur; the blur reads the source and leaves the destination alone.
  rendering.Blit(source, destination, BlitFlipMat);
  BlurInto(source, "BlurOnRenderImage");
  // The object stays active here, because its camera goes on showing the picture.
  if (RunOnce) Stop(false);
}

// ---- BlurOnCameraEvent ----

void BlurOnCameraEvent::Run(bool runOnce) {
  // The base call stores RunOnce, which AttachCommandBuffer reads to decide whether to schedule
  // the stop.
  BlurCameraPipeline::Run(runOnce);
  AttachCommandBuffer();
}

void BlurOnCameraEvent::Stop(bool stopCamera) {
  BlurCameraPipeline::Stop(stopCamera);
  DetachCameraBuffer();
}

void BlurOnCameraEvent::AttachCommandBuffer() {
  // Running again replaces the attached list; without this the camera would execute both.
  DetachCameraBuffer();
  BlurCamera* owner = blurCameraPp_.Get();
  engine::Camera* camera = BlurCameraOrOwn();
  if (!owner || !camera) return;
  owner->RecreateRenderTexture(DstRenderTexture);
  commandBuffer_ = std::make_shared<engine::CommandBuffer>("BlurOnCameraEvent");
  commandBuffer_->Clear();
  const RenderSize size = owner->RtSize();
  commandBuffer_->GetTemporaryRT("_ScreenCopyTexture", size.width, size.height, 0, engine::FilterMode::kBilinear);
  commandBuffer_->Blit(engine::BuiltinRenderTarget::kCurrentActive, "_ScreenCopyTexture");
  commandBuffer_->Blit("_ScreenCopyTexture", DstRenderTexture);
  commandBuffer_->ReleaseTemporaryRT("_ScreenCopyTexture");
  camera->AddCommandBuffer(_cameraEvent, commandBuffer_);
  // Remembered because the camera to blur may be a different one by the time the list is removed,
  // and removal has to reach the camera that got it.
  attachedTo_ = camera;
  // A dynamic run schedules nothing, so its list stays on the camera until Stop.
  if (RunOnce) core::CoroutineWrapper(*this).StartRoutine(StopAfterOneRender());
}

engine::Routine BlurOnCameraEvent::StopAfterOneRender() {
  // The end of the frame comes after the render phase: the camera has used the list once.
  co_await engine::WaitEndOfFrame{};
  Stop(false);
}

// Does nothing without a list, so it can be called before attaching and again after stopping. If
// the camera is gone, dropping the references is all that is left to do.
void BlurOnCameraEvent::DetachCameraBuffer() {
  if (!commandBuffer_) return;
  if (engine::Camera* camera = attachedTo_.Get()) camera->RemoveCommandBuffer(_cameraEvent, commandBuffer_);
  commandBuffer_.reset();
  attachedTo_ = nullptr;
}

}  // namespace framework::image_effects
