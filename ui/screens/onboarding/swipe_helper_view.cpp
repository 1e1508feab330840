#include "ui/screens/onboarding/swipe_helper_view.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace onboarding {

void SwipeHelperView::AnimateIn(std::function<void()> onComplete) {
  Slide(0.0f, kAnimateInDuration, std::move(onComplete));
}

void SwipeHelperView::AnimateOut(std::function<void()> onComplete) {
  Slide(kHiddenX, kAnimateOutDuration, std::move(onComplete));
}

void SwipeHelperView::Slide(float x, float seconds, std::function<void()> onComplete) {
  engine::GameObject* anchor = _anchor.Get();
  if (!anchor) {
    if (onComplete) onComplete();
    return;
  }
  engine::Transform& transform = anchor->GetTransform();
  engine::Vector3 end = transform.LocalPosition();
  end.x = x;
  _animation.Kill();
  ui::Sequence slide = ui::NewSequence(GetWorld());
  slide.Append(ui::TweenLocalPosition(transform, end, seconds).SetEase(ui::Ease::kOutCubic));
  slide.AppendCallback([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  _animation = slide;
}

void SwipeHelperView::AnimateInAndSwipe(int /*repetitions*/, std::function<void()> /*onAnimationFinish*/) {
  if (ui::ParticleSystem* swipe = _swipeAnimation.Get()) swipe->Simulate(kSwipeHelperAnimationInitialDelay);
  AnimateIn([swipe = _swipeAnimation] {
    if (ui::ParticleSystem* particles = swipe.Get()) particles->Play();
  });
}

void SwipeHelperView::AnimateSwipe(int /*repetitions*/, std::function<void()> /*onAnimationFinish*/) {
  if (ui::ParticleSystem* swipe = _swipeAnimation.Get()) {
    swipe->Simulate(kSwipeHelperAnimationInitialDelay);
    swipe->Play();
  }
  if (engine::GameObject* anchor = _anchor.Get()) anchor->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace onboarding
