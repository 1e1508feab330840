#pragma once

// The hand of a swipe hint: a particle animation from the view template,
// played from a point in its cycle. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"

namespace onboarding {

class SwipeAnimation final : public engine::Component {
 public:
  // Restarts the hand's animation advanced by `delay` seconds and plays it
  // on from there; nothing without one. REQUIRES: delay >= 0.
  void Play(float delay);

  // ---- Template fields ----
  engine::Weak<ui::ParticleSystem> _handAnimation;
};

}  // namespace onboarding
