/*
 * Keeps one bag summary, shows its total as the icon's count and builds a new tooltip from it on
 * every tap.
 */
#include "ui/screens/economy/bag_mini_view.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"

namespace economy {

void BagMiniView::SetSummary(const metagame::BagSummary& summary) {
  _summary = summary;
  SetText(_amount, "x" + GroupedNumber(GetWorld(), summary.TotalItems));
}

void BagMiniView::SetSprite(std::optional<engine::Sprite> sprite) {
  if (ui::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

void BagMiniView::OnClick() {
  engine::GameObject* holder = _tooltipHolder.Get();
  // Without a holder the tooltip goes under the icon's own object.
  if (!holder) holder = &GetGameObject();
  auto* tooltip = GetWorld().Instantiate<TooltipBagContentView>(_tooltipTemplate, holder);
  if (!tooltip) return;
  // Filled before it is shown; 0 stands for no rerolls.
  tooltip->Setup(_summary, 0);
  tooltip->Show();
}

}  // namespace economy
