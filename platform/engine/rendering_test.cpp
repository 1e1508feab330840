/*
 * Runs small worlds and checks what the render layer recorded: which draws, in which order, with
 * which targets and shader values. Components and command lists leave marks, either strings in a
 * Log or materials whose names identify a draw, and Names flattens the recorded draws into strings
 * so that a whole frame compares against one list. The tests build their own World, so globals,
 * pools and consoles start fresh in each. Spans and references from Draws() hold until the next
 * draw, so they are read before more is recorded.
 */
#include "platform/engine/rendering.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/shader.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/system_info.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Notes each render callback with the number of draws recorded before it.
class RenderHooks : public Component, public ICameraRenderCallbacks {
 public:
  // Must be set before the first render; the callbacks use it unchecked.
  Log* log = nullptr;
  // How many more times OnPreRender renders the camera again from inside itself.
  int renderAgain = 0;
  void OnPreRender() override {
    log->push_back("pre@" + std::to_string(Rendering::Of(GetWorld()).Draws().size()));
    // Counted down before the nested call, so the inner OnPreRender sees the smaller number. A
    // value of 1 gives one extra render.
    if (renderAgain-- > 0) GetComponent<Camera>()->Render();
  }
  void OnPostRender() override { log->push_back("post@" + std::to_string(Rendering::Of(GetWorld()).Draws().size())); }
};

// Passes the image on through its material, or as a plain copy when that is null. The pass number
// 3 differs from the default -1, so a test can tell that it reached the record.
class CopyEffect : public Component, public IImageEffect {
 public:
  MaterialPtr material;
  void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& destination) override {
    Rendering::Of(GetWorld()).Blit(source, destination, material, 3);
  }
};

Camera* AddCamera(World& world, const std::string& name, float depth) {
  auto* camera = world.CreateGameObject(name)->AddComponent<Camera>();
  camera->SetDepth(depth);
  return camera;
}

// A scene draw of camera "cam" becomes "scene cam", a copy through material "first" becomes
// "first", and a copy without a material becomes "copy".
std::vector<std::string> Names(std::span<const RecordedDraw> draws) {
  std::vector<std::string> out;
  for (const RecordedDraw& d : draws) {
    if (d.kind == RecordedDrawKind::kScene) out.push_back("scene " + d.camera);
    if (d.kind == RecordedDrawKind::kDepthTexture) out.push_back("depth " + d.camera);
    if (d.kind == RecordedDrawKind::kBlit) out.push_back(d.material ? d.material->Name() : "copy");
  }
  return out;
}

// A list that copies the active target onto itself through a material named after it.
std::shared_ptr<CommandBuffer> Marker(const std::string& name) {
  // Having the active target on both ends leaves the binding where it was, so a marker can stand
  // at any stage without redirecting later draws.
  auto list = std::make_shared<CommandBuffer>(name);
  list->Blit(BuiltinRenderTarget::kCurrentActive, BuiltinRenderTarget::kCurrentActive, Material::Create(name));
  return list;
}

// "off" and "hidden" have the lowest depth and would come first if they were not skipped, one for
// its disabled camera and the other for its inactive object. "front" and "front-later" tie at
// depth 1 and show that ties keep the order of enabling.
TEST(Rendering, TheRenderPhaseRendersEnabledCamerasByDepthOncePerFrame) {
  World world;
  AddCamera(world, "front", 1.0f);
  AddCamera(world, "back", -1.0f);
  AddCamera(world, "off", -5.0f)->SetEnabled(false);
  AddCamera(world, "hidden", -5.0f)->GetGameObject().SetActive(false);
  AddCamera(world, "front-later", 1.0f);
  world.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Names(Rendering::Of(world).Draws()),
            (std::vector<std::string>{"scene back", "scene front", "scene front-later"}));

  // The list is the current frame's: the next frame starts it afresh.
  world.RunFrame(1.0f / 60.0f);
  // Three again, not six.
  EXPECT_EQ(Rendering::Of(world).Draws().size(), 3u);
}

// Marks when the late updates run, relative to the render callbacks in the same log.
class LateLogger : public Component {
 public:
  Log* log = nullptr;

 protected:
  void LateUpdate() override { log->push_back("late"); }
};

