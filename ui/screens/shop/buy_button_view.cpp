/*
 * Shows one price at a time by hiding the visual root's direct children before making the visual
 * of the given type visible, so switching types needs no memory of the last one. Costs go to their
 * texts separately, so type and cost may be set in either order.
 */
#include "ui/screens/shop/buy_button_view.h"

#include "ui/screens/economy/card_parts.h"

namespace shop {

void BuyButtonView::Awake() { HideVisuals(); }

void BuyButtonView::HideVisuals() {
  engine::GameObject* root = _visualRoot.Get();
  if (!root) return;
  for (engine::GameObject* child : root->Children()) child->SetActive(false);
}

void BuyButtonView::SetType(metagame::BuyInfo::CurrencyType type) {
  HideVisuals();
  switch (type) {
    case metagame::BuyInfo::CurrencyType::Soft:
      economy::SetVisible(_softVisual, true);
      break;
    case metagame::BuyInfo::CurrencyType::Hard:
      economy::SetVisible(_hardVisual, true);
      break;
    case metagame::BuyInfo::CurrencyType::None:
      economy::SetVisible(_freeVisual, true);
      break;
  }
}

void BuyButtonView::SetCurrencyCost(int32_t cost) {
  const std::string text = economy::GroupedNumber(GetWorld(), cost);
  economy::SetText(_softCost, text);
  economy::SetText(_hardCost, text);
}

}  // namespace shop
