#include "ui/screens/onboarding/swipe_animation.h"

namespace onboarding {

void SwipeAnimation::Play(float delay) {
  ui::ParticleSystem* hand = _handAnimation.Get();
  if (!hand) return;
  hand->Simulate(delay);
  hand->Play();
}

}  // namespace onboarding
