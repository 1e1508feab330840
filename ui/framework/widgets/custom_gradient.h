#pragma once

// CustomGradient is a mesh modifier that blends two 8-bit colours along the
// vertical or horizontal extent of its graphic's vertices, less an offset.
// Vertically the bottom gets EndColor and the top StartColor; horizontally
// the left gets StartColor and the right EndColor, and with AnimateColor a
// start-to-end ramp followed by an end-to-start ramp slides across, the
// graphic redrawn every frame. The band's time moves on at every rebuild of
// a non-empty mesh, half a unit per second, turning back past 0 or 1. Only
// vertex colours change. Vertices all on one line get the coordinate 0
// (less the offset) instead of a division by zero. Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace framework::widgets {

class CustomGradient final : public ui::UiBehaviour, public ui::IMeshModifier {
 public:
  enum class Type : int32_t { Vertical = 0, Horizontal = 1 };

  // Store the colour only: what is drawn changes at the next rebuild that
  // something else causes.
  void SetStartColor(engine::Color32 color) { StartColor = color; }
  void SetEndColor(engine::Color32 color) { EndColor = color; }
  // Stores both colours and marks the graphic's vertices dirty.
  void SetColors(engine::Color32 start, engine::Color32 end);
  // Marks the graphic's vertices dirty.
  void ForceRedraw();

  void ModifyMesh(ui::VertexHelper& mesh) override;
  // Recolours a triangle stream in place (nothing when it is empty or the
  // component inactive).
  void ModifyVertices(std::vector<ui::UiVertex>& vertices);

  // Test hooks: the band's time and its direction's sign.
  float AnimationTime() const { return _animationTime; }
  float Factor() const { return _factor; }

  Type GradientType = Type::Vertical;
  float Offset = 0.0f;
  engine::Color32 StartColor{255, 255, 255, 255};
  engine::Color32 EndColor{0, 0, 0, 255};
  bool AnimateColor = false;

 protected:
  void Update() override;

 private:
  float _animationTime = 0.0f;
  float _factor = 1.0f;
};

}  // namespace framework::widgets
