#pragma once

// CustomRotatedGradient is a mesh modifier that colours its graphic with a
// multi-key gradient at an angle. With at most two colour keys it multiplies
// each vertex's colour by the gradient at t = sin a * u + cos a * v + 0.5, u
// and v the vertex's position in the graphic's rectangle from -0.5 to 0.5
// (angle 0 runs bottom to top). With three or more keys it re-tessellates:
// the rectangle of a six-vertex mesh, else every triangle, is cut into one
// band per pair of neighbouring keys along d = (cos a, sin a) in local units
// (angle 0 runs left to right), each band's edges exactly at its keys'
// colours, the graphic's tint not applied; whatever lies outside the first
// and last key times is not drawn. A rectangle of zero width or height, or a
// mesh with no extent along the gradient, gives t = 0 everywhere instead of
// a division by zero. Setting the gradient or the angle marks the graphic's
// vertices dirty. Its lists and cut buffers are reused. Frame-loop only.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/gradient.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace framework::widgets {

class CustomRotatedGradient final : public ui::UiBehaviour, public ui::IMeshModifier {
 public:
  // A 2 x 3 affine map; note the minus on the m01 term.
  struct Matrix2X3 {
    Matrix2X3(float m00_, float m01_, float m02_, float m10_, float m11_, float m12_)
        : m00(m00_), m01(m01_), m02(m02_), m10(m10_), m11(m11_), m12(m12_) {}
    // (m00 x - m01 y + m02, m10 x + m11 y + m12).
    engine::Vector2 operator*(engine::Vector2 p) const {
      return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
    }
    const float m00, m01, m02, m10, m11, m12;
  };

  CustomRotatedGradient();

  const engine::Gradient& Gradient() const { return _colorGradient; }
  void SetGradient(engine::Gradient gradient);
  // Degrees.
  float Angle() const { return _angle; }
  void SetAngle(float degrees);

  void ModifyMesh(ui::VertexHelper& mesh) override;

  // (cos a, sin a) for `degrees`.
  static engine::Vector2 RotationDir(float degrees);
  // The map whose second component is the simple path's t; the zero map for
  // a rectangle of zero width or height.
  static Matrix2X3 LocalPositionMatrix(const engine::Rect& rect, engine::Vector2 dir);

 private:
  static constexpr size_t kClipPoints = 6;  // a quadrilateral cut by two parallel lines
  using ClipPoints = std::array<engine::Vector2, kClipPoints>;

  engine::Rect GraphicRect() const;
  void MarkDirty();
  void BuildSimpleQuad(ui::VertexHelper& mesh, const engine::Rect& rect, engine::Vector2 dir) const;
  void BuildDirection(ui::VertexHelper& mesh, const engine::Rect& rect, engine::Vector2 dir);
  void BuildDirectionSimple(const engine::Rect& rect, engine::Vector2 dir);
  void BuildDirectionFull(engine::Vector2 dir);
  // Keeps the part of _shape whose normalised coordinate lies in [t0, t1]
  // and appends it, triangulated as a fan, to _vertices and _indices.
  void ClipPoly(engine::Vector2 dir, float proj_min, float proj_max, float t0, float t1);
  engine::Color32 VertexGradientColor(float s) const;

  engine::Gradient _colorGradient;
  float _angle = 0.0f;

  // Frame-loop state, reused between rebuilds.
  std::vector<ui::UiVertex> _originalVertices;
  std::vector<ui::UiVertex> _vertices;
  std::vector<int32_t> _indices;
  std::vector<engine::Vector2> _shape;
  std::vector<engine::Vector2> _shapeUV;
  ClipPoints _clipVerticesA{};
  ClipPoints _clipUVA{};
  ClipPoints _clipVerticesB{};
  ClipPoints _clipUVB{};
};

}  // namespace framework::widgets
