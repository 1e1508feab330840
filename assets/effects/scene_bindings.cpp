/*
 * Passes engine callbacks and scene events on to an object's active flag, a visibility callback,
 * an animator, a label or a material. The components share no state. References and callbacks are
 * tested at each use, so an unset one makes the call do nothing.
 */
#include "assets/effects/scene_bindings.h"

#include "platform/engine/game_object.h"
#include "platform/native/graphics_device.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/text.h"

namespace effects {

void HideWithoutInstancing::Start() {
  GetGameObject().SetActive(native::GraphicsDevice::Of(GetWorld()).SupportsInstancing());
}

void VisibleDuringRenderSetter::SetTargetVisibleCallback(std::function<void(bool)> callback) {
  setTargetVisibleCallback = std::move(callback);
  // Starts the target hidden, so that it does not show before the first OnPreCull.
  if (setTargetVisibleCallback) setTargetVisibleCallback(false);
}

void VisibleDuringRenderSetter::OnPreCull() {
  if (setTargetVisibleCallback) setTargetVisibleCallback(true);
}

void VisibleDuringRenderSetter::OnPostRender() {
  if (setTargetVisibleCallback) setTargetVisibleCallback(false);
}

void CMStatesManager::Start() {
  // A reference that is already set wins over the animator on the same object.
  if (!_Animator) _Animator = GetComponent<ui::Animator>();
}

void CMStatesManager::SetMaster(int master) {
  if (_Animator) _Animator->SetInteger("master", master);
}

void CardsCracksExplosionAnimation::Update() {
  if (material) material->SetFloat("_FirstFrame", time);
}

void AnimatedMessageLabel::ShowMessageAnimated(const std::string& message) {
  // The text goes first, so the animation starts with the new message. Either reference may be
  // missing without holding up the other.
  if (text) text->SetText(message);
  if (animator) animator->SetTrigger("ShowMessage");
}

}  // namespace effects