// The coroutine keeps a reference to the log, so the log must live until the routine resumes.
Routine LogAtEndOfFrame(Log& log) {
  co_await WaitEndOfFrame{};
  log.push_back("end of frame");
}

// The scene draw falls between the two callbacks, hence "pre@0" and "post@1". The surrounding
// entries pin the render phase between the post-late-update hook and the resuming of end-of-frame
// routines.
TEST(Rendering, TheRenderPhaseComesAfterTheLateUpdatesAndBeforeTheEndOfTheFrame) {
  World world;
  Log log;
  Camera* camera = AddCamera(world, "cam", 0.0f);
  camera->GetGameObject().AddComponent<RenderHooks>()->log = &log;
  camera->GetGameObject().AddComponent<LateLogger>()->log = &log;
  const Subscription hook = world.AddPostLateUpdateHook([&] { log.push_back("post-late hook"); });
  camera->StartRoutine(LogAtEndOfFrame(log));
  world.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(log, (Log{"late", "post-late hook", "pre@0", "post@1", "end of frame"}));
}

// Combines callbacks, a depth texture, six command lists and two working effects in one render, so
// that the full order shows in a single list of ten draws.
TEST(Rendering, OneRenderRunsCallbacksStagesAndImageEffectsInOrder) {
  World world;
  // Screen and target share one size, so the width expected of the temporary below is 1080
  // whichever of them the camera takes it from.
  world.GetScreen().SetSize(1080, 1920);
  Log log;
  Camera* camera = AddCamera(world, "cam", 0.0f);
  camera->GetGameObject().AddComponent<RenderHooks>()->log = &log;
  auto* first = camera->GetGameObject().AddComponent<CopyEffect>();
  first->material = Material::Create("first");
  auto* second = camera->GetGameObject().AddComponent<CopyEffect>();
  second->material = Material::Create("second");
  // A disabled effect after the last working one. If it were counted, "second" would no longer be
  // last and would draw into a temporary instead of the target.
  camera->GetGameObject().AddComponent<CopyEffect>()->SetEnabled(false);
  const RenderTexturePtr target = RenderTexture::Make("Target", {1080, 1920, 24});
  camera->SetTargetTexture(target);
  camera->SetDepthTextureMode(DepthTextureMode::kDepth);
  // Attached out of stage order on purpose.
  for (auto [stage, name] :
       std::vector<std::pair<CameraEvent, std::string>>{{CameraEvent::kAfterEverything, "everything"},
                                                        {CameraEvent::kAfterImageEffects, "after-effects"},
                                                        {CameraEvent::kBeforeImageEffects, "before-effects"},
                                                        {CameraEvent::kAfterForwardAlpha, "after-alpha"},
                                                        {CameraEvent::kBeforeForwardOpaque, "before-opaque"},
                                                        {CameraEvent::kBeforeDepthTexture, "before-depth"}}) {
    camera->AddCommandBuffer(stage, Marker(name));
  }

  camera->Render();

  const std::span<const RecordedDraw> draws = Rendering::Of(world).Draws();
  EXPECT_EQ(Names(draws),
            (std::vector<std::string>{"before-depth", "depth cam", "before-opaque", "scene cam", "after-alpha",
                                      "before-effects", "first", "second", "after-effects", "everything"}));
  // Five draws precede OnPostRender: "before-depth", the depth draw, "before-opaque", the scene
  // and "after-alpha". "before-effects" is the sixth, so the callback ran ahead of it.
  EXPECT_EQ(log, (Log{"pre@0", "post@5"}));
  // The scene went into a full-size temporary, the first effect read it into
  // another, the second drew that into the camera's target.
  const RecordedTarget scene = draws[3].destination;
  EXPECT_NE(scene.textureId, target->Id());
  // Compares the whole RecordedTarget, so the temporary name must match too; it is empty for
  // textures that Render itself takes from the pool.
  EXPECT_EQ(draws[6].source, scene);
  EXPECT_EQ(draws[6].pass, 3);
  EXPECT_EQ(draws[7].source, draws[6].destination);
  EXPECT_EQ(draws[7].destination.textureId, target->Id());
  // The list after the effects copies the active target, which shows that Render bound the
  // camera's own target again.
  EXPECT_EQ(draws[8].destination.textureId, target->Id());
  // rfind with position 0 tests for a prefix: the result is 0 exactly when the name starts with
  // "TempBuffer".
  EXPECT_EQ(draws[7].values.GetTexture("_MainTex")->name.rfind("TempBuffer", 0), 0u);
  EXPECT_EQ(draws[7].values.GetTexture("_MainTex")->width, 1080);
  // Every temporary of the render is back.
  EXPECT_EQ(RenderTexturePool::Of(world).InUseCount(), 0);
  // One for the scene and one for the output of "first"; "second" draws straight into the target.
  EXPECT_EQ(RenderTexturePool::Of(world).CreatedCount(), 2);
  EXPECT_TRUE(target->IsCreated());

  camera->RemoveCommandBuffers(CameraEvent::kAfterEverything);
  // Removes one particular list, where the call above clears a whole stage. Six were attached and
  // each call takes one away, leaving four.
  camera->RemoveCommandBuffer(CameraEvent::kAfterImageEffects,
                              camera->GetCommandBuffers(CameraEvent::kAfterImageEffects)[0]);
  EXPECT_EQ(camera->CommandBuffers().size(), 4u);
}

