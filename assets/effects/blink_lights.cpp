/*
 * Turns a parent's triangles into a mesh of randomly placed lights in one run of CreateLights:
 * areas weight the choice of a triangle, the chosen points become quads, and a blink pattern
 * follows. The steps pass their data through member vectors that are filled and emptied within the
 * run, so they depend on its order. They also share the world's random source, so moving a step or
 * a draw changes what a given seed yields.
 */
#include "assets/effects/blink_lights.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace effects {

using engine::Vector3;

namespace {
// Why 1e20: a squared distance above any in a scene, so that no point placed yet scores 1e10.
constexpr float kNoDistanceSquared = 1e20f;
}  // namespace

void BlinkLights::CreateLights() {
  engine::Transform& own = GetTransform();
  // Makes this object's space coincide with the parent's, in which the baked points are stored.
  own.SetLocalPosition(Vector3::Zero());
  own.SetLocalRotation(engine::Quaternion::Identity());
  own.SetLocalScale(Vector3::One());
  engine::Transform* parent = own.Parent();
  if (!parent) return;
  const Vector3 s = parent->LocalScale();
  const auto* filter = parent->GetGameObject().GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  if (!mesh) return;
  verts.clear();
  for (const Vector3& v : mesh->vertices) verts.push_back(Vector3::Scale(v, s));
  tris = mesh->triangles;
  // Indices outside the vertices would read past them: such a mesh places nothing.
  for (const int index : tris) {
    if (index < 0 || size_t(index) >= verts.size()) {
      tris.clear();
      break;
    }
  }
  computeAreas();
  points.clear();
  if (!areas.empty()) {
    for (int i = 0; i < numLights; ++i) {
      Vector3 p, n;
      BestPoint(samples, points.size(), p, n);
      points.push_back(p + n * offset);
    }
  }
  verts.clear();
  tris.clear();
  // Undoes the scaling applied to verts, because the parent's transform applies it again to the
  // baked mesh: x = 1.5 at a scale of 2 is stored as 0.75.
  for (Vector3& p : points) p = Vector3(p.x / s.x, p.y / s.y, p.z / s.z);
  UpdateMesh();
  UpdatePattern();
  areas.clear();
  points.clear();
}

void BlinkLights::computeAreas() {
  const size_t count = tris.size() / 3;
  areas.assign(count, 0.0f);
  totalArea = 0.0f;
  for (size_t t = 0; t < count; ++t) {
    const Vector3 a = verts[size_t(tris[3 * t])], b = verts[size_t(tris[3 * t + 1])],
                  c = verts[size_t(tris[3 * t + 2])];
    const float area = Vector3::Cross(b - a, c - a).Magnitude() * 0.5f;
    // Keeps running sums so that a draw can be looked up: areas 0.5 and 0.5 become 0.5 and 1.
    areas[t] = t > 0 ? area + areas[t - 1] : area;
    totalArea += area;
  }
}

void BlinkLights::RandomPoint(Vector3& p, Vector3& n) {
  engine::Random& random = engine::Random::Of(GetWorld());
  const float r = random.Range(0.0f, totalArea);
  // The search stops at the first sum not below r: with sums 0.5 and 1, r = 0.7 gives t = 1. Its
  // bound keeps t on the last triangle if rounding leaves r above the last sum.
  size_t t = 0;
  while (t + 1 < areas.size() && areas[t] < r) ++t;
  const float u = random.Range(0.0f, 1.0f);
  const float w = random.Range(0.0f, 1.0f);
  // The root spreads points evenly, where w itself would crowd them near A. A w of 0.25 gives a =
  // 0.5, the edge of the quarter of the area next to A.
  const float a = std::sqrt(w);
  const Vector3 A = verts[size_t(tris[3 * t])], B = verts[size_t(tris[3 * t + 1])], C = verts[size_t(tris[3 * t + 2])];
  p = A * (1.0f - a) + (B * (1.0f - u) + C * u) * a;
  n = Vector3::Cross(B - A, C - A).Normalized();
}

float BlinkLights::SmallestDistance(Vector3 p, size_t len) const {
  float best = kNoDistanceSquared;
  for (size_t i = 0; i < len && i < points.size(); ++i) best = std::min(best, (points[i] - p).SqrMagnitude());
  return std::sqrt(best);
}

void BlinkLights::BestPoint(int numSamples, size_t len, Vector3& p, Vector3& n) {
  // Starts below any distance, so the first candidate is taken even when it scores 0; on a tie the
  // earlier one stays.
  float best = -1.0f;
  for (int i = 0; i < numSamples; ++i) {
    Vector3 cp, cn;
    RandomPoint(cp, cn);
    const float score = SmallestDistance(cp, len);
    if (score > best) {
      best = score;
      p = cp;
      n = cn;
    }
  }
}

void BlinkLights::UpdateMesh() {
  engine::Random& random = engine::Random::Of(GetWorld());
  auto mesh = engine::Mesh::Create();
  const float groups = static_cast<float>(blinkGroups);
  const int color_count = static_cast<int>(colors.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const int b = static_cast<int>(4 * i);
    const int k = random.Range(0, color_count);
    const float g = std::nearbyint(random.Range(0.0f, 1.0f) * groups);  // halves to even
    const engine::Color base = colors.empty() ? engine::Color::White() : colors[size_t(k)];
    const float colour_share = color_count > 0 ? static_cast<float>(k) / static_cast<float>(color_count) : 0.0f;
    // With 2 groups, 4 colours, g = 1 and k = 2 this is 0.5 + 0.5 / 2 = 0.75.
    const float alpha = g / groups + colour_share / groups;
    for (int v = 0; v < 4; ++v) {
      mesh->vertices.push_back(points[i]);
      mesh->colors.emplace_back(base.r, base.g, base.b, alpha);
    }
    mesh->uv.insert(mesh->uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->triangles.insert(mesh->triangles.end(), {b + 3, b, b + 2, b + 3, b + 1, b});
  }
  // An existing filter is reused, so a repeated bake replaces the mesh.
  auto* filter = GetGameObject().GetComponent<engine::MeshFilter>();
  if (!filter) filter = GetGameObject().AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(std::move(mesh));
}

void BlinkLights::UpdatePattern() {
  engine::Random& random = engine::Random::Of(GetWorld());
  pattern.assign(kPatternLength, 0.0f);
  // The upper bound 4 is excluded, so an entry is on one time in four on average.
  for (float& on : pattern) on = random.Range(0, 4) == 3 ? 1.0f : 0.0f;
  engine::ShaderGlobals::Of(GetWorld()).SetFloatArray("_BlinkPattern", pattern);
}

}  // namespace effects
