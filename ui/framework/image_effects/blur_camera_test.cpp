/*
 * Runs BlurCamera in a small engine world and checks what it draws, in what order, and which
 * pooled textures stay out afterwards. The fixture puts a camera and a BlurCamera on one object; a
 * test typically starts a static or dynamic run, advances whole frames, and compares the recorded
 * draws, told as short text lines, with the expected ones. Pool counts show that intermediate
 * targets go back while the current result stays out. The callback log shows when a result is
 * handed over and how often.
 */
#include "ui/framework/image_effects/blur_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/rendering.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/world.h"
#include "ui/framework/image_effects/blur_camera_pipeline.h"

namespace framework::image_effects {
namespace {

using engine::CameraEvent;
using engine::RecordedDraw;
using engine::RecordedDrawKind;
using engine::RenderTexturePtr;
using engine::Vector4;
using Story = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Tells recorded draws as "source > destination material", naming command
// temporaries by name, the screen "screen", and other textures by their
// labels (given here or numbered in order of appearance).
class Teller {
 public:
  void Name(const RenderTexturePtr& texture, std::string label) { labels_[texture->Id()] = std::move(label); }
  // The number is taken before the insertion, so the first unknown texture is "rt1". Labels set
  // through Name count too: after one named texture the next unknown one is "rt2". A texture seen
  // again keeps its label, also in later frames of the same test.
  std::string Label(const engine::RecordedTarget& t) {
    if (!t.temporary.empty()) return t.temporary;
    if (t.textureId == 0) return "screen";
    auto [it, added] = labels_.try_emplace(t.textureId, "rt" + std::to_string(labels_.size() + 1));
    return it->second;
  }
  Story Tell(std::span<const RecordedDraw> draws) {
    Story out;
    for (const RecordedDraw& d : draws) {
      // A scene draw has no source texture to tell, so it gets the fixed word "scene".
      if (d.kind == RecordedDrawKind::kScene) {
        out.push_back("scene > " + Label(d.destination));
        continue;
      }
      std::string line = Label(d.source) + " > " + Label(d.destination);
      // A copy without a material ends after the destination, which is how a plain copy differs
      // from one through "Flip".
      if (d.material) line += " " + d.material->Name();
      out.push_back(line);
    }
    return out;
  }

 private:
  std::map<uint64_t, std::string> labels_;
};

class BlurCameraTest : public ::testing::Test {
 protected:
  // The 1080 x 1920 screen gives the 270 x 480 result size that the tests below expect from an
  // untouched renderTargetSize. Both materials already exist here, because member initialisers run
  // before the constructor body.
  BlurCameraTest() {
    world.GetScreen().SetSize(1080, 1920);
    object = world.CreateGameObject("BlurCam");
    camera = object->AddComponent<engine::Camera>();
    blur = object->AddComponent<BlurCamera>();
    blur->blurMat = blurMat;
    blur->blitFlipMat = flipMat;
  }
  // Returns a view of the draws of this one frame; a frame in which nothing renders gives an empty
  // view, not the draws of the frame before.
  std::span<const RecordedDraw> Frame() {
    world.RunFrame(kFrame);
    return engine::Rendering::Of(world).Draws();
  }
  Story FrameStory() { return teller.Tell(Frame()); }
  engine::RenderTexturePool& Pool() { return engine::RenderTexturePool::Of(world); }
  std::optional<engine::Texture> Global(const std::string& name) {
    return engine::ShaderGlobals::Of(world).GetTexture(name);
  }
  // The callback of static runs: every texture it received.
  BlurCamera::FinishedRenderCallback Collect() {
    // A null texture is logged as 0, so a call without a result still shows up as an entry. Only
    // ids are kept, so the log holds no reference to a pooled texture.
    return [this](const RenderTexturePtr& texture) { received.push_back(texture ? texture->Id() : 0); };
  }

