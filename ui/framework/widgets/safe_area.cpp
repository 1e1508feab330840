/*
 * Turns the screen's safe area into offsets for a panel. Awake finds the panel and runs the first
 * Refresh; later frames call Refresh again, which goes on to ApplySafeArea only when the area or
 * the scale factor differs from the last pair seen. Offsets written by other code therefore stay
 * until the next such change.
 */
#include "ui/framework/widgets/safe_area.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/safe_area_utils.h"

namespace framework::widgets {
namespace {

// A limit meant for iOS alone is ignored; Both and Android count.
bool LimitApplies(const SafeArea::Side& side) {
  return side.maxOffset.enabled && (side.maxOffset.platform == SafeArea::Platform::Both ||
                                    side.maxOffset.platform == SafeArea::Platform::Android);
}

// Offset for an inset: `inset` (already signed for its side), capped by the
// limit on the side the inset grows towards, negated when reversed.
float SideOffset(const SafeArea::Side& side, float inset, bool limit_is_max) {
  float offset = inset;
  if (LimitApplies(side)) {
    // Top and right insets arrive negative, so max caps them: max(-30, -50) = -30. Bottom and left
    // are positive and use min.
    offset = limit_is_max ? std::max(side.maxOffset.value, inset) : std::min(side.maxOffset.value, inset);
  }
  // Negated after the limit, so limits are given in the unreversed sign.
  return side.reverse ? -offset : offset;
}

}  // namespace

void SafeArea::Awake() {
  Panel = ui::RectTransform::Of(GetGameObject());
  Refresh();
}

float SafeArea::ScaleFactor() const {
  const ui::Canvas* canvas = ui::Canvas::Of(GetGameObject());
  if (canvas == nullptr) return 1.0f;
  const float factor = const_cast<ui::Canvas*>(canvas)->RootCanvas()->ScaleFactor();
  // Callers divide by this, so a zero or negative factor becomes 1.
  return factor > 0.0f ? factor : 1.0f;
}

void SafeArea::Refresh() {
  const engine::Rect safe_area = SafeAreaUtils::GetSafeArea(GetWorld());
  const float factor = ScaleFactor();
  if (safe_area == LastSafeArea && factor == last_scale_factor_) return;
  LastSafeArea = safe_area;
  last_scale_factor_ = factor;
  ApplySafeArea(safe_area);
}

void SafeArea::ApplySafeArea(engine::Rect safe_area) {
  if (Panel == nullptr) return;
  const engine::Screen& screen = GetWorld().GetScreen();
  // Pixels become canvas units: the panel's offsets are in the canvas's space.
  const float factor = ScaleFactor();
  // The area's y counts from the bottom: 2000 - (60 + 1840) = 100 pixels, or 50 units at factor 2.
  const float top_inset = (static_cast<float>(screen.Height()) - (safe_area.y + safe_area.height)) / factor;
  const float bottom_inset = safe_area.y / factor;
  const float right_inset = (static_cast<float>(screen.Width()) - (safe_area.x + safe_area.width)) / factor;
  const float left_inset = safe_area.x / factor;
  // Starting from the current offsets lets disabled sides keep theirs.
  engine::Vector2 min = Panel->OffsetMin();
  engine::Vector2 max = Panel->OffsetMax();
  if (top.enabled) max.y = SideOffset(top, -top_inset, true);
  if (right.enabled) max.x = SideOffset(right, -right_inset, true);
  if (bottom.enabled) min.y = SideOffset(bottom, bottom_inset, false);
  if (left.enabled) min.x = SideOffset(left, left_inset, false);
  Panel->SetOffsetMin(min);
  Panel->SetOffsetMax(max);
}

}  // namespace framework::widgets
