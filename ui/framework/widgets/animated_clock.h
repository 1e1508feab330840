#pragma once

// AnimatedClock and AnimatedClockWithShadow are clock icons whose hand ticks
// a quarter turn clockwise every 1.7 s, for as long as they live: after a
// first wait of 1 s, each tick turns the hand by -90 degrees about the view
// axis over 0.7 s with out-back easing from where the last tick left it,
// then waits 1 s. The shadowed clock turns the hand's shadow with it.
// SetColor tints the face and the hand (the shadow keeps its colour).
// Frame-loop only.

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/tween.h"

namespace framework::widgets {

class ClockTicker {
 public:
  static constexpr float kFirstDelaySeconds = 1.0f;
  static constexpr float kTurnSeconds = 0.7f;
  static constexpr float kPauseSeconds = 1.0f;
  static constexpr float kTurnDegrees = -90.0f;

  // Starts ticking `hands` (the first one leads: its angle is the start of
  // each tick).
  void Start(engine::World& world, std::vector<engine::Weak<ui::Image>> hands);
  void Kill() { tick_.Kill(); }

 private:
  ui::Tween tick_;
};

class AnimatedClock : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _clockImage;
  engine::Weak<ui::Image> _pointerImage;

  void SetColor(engine::Color color);

 protected:
  void Awake() override { _clockTween.Start(GetWorld(), {_pointerImage}); }
  void OnDestroy() override { _clockTween.Kill(); }

 private:
  ClockTicker _clockTween;
};

class AnimatedClockWithShadow : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _clockImage;
  engine::Weak<ui::Image> _pointerImage;
  engine::Weak<ui::Image> _pointerShadow;

  void SetColor(engine::Color color);

 protected:
  void Awake() override { _clockTween.Start(GetWorld(), {_pointerImage, _pointerShadow}); }
  void OnDestroy() override { _clockTween.Kill(); }

 private:
  ClockTicker _clockTween;
};

}  // namespace framework::widgets
