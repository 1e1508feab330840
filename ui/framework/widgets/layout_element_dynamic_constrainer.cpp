/*
 * Copies the rectangle's size delta into the layout element's preferred size on waking, then
 * corrects width and height separately when the dimensions change. Both steps do nothing unless
 * Awake found the two components.
 */
#include "ui/framework/widgets/layout_element_dynamic_constrainer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

bool OutsideBand(float value, float centre, float tolerance) {
  // Strict comparisons keep the band's edges inside. With tolerance 10 and size 215, a preferred
  // 200 is below 205 and becomes 225, the upper edge, which then counts as inside.
  return value < centre - tolerance || value > centre + tolerance;
}

}  // namespace

void LayoutElementDynamicConstrainer::Awake() {
  _layoutElement = GetComponent<ui::LayoutElement>();
  _myRectTransform = ui::RectTransform::Of(GetGameObject());
  if (_layoutElement == nullptr || _myRectTransform == nullptr) return;
  const engine::Vector2 size = _myRectTransform->SizeDelta();
  _layoutElement->SetPreferredWidth(size.x);
  _layoutElement->SetPreferredHeight(size.y);
}

void LayoutElementDynamicConstrainer::OnRectTransformDimensionsChange() {
  if (_layoutElement == nullptr || _myRectTransform == nullptr) return;
  const engine::Vector2 size = _myRectTransform->SizeDelta();
  if (OutsideBand(_layoutElement->PreferredWidth(), size.x, _widthTolerance)) {
    _layoutElement->SetPreferredWidth(size.x + _widthTolerance);
  }
  if (OutsideBand(_layoutElement->PreferredHeight(), size.y, _heightTolerance)) {
    _layoutElement->SetPreferredHeight(size.y + _heightTolerance);
  }
}

}  // namespace framework::widgets
