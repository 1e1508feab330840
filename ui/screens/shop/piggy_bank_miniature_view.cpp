/*
 * Passes values from the popup's controller and view on to the widgets of the small piggy bank.
 * Each setter looks its widget up through a weak reference at the moment of the call and does
 * nothing when there is none, so a template may leave parts out. No value is kept here: what was
 * set while a widget was absent is not applied later.
 */
#include "ui/screens/shop/piggy_bank_miniature_view.h"

#include "ui/screens/economy/card_parts.h"

namespace shop {

void PiggyBankMiniatureView::SetLevel(int32_t level) {
  if (ui::Text* text = _level.Get()) {
    text->SetText(economy::ToUpperLocalized(GetWorld(), economy::Localized(GetWorld(), "level_label", level)));
  }
}

void PiggyBankMiniatureView::SetPercentageFull(int32_t percent) {
  if (ProgressBarView* bar = _progressBar.Get()) bar->SetPercentage(percent);
}

void PiggyBankMiniatureView::SetLevelColor(engine::Color color) {
  if (ui::Text* text = _level.Get()) text->SetColor(color);
}

void PiggyBankMiniatureView::SetShowPiggyBankImage(bool show) {
  if (ui::Image* image = _piggyBankImage.Get()) image->GetGameObject().SetActive(show);
}

void PiggyBankMiniatureView::SetStateAssets(const assets::PiggyBankStateAssets& state) {
  // Repacks the three bar gradients for the other overload, so the null check and the order of the
  // bar calls live in one place.
  SetStateAssets(
      PiggyBankStateGradients{state.ProgressBarFill, state.ProgressBarOuterFill, state.ProgressBarOutermostFill});
}

void PiggyBankMiniatureView::SetStateAssets(const PiggyBankStateGradients& state) {
  ProgressBarView* bar = _progressBar.Get();
  if (!bar) return;
  bar->SetFillGradient(state.ProgressBarFill);
  bar->SetOutGradient(state.ProgressBarOuterFill);
  bar->SetOutermostGradient(state.ProgressBarOutermostFill);
}

}  // namespace shop