  engine::World world;
  engine::GameObject* object = nullptr;
  engine::Camera* camera = nullptr;
  BlurCamera* blur = nullptr;
  engine::MaterialPtr blurMat = engine::Material::Create("Blur");
  engine::MaterialPtr flipMat = engine::Material::Create("Flip");
  std::vector<uint64_t> received;
  Teller teller;
};

// For the first row 1080 * 0.25 = 270 and 1920 * 0.25 = 480. In the {2, 3} row 0.5 and 0.75 both
// truncate to 0 and are raised to 1. Negative and NaN fractions end at the same minimum, and a
// huge one stops at kMaxRtSidePixels. No run is started between rows, so a size cached at set-up
// would fail here.
TEST_F(BlurCameraTest, RtSizeIsTruncatedInSinglePrecisionAndReadAnewAtEveryUse) {
  // clang-format off
  const struct { int screenW, screenH; float fraction; RenderSize size; } cases[] = {
    {1080, 1920, 0.25f, {270, 480}},
    {1080, 1920, 0.7f, {756, 1344}},   // 755.99... in double precision
    {1080, 1920, 0.0f, {1, 1}},        // a reduced side of 0 pixels is 1
    {2, 3, 0.25f, {1, 1}},
    {1080, 1920, -1.0f, {1, 1}},
    {1080, 1920, std::numeric_limits<float>::quiet_NaN(), {1, 1}},
    {1080, 1920, 1e9f, {BlurCamera::kMaxRtSidePixels, BlurCamera::kMaxRtSidePixels}},
  };
  // clang-format on
  for (const auto& c : cases) {
    world.GetScreen().SetSize(c.screenW, c.screenH);
    blur->renderTargetSize = c.fraction;
    EXPECT_EQ(blur->RtSize(), c.size) << c.screenW << "x" << c.screenH << " at " << c.fraction;
  }
}

// The commands of a list, as "get _Temp0", "blit", "release _Temp0", "set _Offsets", "texture _Name".
Story Commands(const engine::CommandBuffer& cmd) {
  using Kind = engine::RenderCommand::Kind;
  Story out;
  for (const engine::RenderCommand& c : cmd.Commands()) {
    if (c.kind == Kind::kGetTemporary) out.push_back("get " + c.name);
    if (c.kind == Kind::kReleaseTemporary) out.push_back("release " + c.name);
    if (c.kind == Kind::kBlit) out.push_back("blit");
    if (c.kind == Kind::kSetGlobal) out.push_back("set " + c.name);
    if (c.kind == Kind::kSetGlobalTexture) out.push_back("texture " + c.name);
  }
  return out;
}

// Checks the recorded list first and its effect second. The horizontal step is the range over the
// width, 1.5 / 270, and the vertical one the range over the height, 1.5 / 480; the second round of
// kDouble uses twice both steps.
TEST_F(BlurCameraTest, BuildCommandBufferRecordsTheBlurRoundsOfBlurPasses) {
  blur->blurRange = 1.5f;
  const float dx = 1.5f / 270.0f;
  const float dy = 1.5f / 480.0f;
  // clang-format off
  const Story single = {"set _Offsets", "get _Temp0", "blit", "set _Offsets", "blit", "release _Temp0"};
  // A temporary is released only after the blit that reads it, and the next one is taken before
  // that, so two are held at most. The last blit goes to the destination and needs no new
  // temporary.
  const Story twice = {"set _Offsets", "get _Temp0", "blit", "set _Offsets", "get _Temp1", "blit", "release _Temp0",
                       "set _Offsets", "get _Temp2", "blit", "release _Temp1", "set _Offsets", "blit",
                       "release _Temp2", "texture _BackgroundBlurTex"};
  const struct { BlurPasses passes; std::string name; Story commands; Story story; std::vector<Vector4> offsets; } cases[] = {
    {BlurPasses::kNone, "_BackgroundBlurTex", {"texture _BackgroundBlurTex"}, {}, {}},
    {BlurPasses::kSingle, "", single, {"src > _Temp0 Blur", "_Temp0 > dst Blur"}, {{dx, 0, 0, 0}, {0, dy, 0, 0}}},
    {BlurPasses::kDouble, "_BackgroundBlurTex", twice,
     {"src > _Temp0 Blur", "_Temp0 > _Temp1 Blur", "_Temp1 > _Temp2 Blur", "_Temp2 > dst Blur"},
     {{dx, 0, 0, 0}, {0, dy, 0, 0}, {2 * dx, 0, 0, 0}, {0, 2 * dy, 0, 0}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.passes));
    // All cases share one world. Without clearing, the global published by the kNone case would
    // still be found in the kSingle case, and the draws of earlier cases would be told again,
    // since no frame runs in between.
    engine::ShaderGlobals::Of(world).Clear();
    engine::Rendering::Of(world).ClearDraws();
    blur->blurPasses = c.passes;
    blur->RunDynamic(c.name);  // sets the name; draws nothing until a render
    // The source is made outside the pool and only the destination is taken from it. A count of 0
    // at the end of the case therefore means that the list returned its own temporaries as well.
    const RenderTexturePtr src = engine::RenderTexture::Make("src", {1080, 1920});
    const RenderTexturePtr dst = Pool().GetTemporary({270, 480});
    teller.Name(src, "src");
    teller.Name(dst, "dst");
    engine::CommandBuffer cmd;
    blur->BuildCommandBuffer(cmd, src, dst);
    EXPECT_EQ(Commands(cmd), c.commands);
    for (const engine::RenderCommand& command : cmd.Commands()) {
      if (command.kind == engine::RenderCommand::Kind::kGetTemporary) {
        EXPECT_EQ(command.descriptor, (engine::RenderTextureDescriptor{270, 480, 0, engine::FilterMode::kBilinear}));
      }
    }
    // Recording draws nothing; the blits and the global take effect only when the list is
    // executed.
    engine::Rendering::Of(world).ExecuteCommandBuffer(cmd);

    const std::span<const RecordedDraw> draws = engine::Rendering::Of(world).Draws();
    EXPECT_EQ(teller.Tell(draws), c.story);
    // Bounded by both lengths, so a wrong number of draws is reported by the comparison above
    // instead of reading past an end.
    for (size_t i = 0; i < draws.size() && i < c.offsets.size(); ++i) {
      EXPECT_EQ(draws[i].values.GetVector("_Offsets"), c.offsets[i]) << "draw " << i;
    }
    // With None the global shows a texture nothing was drawn into.
    EXPECT_EQ(Global("_BackgroundBlurTex").has_value(), !c.name.empty());
    if (!c.name.empty()) {
      EXPECT_EQ(Global("_BackgroundBlurTex")->renderTexture, dst);
    }
    // Taking a texture from the pool does not create it yet; the first draw into it does.
    EXPECT_EQ(dst->IsCreated(), c.passes != BlurPasses::kNone);
    Pool().ReleaseTemporary(dst);
    EXPECT_EQ(Pool().InUseCount(), 0);
  }
}

// rt1 is the full-size target lent to the camera and rt2 the reduced result. After the one render
// the camera has lost its lent target and the object is inactive, so the next frame draws nothing
// at all.
TEST_F(BlurCameraTest, AStaticRunBlursOneRenderThenDeactivatesTheCamerasObject) {
  blur->blurPasses = BlurPasses::kSingle;
  blur->RunStatic("", Collect());
  ASSERT_NE(object->GetComponent<BlurOnPostRender>(), nullptr);
  EXPECT_EQ(FrameStory(), (Story{"scene > rt1", "rt1 > _Temp0 Blur", "_Temp0 > rt2 Blur"}));
  const RenderTexturePtr result = blur->PipelineComponent()->GetRenderTexture();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(received, std::vector<uint64_t>{result->Id()});
  EXPECT_EQ(result->Width(), 270);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  EXPECT_FALSE(Global("").has_value());
  // Only the result is out of the pool.
  EXPECT_EQ(Pool().InUseCount(), 1);

  EXPECT_TRUE(Frame().empty());
  // Every later stop hands the current result over again.
  blur->StopBlur();
  // Three entries are expected: one from the run stopping itself and one from either call here.
  blur->StopBlur();
  EXPECT_EQ(received, (std::vector<uint64_t>{result->Id(), result->Id(), result->Id()}));
}

// Starts from the state a finished static run leaves, with the object inactive, so the dynamic run
// has to wake it again. The log is cleared first, so that only the stop at the end of the test can
// fill it.
TEST_F(BlurCameraTest, ADynamicRunBlursEveryRenderAndKeepsThePoolBalanced) {
  blur->RunStatic("", Collect());
  Frame();
  received.clear();
  blur->RunDynamic("_BackgroundBlurTex");
  EXPECT_TRUE(object->ActiveSelf());
  std::vector<uint64_t> results;
  int64_t created_when_warm = 0;
  for (int frame = 0; frame < 6; ++frame) {
    EXPECT_EQ(FrameStory().size(), 5u);  // the scene and the four draws of Double
    const RenderTexturePtr result = blur->PipelineComponent()->GetRenderTexture();
    results.push_back(result->Id());
    EXPECT_EQ(Global("_BackgroundBlurTex")->renderTexture, result);
    EXPECT_EQ(Pool().InUseCount(), 1) << "frame " << frame;
    // The pool may still grow during the first three frames, while the results begin to alternate.
    // From then on the count must stand still, or a running blur would allocate without end.
    if (frame == 2) created_when_warm = Pool().CreatedCount();
  }
  EXPECT_EQ(Pool().CreatedCount(), created_when_warm);
  // Each render replaces the result; the one the global still shows is not handed out again.
  for (size_t i = 1; i < results.size(); ++i) EXPECT_NE(results[i], results[i - 1]);

  // A second dynamic run keeps the pipeline and publishes under its name from then on.
  BlurCameraPipeline* pipeline = object->GetComponent<BlurOnPostRender>();
  blur->RunDynamic("_OtherBlurTex");
  Frame();
  EXPECT_EQ(object->GetComponent<BlurOnPostRender>(), pipeline);
  EXPECT_EQ(Global("_OtherBlurTex")->renderTexture, pipeline->GetRenderTexture());

  // Stopping calls the callback the earlier static run stored, and blurs no more.
  blur->StopBlur();
  // Two dynamic runs have passed since the callback was stored, and neither replaced or cleared
  // it. The single entry also shows that dynamic rendering does not call it per frame.
  EXPECT_EQ(received, std::vector<uint64_t>{pipeline->GetRenderTexture()->Id()});
  // The object stays active after this stop, and the camera draws to the screen again because its
  // lent target was taken back.
  EXPECT_EQ(FrameStory(), Story{"scene > screen"});
}

// The camera already has a target before the run, so the pipeline must neither swap it for a
// pooled one nor clear it after the render. With kNone no blur draw follows the scene. The one
// pooled texture in use is the result, as "own" was made outside the pool.
TEST_F(BlurCameraTest, ThePostRenderPipelineLeavesATargetItDidNotGive) {
  const RenderTexturePtr own = engine::RenderTexture::Make("Own", {1080, 1920, 24});
  teller.Name(own, "own");
  camera->SetTargetTexture(own);
  blur->blurPasses = BlurPasses::kNone;
  blur->RunDynamic("_B");
  EXPECT_EQ(FrameStory(), Story{"scene > own"});
  EXPECT_EQ(camera->TargetTexture(), own);
  EXPECT_EQ(Pool().InUseCount(), 1);
}

// Clearing dummyCamera is what selects BlurOnRenderImage for a run without a stage. The picture
// still reaches the screen, and the blur reads the same camera image rt1 rather than the flipped
// copy.
TEST_F(BlurCameraTest, TheImageEffectPipelineCopiesThroughTheFlipMaterialAndBlurs) {
  blur->dummyCamera = false;
  blur->blurPasses = BlurPasses::kSingle;
  blur->RunStatic("_UIBlurTex", Collect());
  ASSERT_NE(object->GetComponent<BlurOnRenderImage>(), nullptr);
  EXPECT_EQ(FrameStory(), (Story{"scene > rt1", "rt1 > screen Flip", "rt1 > _Temp0 Blur", "_Temp0 > rt2 Blur"}));
  const RenderTexturePtr result = blur->PipelineComponent()->GetRenderTexture();
  EXPECT_EQ(received, std::vector<uint64_t>{result->Id()});
  EXPECT_EQ(Global("_UIBlurTex")->renderTexture, result);
  // A static run stops the pipeline but leaves the camera running, unblurred.
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(FrameStory(), Story{"scene > screen"});
  EXPECT_EQ(Pool().InUseCount(), 1);
}

// The component is added directly, so no Setup has given it an owner or a flip material. Enabling
// it by hand must still pass the picture on, and must take no result from the pool.
TEST_F(BlurCameraTest, AnImageEffectPipelineNotSetUpCopiesUnchanged) {
  auto* pipeline = object->AddComponent<BlurOnRenderImage>();
  EXPECT_FALSE(pipeline->Enabled());  // disabled from its creation
  pipeline->SetEnabled(true);
  EXPECT_EQ(FrameStory(), (Story{"scene > rt1", "rt1 > screen"}));
  EXPECT_EQ(Pool().InUseCount(), 0);
}

// Passing a stage selects BlurOnCameraEvent. Its list is attached as soon as the run starts, but
// the callback waits until a frame has been rendered. After that frame the list is off the camera,
// while the result stays out of the pool.
TEST_F(BlurCameraTest, TheCameraStagePipelineCopiesAtItsStageAndAStaticRunStopsAfterOneFrame) {
  blur->RunStatic("_Ignored", CameraEvent::kAfterEverything, Collect());
  auto* pipeline = object->GetComponent<BlurOnCameraEvent>();
  ASSERT_NE(pipeline, nullptr);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::kAfterEverything).size(), 1u);
  EXPECT_TRUE(received.empty());
  // No blur material and no global: a reduced copy of the current image.
  EXPECT_EQ(FrameStory(), (Story{"scene > screen", "screen > _ScreenCopyTexture", "_ScreenCopyTexture > rt1"}));
  EXPECT_FALSE(Global("_Ignored").has_value());
  EXPECT_EQ(received, std::vector<uint64_t>{pipeline->GetRenderTexture()->Id()});
  EXPECT_TRUE(camera->CommandBuffers().empty());
  EXPECT_EQ(FrameStory(), Story{"scene > screen"});
  EXPECT_EQ(Pool().InUseCount(), 1);

