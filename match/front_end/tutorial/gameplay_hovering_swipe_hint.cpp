/*
 * Builds each pop-up as one tween sequence that ends in a single callback. The callback hides the
 * texts before it runs the caller's completion, so a text shown by that completion is not hidden
 * again at once.
 */
#include "match/front_end/tutorial/gameplay_hovering_swipe_hint.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {

void GameplayHoveringSwipeHint::Animate(ui::Text* text, std::function<void()> onComplete) {
  ui::Sequence sequence = ui::Sequence::Create(GetWorld());
  if (text) {
    engine::Transform& transform = text->GetGameObject().GetTransform();
    transform.SetLocalScale(kInitialScale);
    text->GetGameObject().SetActive(true);
    sequence.Append(
        ui::TweenScale(transform, engine::Vector3{1.0f, 1.0f, 1.0f}, kPopSeconds).SetEase(ui::Ease::kOutBounce));
    sequence.AppendInterval(kAnimationDuration);
    sequence.Append(ui::TweenScale(transform, kInitialScale, kPopSeconds).SetEase(ui::Ease::kInBounce));
  } else {
    // Without a text the sequence still waits 0.5 + 2 + 0.5 = 3 s, so the completion comes as late
    // as it would with one.
    sequence.AppendInterval(kPopSeconds + kAnimationDuration + kPopSeconds);
  }
  sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
    FinishAnimate();
    if (onComplete) onComplete();
  });
  sequence.SetLink(GetGameObject());
}

void GameplayHoveringSwipeHint::FinishAnimate() {
  if (ui::Text* good = _goodSwipe.Get()) good->GetGameObject().SetActive(false);
  if (ui::Text* bad = _badSwipe.Get()) bad->GetGameObject().SetActive(false);
}

}  // namespace front_end
