/*
 * Checks three authoring tools for effects on small inputs whose results can be worked out by
 * hand. The light bake is compared with a second random source that has the same seed and repeats
 * its draws, so the order of draws is pinned as well. The mesh baker runs on a small tree of
 * parts, to merge and hide them and to undo that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/effects/blink_lights.h"
#include "assets/effects/mesh_baker_pos_to_uv.h"
#include "assets/effects/randomize_templates.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/renderer.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace effects {
namespace {

using engine::Vector3;

// The unit square at z = 0 as two triangles facing -z (cross(B - A, C - A)).
engine::MeshPtr Square() {
  // The two triangles cover half the area each, so a random point falls into either with equal
  // chance.
  auto mesh = engine::Mesh::Create();
  mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  mesh->triangles = {0, 1, 2, 2, 1, 3};
  return mesh;
}

class BlinkLightsTest : public ::testing::Test {
 protected:
  BlinkLights* AddLights(Vector3 parent_scale) {
    engine::GameObject* parent = world_.CreateGameObject("Sign");
    parent->GetTransform().SetLocalScale(parent_scale);
    // The mesh sits on the parent, which is where CreateLights looks for it; the child gets a
    // position of its own so that the reset can be seen.
    parent->AddComponent<engine::MeshFilter>()->SetSharedMesh(Square());
    engine::GameObject* child = world_.CreateGameObject("Lights", parent);
    child->GetTransform().SetLocalPosition({3, 3, 3});
    BlinkLights* lights = child->AddComponent<BlinkLights>();
    lights->colors = {engine::Color(1, 0.5f, 0)};
    return lights;
  }
  const engine::Mesh& Baked(BlinkLights* lights) {
    return *lights->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh();
  }
  // Steps by 4 because a light's four vertices share one point; the scale brings the points back
  // to the size at which the bake measured its spacing.
  float SmallestGap(const engine::Mesh& mesh, Vector3 scale) {
    float gap = 1e9f;
    for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
      for (size_t j = i + 4; j < mesh.vertices.size(); j += 4) {
        gap = std::min(
            gap, Vector3::Distance(Vector3::Scale(mesh.vertices[i], scale), Vector3::Scale(mesh.vertices[j], scale)));
      }
    }
    return gap;
  }
  engine::World world_;
};

TEST_F(BlinkLightsTest, OneLightFollowsTheDrawsInOrder) {
  BlinkLights* lights = AddLights(Vector3::One());
  lights->numLights = 1;
  lights->offset = 0.0f;
  engine::Random::Of(world_).InitState(21);
  lights->CreateLights();

  engine::Random model;
  model.InitState(21);
  // The total area is 1 and the first triangle's share ends at 0.5, so a first draw above 0.5
  // picks the second. With samples at its default of 1 there is one candidate, hence three draws
  // for the place.
  const float r = model.Range(0.0f, 1.0f);
  const float u = model.Range(0.0f, 1.0f);
  const float a = std::sqrt(model.Range(0.0f, 1.0f));
  const bool second = r > 0.5f;
  const Vector3 A = second ? Vector3(1, 0, 0) : Vector3(0, 0, 0);
  const Vector3 B = second ? Vector3(0, 1, 0) : Vector3(0, 1, 0);
  const Vector3 C = second ? Vector3(1, 1, 0) : Vector3(1, 0, 0);
  const Vector3 expected = A * (1 - a) + (B * (1 - u) + C * u) * a;
  // One colour makes the result 0 whatever is drawn, but the draw has to be taken or the later
  // ones would be out of step.
  model.Range(0, 1);  // the colour
  const float g = std::nearbyint(model.Range(0.0f, 1.0f) * 2.0f);

  const engine::Mesh& mesh = Baked(lights);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  for (const Vector3& v : mesh.vertices) {
    EXPECT_NEAR(v.x, expected.x, 1e-5f);
    EXPECT_NEAR(v.y, expected.y, 1e-5f);
    EXPECT_EQ(v.z, 0.0f);
  }
  EXPECT_EQ(mesh.uv, (std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(mesh.triangles, (std::vector<int>{3, 0, 2, 3, 1, 0}));
  // Two groups and colour index 0 leave alpha at g / 2, with g being 0, 1 or 2.
  EXPECT_EQ(mesh.colors[0], engine::Color(1, 0.5f, 0, g / 2.0f));
  std::vector<float> pattern;
  // The whole-number range stops before 4, so 3 comes up for one draw in four on average.
  for (int i = 0; i < 64; ++i) pattern.push_back(model.Range(0, 4) == 3 ? 1.0f : 0.0f);
  EXPECT_EQ(engine::ShaderGlobals::Of(world_).GetFloatArray("_BlinkPattern"), pattern);
  // The own transform now coincides with the parent.
  EXPECT_EQ(lights->GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(BlinkLightsTest, MoreCandidatesSpreadTheLightsAtTheParentsVisibleScale) {
  const Vector3 scale(2, 1, 1);
  float gaps[2];
  for (int samples : {1, 10}) {
    BlinkLights* lights = AddLights(scale);
    lights->numLights = 30;
    lights->samples = samples;
    lights->offset = 0.1f;
    // Both rounds start from the same seed, so the candidate count is the setting that differs.
    engine::Random::Of(world_).InitState(3);
    lights->CreateLights();
    const engine::Mesh& mesh = Baked(lights);
    ASSERT_EQ(mesh.vertices.size(), 120u);
    for (const Vector3& v : mesh.vertices) {
      EXPECT_GE(v.x, 0.0f);
      EXPECT_LE(v.x, 1.0f);         // back in the parent's unscaled space
      EXPECT_FLOAT_EQ(v.z, -0.1f);  // the offset along the face normal
    }
    gaps[samples == 10] = SmallestGap(mesh, scale);
  }
  EXPECT_GT(gaps[1], 2.0f * gaps[0]);
  EXPECT_GT(gaps[1], 0.15f);
}

TEST_F(BlinkLightsTest, TwoGroupsAndOneColourGiveAlphasZeroHalfAndOne) {
  BlinkLights* lights = AddLights(Vector3::One());
  lights->numLights = 400;
  lights->CreateLights();
  int counts[3] = {};
  for (size_t i = 0; i < Baked(lights).colors.size(); i += 4) {
    const float alpha = Baked(lights).colors[i].a;
    // This assertion also protects the index below, which turns 0, 0.5 and 1 into 0, 1 and 2.
    ASSERT_TRUE(alpha == 0.0f || alpha == 0.5f || alpha == 1.0f) << alpha;
    ++counts[static_cast<int>(alpha * 2)];
  }
  // Rounding a draw between 0 and 2 gives 1 over the width from 0.5 to 1.5, and 0 or 2 over half
  // that width each: about 200 lights against 100 and 100.
  EXPECT_GT(counts[1], counts[0]);  // a half, against a quarter each
  EXPECT_GT(counts[1], counts[2]);
  for (float on : lights->pattern) EXPECT_TRUE(on == 0.0f || on == 1.0f);
}

TEST_F(BlinkLightsTest, WithoutAParentMeshOnlyTheTransformIsReset) {
  engine::GameObject* parent = world_.CreateGameObject("Empty");
  BlinkLights* lights = world_.CreateGameObject("Lights", parent)->AddComponent<BlinkLights>();
  lights->GetTransform().SetLocalScale({3, 3, 3});
  lights->CreateLights();
  EXPECT_EQ(lights->GetTransform().LocalScale(), Vector3::One());
  // The bake returns before UpdateMesh, which is the step that would add a filter.
  EXPECT_FALSE(lights->GetGameObject().GetComponent<engine::MeshFilter>());
}

class MeshBakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    material_ = engine::Material::Create("Windows");
    root_ = world_.CreateGameObject("Group");
    // The group stands at height 10 so that world positions and positions in the group's space
    // cannot be mistaken for each other.
    root_->GetTransform().SetPosition({0, 10, 0});
    a_ = Part("A", root_, material_, {1, 0, 0});
    b_ = Part("B", root_, engine::Material::Create("Other"), {2, 0, 0});
    c_ = Part("C", a_, material_, {0, 0, 1});
    c_->SetActive(false);
    engine::GameObject* own = world_.CreateGameObject("Baker", root_);
    // The baker sits under the root it bakes, so its own merged mesh lies among the objects below
    // that root.
    baker_ = own->AddComponent<MeshBakerPosToUV>();
    baker_->bakeRoot = &root_->GetTransform();
    baker_->bakeMaterial = material_;
  }
  engine::GameObject* Part(const char* name, engine::GameObject* parent, engine::MaterialPtr material, Vector3 local) {
    engine::GameObject* part = world_.CreateGameObject(name, parent);
    part->GetTransform().SetLocalPosition(local);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(Square());
    return part;
  }
  const engine::Mesh& Merged() { return *baker_->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh(); }

  engine::World world_;
  engine::MaterialPtr material_;
  engine::GameObject *root_, *a_, *b_, *c_;
  MeshBakerPosToUV* baker_;
};

TEST_F(MeshBakerTest, BakeMergesThePartsOfTheMaterialWithTheirCentresAndHidesThem) {
  baker_->Bake();
  ASSERT_TRUE(baker_->IsBaked());
  const engine::Mesh& mesh = Merged();
  ASSERT_EQ(mesh.vertices.size(), 8u);            // A and the inactive C, not B
  // Corner (0, 1, 0) of the square plus A's (1, 0, 0); the group's height of 10 is left out here
  // and appears in uv2.
  EXPECT_EQ(mesh.vertices[1], Vector3(1, 1, 0));  // in the group's space
  EXPECT_EQ(mesh.vertices[4], Vector3(1, 0, 1));
  // The seventh index opens C's triangles: its 0 is moved up by A's four vertices.
  EXPECT_EQ(mesh.triangles[6], 4);
  EXPECT_EQ(mesh.uv2[0], Vector3(1, 10, 0));  // A's world position
  EXPECT_EQ(mesh.uv2[7], Vector3(1, 10, 1));
  EXPECT_EQ(mesh.name, "Windows");
  const auto* renderer = baker_->GetGameObject().GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->SharedMaterial(), material_);
  EXPECT_EQ(renderer->ShadowCasting(), engine::ShadowCastingMode::kOff);
  // The fallback -1 tells a property that was never set from a stored 0.
  EXPECT_EQ(material_->GetInt(MeshBakerPosToUV::kBakedCenterProperty, -1), 1);
  EXPECT_FALSE(a_->ActiveSelf());
  EXPECT_EQ(a_->Tag(), "EditorOnly");
  EXPECT_EQ(c_->Tag(), "EditorOnly");
  EXPECT_TRUE(b_->ActiveSelf());
  EXPECT_NE(b_->Tag(), "EditorOnly");
  EXPECT_TRUE(baker_->GetGameObject().ActiveSelf());

  // Baking again merges the same parts, not the baker's own mesh.
  baker_->Bake();
  // Counting its own mesh would give 16 vertices. The parts are found again although the first
  // bake hid and tagged them.
  EXPECT_EQ(Merged().vertices.size(), 8u);
}

TEST_F(MeshBakerTest, ClearUndoesABakeAndOnANeverBakedGroupOnlyShowsAndUntags) {
  baker_->Clear();
  // C was switched off from the start, so Clear does not bring back an earlier state but switches
  // the part on.
  EXPECT_TRUE(c_->ActiveSelf());
  EXPECT_EQ(c_->Tag(), "Untagged");
  EXPECT_EQ(material_->GetInt(MeshBakerPosToUV::kBakedCenterProperty, -1), 0);
  EXPECT_FALSE(baker_->IsBaked());

  baker_->Bake();
  baker_->Clear();
  EXPECT_FALSE(baker_->IsBaked());
  EXPECT_TRUE(a_->ActiveSelf());
  EXPECT_EQ(a_->Tag(), "Untagged");
}

TEST(RandomizeTemplatesTest, AFreshComponentHasTheToolsDefaults) {
  engine::World world;
  // Nothing is set before the checks, so a changed default shows up here.
  const RandomizeTemplates* settings = world.CreateGameObject("Scatter")->AddComponent<RandomizeTemplates>();
  EXPECT_EQ(settings->count, 100);
  EXPECT_EQ(settings->samples, 128);
  EXPECT_EQ(settings->localRotation, Vector3::Zero());
  EXPECT_EQ(settings->localScale, Vector3::One());
  EXPECT_TRUE(settings->templates.empty());
}

}  // namespace
}  // namespace effects