  // Later runs keep this pipeline and its stage, whatever they ask for.
  blur->RunDynamic("_BackgroundBlurTex");
  // The second request must not attach the list twice or move it to the new stage: one list
  // remains at kAfterEverything.
  blur->RunDynamic("_BackgroundBlurTex", CameraEvent::kBeforeImageEffects);
  EXPECT_EQ(object->GetComponent<BlurOnPostRender>(), nullptr);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::kAfterEverything).size(), 1u);
  EXPECT_TRUE(camera->GetCommandBuffers(CameraEvent::kBeforeImageEffects).empty());
  // Three draws per frame are the scene and the two copies; a dynamic run does not detach after
  // the first.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(FrameStory().size(), 3u);
  EXPECT_EQ(Pool().InUseCount(), 1);
}

// The first run names no stage and creates BlurOnPostRender. The second one asks for a stage, yet
// the existing pipeline is kept: the kind is settled once, by the first run.
TEST_F(BlurCameraTest, ARunWithoutStageAfterAStageRunKeepsTheFirstPipeline) {
  blur->RunDynamic("_B");
  blur->RunStatic("_B", CameraEvent::kAfterEverything, Collect());
  EXPECT_EQ(object->GetComponent<BlurOnCameraEvent>(), nullptr);
  EXPECT_NE(object->GetComponent<BlurOnPostRender>(), nullptr);
}

