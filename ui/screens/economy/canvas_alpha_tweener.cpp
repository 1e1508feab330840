/*
 * Restarts a canvas group's fade on enabling, killing the earlier tween first so two never drive
 * the alpha together.
 */
#include "ui/screens/economy/canvas_alpha_tweener.h"

#include "platform/ui/tween_shortcuts.h"

namespace economy {

void CanvasAlphaTweener::OnEnable() {
  ui::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  fade_.Kill();
  group->SetAlpha(startAlpha);
  fade_ = ui::TweenAlpha(*group, endAlpha, tweenTime);
  fade_.SetLink(GetGameObject());
}

}  // namespace economy
