/*
 * Tests the samplers that scatter points over meshes and tree branches, and the search over
 * running sums. Several tests seed a second generator like the sampler's own, repeat the draws
 * with it and work out the expected point. The number, ranges and order of the draws are therefore
 * part of what is pinned: one draw more or less shifts all later points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/effects/branch_sampler.h"
#include "assets/effects/mesh_sampler.h"

namespace effects {
namespace {

using engine::Color;
using engine::Random;
using engine::Vector3;
using engine::Vector4;

// Each axis may differ by 0.00001, which leaves room for rounding in the test's own formula.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Two triangles of area 0.5 (z = 0) and 2 (z = 1), normals +z and +x.
engine::Mesh TwoTriangles() {
  // Legs of 1 and 2 give the two areas. As z and the normal differ between the triangles, a
  // sampled point tells which one it came from.
  engine::Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 1}, {0, 2, 1}};
  mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  mesh.triangles = {0, 1, 2, 3, 4, 5};
  return mesh;
}

TEST(BinarySearchAreas, FindsTheFirstEntryNotBelowTheValue) {
  const std::vector<float> areas = {0.0f, 1.0f, 1.0f, 3.0f, 6.0f};
  struct Case {
    float value;
    size_t index;
  };
  // Among equal entries the first is found, so 1.0 gives index 1 and not 2, while 1.5 goes on to
  // 3. A value above the last entry gives the last index, as 7.0 gives 4, so the result stays
  // inside the list.
  const Case cases[] = {{0.0f, 0}, {0.5f, 1}, {1.0f, 1}, {1.5f, 3}, {3.0f, 3}, {5.9f, 4}, {6.0f, 4}, {7.0f, 4}};
  for (const Case& c : cases) EXPECT_EQ(BinarySearchAreas(areas, 0, areas.size(), c.value), c.index) << c.value;
  // With a single entry the answer is 0 even for a value above it.
  EXPECT_EQ(BinarySearchAreas({2.0f}, 0, 1, 5.0f), 0u);
}

TEST(MeshSampler, AreasAreRunningSumsOfTheTriangles) {
  const MeshSampler sampler(TwoTriangles());
  ASSERT_EQ(sampler.areas().size(), 2u);
  EXPECT_FLOAT_EQ(sampler.areas()[0], 0.5f);
  EXPECT_FLOAT_EQ(sampler.areas()[1], 2.5f);
  EXPECT_FLOAT_EQ(sampler.totalArea(), 2.5f);
}

TEST(MeshSampler, RedVertexColoursWeightTheAreasOnlyWithOneColourPerVertex) {
  engine::Mesh mesh = TwoTriangles();
  mesh.colors = {Color(1, 0, 0), Color(1, 0, 0), Color(0.5f, 0, 0), Color(0, 1, 1), Color(0, 1, 1), Color(0, 1, 1)};
  const MeshSampler weighted(mesh);
  // The weight is the mean red of the triangle's corners: (1 + 1 + 0.5) / 3 is about 0.833, which
  // turns the area 0.5 into about 0.417.
  EXPECT_FLOAT_EQ(weighted.areas()[0], 0.5f * (2.5f / 3.0f));
  EXPECT_FLOAT_EQ(weighted.totalArea(), weighted.areas()[0]);  // the second has red 0

  // Five colours for six vertices: the colours are ignored as a whole and the total is the plain
  // 0.5 + 2 again.
  mesh.colors.pop_back();
  EXPECT_FLOAT_EQ(MeshSampler(mesh).totalArea(), 2.5f);

  // All red 0: no area, every point on the first triangle.
  mesh.colors.assign(6, Color(0, 1, 0));
  const MeshSampler none(mesh);
  EXPECT_EQ(none.totalArea(), 0.0f);
  Random random;
  random.InitState(3);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(none.samplePoint(random, 0.0f).z, 0.0f);
}

TEST(MeshSampler, APointComesFromTheAreaUAndWDrawsInThatOrder) {
  const MeshSampler sampler(TwoTriangles());
  Random random, model;
  random.InitState(42);
  model.InitState(42);
  for (int i = 0; i < 200; ++i) {
    Vector3 p, n;
    sampler.samplePoint(random, p, n);
    // The first draw runs over the total area. Up to 0.5 it falls on the first triangle, above
    // that on the second.
    const float r = model.Range(0.0f, 2.5f);
    const float u = model.Range(0.0f, 1.0f);
    // The square root spreads the points evenly; without it they would crowd at the first corner.
    // With s = 0.5 and u = 0.25 the second triangle gives (0.75, 0.25, 1).
    const float s = std::sqrt(model.Range(0.0f, 1.0f));
    const bool second = r > 0.5f;
    const float scale = second ? 2.0f : 1.0f;
    const Vector3 expected = Vector3(scale * s * (1 - u), scale * s * u, second ? 1.0f : 0.0f);
    ExpectNear(p, expected);
    ExpectNear(n, second ? Vector3(1, 0, 0) : Vector3(0, 0, 1));
  }
}

TEST(MeshSampler, TheOffsetFormMovesAlongTheNormal) {
  const MeshSampler sampler(TwoTriangles());
  Random a, b;
  a.InitState(7);
  b.InitState(7);
  Vector3 p, n;
  sampler.samplePoint(a, p, n);
  // Equal seeds make both forms draw the same point, so the offset along the normal is the sole
  // difference.
  EXPECT_EQ(sampler.samplePoint(b, 0.25f), p + n * 0.25f);
}

TEST(MeshSampler, AMeshWithoutTrianglesOrWithABadIndexSamplesTheOrigin) {
  engine::Mesh mesh = TwoTriangles();
  // Two indices do not make a whole triangle, so no area entry is made.
  mesh.triangles = {0, 1};
  const MeshSampler short_list(mesh);
  EXPECT_TRUE(short_list.areas().empty());
  // Index 9 lies past the six vertices. The triangle adds no area, and its samples stay at the
  // origin even with an offset of 1.
  mesh.triangles = {0, 1, 9};
  const MeshSampler bad_index(mesh);
  EXPECT_EQ(bad_index.totalArea(), 0.0f);
  Random random;
  EXPECT_EQ(bad_index.samplePoint(random, 1.0f), Vector3::Zero());
}

TEST(BranchSampler, WeightsAreLengthTimesTheSelectedLayersDensity) {
  const std::vector<TreeBranch> branches = {{{0, 0, 0}, 0.5f, {0, 2, 0}, -1}, {{0, 2, 0}, 0.25f, {1, 0, 0}, 0}};
  const std::vector<Vector4> densities = {{1, 0, 0, 3}, {1, 0, 0, 0}};
  const BranchSampler layer1(branches, densities, {1, 0, 0, 0}, 1.0f);
  EXPECT_TRUE(layer1.HasData());
  // Lengths 2 and 1 at density 1 give the running sums 2 and 3.
  EXPECT_FLOAT_EQ(layer1.areas()[1], 3.0f);
  const BranchSampler layer4(branches, densities, {0, 0, 0, 1}, 1.0f);
  // The selector picks the fourth component: 2 * 3 = 6 for the first branch and 1 * 0 = 0 for the
  // second, which then gets no points.
  EXPECT_FLOAT_EQ(layer4.totalArea(), 6.0f);
  Random random;
  random.InitState(5);
  for (int i = 0; i < 100; ++i) EXPECT_LE(layer4.samplePoint(random, 0.0f).y, 2.0f);  // first branch only
  // Both branches have 0 in the second component, so the total is 0 and there is nothing to
  // sample.
  EXPECT_FALSE(BranchSampler(branches, densities, {0, 1, 0, 0}, 1.0f).HasData());
  const std::vector<Vector4> one = {{1, 1, 1, 1}};
  // One density entry for two branches does not match, and the sampler takes no data at all.
  EXPECT_FALSE(BranchSampler(branches, one, {1, 0, 0, 0}, 1.0f).HasData());
}

TEST(BranchSampler, PointsFillTheTaperedSquareAroundTheAxis) {
  // A horizontal branch along +x from radius 1 (base) to 0.5.
  const std::vector<TreeBranch> branches = {{{0, 0, 0}, 0.5f, {4, 0, 0}, -1}};
  const std::vector<Vector4> densities = {{1, 0, 0, 0}};
  const BranchSampler sampler(branches, densities, {1, 0, 0, 0}, 1.0f);
  Random random, model;
  random.InitState(11);
  model.InitState(11);
  for (int i = 0; i < 100; ++i) {
    Vector3 p, n;
    sampler.samplePoint(random, p, n);
    // This draw picks the branch, over the weight 4 * 1. With one branch its value is of no use,
    // but it must be taken to keep the two generators in step.
    model.Range(0.0f, 4.0f);
    const float v = model.Range(0.0f, 1.0f);
    const float x = model.Range(-1.0f, 1.0f);
    const float y = model.Range(-1.0f, 1.0f);
    // right = normalize(cross(+x, up)) = +z; forward = normalize(cross(+z, +x)) = +y.
    ExpectNear(n, Vector3(0, y, x));
    // The radius falls linearly from base to tip: at v = 0.5 it is 0.75, so x = 1 puts the point
    // at z = 0.75. The normal keeps the raw draws and is not brought to length 1.
    const float radius = 1.0f + (0.5f - 1.0f) * v;
    ExpectNear(p, Vector3(4.0f * v, y * radius, x * radius));
  }
}

TEST(BranchSampler, ABranchStraightUpPutsItsPointsOnTheAxisWithZeroNormals) {
  // The axis is parallel to up, so their cross product is zero and both side directions vanish.
  // The points keep the base's x and z of 1, whatever is drawn for the sides.
  const std::vector<TreeBranch> branches = {{{1, 0, 1}, 0.5f, {0, 3, 0}, -1}};
  const std::vector<Vector4> densities = {{1, 0, 0, 0}};
  const BranchSampler sampler(branches, densities, {1, 0, 0, 0}, 1.0f);
  Random random;
  for (int i = 0; i < 20; ++i) {
    Vector3 p, n;
    sampler.samplePoint(random, p, n);
    EXPECT_EQ(n, Vector3::Zero());
    EXPECT_NEAR(p.x, 1.0f, 1e-6f);
    EXPECT_NEAR(p.z, 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace effects
