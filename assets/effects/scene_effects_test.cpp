// The scene components that wire render textures, chase a target with a force, flip particle meshes, relocate
// one-shot effects and batch still geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/effects/render_texture_builder.h"
#include "assets/effects/runtime_batching.h"
#include "assets/effects/scene_motions.h"
#include "assets/effects/vfx_particle_system_mesh_animator.h"
#include "assets/effects/vfx_unparent.h"
#include "platform/engine/camera.h"
#include "platform/engine/console.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/static_batching.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"

namespace effects {
namespace {

using engine::Vector3;

TEST(RenderTextureBuilder, WiresTheTextureOrAFreshOneOfItsDescriptionToTheImageAndTheCamera) {
  for (bool clone : {false, true}) {
    SCOPED_TRACE(clone);
    engine::World world;
    auto* image = world.CreateGameObject("Image")->AddComponent<ui::RawImage>();
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    const engine::RenderTexturePtr asset = engine::RenderTexture::Make("Preview", {256, 128, 16});
    // Built as a template builds it: the references are set before Awake.
    engine::GameObject* object = world.CreateGameObject("Builder");
    // Adding a component to an active object runs Awake at once, with the references still null.
    // On an inactive object Awake waits for SetActive(true), by which time they are set.
    object->SetActive(false);
    auto* builder = object->AddComponent<RenderTextureBuilder>();
    builder->rawImage = image;
    builder->renderTexture = asset;
    builder->camera = camera;
    builder->cloneTexture = clone;
    object->SetActive(true);
    const engine::RenderTexturePtr wired = builder->Texture();
    ASSERT_NE(wired, nullptr);
    // Without cloning the very same texture is wired; with it, another one whose descriptor is
    // equal.
    EXPECT_EQ(wired == asset, !clone);
    EXPECT_EQ(wired->Descriptor(), asset->Descriptor());
    EXPECT_EQ(camera->TargetTexture(), wired);
    ASSERT_TRUE(image->GetTexture().has_value());
    EXPECT_EQ(image->GetTexture()->renderTexture, wired);
  }
  engine::World world;
  // This object is active, so Awake has already run without references when AddComponent returns.
  // The error is logged and no texture is kept.
  auto* unset = world.CreateGameObject("Unset")->AddComponent<RenderTextureBuilder>();
  EXPECT_EQ(unset->Texture(), nullptr);
  ASSERT_FALSE(world.GetConsole().Entries().empty());
  EXPECT_EQ(world.GetConsole().Entries().back().type, engine::LogType::kError);
}

TEST(PhysicalFollowTarget, PushesItsBodyTowardsTheTargetAndFacesIt) {
  engine::World world;
  // The physics step is as long as the frames below, so the velocity expected further down can be
  // worked out for a single step.
  world.GetTime().SetFixedDeltaTime(0.02f);
  auto* target = world.CreateGameObject("Target");
  // (3, 0, 4) is 5 away from the chaser at the origin, which gives the direction (0.6, 0, 0.8).
  target->GetTransform().SetPosition({3, 0, 4});
  engine::GameObject* chaser = world.CreateGameObject("Chaser");
  auto* body = chaser->AddComponent<physics::Rigidbody>();
  body->SetMass(2.0f);
  auto* follow = chaser->AddComponent<PhysicalFollowTarget>();
  follow->target = &target->GetTransform();
  world.RunFrame(0.02f);  // Start; the frame's force waits for the next step
  world.RunFrame(0.02f);
  // 10 towards (0.6, 0, 0.8), over mass 2, for one step of 0.02 s.
  EXPECT_NEAR(body->Velocity().x, 0.06f, 1e-5f);
  // Along z: 10 * 0.8 = 8, over mass 2 gives 4, and 4 * 0.02 s = 0.08.
  EXPECT_NEAR(body->Velocity().z, 0.08f, 1e-5f);
  // Worked out again from the present positions, since the push may have moved the body.
  const Vector3 toTarget = (target->GetTransform().Position() - chaser->GetTransform().Position()).Normalized();
  EXPECT_NEAR(Vector3::Dot(chaser->GetTransform().Forward(), toTarget), 1.0f, 1e-4f);

  follow->target = nullptr;
  world.RunFrame(0.02f);  // the last frame's force
  // Read after one more frame, because a force added in a frame acts in the next step. Taken
  // earlier, the value would still change although the target is gone.
  const Vector3 before = body->Velocity();
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  EXPECT_EQ(body->Velocity(), before) << "without a target no force is added";
}

// The value reaches 1 at age 0.5 and stays there.
engine::MinMaxCurve ToOneAtHalfAge(float multiplier) {
  engine::MinMaxCurve curve;
  curve.mode = engine::MinMaxCurveMode::kCurve;
  curve.curve_max = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
  // Scales the curve's value: at age 0.3 the line stands at 0.6, so a multiplier of 4 gives 2.4
  // and one of -1 gives -0.6.
  curve.curve_multiplier = multiplier;
  return curve;
}

TEST(VFXParticleSystemMeshAnimator, TheFirstParticlesAgePicksTheMeshForEveryParticle) {
  struct Case {
    const char* what;
    float multiplier;
    int meshes;
    float age;
    int mesh;  // -1: still the start's, never set
  };
  // The results fit the value times (meshes - 1), rounded down and held to the list. With two
  // meshes 0.8 stays at index 0 and 1 reaches index 1. With three, 0.6 * 2 = 1.2 picks index 1,
  // 2.4 * 2 = 4.8 is held to 2, and a negative value to 0.
  const Case cases[] = {
      {"two meshes: the first below 1", 1.0f, 2, 0.4f, -1},
      {"two meshes: the second once the curve reaches 1", 1.0f, 2, 0.6f, 1},
      {"three meshes: the middle one halfway", 1.0f, 3, 0.3f, 1},
      {"a value above 1 picks the last", 4.0f, 3, 0.3f, 2},
      {"a value below 0 picks the first", -1.0f, 3, 0.3f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mesh particles with a lifetime of 1 s, the first born in the first frame and aged 0.1 s by each later one.
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Sparks");
    auto* system = object->AddComponent<ui::ParticleSystem>();
    // With a lifetime of 1 s the age in seconds equals the share of life at which the curve is
    // read.
    system->SetStartLifetime(1.0f);
    // At 20 a second a frame of 0.1 s brings two particles, so younger ones exist beside the first
    // and must not affect the choice.
    system->SetEmissionRate(20.0f);
    auto* renderer = object->AddComponent<ui::ParticleSystemRenderer>();
    auto* animator = object->AddComponent<VFXParticleSystemMeshAnimator>();
    animator->_FrameCurve = ToOneAtHalfAge(c.multiplier);
    for (int i = 0; i < c.meshes; ++i) {
      animator->_MeshFrames.push_back(engine::Mesh::Create());
      // The name carries the mesh's index, which is read back from the renderer below.
      animator->_MeshFrames.back()->name = std::to_string(i);
    }
    system->Play();
    // The first frame brings the birth and each later one adds 0.1 s, so age 0.4 takes 5 frames.
    // Adding 0.5 rounds to the nearest count; a product just under a whole number would otherwise
    // lose a frame.
    for (int i = 0; i <= static_cast<int>(c.age * 10.0f + 0.5f); ++i) world.RunFrame(0.1f);
    // A renderer without a mesh counts as -1. The animator starts out at the first mesh and sets
    // nothing while the choice stays there, hence -1 and not 0 in those cases.
    EXPECT_EQ(renderer->Mesh() ? std::stoi(renderer->Mesh()->name) : -1, c.mesh);
    EXPECT_EQ(renderer->RenderMode(), ui::ParticleSystemRenderMode::kMesh);
  }
}

TEST(VFXUnparent, LeavesItsParentAndPlaysWhereItIsSent) {
  engine::World world;
  engine::GameObject* owner = world.CreateGameObject("Ball");
  owner->GetTransform().SetPosition({1, 0, 0});
  engine::GameObject* effect = world.CreateGameObject("GoalBurst", owner);
  effect->GetTransform().SetLocalPosition({0, 2, 0});
  auto* system = effect->AddComponent<ui::ParticleSystem>();
  auto* unparent = effect->AddComponent<VFXUnparent>();
  // The effect leaves its parent during this first frame, not when the component is added.
  world.RunFrame(0.01f);
  EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
  // The parent's (1, 0, 0) plus the local (0, 2, 0). Had the local position been kept instead, the
  // effect would now be at (0, 2, 0).
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 2, 0)) << "its world pose kept";

