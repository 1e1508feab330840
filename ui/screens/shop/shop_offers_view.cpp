/*
 * Fills the view of an offers section: rows are instantiated under `_rows` and existing offer
 * views are moved into them, while writing the footnote also switches its label on.
 */
#include "ui/screens/shop/shop_offers_view.h"

#include "platform/engine/world.h"

namespace shop {

void ShopOffersView::SetFootnote(const std::string& text) {
  ui::Text* footnote = _limitedOfferText.Get();
  if (!footnote) return;
  footnote->GetGameObject().SetActive(true);
  footnote->SetText(text);
}

engine::GameObject* ShopOffersView::AddRow(const std::vector<framework::View*>& views) {
  engine::GameObject* row = GetWorld().Instantiate(_rowTemplate, _rows.Get());
  if (!row) return nullptr;
  row->SetActive(true);
  for (framework::View* view : views) {
    // Null entries are skipped, so a row may hold fewer objects than `views` has entries.
    if (view) view->GetGameObject().SetParent(row, false);
  }
  return row;
}

}  // namespace shop
