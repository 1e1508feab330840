/*
 * Stores the particle shapes as constant corner tables and hands them to shaders through a
 * property block. Table selects a shape, GetParticleGeometry copies it, and SetOnBlock pads the
 * copy to the fixed array size. The corners are not indexed, so triangles that share a corner
 * repeat it. A table's length must stay three times the shape's entry in primitiveCount.
 */
#include "assets/effects/particle_geometry.h"

#include <span>

namespace effects {
namespace {

using engine::Vector4;

// Why this exact value: one sixth as the shaders' tables store it.
constexpr float h = 0.16666667f;

// With x to the right and y up, the triangles in these tables all run counter-clockwise; a
// reversed one would face the other way and could disappear under back-face culling.
constexpr Vector4 P(float x, float y) { return {x, y, 0.0f, 0.0f}; }

// clang-format off
constexpr Vector4 kTriagle[] = {P(-0.5f, -0.5f), P(0.5f, -0.5f), P(0.0f, 0.5f)};
constexpr Vector4 kQuad[] = {
    P(-0.5f, -0.5f), P(0.5f, -0.5f), P(-0.5f, 0.5f),
    P(-0.5f, 0.5f), P(0.5f, -0.5f), P(0.5f, 0.5f)};
// Two half-width quads that meet at x = 0, which makes 4 triangles and 12 corners.
constexpr Vector4 kButterfly[] = {
    P(-0.5f, -0.5f), P(0.0f, -0.5f), P(-0.5f, 0.5f),
    P(-0.5f, 0.5f), P(0.0f, -0.5f), P(0.0f, 0.5f),
    P(0.0f, -0.5f), P(0.5f, -0.5f), P(0.0f, 0.5f),
    P(0.0f, 0.5f), P(0.5f, -0.5f), P(0.5f, 0.5f)};
// Three stacked quads of equal height, cut at -h and h: from -0.5 to -1/6 is one third of the
// blade.
constexpr Vector4 kBlade[] = {
    P(-0.5f, -0.5f), P(0.5f, -0.5f), P(-0.5f, -h),
    P(-0.5f, -h), P(0.5f, -0.5f), P(0.5f, -h),
    P(-0.5f, -h), P(0.5f, -h), P(-0.5f, h),
    P(-0.5f, h), P(0.5f, -h), P(0.5f, h),
    P(-0.5f, h), P(0.5f, h), P(-0.5f, 0.5f),
    P(-0.5f, 0.5f), P(0.5f, h), P(0.5f, 0.5f)};
// The sides end at different heights, left at -h and right at h, and the last triangle joins both
// to the tip at (0, 0.5).
constexpr Vector4 kGrass[] = {
    P(-0.5f, -0.5f), P(0.5f, -0.5f), P(-0.5f, -h),
    P(-0.5f, -h), P(0.5f, -0.5f), P(0.5f, h),
    P(0.5f, h), P(0.0f, 0.5f), P(-0.5f, -h)};
constexpr Vector4 kLeaf[] = {
    P(0.0f, -0.5f), P(0.1f, -0.25f), P(-0.1f, -0.25f),
    P(-0.1f, -0.25f), P(0.1f, -0.25f), P(-0.5f, 0.0f),
    P(-0.5f, 0.0f), P(0.1f, -0.25f), P(0.5f, 0.0f),
    P(-0.5f, 0.0f), P(0.5f, 0.0f), P(-0.5f, 0.25f),
    P(-0.5f, 0.25f), P(0.5f, 0.0f), P(0.5f, 0.25f),
    P(-0.5f, 0.25f), P(0.5f, 0.25f), P(0.0f, 0.5f)};
// clang-format on

std::span<const Vector4> Table(ParticleGeometry::GeometryType type) {
  using T = ParticleGeometry::GeometryType;
  switch (type) {
    case T::Triagle:
      return kTriagle;
    case T::Quad:
      return kQuad;
    case T::Butterfly:
      return kButterfly;
    case T::Blade:
      return kBlade;
    case T::Grass:
      return kGrass;
    case T::Leaf:
      return kLeaf;
  }
  // Reached when an integer outside the enumeration was cast to the type; the empty table then
  // gives zero corners.
  return {};
}

}  // namespace

std::vector<Vector4> ParticleGeometry::GetParticleGeometry(GeometryType type) {
  std::vector<Vector4> corners;
  corners.reserve(kMaxCorners);
  const std::span<const Vector4> table = Table(type);
  // Assigning keeps the reserved capacity, so the later padding in SetOnBlock does not allocate
  // again.
  corners.assign(table.begin(), table.end());
  return corners;
}

int32_t ParticleGeometry::PrimitiveCount(GeometryType type) {
  const auto index = static_cast<int32_t>(type);
  // The test is made on the signed value, so a negative type is rejected before the conversion to
  // size_t could turn it into a huge index.
  return index >= 0 && index < static_cast<int32_t>(primitiveCount.size()) ? primitiveCount[size_t(index)] : 0;
}

void ParticleGeometry::SetOnBlock(GeometryType type, engine::ShaderValues& block) {
  std::vector<Vector4> corners = GetParticleGeometry(type);
  // Must come before the padding: a quad reports 6 here and is then filled up with 12 zero
  // vectors, which would otherwise be counted as corners.
  block.SetInt("_VertexCount", static_cast<int>(corners.size()));
  corners.resize(kMaxCorners);
  block.SetVectorArray("_Offsets", std::move(corners));
}

}  // namespace effects
