/*
 * Fills in the icon and name, leaves the text to the base Setup, and for a side anchor moves
 * bubble and pointer to opposite sides.
 */
#include "ui/framework/widgets/tooltip_attribute_view.h"

namespace framework::widgets {

void TooltipAttributeView::Setup(std::optional<engine::Sprite> attributeIcon, const std::string& attributeName,
                                 const std::string& description, Anchor anchor) {
  if (ui::Image* icon = _attributeIcon.Get()) icon->SetSprite(std::move(attributeIcon));
  if (ui::Text* name = _attributeName.Get()) name->SetText(attributeName);
  TooltipView::Setup(description);
  // Nothing is moved for Top, so positions given by an earlier Setup stay as well.
  if (anchor == Anchor::Top) return;
  const float body_x = anchor == Anchor::Right ? -kSideOffset : kSideOffset;
  if (ui::RectTransform* body = _tooltipBody.Get()) body->SetAnchoredPosition({body_x, 0.0f});
  if (ui::RectTransform* triangle = _tooltipTriangle.Get()) triangle->SetAnchoredPosition({-body_x, 0.0f});
}

}  // namespace framework::widgets
