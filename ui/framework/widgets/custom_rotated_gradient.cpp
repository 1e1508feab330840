/*
 * Colours a mesh along a rotated axis, by one of two paths that ModifyMesh picks from the number
 * of colour keys. The simple path keeps the vertices and multiplies their colours. The cutting
 * path copies the triangles out, clips them into one band per pair of neighbouring keys and builds
 * a new mesh from the collected vertices and indices. The member buffers carry data between the
 * steps: _shape and _shapeUV must hold the polygon before ClipPoly runs, and the output lists are
 * emptied at the start of each build.
 */
#include "ui/framework/widgets/custom_rotated_gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/ui/rect_transform.h"

namespace framework::widgets {

using engine::Vector2;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Sutherland-Hodgman against one line: keeps the part of the polygon whose
// normalised coordinate (dir . p - origin) * k is at least t, texture
// coordinates interpolated at the crossings. Writes at most out.size()
// points and returns how many it wrote.
template <size_t N>
size_t ClipAgainst(const Vector2* points, const Vector2* uvs, size_t n, Vector2 dir, float origin, float k, float t,
                   std::array<Vector2, N>& out, std::array<Vector2, N>& out_uv) {
  // Cutting a convex polygon with one line adds at most one point, so a quadrilateral grows to
  // five and, after the second cut, to six.
  size_t count = 0;
  auto emit = [&](Vector2 p, Vector2 uv) {
    if (count == N) return;  // only a numerically bent polygon could need more
    out[count] = p;
    out_uv[count] = uv;
    ++count;
  };
  for (size_t i = 0; i < n; ++i) {
    const size_t j = i + 1 == n ? 0 : i + 1;
    const Vector2 a = points[i];
    const Vector2 b = points[j];
    const float sa = (Dot(dir, a) - origin) * k;
    const float sb = (Dot(dir, b) - origin) * k;
    // A point exactly on the line counts as inside, so two neighbouring bands both keep their
    // common edge and no gap opens.
    const bool a_in = sa >= t;
    const bool b_in = sb >= t;
    if (a_in) emit(a, uvs[i]);
    if (a_in != b_in) {
      // One end inside and one outside, so sb != sa.
      const float c = (t - sa) / (sb - sa);
      // For sa = 0.2, sb = 0.6 and t = 0.5, c is 0.75: the new point lies three quarters of the
      // way from a to b. Emitting it after a keeps the outline in order.
      emit(a + (b - a) * c, uvs[i] + (uvs[j] - uvs[i]) * c);
    }
  }
  return count;
}

}  // namespace

CustomRotatedGradient::CustomRotatedGradient() {
  // Replaces the colour keys and hands the existing alpha keys back unchanged. Two colour keys
  // mean that a new component takes the simple path.
  _colorGradient.SetKeys({{engine::Color::Black(), 0.0f}, {engine::Color::White(), 1.0f}}, _colorGradient.AlphaKeys());
}

void CustomRotatedGradient::SetGradient(engine::Gradient gradient) {
  _colorGradient = std::move(gradient);
  MarkDirty();
}

void CustomRotatedGradient::SetAngle(float degrees) {
  _angle = degrees;
  MarkDirty();
}

void CustomRotatedGradient::MarkDirty() {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->SetVerticesDirty();
}

Vector2 CustomRotatedGradient::RotationDir(float degrees) {
  // A non-finite angle would turn every colour and cut point into NaN.
  if (!std::isfinite(degrees)) degrees = 0.0f;
  const float a = degrees * kDegreesToRadians;
  return {std::cos(a), std::sin(a)};
}

CustomRotatedGradient::Matrix2X3 CustomRotatedGradient::LocalPositionMatrix(const engine::Rect& rect, Vector2 dir) {
  const float w = rect.width;
  const float h = rect.height;
  // The zero map sends every point to t = 0, so a degenerate rectangle never reaches the divisions
  // below.
  if (!(w != 0.0f && h != 0.0f && std::isfinite(w) && std::isfinite(h))) return {0, 0, 0, 0, 0, 0};
  const float x = rect.XMin() / w + 0.5f;
  const float y = rect.YMin() / h + 0.5f;
  // The last term moves the rectangle's centre to 0.5 wherever its origin lies. At angle 0 and
  // height 100, y = 40 gives 0.4 + 0.5 = 0.9 when YMin is -50, and 0.4 when YMin is 0.
  return {dir.x / w, dir.y / h, -(x * dir.x - y * dir.y - 0.5f), dir.y / w, dir.x / h, -(y * dir.x + x * dir.y - 0.5f)};
}

engine::Rect CustomRotatedGradient::GraphicRect() const {
  const ui::RectTransform* rect = ui::RectTransform::Of(GetGameObject());
  return rect ? rect->GetRect() : engine::Rect{};
}

void CustomRotatedGradient::ModifyMesh(ui::VertexHelper& mesh) {
  const engine::Rect rect = GraphicRect();
  const Vector2 dir = RotationDir(_angle);
  // Up to two keys are sampled at the existing vertices. A third key bends the colour between
  // them, which interpolation across a triangle would miss, so the mesh has to be cut there.
  if (_colorGradient.ColorKeys().size() <= 2) {
    BuildSimpleQuad(mesh, rect, dir);
  } else {
    BuildDirection(mesh, rect, dir);
  }
}

