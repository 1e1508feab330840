/*
 * Shows one suggested consumable in one of four states: equipped, ready to equip, affordable, or
 * too expensive. Each state method switches to its own button through ShowButton and writes the
 * amount through SetCount, so the four buttons exclude one another. The attribute icons, the
 * favourite mark and the click callback are set separately from the state. Presses go through
 * OnClick, which hands back the two ids stored by SetupCallback.
 */
#include "ui/screens/match_flow/consumable_suggestion_view_cell.h"

#include "services/localization_format.h"
#include "ui/screens/shared/button_binding.h"

namespace match_flow {

void ConsumableSuggestionViewCell::Awake() {
  // Bound once to the method, not to the callback, so SetupCallback can give the cell new ids
  // without binding again.
  shared::BindPress<ConsumableSuggestionViewCell>(_button.Get(), this, &ConsumableSuggestionViewCell::OnClick);
}

void ConsumableSuggestionViewCell::SetupCallback(Click click, std::string identifier, std::string suggestedId) {
  _click = std::move(click);
  _identifier = std::move(identifier);
  _suggestedId = std::move(suggestedId);
}

void ConsumableSuggestionViewCell::OnClick() {
  if (_click) _click(_identifier, _suggestedId);
}

void ConsumableSuggestionViewCell::SetAttributes(const std::vector<engine::Sprite>& attributeIcons) {
  if (ui::RectTransform* rect = _rect.Get()) {
    // The width depends only on whether there are icons at all, not on how many.
    rect->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal,
                                    attributeIcons.empty() ? kWidthWithoutAttributes : kWidthWithAttributes);
  }
  // Walks the cell's icon slots, not the given list: with one sprite, slot 0 is shown and the rest
  // are hidden, and sprites beyond kAttributeIcons are ignored.
  for (size_t i = 0; i < kAttributeIcons; ++i) {
    ui::Image* icon = _attributeIcons[i].Get();
    if (!icon) continue;
    const bool shown = i < attributeIcons.size();
    // The sprite is read only inside the list's range; hidden slots keep their old picture.
    if (shown) icon->SetSprite(attributeIcons[i]);
    icon->GetGameObject().SetActive(shown);
  }
}

void ConsumableSuggestionViewCell::SetupCellEquipped(int32_t owned, const std::string& name) {
  ShowButton(_equippedButton);
  SetCount(owned, kOwnedCountColor);
  if (engine::GameObject* background = _amountBackground.Get()) background->SetActive(true);
  if (ui::Text* label = _txName.Get()) label->SetText(name);
}

void ConsumableSuggestionViewCell::SetupCellToEquip(int32_t owned, const std::string& name) {
  ShowButton(_equipButton);
  SetCount(owned, kOwnedCountColor);
  if (ui::Text* label = _txName.Get()) label->SetText(name);
}

void ConsumableSuggestionViewCell::SetupCellToBuyHasGems(int32_t packSize, int32_t gemCost) {
  SetupCellToBuy(_buyButton, packSize, gemCost);
}

void ConsumableSuggestionViewCell::SetupCellToBuyWithoutGems(int32_t packSize, int32_t gemCost) {
  // Differs from the affordable state only in the button shown; the caller decides which applies,
  // as no gem balance is checked here.
  SetupCellToBuy(_notEnoughGemsButton, packSize, gemCost);
}

void ConsumableSuggestionViewCell::SetFavorite() {
  if (engine::GameObject* mark = _favorite.Get()) mark->SetActive(true);
}

void ConsumableSuggestionViewCell::SetNotFavorite() {
  if (engine::GameObject* mark = _favorite.Get()) mark->SetActive(false);
}

void ConsumableSuggestionViewCell::SetupCellToBuy(const engine::Weak<engine::GameObject>& button, int32_t packSize,
                                                  int32_t gemCost) {
  ShowButton(button);
  // The amount shown is what the player owns, which is 0 here; the pack size appears only in the
  // buy text.
  SetCount(0, kMissingCountColor);
  if (ui::Text* label = _txBuy.Get()) label->SetText(services::FormatLocalizedText(kBuyFormat, {packSize, gemCost}));
}

void ConsumableSuggestionViewCell::ShowButton(const engine::Weak<engine::GameObject>& button) {
  for (const engine::Weak<engine::GameObject>* each :
       {&_equippedButton, &_equipButton, &_buyButton, &_notEnoughGemsButton}) {
    // Compares addresses, not targets, so the argument must be one of this cell's four fields
    // itself. A copy of a field would match none and hide all the buttons.
    if (engine::GameObject* object = each->Get()) object->SetActive(each == &button);
  }
}

void ConsumableSuggestionViewCell::SetCount(int32_t count, engine::Color32 color) {
  if (ui::Text* amount = _txAmount.Get()) {
    amount->SetText(services::FormatLocalizedText(kCountFormat, {count}));
    // Written with each count, so a cell that goes from missing to owned does not keep the old
    // colour.
    amount->SetColor(color.ToColor());
  }
}

}  // namespace match_flow
