#pragma once

// Graphic is the base of every widget that would draw: a colour, a material
// (shared handle; none means the default), whether it takes touches, and the
// mesh it would draw, rebuilt on demand from OnPopulateMesh and then handed
// to every IMeshModifier on its object in component order, enabled or not
// (a modifier that must rest while disabled checks that itself). A tint
// (the selectable's transition colour) and the canvas groups' alpha combine
// with the colour into what the player would see. It belongs to the nearest
// canvas above it. Changes that affect layout mark the layout for rebuild.
// Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector.h"
#include "platform/ui/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

struct UiVertex {
  engine::Vector3 position;
  engine::Color32 color;
  engine::Vector2 uv0;
};

// The vertices and triangles a graphic builds.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(UiVertex v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  // Four vertices (bottom left, top left, top right, bottom right) and two triangles.
  void AddQuad(const UiVertex (&quad)[4]);
  // REQUIRES: 0 <= i < CurrentVertCount().
  UiVertex GetVertex(int i) const { return vertices_[static_cast<size_t>(i)]; }
  void SetVertex(int i, UiVertex v) { vertices_[static_cast<size_t>(i)] = v; }
  std::vector<UiVertex>& Vertices() { return vertices_; }
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  // The triangles as a stream, three vertices each in index order, written
  // into `stream` (cleared first, its storage reused).
  void GetUIVertexStream(std::vector<UiVertex>& stream) const;
  // Appends a stream of whole triangles (three vertices each; a trailing
  // partial triangle is left out).
  void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

 private:
  std::vector<UiVertex> vertices_;
  std::vector<int> indices_;
};

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

class Graphic : public UiBehaviour {
 public:
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color color);
  // The set material, or null for the default.
  const MaterialPtr& GetMaterial() const { return material_; }
  // Null restores the default material.
  void SetMaterial(MaterialPtr material);
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }
  // The transition tint of a selectable (white when none).
  engine::Color TintColor() const { return tint_; }
  void SetTintColor(engine::Color tint);
  // Colour x tint x the canvas groups' alpha: what would be seen.
  engine::Color VisibleColor() const;

  RectTransform* GetRectTransform() const { return RectTransform::Of(GetGameObject()); }
  Canvas* GetCanvas() const { return Canvas::Of(GetGameObject()); }

  // Whether a hit at `screen` counts, once inside the rectangle (a shape
  // test of subclasses; true by default).
  virtual bool IsRaycastLocationValid(engine::Vector2 screen, const engine::Camera* camera) const;

  // The mesh, rebuilt first when marked dirty.
  const VertexHelper& Mesh();
  bool VerticesDirty() const { return vertices_dirty_; }
  // Meshes built so far (a test hook for rebuild counting).
  int MeshRebuildCount() const { return mesh_rebuilds_; }
  void SetVerticesDirty() { vertices_dirty_ = true; }
  void SetMaterialDirty() { material_dirty_ = true; }
  void SetLayoutDirty();
  void SetAllDirty();

 protected:
  // Fills the mesh; the default is one quad over the rectangle in the colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  engine::Color color_ = engine::Color::White();
  engine::Color tint_ = engine::Color::White();
  MaterialPtr material_;
  bool raycast_target_ = true;
  bool vertices_dirty_ = true;
  bool material_dirty_ = true;
  int mesh_rebuilds_ = 0;
  VertexHelper mesh_;
};

// Draws nothing yet takes touches: an invisible touch target.
class EmptyGraphic : public Graphic {
 protected:
  void OnPopulateMesh(VertexHelper& mesh) override { mesh.Clear(); }
};

// Adds a copy of the mesh behind it, shifted by the distance, in the effect
// colour (an outline adds four).
class Shadow : public UiBehaviour, public IMeshModifier {
 public:
  engine::Color EffectColor() const { return effect_color_; }
  void SetEffectColor(engine::Color color);
  engine::Vector2 EffectDistance() const { return effect_distance_; }
  void SetEffectDistance(engine::Vector2 distance);
  bool UseGraphicAlpha() const { return use_graphic_alpha_; }
  void SetUseGraphicAlpha(bool value);
  void ModifyMesh(VertexHelper& mesh) override;

 protected:
  void OnEnable() override { Touch(); }
  void OnDisable() override { Touch(); }
  void ApplyShadow(std::vector<UiVertex>& vertices, size_t start, size_t end, engine::Vector2 offset) const;
  void Touch();

 private:
  engine::Color effect_color_{0.0f, 0.0f, 0.0f, 0.5f};
  engine::Vector2 effect_distance_{1.0f, -1.0f};
  bool use_graphic_alpha_ = true;
};

class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace ui
