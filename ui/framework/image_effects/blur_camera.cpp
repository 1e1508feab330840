/*
 * Decides how large the blurred image is, which steps blur it and who hears of it, while the
 * attached pipeline decides when that happens. A run finds or attaches the pipeline, stores the
 * texture name, hands over camera and flip material and starts it. The pipeline then calls back:
 * RecreateRenderTexture for its target, BuildCommandBuffer for the steps, and
 * PipelineFinishedRender when it stops. Camera and pipeline are held weakly and looked up again at
 * each use, since either can be destroyed on its own.
 */
#include "ui/framework/image_effects/blur_camera.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/rendering.h"
#include "platform/engine/world.h"
#include "ui/framework/image_effects/blur_camera_pipeline.h"

namespace framework::image_effects {

namespace {

// Both bounds are tested before the cast, because converting a float that does not fit the integer
// type is undefined. With a fraction of 0.25, 1366 pixels give 341.5 and so 341, and 3 pixels give
// 0.75 and so 1.
int32_t Side(float pixels) {
  if (!(pixels >= 1.0f)) return 1;  // also not a number
  if (pixels >= static_cast<float>(BlurCamera::kMaxRtSidePixels)) return BlurCamera::kMaxRtSidePixels;
  return static_cast<int32_t>(pixels);
}

}  // namespace

// The blurCamera field is read at every call, so setting it later takes effect. The search on this
// object is not repeated even when it found nothing; the flag tells that apart from not having
// looked.
engine::Camera* BlurCamera::BlurCameraInst() {
  if (engine::Camera* set = blurCamera.Get()) return set;
  if (!ownCameraLooked_) {
    ownCameraLooked_ = true;
    ownCamera_ = GetComponent<engine::Camera>();
  }
  return ownCamera_.Get();
}

RenderSize BlurCamera::RtSize() {
  engine::Camera* camera = BlurCameraInst();
  if (!camera) return {1, 1};
  return {Side(renderTargetSize * camera->PixelWidth()), Side(renderTargetSize * camera->PixelHeight())};
}

// Null before the first run and again once the component is destroyed; in both cases the next run
// attaches a pipeline.
IBlurCameraPipeline* BlurCamera::PipelineComponent() const {
  engine::Component* component = _pipelineComponent.Get();
  return component ? GetGameObject().As<IBlurCameraPipeline>(*component) : nullptr;
}

// Takes a pipeline of this type that is already on the object before adding one, so that two of a
// kind never blur the same camera through this path.
template <typename Pipeline>
Pipeline& BlurCamera::TakeOrAdd() {
  Pipeline* pipeline = GetComponent<Pipeline>();
  if (!pipeline) pipeline = GetGameObject().AddComponent<Pipeline>();
  _pipelineComponent = pipeline;
  return *pipeline;
}

void BlurCamera::AttachDefaultPipeline() {
  if (PipelineComponent()) return;
  if (dummyCamera) {
    TakeOrAdd<BlurOnPostRender>();
  } else {
    TakeOrAdd<BlurOnRenderImage>();
  }
}

// The callback is stored before the pipeline starts, so the end of this run reports to it and not
// to an earlier one. An empty callback is fine: finishing then does nothing.
void BlurCamera::RunStatic(const std::string& globalTextureName, FinishedRenderCallback onCompleteCallback) {
  _finishedRenderCallback = std::move(onCompleteCallback);
  AttachDefaultPipeline();
  Run(true, globalTextureName);
}

// Stopping a dynamic run calls the callback kept from an earlier static run, if there is one.
void BlurCamera::RunDynamic(const std::string& globalTextureName) {
  AttachDefaultPipeline();
  Run(false, globalTextureName);
}

void BlurCamera::RunStatic(const std::string& globalTextureName, engine::CameraEvent stage,
                           FinishedRenderCallback onCompleteCallback) {
  _finishedRenderCallback = std::move(onCompleteCallback);
  // The stage is set just when no pipeline is recorded yet. The camera-stage pipeline also needs
  // it to take its command list off the camera again, so it must not change while a list is
  // attached.
  if (!PipelineComponent()) TakeOrAdd<BlurOnCameraEvent>().SetCameraEvent(stage);
  Run(true, globalTextureName);
}

void BlurCamera::RunDynamic(const std::string& globalTextureName, engine::CameraEvent stage) {
  if (!PipelineComponent()) TakeOrAdd<BlurOnCameraEvent>().SetCameraEvent(stage);
  Run(false, globalTextureName);
}

void BlurCamera::Run(bool runOnce, const std::string& name) {
  _globalTextureName = name;
  IBlurCameraPipeline* pipeline = PipelineComponent();
  if (!pipeline) return;
  // Setup has to come first: the camera-stage pipeline uses the owner and the camera as soon as it
  // runs.
  pipeline->Setup(BlurCameraInst(), this, blitFlipMat);
  pipeline->Run(runOnce);
}

void BlurCamera::StopBlur() {
  if (IBlurCameraPipeline* pipeline = PipelineComponent()) pipeline->Stop(false);
}

void BlurCamera::Render() {
  if (engine::Camera* camera = BlurCameraInst()) camera->Render();
}

// Records the steps without drawing; the pipeline executes the list. _Offsets is one global value,
// so it is set again before each blit, in list order. At 480x270 with a blurRange of 1, kDouble
// steps 1/480 along x, 1/270 along y, then 2/480 and 2/270: the second round reaches twice as far.
void BlurCamera::BuildCommandBuffer(engine::CommandBuffer& cmd, const engine::RenderTargetIdentifier& srcRt,
                                    const engine::RenderTexturePtr& dstRt) {
  using engine::FilterMode;
  using engine::RenderTextureFormat;
  using engine::Vector4;
  // The steps are texture coordinates of the reduced target: a range of 1 moves one texel.
  auto step_x = [&](float times) { return Vector4(times * blurRange / static_cast<float>(RtSize().width), 0, 0, 0); };
  // RtSize never returns a side below 1, so the division is defined even without a camera.
  auto step_y = [&](float times) { return Vector4(0, times * blurRange / static_cast<float>(RtSize().height), 0, 0); };
  auto get = [&](const char* name) {
    const RenderSize size = RtSize();
    cmd.GetTemporaryRT(name, size.width, size.height, 0, FilterMode::kBilinear, RenderTextureFormat::kDefault);
  };
  if (blurPasses != BlurPasses::kNone) {
    cmd.SetGlobalVector("_Offsets", step_x(1.0f));
    get("_Temp0");
    cmd.Blit(srcRt, "_Temp0", blurMat);
    if (blurPasses == BlurPasses::kSingle) {
      cmd.SetGlobalVector("_Offsets", step_y(1.0f));
      cmd.Blit("_Temp0", dstRt, blurMat);
      cmd.ReleaseTemporaryRT("_Temp0");
    } else {
      cmd.SetGlobalVector("_Offsets", step_y(1.0f));
      get("_Temp1");
      cmd.Blit("_Temp0", "_Temp1", blurMat);
      // Each temporary goes back as soon as the blit reading it is recorded, so at most two are
      // held at a time.
      cmd.ReleaseTemporaryRT("_Temp0");
      cmd.SetGlobalVector("_Offsets", step_x(2.0f));
      get("_Temp2");
      cmd.Blit("_Temp1", "_Temp2", blurMat);
      cmd.ReleaseTemporaryRT("_Temp1");
      cmd.SetGlobalVector("_Offsets", step_y(2.0f));
      cmd.Blit("_Temp2", dstRt, blurMat);
      cmd.ReleaseTemporaryRT("_Temp2");
    }
  }
  // Comes last so that shaders drawn after the list see the finished image under this name.
  if (!_globalTextureName.empty()) cmd.SetGlobalTexture(_globalTextureName, dstRt);
}

void BlurCamera::RecreateRenderTexture(engine::RenderTexturePtr& rt) {
  engine::RenderTexturePool& pool = engine::RenderTexturePool::Of(GetWorld());
  if (rt) {
    // Let go of it first: the pool may hand it out again unless something else shows it.
    engine::RenderTexturePtr previous = std::move(rt);
    pool.ReleaseTemporary(previous);
  }
  const RenderSize size = RtSize();
  rt = pool.GetTemporary(
      {size.width, size.height, 0, engine::FilterMode::kBilinear, engine::RenderTextureFormat::kDefault});
  rt->Release();
}

void BlurCamera::PipelineFinishedRender() {
  if (!_finishedRenderCallback) return;
  IBlurCameraPipeline* pipeline = PipelineComponent();
  // A copy: the callback may start another run, which replaces the stored one.
  const FinishedRenderCallback callback = _finishedRenderCallback;
  callback(pipeline ? pipeline->GetRenderTexture() : nullptr);
}

void BlurCamera::OnDestroy() {
  // Nobody is told of a texture that goes back to the pool right away.
  _finishedRenderCallback = nullptr;
  // Removing the pipeline also stops it, and stopping calls PipelineFinishedRender on this
  // component, which is why the callback had to be cleared first.
  if (IBlurCameraPipeline* pipeline = PipelineComponent()) pipeline->RemoveComponent();
}

}  // namespace framework::image_effects
