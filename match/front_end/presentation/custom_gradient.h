#pragma once

// CustomGradient is a mesh modifier that recolours its graphic's vertices
// with a two-colour gradient along the vertical (end colour at the bottom,
// start colour at the top) or the horizontal axis (start colour at the left),
// shifted by Offset; with AnimateColor a horizontal gradient scrolls a
// start-to-end-to-start band across the graphic and the graphic is rebuilt
// every frame. Its animation time advances on every rebuild of a non-empty
// mesh, sweeping 0 to 1 in 2 s and back. A graphic of zero extent along the
// axis reads every vertex at the axis' start. Only vertex colours change.
// The rebuild reuses one vertex list per world. Frame-loop only.

#include <cstdint>

#include "platform/engine/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace front_end {

class CustomGradient final : public ui::UiBehaviour, public ui::IMeshModifier {
 public:
  enum class Type : int32_t { Vertical = 0, Horizontal = 1 };

  // Stores the colour; shown at the next rebuild that something else causes.
  void SetStartColor(engine::Color32 color) { StartColor = color; }
  void SetEndColor(engine::Color32 color) { EndColor = color; }
  // Stores both and rebuilds the graphic's mesh.
  void SetColors(engine::Color32 start, engine::Color32 end);
  void ForceRedraw();

  void ModifyMesh(ui::VertexHelper& mesh) override;
  // Recolours a triangle stream in place.
  void ModifyVertices(std::vector<ui::UiVertex>& vertices);

  float AnimationTime() const { return _animationTime; }

  // Scene values.
  Type GradientType = Type::Vertical;
  float Offset = 0.0f;
  engine::Color32 StartColor{255, 255, 255, 255};
  engine::Color32 EndColor{0, 0, 0, 255};
  bool AnimateColor = false;

 protected:
  void Update() override;

 private:
  // Frame-loop state.
  float _animationTime = 0.0f;
  float _factor = 1.0f;
};

}  // namespace front_end
