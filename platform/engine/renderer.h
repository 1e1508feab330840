#pragma once

// Renderer is the base of the components that would draw their object: its
// materials in slot order, an optional property block laid over them, and
// whether it draws (Enabled). Nothing is drawn by the headless engine; the
// state is kept so that tests read what a screen would show.
//
// Materials are shared (SharedMaterials) until the renderer is asked for its
// own (GetMaterial, Materials): that first ask replaces each shared material
// by a copy named "<name> (Instance)" that belongs to this renderer alone, so
// later changes through it reach no other renderer. Frame-loop only.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"

namespace engine {

enum class ShadowCastingMode : uint8_t { kOff, kOn };

class Renderer : public Component {
 public:
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
  // Replaces every slot; the new materials are shared, not this renderer's own.
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // Slot 0, or null without materials.
  MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  // Puts `material` in slot 0 (adding the slot when there is none).
  void SetSharedMaterial(MaterialPtr material);

  // This renderer's own copy of slot 0 (made on first ask), or null without
  // materials.
  MaterialPtr GetMaterial();
  // This renderer's own copies of every slot (made on first ask).
  const std::vector<MaterialPtr>& Materials();
  // Puts `material` in slot 0 as this renderer's own: it is not copied again.
  void SetMaterial(MaterialPtr material);
  size_t MaterialCount() const { return materials_.size(); }

  // Copies the block's values; an empty block removes it.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // Fills `block` with the renderer's block (empty when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }
  ShadowCastingMode ShadowCasting() const { return shadow_casting_; }
  void SetShadowCasting(ShadowCastingMode mode) { shadow_casting_ = mode; }

 private:
  void OwnSlot(size_t slot);

  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;
  MaterialPropertyBlock block_;
  ShadowCastingMode shadow_casting_ = ShadowCastingMode::kOn;
};

// Draws its object's mesh with its materials.
class MeshRenderer final : public Renderer {};

// Draws its object's mesh deformed by a skeleton, with its materials.
class SkinnedMeshRenderer final : public Renderer {};

// Draws a sprite tinted by a colour with its material.
class SpriteRenderer final : public Renderer {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // The tint, opaque white unless set.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Sprite sprite_;
  Color color_ = Color::White();
};

}  // namespace engine
