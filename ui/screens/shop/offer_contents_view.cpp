/*
 * Relays a wired cell's presses to the contents' own events, keeping the subscriptions as a
 * member.
 */
#include "ui/screens/shop/offer_contents_view.h"

namespace shop {

void OfferContentsView::Wire(OfferCellView& cell) {
  // The handlers hold the contents weakly, so a press after its destruction raises nothing.
  const engine::Weak<OfferContentsView> self(this);
  _cellSubscriptions.push_back(cell.Click.Subscribe([self] {
    if (OfferContentsView* contents = self.Get()) contents->Clicked.Raise();
  }));
  _cellSubscriptions.push_back(cell.InfoClick.Subscribe([self](const std::string& itemId) {
    if (OfferContentsView* contents = self.Get()) contents->InfoClicked.Raise(itemId);
  }));
}

}  // namespace shop