  engine::GameObject* spot = world.CreateGameObject("Spot");
  spot->GetTransform().SetPosition({5, 0, 5});
  spot->GetTransform().SetEulerAngles({0, 90, 0});
  unparent->CopyLocRotPlay(spot->GetTransform());
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(5, 0, 5));
  // A turn of 90 degrees about y takes forward from +z to +x, so this shows that the rotation was
  // copied as well as the position.
  EXPECT_NEAR(Vector3::Dot(effect->GetTransform().Forward(), Vector3::Right()), 1.0f, 1e-5f);
  // This is the first play: leaving the parent did not start the effect.
  EXPECT_EQ(system->PlayCount(), 1);

  // This form takes a place and a forward direction, so no transform is needed to aim the effect.
  unparent->CopyLocforwardPlay({0, 1, 0}, {0, 0, -1});
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(0, 1, 0));
  EXPECT_NEAR(Vector3::Dot(effect->GetTransform().Forward(), Vector3(0, 0, -1)), 1.0f, 1e-5f);
  EXPECT_EQ(system->PlayCount(), 2);

  // The delayed one takes the pose the transform has when the wait ends.
  unparent->CopyLocRotPlayInDelay(spot->GetTransform());
  // A move during the wait, which must not show: the pose used in the end is the later (9, 0, 9).
  spot->GetTransform().SetPosition({7, 0, 7});
  world.RunFrame(0.03f);
  // One frame of 0.03 s does not end the wait, two do.
  EXPECT_EQ(system->PlayCount(), 2) << "still waiting";
  spot->GetTransform().SetPosition({9, 0, 9});
  world.RunFrame(0.03f);
  EXPECT_EQ(system->PlayCount(), 3);
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(9, 0, 9));

  unparent->CopyLocRotPlayInDelay(spot->GetTransform());
  // The request is already waiting when its transform goes. Two frames outlast the wait, so an
  // unchanged count means that the play was dropped and is not merely late.
  world.Destroy(spot);
  world.RunFrame(0.03f);
  world.RunFrame(0.03f);
  EXPECT_EQ(system->PlayCount(), 3) << "a transform gone by then plays nothing";
}

