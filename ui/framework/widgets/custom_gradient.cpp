/*
 * Recolours a graphic's mesh while it is being rebuilt. ModifyMesh copies the triangles into a
 * list shared by the world, ModifyVertices measures their extent and blends each vertex by its
 * place in it, and the list then replaces the mesh. Setters and the per-frame update only mark the
 * graphic dirty, so colours change at the rebuild that follows.
 */
#include "ui/framework/widgets/custom_gradient.h"

#include <cmath>
#include <vector>

#include "platform/engine/world.h"

namespace framework::widgets {

namespace {

// The stream every CustomGradient of a world copies its mesh into, so a
// rebuild allocates nothing once it has grown.
struct CustomGradientScratch {
  std::vector<ui::UiVertex> list;
};

// The 8-bit blend from `a` to `b` at t, clamped to [0, 1].
engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float t) {
  t = engine::mathf::Clamp01(t);
  auto ch = [t](uint8_t x, uint8_t y) {
    // Rounds to nearest, so black to white at 0.1 is 25.5 and becomes 26.
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

void CustomGradient::SetColors(engine::Color32 start, engine::Color32 end) {
  StartColor = start;
  EndColor = end;
  ForceRedraw();
}

void CustomGradient::ForceRedraw() {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->SetVerticesDirty();
}

void CustomGradient::Update() {
  if (AnimateColor) ForceRedraw();
}

void CustomGradient::ModifyMesh(ui::VertexHelper& mesh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<ui::UiVertex>& list = GetWorld().PerWorld<CustomGradientScratch>().list;
  mesh.GetUIVertexStream(list);
  ModifyVertices(list);
  // The stream holds the full mesh, so the old contents must go first or every triangle would be
  // drawn twice.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(list);
}

void CustomGradient::ModifyVertices(std::vector<ui::UiVertex>& vertices) {
  if (vertices.empty() || !IsActiveAndEnabled()) return;
  if (_animationTime > 1.0f || _animationTime < 0.0f) _factor = -_factor;
  _animationTime += GetWorld().GetTime().DeltaTime() * _factor * 0.5f;

  const bool vertical = GradientType == Type::Vertical;
  auto coordinate = [vertical](const ui::UiVertex& v) { return vertical ? v.position.y : v.position.x; };
  float smallest = coordinate(vertices[0]);
  float largest = smallest;
  // The empty check above keeps size() - 1 from wrapping, and stopping at 1 keeps the unsigned
  // index from passing below 0.
  for (size_t i = vertices.size() - 1; i >= 1; --i) {
    const float c = coordinate(vertices[i]);
    if (c > largest) {
      largest = c;
    } else if (c < smallest) {
      smallest = c;
    }
  }
  const float range = largest - smallest;
  for (ui::UiVertex& v : vertices) {
    float t = (range > 0.0f ? (coordinate(v) - smallest) / range : 0.0f) - Offset;
    if (vertical) {
      v.color = Blend(EndColor, StartColor, t);
    } else if (AnimateColor && t + _animationTime > 1.0f) {
      // The second ramp: t = 0.9 at time 1 sums to 1.9 and blends 0.9 of the way back to
      // StartColor.
      v.color = Blend(EndColor, StartColor, t + _animationTime - 1.0f);
    } else {
      v.color = Blend(StartColor, EndColor, AnimateColor ? t + _animationTime : t);
    }
  }
}

}  // namespace framework::widgets
