/*
 * Fills a bag's tooltip from its summary and builds the template for it. BuildTemplate stores the
 * parts in the component's fields and Setup writes through them, so Setup can run again on the
 * same tooltip. The reroll count picks between two groups of parts: the arrows below one, the
 * reroll line from one up.
 */
#include "ui/screens/economy/tooltip_bag_content_view.h"

#include "platform/ui/image.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

void TooltipBagContentView::Setup(const metagame::BagSummary& summary, int32_t rerolls) {
  using gameplay_data::ItemRarity;
  engine::World& world = GetWorld();
  // Uses find because the summary is const and a rarity may be missing; that counts as 0.
  auto count = [&summary](ItemRarity rarity) {
    const auto it = summary.TotalPerRarity.find(rarity);
    return it == summary.TotalPerRarity.end() ? 0 : it->second;
  };
  if (BagContentPanel* panel = _bagContent.Get()) {
    panel->Setup(summary.TotalItems, count(ItemRarity::RARE), count(ItemRarity::EPIC), count(ItemRarity::UNIQUE));
  }
  for (const engine::Weak<engine::GameObject>& arrow : _arrows) SetVisible(arrow, rerolls < 1);
  for (const engine::Weak<engine::GameObject>& part : _rerollComponents) SetVisible(part, rerolls > 0);
  // Two rerolls become "x2", which is then the argument of the localized line.
  SetText(_labelRerolls, Localized(world, "prize_rerolls_count", services::FormatLocalizedText("x{0}", {rerolls})));
}

void TooltipBagContentView::BuildTemplate(engine::GameObject& root) {
  using shared::UiChild;
  using shared::UiLabel;
  shared::UiRect(root, {420.0f, 300.0f});
  auto* tooltip = root.AddComponent<TooltipBagContentView>();
  engine::GameObject* bubble = UiChild(root, "BagTooltipBubble", {0.0f, 20.0f}, {420.0f, 260.0f});
  bubble->AddComponent<ui::Image>();
  tooltip->_tooltip = bubble;
  tooltip->_bagContent = BagContentPanel::BuildTemplate(
      *UiChild(*bubble, "BagTooltipCounts", {0.0f, 50.0f}, {380.0f, 150.0f}), "BagTooltip");
  engine::GameObject* rerolls = UiChild(*bubble, "BagTooltipRerolls", {0.0f, -70.0f}, {380.0f, 50.0f});
  tooltip->_rerollComponents.emplace_back(rerolls);
  tooltip->_labelRerolls = UiLabel(*rerolls, "BagTooltipRerollsLabel", {0.0f, 0.0f}, {380.0f, 50.0f});
  engine::GameObject* arrow = UiChild(root, "BagTooltipArrow", {0.0f, -130.0f}, {30.0f, 20.0f});
  arrow->AddComponent<ui::Image>();
  tooltip->_arrows.emplace_back(arrow);
  // The same arrow is both the entry that Setup shows or hides and the tooltip's bottom arrow.
  tooltip->_bottomArrow = arrow;
}

}  // namespace economy
