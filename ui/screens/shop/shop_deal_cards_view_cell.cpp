/*
 * Fills the deal cells from their records and switches their looks by showing and hiding template
 * objects. Both derived cells run the shared Setup first, which stores the record and restores the
 * normal button, and then fill in their own texts and pictures. The sold-out and locked looks
 * therefore have to be applied after Setup. A tap hands back the stored record, so the handler
 * sees what the cell was last set up with.
 */
#include "ui/screens/shop/shop_deal_cards_view_cell.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace shop {

using economy::SetText;
using economy::SetVisible;

// ---- ShopDealCardsViewCell ----

void ShopDealCardsViewCell::Setup(const ShopCardsInfo& info) {
  // The handler is left alone here: a cell whose handler was dropped reports taps again only after
  // another SetupCallback.
  _cellInfo = info;
  SetVisible(_enabledButton, true);
  SetVisible(_disabledButton, false);
  SetVisible(_disabledOverlay, false);
}

void ShopDealCardsViewCell::Clicked() {
  // The visible sold-out button is itself the flag. SetLocked hides that button, so this test does
  // not stop a tap on a locked card.
  if (economy::IsVisible(_disabledButton)) return;
  if (_clickCallback) _clickCallback(_cellInfo, this);
}

void ShopDealCardsViewCell::ShowSoldOut() {
  SetVisible(_enabledButton, false);
  SetVisible(_disabledButton, true);
  SetVisible(_disabledOverlay, true);
}

void ShopDealCardsViewCell::SetLimitReached() {
  ShowSoldOut();
  _clickCallback = nullptr;
}

void ShopDealCardsViewCell::SetDisabled(bool disabled) {
  if (ui::Button* button = _cellButton.Get()) button->SetInteractable(!disabled);
  if (framework::widgets::PurchaseLoadingModal* modal = _loadingOverlay.Get()) modal->SetActive(disabled);
}

void ShopDealCardsViewCell::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transition, false, delay, std::move(completion));
}

void ShopDealCardsViewCell::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transition, true, delay, std::move(completion));
}

// ---- ShopItemCardsViewCell ----

void ShopItemCardsViewCell::Setup(const ShopCardsInfo& info) {
  ShopDealCardsViewCell::Setup(info);
  SetText(_textPrice, economy::GroupedNumber(GetWorld(), info.price));
  _minTour = info.minTour;
  if (economy::ItemCardView* card = _itemCardView.Get()) {
    card->SetupShopCard(info.cellRarity, info.sprite, !info.owned, info.title, info.attributes, info.level,
                        info.level == info.maxLevel, info.copiesOwned, info.copiesForUpgrade);
  }
}

void ShopItemCardsViewCell::SetLocked(const std::string& tourLabel) {
  // Nothing in this class sets the flag back to false, so a locked cell gives way to an open one
  // only by being replaced with a new cell.
  _locked = true;
  SetText(_minTourLabel, tourLabel);
  SetVisible(_lockedCard, true);
  SetVisible(_lockedButton, true);
  SetVisible(_enabledButton, false);
  SetVisible(_disabledButton, false);
  SetVisible(_disabledOverlay, false);
  SetVisible(_itemCardView, false);
}

// ---- ShopGiftCardsViewCell ----

void ShopGiftCardsViewCell::Setup(const ShopCardsInfo& info) {
  ShopDealCardsViewCell::Setup(info);
  if (!_giftSpriteWrapper) {
    _giftSpriteWrapper =
        std::make_unique<assets::SpritePromiseImageWrapper>(_giftSprite.Get(), economy::LoaderLink(_loaderView));
  }
  SetText(_giftTextTitle, info.title);
  SetText(_giftDescription, info.tourId);
  SetVisible(_giftDescription, !info.tourId.empty());

  const bool currency = info.gems > 0 || info.coins > 0;
  SetVisible(_giftSprite, !currency);
  SetVisible(_giftTextTitle, !currency);
  SetVisible(_giftCurrencyTitle, currency);
  // Gems take precedence in the text: with 20 gems and 300 coins it reads 20, though the marks
  // below, tested one by one, would show for both.
  if (currency) SetText(_giftCurrencyTitle, economy::GroupedNumber(GetWorld(), info.gems > 0 ? info.gems : info.coins));
  for (const auto* mark : {&_hardCurrencyIcon, &_hardCurrencySprite}) SetVisible(*mark, info.gems > 0);
  for (const auto* mark : {&_softCurrencyIcon, &_softCurrencySprite}) SetVisible(*mark, info.coins > 0);

  _giftSpriteWrapper->SetSprite(info.sprite);

  // An id that is present but empty counts as no item; a real one with giftQuantity 3 shows 3x on
  // the item background.
  const bool item = info.itemId.has_value() && !info.itemId->empty();
  SetText(_giftQuantity, std::to_string(info.giftQuantity) + "x");
  SetVisible(_giftQuantity, item);
  SetVisible(_itemBackground, item);
  SetVisible(_nonItemBackground, !item);
}

void ShopGiftCardsViewCell::Clicked() {
  if (_clickCallback) _clickCallback(_cellInfo, this);
}

void ShopGiftCardsViewCell::SetLimitReached() {
  ShowSoldOut();
  SetVisible(_giftTag, false);
}

void ShopGiftCardsViewCell::OnDestroy() {
  if (_giftSpriteWrapper) _giftSpriteWrapper->Dispose();
}

}  // namespace shop
