/*
 * Recolours a graphic's mesh as it is rebuilt: the vertices are copied into a shared list,
 * coloured by their place along one axis, and written back as triangles. Colour changes and
 * animation only mark the graphic dirty; the blending itself waits for the rebuild.
 */
#include "match/front_end/presentation/custom_gradient.h"

#include <algorithm>
#include <vector>

#include "platform/engine/world.h"

namespace front_end {
namespace {

struct SharedVertexList {
  std::vector<ui::UiVertex> _tempList;
};

// The cast truncates, so halfway from 0 to 255 gives 127, not 128.
uint8_t LerpChannel(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}

engine::Color32 Lerp32(engine::Color32 a, engine::Color32 b, float t) {
  // The offset and the scroll can push t outside 0 to 1, and the channel cast needs a result that
  // fits a byte.
  t = std::clamp(t, 0.0f, 1.0f);
  return {LerpChannel(a.r, b.r, t), LerpChannel(a.g, b.g, t), LerpChannel(a.b, b.b, t), LerpChannel(a.a, b.a, t)};
}

}  // namespace

void CustomGradient::SetColors(engine::Color32 start, engine::Color32 end) {
  StartColor = start;
  EndColor = end;
  ForceRedraw();
}

void CustomGradient::ForceRedraw() {
  if (ui::Graphic* graphic = GetComponent<ui::Graphic>()) graphic->SetVerticesDirty();
}

void CustomGradient::Update() {
  if (AnimateColor) ForceRedraw();
}

void CustomGradient::ModifyMesh(ui::VertexHelper& mesh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<ui::UiVertex>& list = GetWorld().PerWorld<SharedVertexList>()._tempList;
  mesh.GetUIVertexStream(list);
  ModifyVertices(list);
  // The old vertices must go first, or the recoloured triangles would be added to them.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(list);
}

void CustomGradient::ModifyVertices(std::vector<ui::UiVertex>& vertices) {
  // Returning before the time step keeps an empty mesh from advancing the animation.
  if (vertices.empty() || !IsActiveAndEnabled()) return;
  if (_animationTime > 1.0f || _animationTime < 0.0f) _factor = -_factor;
  _animationTime += GetWorld().GetTime().DeltaTime() * _factor * 0.5f;

  const bool vertical = GradientType == Type::Vertical;
  auto axis = [vertical](const ui::UiVertex& v) { return vertical ? v.position.y : v.position.x; };
  float low = axis(vertices.front());
  float high = low;
  for (const ui::UiVertex& v : vertices) {
    low = std::min(low, axis(v));
    high = std::max(high, axis(v));
  }
  const float extent = high - low;
  for (ui::UiVertex& v : vertices) {
    // A graphic with no extent on the axis would divide 0 by 0.
    const float t = (extent > 0.0f ? (axis(v) - low) / extent : 0.0f) - Offset;
    // Vertical blends never read the animation time, so animating one redraws it without
    // scrolling.
    if (vertical) {
      v.color = Lerp32(EndColor, StartColor, t);
    } else if (AnimateColor && t + _animationTime > 1.0f) {
      // The part past 1 runs back to the start colour: t 0.8 with time 0.5 makes 1.3, which is 0.3
      // of the way from end to start.
      v.color = Lerp32(EndColor, StartColor, t + _animationTime - 1.0f);
    } else {
      v.color = Lerp32(StartColor, EndColor, AnimateColor ? t + _animationTime : t);
    }
  }
}

}  // namespace front_end
