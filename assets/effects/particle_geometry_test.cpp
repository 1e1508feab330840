/*
 * Checks the corner lists of the particle shapes and the values written from them to a property
 * block. One test takes the six shapes and two values outside them through size, primitive count
 * and block contents. The other pins single corners, so that a change of order inside a table is
 * noticed, and holds the corners to the particle's square.
 */
#include "assets/effects/particle_geometry.h"

#include <gtest/gtest.h>

namespace effects {
namespace {

using Type = ParticleGeometry::GeometryType;
using engine::Vector4;

TEST(ParticleGeometry, EachShapeHandsItsCornersAndPadsTheOffsetsTo18) {
  struct Case {
    Type type;
    int corners;
    int primitives;
  };
  // clang-format off
  const Case cases[] = {
      {Type::Triagle, 3, 1}, {Type::Quad, 6, 2}, {Type::Butterfly, 12, 4},
      {Type::Blade, 18, 6}, {Type::Grass, 9, 3}, {Type::Leaf, 18, 6},
      {static_cast<Type>(6), 0, 0}, {static_cast<Type>(-1), 0, 0}};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const std::vector<Vector4> corners = ParticleGeometry::GetParticleGeometry(c.type);
    EXPECT_EQ(corners.size(), size_t(c.corners));
    // Corners form a plain triangle list, three to a primitive: a Quad's 2 primitives give 6
    // corners, a Blade's 6 give 18.
    EXPECT_EQ(corners.size(), size_t(ParticleGeometry::PrimitiveCount(c.type) * 3));
    EXPECT_EQ(ParticleGeometry::PrimitiveCount(c.type), c.primitives);
    // Capacity is tested apart from size: even the empty list of an unknown type must come with
    // room for kMaxCorners.
    EXPECT_GE(corners.capacity(), ParticleGeometry::kMaxCorners);

    engine::MaterialPropertyBlock block;
    ParticleGeometry::SetOnBlock(c.type, block);
    // The default of -1 tells a count that was not written from the 0 an unknown type must write.
    EXPECT_EQ(block.GetInt("_VertexCount", -1), c.corners);
    const std::vector<Vector4> offsets = block.GetVectorArray("_Offsets");
    // The array keeps one length for the smaller shapes too: Grass fills entries 0 to 8, and 9 to
    // 17 are zero.
    ASSERT_EQ(offsets.size(), 18u);
    for (size_t i = 0; i < offsets.size(); ++i) {
      EXPECT_EQ(offsets[i], i < corners.size() ? corners[i] : Vector4()) << i;
    }
  }
}

TEST(ParticleGeometry, CornerTablesHoldTheShapesTrianglesInOrder) {
  const std::vector<Vector4> grass = ParticleGeometry::GetParticleGeometry(Type::Grass);
  // Index 2 closes the first triangle, 5 the second, and 7 is the middle corner of the third.
  EXPECT_EQ(grass[2], Vector4(-0.5f, -0.16666667f, 0, 0));
  EXPECT_EQ(grass[5], Vector4(0.5f, 0.16666667f, 0, 0));
  EXPECT_EQ(grass[7], Vector4(0.0f, 0.5f, 0, 0));
  const std::vector<Vector4> blade = ParticleGeometry::GetParticleGeometry(Type::Blade);
  EXPECT_EQ(blade[8], Vector4(-0.5f, 0.16666667f, 0, 0));
  EXPECT_EQ(blade[17], Vector4(0.5f, 0.5f, 0, 0));
  const std::vector<Vector4> leaf = ParticleGeometry::GetParticleGeometry(Type::Leaf);
  EXPECT_EQ(leaf[0], Vector4(0.0f, -0.5f, 0, 0));
  EXPECT_EQ(leaf[1], Vector4(0.1f, -0.25f, 0, 0));
  EXPECT_EQ(leaf[17], Vector4(0.0f, 0.5f, 0, 0));
  // Every corner lies in the particle's square, with z and w zero.
  for (int t = 0; t < 6; ++t) {
    for (const Vector4& v : ParticleGeometry::GetParticleGeometry(static_cast<Type>(t))) {
      EXPECT_LE(std::abs(v.x), 0.5f);
      EXPECT_LE(std::abs(v.y), 0.5f);
      EXPECT_EQ(v.z, 0.0f);
      EXPECT_EQ(v.w, 0.0f);
    }
  }
}

}  // namespace
}  // namespace effects