// The static run has left one result out of the pool and the object inactive. The log is emptied
// before the destruction, so a hand-over during removal would be seen. The object is then woken
// for one more frame, to show that the pipeline is gone and the pool has everything back.
TEST_F(BlurCameraTest, DestroyingTheBlurCameraRemovesItsPipelineAndReturnsTheResult) {
  blur->RunStatic("", Collect());
  Frame();
  received.clear();
  world.Destroy(blur);
  object->SetActive(true);
  Frame();
  EXPECT_EQ(object->GetComponent<BlurOnPostRender>(), nullptr);
  EXPECT_EQ(Pool().InUseCount(), 0);
  EXPECT_TRUE(received.empty());  // nobody is handed a texture that just went back
}

// The second object has no camera, so the calls must pass without effect and the size falls to its
// minimum despite the large screen. The fixture's own camera is disabled, so any draw in the frame
// could come only from the lone BlurCamera.
TEST_F(BlurCameraTest, WithoutACameraNothingIsDrawnAndNothingFails) {
  engine::GameObject* bare = world.CreateGameObject("Bare");
  auto* lone = bare->AddComponent<BlurCamera>();
  lone->blurMat = blurMat;
  lone->RunStatic("_B", Collect());
  lone->RunDynamic("_B");
  lone->Render();
  lone->StopBlur();
  EXPECT_EQ(lone->BlurCameraInst(), nullptr);
  EXPECT_EQ(lone->RtSize(), (RenderSize{1, 1}));
  camera->SetEnabled(false);
  EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace framework::image_effects