// The render counter would allow 100 nested renders, so it is the depth limit that ends the chain.
// The fourth render's OnPreRender asks for a fifth, which returns at once; then the four scene
// draws are recorded from the innermost outwards.
TEST(Rendering, RenderAtOnceWorksOnADisabledCameraAndNestsOnlyBoundedly) {
  World world;
  Log log;
  Camera* camera = AddCamera(world, "cam", 0.0f);
  auto* hooks = camera->GetGameObject().AddComponent<RenderHooks>();
  hooks->log = &log;
  hooks->renderAgain = 100;  // every pre-render renders the camera again
  // Turns off the camera alone. The hooks component stays enabled, so its callbacks still run.
  camera->SetEnabled(false);
  camera->Render();
  EXPECT_EQ(Names(Rendering::Of(world).Draws()), std::vector<std::string>(Rendering::kMaxNestedRenders, "scene cam"));
  EXPECT_EQ(Rendering::Of(world).Draws()[0].destination.textureId, 0u);  // the screen
  // Each nested render put back the camera it found, down to the outermost, which found none.
  EXPECT_EQ(Rendering::Of(world).CurrentCamera(), nullptr);
}

// One list plays a two-step blur: source to "_A", "_A" to "_B", "_B" to the result. "_Offsets"
// changes between the two steps, so the records show whether each draw kept its own snapshot or
// just the last value.
TEST(Rendering, CommandListsManageTemporariesGlobalsAndCopies) {
  World world;
  Rendering& rendering = Rendering::Of(world);
  RenderTexturePool& pool = RenderTexturePool::Of(world);
  const RenderTexturePtr source = RenderTexture::Make("Source", {64, 64});
  const RenderTexturePtr result = RenderTexture::Make("Result", {32, 32});
  const MaterialPtr blur = Material::Create("blur");
  blur->SetFloat("_Strength", 2.0f);

  CommandBuffer list("Blur");
  list.SetGlobalVector("_Offsets", {0.5f, 0, 0, 0});
  list.GetTemporaryRT("_A", 32, 32, 0, FilterMode::kBilinear);
  list.Blit(source, "_A", blur, 0);
  list.SetGlobalVector("_Offsets", {0, 0.25f, 0, 0});
  list.GetTemporaryRT("_B", 32, 32, 0, FilterMode::kBilinear);
  list.Blit("_A", "_B", blur, 1);
  list.ReleaseTemporaryRT("_A");
  // No material, so this is recorded as a plain copy with a null material.
  list.Blit("_B", result);
  list.SetGlobalFloat("_F", 1.5f);
  list.SetGlobalInt("_I", 7);
  list.SetGlobalMatrix("_M", Matrix4x4::Identity());
  list.SetGlobalVectorArray("_W", {{1, 2, 3, 4}});
  list.SetGlobalTexture("_Blurred", result);
  list.SetGlobalTexture("_Left", "_B");  // "_B" is never released by the list
  rendering.ExecuteCommandBuffer(list);

  const std::span<const RecordedDraw> draws = rendering.Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].source.textureId, source->Id());
  EXPECT_EQ(draws[0].destination.temporary, "_A");
  EXPECT_EQ(draws[0].values.GetVector("_Offsets"), Vector4(0.5f, 0, 0, 0));  // the value at that draw
  // Comes from the material, while "_Offsets" above comes from the globals: the record merges
  // both.
  EXPECT_EQ(draws[0].values.GetFloat("_Strength"), 2.0f);
  EXPECT_EQ(draws[0].values.GetTexture("_MainTex")->name, "Source");
  EXPECT_EQ(draws[1].source.temporary, "_A");
  EXPECT_EQ(draws[1].destination.temporary, "_B");
  EXPECT_EQ(draws[1].pass, 1);
  EXPECT_EQ(draws[1].values.GetVector("_Offsets"), Vector4(0, 0.25f, 0, 0));
  EXPECT_EQ(draws[2].material, nullptr);
  EXPECT_EQ(draws[2].destination.textureId, result->Id());
  EXPECT_TRUE(result->IsCreated());

  ShaderGlobals& globals = ShaderGlobals::Of(world);
  EXPECT_EQ(globals.GetFloat("_F"), 1.5f);
  EXPECT_EQ(globals.GetInt("_I"), 7);
  EXPECT_EQ(globals.GetMatrix("_M"), Matrix4x4::Identity());
  EXPECT_EQ(globals.GetVectorArray("_W").size(), 1u);
  // Unlike the recorded draws, the globals keep the render texture itself.
  EXPECT_EQ(globals.GetTexture("_Blurred")->renderTexture, result);
  // "_B" went back to the pool when the list ended, but the globals still
  // show it, so the pool keeps it out of circulation.
  EXPECT_EQ(pool.InUseCount(), 0);
  // The id of the texture that was "_B"; the name ended with the list.
  const uint64_t left = globals.GetTexture("_Left")->renderTexture->Id();
  // "_A" is free again and serves this request. It is not released afterwards, so the next request
  // has to create a texture: "_A", "_B" and that one make the three counted below.
  EXPECT_NE(pool.GetTemporary({32, 32, 0, FilterMode::kBilinear})->Id(), left);
  EXPECT_NE(pool.GetTemporary({32, 32, 0, FilterMode::kBilinear})->Id(), left);
  EXPECT_EQ(pool.CreatedCount(), 3);
}

