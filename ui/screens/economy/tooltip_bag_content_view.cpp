#include "ui/screens/economy/tooltip_bag_content_view.h"

#include "platform/ui/image.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

void TooltipBagContentView::Setup(const metagame::BagSummary& summary, int32_t rerolls) {
  using gameplay_data::ItemRarity;
  engine::World& world = GetWorld();
  auto count = [&summary](ItemRarity rarity) {
    const auto it = summary.TotalPerRarity.find(rarity);
    return it == summary.TotalPerRarity.end() ? 0 : it->second;
  };
  SetText(_totalCards, GroupedNumber(world, summary.TotalItems));
  SetText(_rareCards, GroupedNumber(world, count(ItemRarity::RARE)));
  SetText(_epicCards, GroupedNumber(world, count(ItemRarity::EPIC)));
  SetText(_uniqueCards, GroupedNumber(world, count(ItemRarity::UNIQUE)));
  for (const engine::Weak<engine::GameObject>& arrow : _arrows) SetVisible(arrow, rerolls < 1);
  for (const engine::Weak<engine::GameObject>& part : _rerollComponents) SetVisible(part, rerolls > 0);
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
  tooltip->_totalCards = UiLabel(*bubble, "BagTooltipTotal", {0.0f, 90.0f}, {380.0f, 50.0f});
  tooltip->_rareCards = UiLabel(*bubble, "BagTooltipRare", {-120.0f, 20.0f}, {110.0f, 50.0f});
  tooltip->_epicCards = UiLabel(*bubble, "BagTooltipEpic", {0.0f, 20.0f}, {110.0f, 50.0f});
  tooltip->_uniqueCards = UiLabel(*bubble, "BagTooltipUnique", {120.0f, 20.0f}, {110.0f, 50.0f});
  engine::GameObject* rerolls = UiChild(*bubble, "BagTooltipRerolls", {0.0f, -70.0f}, {380.0f, 50.0f});
  tooltip->_rerollComponents.emplace_back(rerolls);
  tooltip->_labelRerolls = UiLabel(*rerolls, "BagTooltipRerollsLabel", {0.0f, 0.0f}, {380.0f, 50.0f});
  engine::GameObject* arrow = UiChild(root, "BagTooltipArrow", {0.0f, -130.0f}, {30.0f, 20.0f});
  arrow->AddComponent<ui::Image>();
  tooltip->_arrows.emplace_back(arrow);
  tooltip->_bottomArrow = arrow;
}

}  // namespace economy
