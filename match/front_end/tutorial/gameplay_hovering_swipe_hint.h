#pragma once

// The good-swipe or bad-swipe text popping up over the play: it grows from
// almost nothing (0.5 s, out-bounce), stays 2 s, shrinks back (0.5 s,
// in-bounce), and then both texts go off and the caller's completion runs.
// Two pop-ups may run at once; the first to end hides both texts. Driven
// only through its operations by the template that hosts it. Frame-loop only.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"

namespace front_end {

class GameplayHoveringSwipeHint final : public engine::Component {
 public:
  static constexpr engine::Vector3 kInitialScale{0.01f, 0.01f, 0.01f};
  static constexpr float kAnimationDuration = 2.0f;
  // Each of the growing and the shrinking.
  static constexpr float kPopSeconds = 0.5f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _goodSwipe;
  engine::Weak<ui::Text> _badSwipe;

  // `onComplete` may be empty.
  void ShowGoodSwipe(std::function<void()> onComplete) { Animate(_goodSwipe.Get(), std::move(onComplete)); }
  void ShowBadSwipe(std::function<void()> onComplete) { Animate(_badSwipe.Get(), std::move(onComplete)); }
  // The pop-up on `text` (null: only the completion, at the end).
  void Animate(ui::Text* text, std::function<void()> onComplete);
  // Both texts off.
  void FinishAnimate();
};

}  // namespace front_end
