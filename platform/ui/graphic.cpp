/*
 * Builds widget meshes lazily and adds shadow and outline copies to them. Setters only mark the
 * graphic dirty; the next call to Mesh() clears the old mesh, lets OnPopulateMesh fill it and
 * passes it through the modifiers on the same object. Shadow and Outline append shifted copies of
 * the vertices and then rebuild the mesh with those copies first.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/layout.h"

namespace ui {

using engine::Color32;
using engine::Vector2;

// The index of the first new vertex must be taken before adding. A second quad starts at 4 and
// gets the triangles 4, 5, 6 and 6, 7, 4.
void VertexHelper::AddQuad(const UiVertex (&quad)[4]) {
  const int start = CurrentVertCount();
  for (const UiVertex& v : quad) AddVert(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

// Shared corners are written out again for each triangle, so a quad of 4 vertices becomes 6.
void VertexHelper::GetUIVertexStream(std::vector<UiVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
  // Rounds down to a multiple of three: 7 vertices give 6.
  const size_t whole = stream.size() - stream.size() % 3;
  for (size_t i = 0; i < whole; i += 3) {
    const int start = CurrentVertCount();
    for (size_t k = 0; k < 3; ++k) AddVert(stream[i + k]);
    AddTriangle(start, start + 1, start + 2);
  }
}

void Graphic::SetColor(engine::Color color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(MaterialPtr material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

// The mesh is built from the plain colour, so a new tint needs no rebuild; it takes effect in
// VisibleColor.
void Graphic::SetTintColor(engine::Color tint) { tint_ = tint; }

engine::Color Graphic::VisibleColor() const {
  engine::Color c = color_ * tint_;
  // The groups scale only the alpha: 0.8 with a tint alpha of 0.5 and a group alpha of 0.5 gives
  // 0.2.
  c.a *= canvas_groups::Alpha(GetGameObject());
  return c;
}

bool Graphic::IsRaycastLocationValid(Vector2, const engine::Camera*) const { return true; }

void Graphic::SetLayoutDirty() {
  // Nothing is lost while inactive, because OnEnable marks everything again.
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* r = GetRectTransform()) layout_rebuilder::MarkLayoutForRebuild(*r);
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

const VertexHelper& Graphic::Mesh() {
  if (vertices_dirty_) {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Every modifier, enabled or not: each one decides whether it works while disabled.
    for (const auto& c : GetGameObject().Components()) {
      // The cast picks out the components that are modifiers. Each works on the result of the one
      // before, so an outline after a shadow outlines the shadow too.
      if (auto* m = dynamic_cast<IMeshModifier*>(c.get())) m->ModifyMesh(mesh_);
    }
    vertices_dirty_ = false;
    ++mesh_rebuilds_;
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const engine::Rect r = rect->GetRect();
  const Color32 c = Color32::From(color_);
  const UiVertex quad[4] = {{{r.XMin(), r.YMin(), 0}, c, {0, 0}},
                            {{r.XMin(), r.YMax(), 0}, c, {0, 1}},
                            {{r.XMax(), r.YMax(), 0}, c, {1, 1}},
                            {{r.XMax(), r.YMin(), 0}, c, {1, 0}}};
  mesh.AddQuad(quad);
}

void Graphic::OnEnable() { SetAllDirty(); }
void Graphic::OnDisable() {
  // Goes straight to the rebuilder, without the active check in SetLayoutDirty.
  if (RectTransform* r = GetRectTransform()) layout_rebuilder::MarkLayoutForRebuild(*r);
}
void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

// ---- Shadow and Outline ----

void Shadow::Touch() {
  // Also runs when the effect is enabled or disabled, so the next mesh gains or loses the copies.
  if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}
void Shadow::SetEffectColor(engine::Color color) {
  effect_color_ = color;
  Touch();
}
void Shadow::SetEffectDistance(Vector2 distance) {
  effect_distance_ = distance;
  Touch();
}
void Shadow::SetUseGraphicAlpha(bool value) {
  use_graphic_alpha_ = value;
  Touch();
}

void Shadow::ApplyShadow(std::vector<UiVertex>& vertices, size_t start, size_t end, Vector2 offset) const {
  for (size_t i = start; i < end; ++i) {
    // A copy, not a reference: push_back below may move the storage. `end` is fixed by the caller,
    // so the loop does not run into the vertices it appends.
    UiVertex v = vertices[i];
    v.position.x += offset.x;
    v.position.y += offset.y;
    Color32 c = Color32::From(effect_color_);
    // Scales the effect's alpha by the vertex's: 128 and 128 give 128 * 128 / 255 = 64. The
    // product is computed as int, so it does not overflow a byte.
    if (use_graphic_alpha_) c.a = static_cast<uint8_t>(c.a * vertices[i].color.a / 255);
    v.color = c;
    vertices.push_back(v);
  }
}

namespace {
// Moves the copies added after the first `original` vertices (quads) in
// front of them, so the original draws last, above its shadows.
void Finish(VertexHelper& mesh, size_t original) {
  std::vector<UiVertex>& v = mesh.Vertices();
  std::vector<UiVertex> ordered(v.begin() + static_cast<long>(original), v.end());
  ordered.insert(ordered.end(), v.begin(), v.begin() + static_cast<long>(original));
  VertexHelper rebuilt;
  // Expects vertices in fours, as AddQuad lays them out. AddQuad also makes new triangles, since
  // the old indices cover only the original vertices.
  for (size_t q = 0; q + 3 < ordered.size(); q += 4) {
    const UiVertex quad[4] = {ordered[q], ordered[q + 1], ordered[q + 2], ordered[q + 3]};
    rebuilt.AddQuad(quad);
  }
  mesh = std::move(rebuilt);
}
}  // namespace

void Shadow::ModifyMesh(VertexHelper& mesh) {
  // Graphic::Mesh calls disabled modifiers as well, so the check has to be here.
  if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
  const size_t n = mesh.Vertices().size();
  ApplyShadow(mesh.Vertices(), 0, n, effect_distance_);
  Finish(mesh, n);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
  if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
  const size_t n = mesh.Vertices().size();
  const Vector2 d = EffectDistance();
  for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
    // Each pass copies only the first n vertices, never earlier copies, so one quad grows from 4
    // to 20 vertices.
    ApplyShadow(mesh.Vertices(), 0, n, offset);
  }
  Finish(mesh, n);
}

}  // namespace ui
