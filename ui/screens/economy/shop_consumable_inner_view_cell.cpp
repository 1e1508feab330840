/*
 * Shows one string pack and passes taps on. Setup keeps the record that the tap action later
 * receives and that CardQuantity and CardIcon read for the cards flown after a purchase, so it has
 * to run before any of these is of use.
 */
#include "ui/screens/economy/shop_consumable_inner_view_cell.h"

#include <string>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace economy {

void ShopConsumableInnerViewCell::Awake() {
  if (ui::Button* button = _cellButton.Get()) tap_ = button->OnClick.Subscribe([this] { Clicked(); });
}

void ShopConsumableInnerViewCell::Setup(const ShopConsumableInfo& info, int32_t index) {
  _info = info;
  if (ConsumableCardView* card = _consumableCard.Get()) card->SetupShopInnerCard(info.cellImage, info.cellBackground);
  SetText(_priceText, GroupedNumber(GetWorld(), info.cellPrice));
  SetText(_quantityText, std::to_string(info.cellQuantity));
  // Layers up to the index are shown: index 1 shows layers 0 and 1, and a negative index hides
  // them all. The sign is tested before the cast, which would turn -1 into a huge number.
  for (size_t layer = 0; layer < _backgroundLayers.size(); ++layer) {
    SetVisible(_backgroundLayers[layer], index >= 0 && layer <= static_cast<size_t>(index));
  }
}

void ShopConsumableInnerViewCell::Clicked() {
  // Copies: either action may set the cell up again.
  if (ShopConsumableCellAction action = _cellAction) action(_info);
  if (Action clicked = _clickedAction) clicked();
}

void ShopConsumableInnerViewCell::TransitionEnter(double delay, Action completion) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->Play(delay, std::move(completion));
  } else if (completion) {
    // Without an effect the delay is dropped too, and the caller's sequence goes on at once.
    completion();
  }
}

void ShopConsumableInnerViewCell::TransitionExit(double delay, Action completion) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->PlayReverse(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

}  // namespace economy