// Three commands fail, each with its own error, and the list carries on to its last command, which
// succeeds.
TEST(Rendering, ACopyNamingAMissingTargetLogsAndDrawsNothing) {
  World world;
  CommandBuffer list("Broken");
  {
    // The inner scope drops the last owner before the list runs. The list does not keep the
    // texture alive, so the copy finds nothing.
    const RenderTexturePtr gone = RenderTexture::Make("Gone", {8, 8});
    list.Blit(gone, BuiltinRenderTarget::kCameraTarget);
  }
  list.Blit("_Never", BuiltinRenderTarget::kCameraTarget);
  list.SetGlobalTexture("_Nothing", "_Never");
  // Outside a camera render and with nothing bound, both names resolve to the screen, which is a
  // valid target even though it has no texture.
  list.Blit(BuiltinRenderTarget::kCameraTarget, BuiltinRenderTarget::kCurrentActive);
  Rendering::Of(world).ExecuteCommandBuffer(list);
  ASSERT_EQ(Rendering::Of(world).Draws().size(), 1u);  // only the last, screen to screen
  EXPECT_EQ(Rendering::Of(world).Draws()[0].destination.textureId, 0u);
  int errors = 0;
  for (const auto& entry : world.GetConsole().Entries()) errors += entry.type == LogType::kError;
  // The expired texture, the copy from "_Never" and the global texture naming "_Never".
  EXPECT_EQ(errors, 3);
  list.Clear();
  EXPECT_EQ(list.CommandCount(), 0u);
}

