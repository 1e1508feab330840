/*
 * Keeps one character staged under a root and ready for its camera. Setup swaps the character and
 * ties its visibility to the camera's rendering; LateUpdate then resets its local pose each frame,
 * overriding whatever moved it earlier. Both work through a weak reference to the character's
 * object.
 */
#include "ui/screens/shop/shop_character_builder.h"

#include <cassert>

#include "platform/engine/world.h"

namespace shop {

void ShopCharacterBuilder::Setup(assets::ICharacterCustomization* character) {
  assert(character);
  if (engine::GameObject* previous = _characterObject.Get()) GetWorld().Destroy(previous);
  _character = character;
  _characterObject = &character->sceneObject();
  if (engine::GameObject* root = _rootCharacterTransform.Get())
    character->transform().SetParent(&root->GetTransform(), false);
  character->ForceAlphaOne();
  if (effects::VisibleDuringRenderSetter* setter = visibleDuringRenderSetter.Get()) {
    // The raw pointer is used only while the weak object still resolves, because the setter can
    // keep this callback after the character is destroyed.
    setter->SetTargetVisibleCallback([character, object = _characterObject](bool visible) {
      if (object.Get()) character->SetVisible(visible);
    });
  }
}

void ShopCharacterBuilder::LateUpdate() {
  assets::ICharacterCustomization* character = Character();
  if (!character) return;
  engine::Transform& transform = character->transform();
  transform.SetLocalPosition(engine::Vector3{});
  transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalScale(engine::Vector3::One());
  // Aimed before the raise: at the head of the neutral pose.
  engine::Camera* eye = camera.Get();
  engine::Transform* head = character->headGizmo();
  if (eye && head) eye->GetGameObject().GetTransform().LookAt(head->Position());
  transform.SetLocalPosition(engine::Vector3::Up() * character->UIHeightAdjust());
}

}  // namespace shop
