/*
 * Drives a shadow's alpha from a scroll view through one subscription, held in a member because
 * its callback uses this object.
 */
#include "ui/framework/widgets/scroll_shadow.h"

#include "platform/engine/mathf.h"

namespace framework::widgets {

void ScrollShadow::SetScrollShadowAlpha(float alpha) {
  ui::Image* shadow = _shadowImage.Get();
  if (!shadow) return;
  engine::Color color = shadow->Color();
  color.a = alpha;
  shadow->SetColor(color);
}

void ScrollShadow::SetupScrollListener() {
  ui::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll || listener_.Active()) return;
  listener_ = scroll->OnValueChanged.Subscribe([this](engine::Vector2 position) {
    // At y = 0.7 and a maximum of 0.5 the alpha is 0.15.
    SetScrollShadowAlpha(engine::mathf::Clamp01(1.0f - position.y) * _maxOpacity);
  });
}

}  // namespace framework::widgets
