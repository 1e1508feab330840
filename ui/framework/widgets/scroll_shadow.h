#pragma once

// ScrollShadow fades a shadow in as its list scrolls down from the top:
// alpha = clamp01(1 - vertical position) x the maximum opacity, the colour
// kept. Invisible from its creation (its template built) until the scroll
// view moves. Frame-loop only.

#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace framework::widgets {

class ScrollShadow : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::ScrollRect> _scrollRect;
  engine::Weak<ui::Image> _shadowImage;
  float _maxOpacity = 1.0f;

  void SetScrollShadowAlpha(float alpha);
  // Follows the scroll view's position from now on (once).
  void SetupScrollListener();

 protected:
  void Awake() override { SetScrollShadowAlpha(0.0f); }
  void OnDestroy() override { listener_.Reset(); }

 private:
  engine::Subscription listener_;
};

}  // namespace framework::widgets
