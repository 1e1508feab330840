#pragma once

// ShopCharacterBuilder stages one assembled 3D character for a shop cell:
// it hangs the character under its root, keeps it in a neutral pose raised
// by the character's own UIHeightAdjust every late frame, points its camera
// at the character's head (from the unraised pose), and makes the character
// visible only while that camera renders. It owns the staged character's
// object: a later Setup destroys the earlier one. A character whose object
// someone else destroyed is left alone. Frame-loop only.

#include "assets/effects/scene_bindings.h"
#include "assets/items/character_customization.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace shop {

class ShopCharacterBuilder : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _rootCharacterTransform;
  engine::Weak<engine::Camera> camera;
  engine::Weak<effects::VisibleDuringRenderSetter> visibleDuringRenderSetter;

  // Stages `character` (its object becomes the builder's). REQUIRES: not null.
  void Setup(assets::ICharacterCustomization* character);
  // The staged character, or null (none yet, or its object is gone).
  assets::ICharacterCustomization* Character() const { return _characterObject.Get() ? _character : nullptr; }

 protected:
  void LateUpdate() override;

 private:
  assets::ICharacterCustomization* _character = nullptr;
  engine::Weak<engine::GameObject> _characterObject;
};

}  // namespace shop
