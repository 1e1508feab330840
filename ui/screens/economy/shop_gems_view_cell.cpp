/*
 * Shows one gem pack and reports taps on it. SetupCell stores the record that Clicked later hands
 * out together with the cell's position, while SetDisabled moves the button and the loading
 * overlay in opposite directions.
 */
#include "ui/screens/economy/shop_gems_view_cell.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace economy {

void ShopGemsViewCell::SetupCell(const ShopGemsInfo& info) {
  _cellInfo = info;
  if (ui::Image* image = _image.Get()) image->SetSprite(info.cellImage);
  SetText(_labelGemPackQnt, GroupedNumber(GetWorld(), info.cellReward));
  SetText(_labelGemPackPrice, info.cellPrice);
  if (!info.cellIsBig) GetGameObject().GetTransform().SetLocalScale({kSmallCellScale, kSmallCellScale, 1.0f});
  SetVisible(_specialOffer, info.cellIsPromotional);
  SetVisible(_enoughGems, info.cellIsEnough);
}

void ShopGemsViewCell::SetDisabled(bool disabled) {
  if (ui::Button* button = _cellButton.Get()) button->SetInteractable(!disabled);
  if (framework::widgets::PurchaseLoadingModal* modal = _loadingModal.Get()) modal->SetActive(disabled);
}

void ShopGemsViewCell::Clicked() {
  // Read at the tap rather than at set-up, since the cell may have moved by then; until the first
  // tap CellPosition returns its initial value.
  _cellPosition = GetGameObject().GetTransform().Position();
  if (_openCallback) _openCallback(_cellInfo, _cellPosition);
}

void ShopGemsViewCell::TransitionEnter(double delay, Action completion) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->Play(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void ShopGemsViewCell::TransitionExit(double delay, Action completion) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    // The entry effect run backwards; with no effect the completion still runs, so a waiting
    // caller is not stuck.
    effect->PlayReverse(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

}  // namespace economy