TEST(RuntimeBatching, EachGroupParentBatchesEveryMeshBelowItOnce) {
  engine::World world;
  const engine::MeshPtr mesh = engine::Mesh::Create();
  // Adds one object to the tree. With a mesh filter and a renderer it can be merged; without them
  // it is a bare node that must not turn up in a batch.
  const auto part = [&](const char* name, engine::GameObject* parent, bool withMesh) {
    engine::GameObject* object = world.CreateGameObject(name, parent);
    if (withMesh) {
      object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
      object->AddComponent<engine::MeshRenderer>();
    }
    return object;
  };
  engine::GameObject* left = part("Left", nullptr, true);  // its own mesh is not merged
  engine::GameObject* sign = part("Sign", left, true);
  // Two levels below Left, so the search has to go deeper than the direct children.
  engine::GameObject* post = part("Post", sign, true);
  // Has no mesh and is therefore missing from the expected list.
  part("Anchor", left, false);
  engine::GameObject* right = part("Right", nullptr, false);
  engine::GameObject* flag = part("Flag", right, true);
  engine::GameObject* gone = part("Gone", nullptr, false);
  part("Hidden", gone, true);
  engine::GameObject* arena = world.CreateGameObject("Arena");
  // Kept inactive so that Start does not run before the list is filled and one of its parents is
  // destroyed.
  arena->SetActive(false);
  auto* batching = arena->AddComponent<RuntimeBatching>();
  // Two live parents with a destroyed one and a null between them: a bad entry must not end the
  // walk before Right is reached.
  batching->groupParents = {left, gone, nullptr, right};
  world.Destroy(gone);
  // A frame between the destruction and the activation, so that Start meets an entry that is
  // already gone.
  world.RunFrame(0.01f);
  arena->SetActive(true);
  world.RunFrame(0.01f);

  const std::vector<engine::StaticBatching::Batch>& batches = engine::StaticBatching::Batches(world);
  ASSERT_EQ(batches.size(), 2u) << "one per group parent that still exists";
  EXPECT_EQ(batches[0].root, left);
  // An object comes before those below it, and Left is the batch's root without being one of its
  // objects.
  EXPECT_EQ(batches[0].objects, (std::vector<engine::GameObject*>{sign, post}));
  EXPECT_EQ(batches[1].root, right);
  EXPECT_EQ(batches[1].objects, (std::vector<engine::GameObject*>{flag}));
}

}  // namespace
}  // namespace effects