void CustomRotatedGradient::BuildSimpleQuad(ui::VertexHelper& mesh, const engine::Rect& rect, Vector2 dir) const {
  const Matrix2X3 local = LocalPositionMatrix(rect, dir);
  for (ui::UiVertex& v : mesh.Vertices()) {
    float t = (local * Vector2{v.position.x, v.position.y}).y;
    if (!std::isfinite(t)) t = 0.0f;
    v.color = engine::Color32::From(v.color.ToColor() * _colorGradient.Evaluate(t));
  }
}

void CustomRotatedGradient::BuildDirection(ui::VertexHelper& mesh, const engine::Rect& rect, Vector2 dir) {
  // Takes a copy because the mesh is cleared before the new triangles go in.
  mesh.GetUIVertexStream(_originalVertices);
  _vertices.clear();
  _indices.clear();
  if (_originalVertices.size() == 6) {
    BuildDirectionSimple(rect, dir);
  } else {
    BuildDirectionFull(dir);
  }
  mesh.Clear();
  for (const ui::UiVertex& v : _vertices) mesh.AddVert(v);
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) mesh.AddTriangle(_indices[i], _indices[i + 1], _indices[i + 2]);
}

void CustomRotatedGradient::BuildDirectionSimple(const engine::Rect& rect, Vector2 dir) {
  _shape.assign(
      {{rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()}});
  // The corners run bottom left, top left, top right, bottom right. A quad streamed as corners 0,
  // 1, 2, 2, 3, 0 has its fourth corner at index 4, since index 3 repeats the third.
  _shapeUV.assign(
      {_originalVertices[0].uv0, _originalVertices[1].uv0, _originalVertices[2].uv0, _originalVertices[4].uv0});
  float proj_min = Dot(dir, _shape[0]);
  float proj_max = proj_min;
  for (size_t i = 1; i < _shape.size(); ++i) {
    proj_min = std::min(proj_min, Dot(dir, _shape[i]));
    proj_max = std::max(proj_max, Dot(dir, _shape[i]));
  }
  const auto& keys = _colorGradient.ColorKeys();
  // ClipPoly only reads _shape, so the one rectangle serves every band.
  for (size_t i = 0; i + 1 < keys.size(); ++i) ClipPoly(dir, proj_min, proj_max, keys[i].time, keys[i + 1].time);
}

void CustomRotatedGradient::BuildDirectionFull(Vector2 dir) {
  float proj_min = std::numeric_limits<float>::max();
  float proj_max = std::numeric_limits<float>::lowest();
  // The extent is taken over the whole mesh, not per triangle, so that a key falls on the same
  // line in every triangle and the bands join up.
  for (const ui::UiVertex& v : _originalVertices) {
    const float p = Dot(dir, {v.position.x, v.position.y});
    proj_min = std::min(proj_min, p);
    proj_max = std::max(proj_max, p);
  }
  const auto& keys = _colorGradient.ColorKeys();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    for (size_t v = 0; v + 2 < _originalVertices.size(); v += 3) {
      _shape.clear();
      _shapeUV.clear();
      for (size_t j = v; j < v + 3; ++j) {
        _shape.push_back({_originalVertices[j].position.x, _originalVertices[j].position.y});
        _shapeUV.push_back(_originalVertices[j].uv0);
      }
      ClipPoly(dir, proj_min, proj_max, keys[i].time, keys[i + 1].time);
    }
  }
}

void CustomRotatedGradient::ClipPoly(Vector2 dir, float proj_min, float proj_max, float t0, float t1) {
  const float range = proj_max - proj_min;
  const float k = range > 0.0f && std::isfinite(range) ? 1.0f / range : 0.0f;
  // Two cuts leave the band. With projections from -100 to 100 and keys at 0.25 and 0.5, the first
  // cut drops everything below -50 and the second everything above 0.
  const size_t cut_b =
      ClipAgainst(_shape.data(), _shapeUV.data(), _shape.size(), dir, proj_min, k, t0, _clipVerticesB, _clipUVB);
  if (cut_b == 0) return;
  // Along -d the normalised coordinate is 1 - s, so s <= t1 keeps what is at least 1 - t1.
  const size_t n = ClipAgainst(_clipVerticesB.data(), _clipUVB.data(), cut_b, {-dir.x, -dir.y}, -proj_max, k, 1.0f - t1,
                               _clipVerticesA, _clipUVA);
  if (n == 0) return;
  // The index of this polygon's first vertex, read before the loop appends to the shared list.
  const auto m = static_cast<int32_t>(_vertices.size());
  for (size_t i = 0; i < n; ++i) {
    const Vector2 p = _clipVerticesA[i];
    ui::UiVertex v;
    v.position = {p.x, p.y, 0.0f};
    v.uv0 = _clipUVA[i];
    v.color = VertexGradientColor((Dot(dir, p) - proj_min) * k);
    _vertices.push_back(v);
  }
  // One or two points enclose no area; their vertices stay in the list without a triangle that
  // uses them.
  if (n < 3) return;
  // A clipped convex polygon stays convex, so a fan from its first point covers it: four points
  // from m = 8 give 8, 9, 10 and 8, 10, 11.
  for (int32_t j = 1; j + 1 < static_cast<int32_t>(n); ++j) _indices.insert(_indices.end(), {m, m + j, m + j + 1});
}

engine::Color32 CustomRotatedGradient::VertexGradientColor(float s) const {
  return engine::Color32::From(_colorGradient.Evaluate(s));
}

}  // namespace framework::widgets
