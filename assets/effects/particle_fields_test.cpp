/*
 * Runs the three particle fields in a real world and inspects the procedural draws recorded for a
 * frame. The fixture creates a field, the test adjusts it, and Frame advances the world and
 * returns the draws. Settings have to be in place before the first frame, because fields generate
 * when they start; later changes need OnValidate.
 */
#include <gtest/gtest.h>

#include "assets/effects/camera_particles.h"
#include "assets/effects/mesh_particles.h"
#include "assets/effects/volume_particles.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/native/graphics_device.h"

namespace effects {
namespace {

using engine::Vector3;
using Type = ParticleGeometry::GeometryType;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleFieldTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Add(int count, Type type) {
    // Layer 5 is not the default value, so finding it on a draw proves that the object's layer was
    // passed on.
    engine::GameObject* object = world_.CreateGameObject("Field");
    object->SetLayer(5);
    T* field = object->AddComponent<T>();
    field->count = count;
    field->geometryType = type;
    field->material = engine::Material::Create("Field");
    return field;
  }
  const std::vector<engine::ProceduralDraw>& Frame() {
    world_.RunFrame(kFrame);
    return engine::Graphics::Of(world_).Draws();
  }
  engine::World world_;
};

TEST_F(ParticleFieldTest, CountsAreClampedWhenGenerating) {
  CameraParticles* low = Add<CameraParticles>(0, Type::Quad);
  CameraParticles* high = Add<CameraParticles>(2'000'000, Type::Triagle);
  const auto& draws = Frame();
  EXPECT_EQ(low->count, 1);
  EXPECT_EQ(high->count, 1'000'000);
  ASSERT_EQ(draws.size(), 2u);
  // One quad has 6 corners, and a million triangles have 3 each: the vertex counts follow the
  // clamped counts, not the requested ones.
  EXPECT_EQ(draws[0].vertexCount, 6);
  EXPECT_EQ(draws[1].vertexCount, 3'000'000);
  EXPECT_EQ(draws[0].bounds.Size(), Vector3(1000, 1000, 1000));
  EXPECT_EQ(draws[0].layer, 5);
}

TEST_F(ParticleFieldTest, AVolumeHandsItsBoxAndDrawsInsideItsWorldBox) {
  VolumeParticles* volume = Add<VolumeParticles>(10, Type::Grass);
  volume->volumeBox = {2, 4, 6};
  volume->castShadows = false;
  volume->GetTransform().SetPosition({10, 0, 0});
  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // The box is centred on the object: size (2, 4, 6) gives corners at half of that, -1, -2, -3 and
  // 1, 2, 3.
  EXPECT_EQ(draws[0].properties.GetVector("_BoxMin"), engine::Vector4(-1, -2, -3, 0));
  EXPECT_EQ(draws[0].properties.GetVector("_BoxMax"), engine::Vector4(1, 2, 3, 0));
  EXPECT_EQ(draws[0].properties.GetInt("_VertexCount"), 9);
  EXPECT_EQ(draws[0].vertexCount, 10 * 9);
  // These bounds are in world space: the object's x of 10 moves the box's lowest x from -1 to 9,
  // while _BoxMin stays local.
  EXPECT_EQ(draws[0].bounds.Min(), Vector3(9, -2, -3));
  EXPECT_EQ(draws[0].castShadows, engine::ShadowCastingMode::kOff);
  EXPECT_EQ(draws[0].properties.GetMatrix("_WorldMatrix").GetColumn(3), engine::Vector4(10, 0, 0, 1));

  volume->material = nullptr;
  EXPECT_TRUE(Frame().empty());
}

TEST_F(ParticleFieldTest, MeshParticlesSampleTheMeshOnceAndNeedBuffersAndNormals) {
  MeshParticles* field = Add<MeshParticles>(50, Type::Quad);
  auto mesh = engine::Mesh::Create();
  // A right triangle with its long side on x + y = 1, so a sampled point lies inside only if its x
  // and y sum to at most 1.
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->triangles = {0, 1, 2};
  auto* filter = field->GetGameObject().AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(mesh);
  EXPECT_TRUE(Frame().empty());  // no normals
  EXPECT_FALSE(field->computebuffer());

  mesh->normals.assign(3, {0, 0, 1});
  // Giving the mesh normals does not regenerate by itself; the field has already started and needs
  // this call.
  field->OnValidate();
  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertexCount, 50 * 6);
  // Held in a local so that the old buffer can still be asked whether it is valid once the field
  // has replaced it.
  const auto buffer = draws[0].properties.GetBuffer("_Points");
  ASSERT_EQ(buffer, field->computebuffer());
  for (int i = 0; i < 50; ++i) {
    const MeshParticles::Point p = buffer->Element<MeshParticles::Point>(size_t(i));
    EXPECT_LE(p.pos.x + p.pos.y, 1.0f + 1e-5f);
    // The corner normals are equal and the blend factors sum to 1, so each blended normal keeps z
    // = 1 up to rounding.
    EXPECT_NEAR(p.normal.z, 1.0f, 1e-5f);
  }
  EXPECT_EQ(field->bounds.Max(), Vector3(1, 1, 0));

  // Regenerating releases the replaced buffer; a weak device makes none.
  native::GraphicsDevice::Of(world_).SetGraphicsShaderLevel(44);
  field->OnValidate();
  EXPECT_FALSE(buffer->IsValid());
  EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace effects