// Registering a name again changes the existing entry, so a reference taken earlier stays valid
// and shows the new pass count, 7 instead of 6.
TEST(ShaderLibrary, ShadersAreFoundByNameAndMakeMaterialsDrawnByThem) {
  World world;
  ShaderLibrary& shaders = ShaderLibrary::Of(world);
  EXPECT_EQ(shaders.Find("Hidden/BloomDual"), nullptr);
  const Shader& bloom = shaders.Register("Hidden/BloomDual", 6);
  shaders.Register("Hidden/BloomDual", 7);  // replaces the count, keeps the shader
  EXPECT_EQ(shaders.Find("Hidden/BloomDual"), &bloom);
  EXPECT_EQ(bloom.passCount, 7);
  const MaterialPtr material = ShaderLibrary::CreateMaterial(bloom);
  EXPECT_EQ(material->Shader(), "Hidden/BloomDual");
  // Libraries belong to a world, so a shader registered in one is not found in another.
  World other;
  EXPECT_EQ(ShaderLibrary::Of(other).Find("Hidden/BloomDual"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Goes through the binding states in turn: a refused pair of targets, an accepted pair, then a
// copy that returns to a single target.
TEST(Rendering, AFullScreenDrawFillsEveryBoundTargetAndAnyOtherDrawBindsOneAgain) {
  World world;
  Rendering& rendering = Rendering::Of(world);
  RenderTexturePool& pool = RenderTexturePool::Of(world);
  const RenderTexturePtr source = RenderTexture::Make("src", {64, 64});
  const RenderTexturePtr a = pool.GetTemporary({16, 16});
  const RenderTexturePtr b =
      pool.GetTemporary({16, 16, 0, FilterMode::kBilinear, RenderTextureFormat::kR8, RenderTextureReadWrite::kLinear});
  const RenderTexturePtr targets[] = {a, b};
  const MaterialPtr material = Material::Create("Two");

  // The headless device draws into one target at a time.
  rendering.SetRenderTargets(targets, a);
  // Two targets against a limit of one. The refusal leaves the earlier binding alone, which here
  // is the screen.
  EXPECT_EQ(world.GetConsole().ErrorCount(), 1u);
  EXPECT_EQ(rendering.ActiveTarget(), nullptr);

  SystemInfo::Of(world).MutableFacts().supportedRenderTargetCount = 2;
  // Discards just one of the two targets; the recorded flag needs both, which the check on
  // `discarded` below confirms.
  a->DiscardContents();
  rendering.SetRenderTargets(targets, a);
  EXPECT_EQ(rendering.ActiveTarget(), a);
  rendering.DrawFullScreen(source, material, 7);
  ASSERT_EQ(rendering.Draws().size(), 1u);
  // Refers to an entry that later draws may move, so its checks come before the next Blit.
  const RecordedDraw& draw = rendering.Draws()[0];
  EXPECT_EQ(draw.destination.textureId, a->Id());
  ASSERT_EQ(draw.moreDestinations.size(), 1u);
  EXPECT_EQ(draw.moreDestinations[0].textureId, b->Id());
  EXPECT_EQ(draw.depthBufferId, a->Id());
  EXPECT_EQ(draw.pass, 7);
  EXPECT_EQ(draw.values.GetTexture("_MainTex")->name, "src");
  // b kept its contents.
  EXPECT_FALSE(draw.discarded);
  EXPECT_TRUE(a->IsCreated() && b->IsCreated());
  EXPECT_EQ(pool.Find(b->Id()), b);
  EXPECT_EQ(pool.Find(b->Id())->ReadWrite(), RenderTextureReadWrite::kLinear);

  // Goes back to the screen, so that the binding seen afterwards can come from nothing but the
  // Blit.
  rendering.SetRenderTarget(nullptr);
  b->DiscardContents();
  rendering.Blit(source, b);
  // Names no destination: it draws into b because the Blit before bound it.
  rendering.DrawFullScreen(source, material, 1);
  // Index 0 is the earlier two-target draw, 1 the copy and 2 the last full-screen draw; the
  // refused binding recorded nothing. The copy's one destination was discarded, so its flag is
  // set.
  EXPECT_TRUE(rendering.Draws()[1].discarded);
  EXPECT_EQ(rendering.Draws()[2].destination.textureId, b->Id());
  EXPECT_TRUE(rendering.Draws()[2].moreDestinations.empty());
}

}  // namespace
}  // namespace engine
