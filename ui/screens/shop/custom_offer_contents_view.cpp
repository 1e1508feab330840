/*
 * Fills a fixed set of template cells with the rewards of one offer. Awake hides the cells, and an
 * add then takes the first hidden one, shows it and passes the reward's data to it, so a cell's
 * active state is also its "taken" mark. Nothing here hides a cell again, so the adds fill the
 * layout once, in list order. The skin and string layouts each send one kind of reward to a
 * dedicated cell instead.
 */
#include "ui/screens/shop/custom_offer_contents_view.h"

#include <utility>

#include "core/logging/logger.h"

namespace shop {

void CustomOfferContentsView::Awake() {
  for (OfferCellView* cell : _prizeViews) {
    if (!cell) continue;
    Wire(*cell);
    // GetNext skips active cells, so one left active by the template would count as taken. With
    // three prize cells, three adds show them in order and a fourth gets null.
    cell->GetGameObject().SetActive(false);
  }
  for (OfferCellBagView* cell : _bagPrizeViews) {
    if (cell) cell->GetGameObject().SetActive(false);
  }
}

OfferCellView* CustomOfferContentsView::NextPrize() {
  // The cell is already visible when it is returned, so the caller must fill it straight away.
  OfferCellView* cell = GetNext(_prizeViews);
  if (!cell) core::Logger::LogWarning("Offer contents {Name} has no free prize cell", GetGameObject().Name());
  return cell;
}

void CustomOfferContentsView::Customization(const OfferCustomization& assets) {
  // Hidden cells are styled too, so a cell taken by a later add already has the offer's look.
  for (OfferCellView* cell : _prizeViews) {
    if (cell) cell->Customization(assets);
  }
  for (OfferCellBagView* cell : _bagPrizeViews) {
    if (cell) cell->Customization(assets);
  }
  for (ui::Text* separator : _separators) {
    // The art is dereferenced here, so it must not be null when the layout has a separator.
    if (separator) separator->SetColor(assets->layoutCustomization.contentTextColor);
  }
}

void CustomOfferContentsView::AddHardReward(std::optional<engine::Sprite> picture, int32_t amount) {
  // With no free cell the reward is left out and the warning from NextPrize is its only trace.
  if (OfferCellView* cell = NextPrize()) cell->SetupHard(std::move(picture), amount);
}

void CustomOfferContentsView::AddSoftReward(std::optional<engine::Sprite> picture, int32_t amount) {
  if (OfferCellView* cell = NextPrize()) cell->SetupSoft(std::move(picture), amount);
}

void CustomOfferContentsView::AddConsumableReward(RacketSource, const std::string& itemId, const std::string& name,
                                                  assets::SpritePromisePtr picture, int32_t amount) {
  if (OfferCellView* cell = NextPrize()) {
    cell->SetupItem(itemId, name, kCentredPicturePivot, kCentredPictureScale, std::move(picture), amount, true);
  }
}

void CustomOfferContentsView::AddBagReward(const std::string& name, std::optional<engine::Sprite> picture,
                                           const std::string& tourText, int32_t amount, bool showAmount) {
  // Bags draw on their own list, so prizes that use up the prize cells do not keep a bag from
  // showing.
  OfferCellBagView* cell = GetNext(_bagPrizeViews);
  if (!cell) {
    core::Logger::LogWarning("Offer contents {Name} has no free bag cell", GetGameObject().Name());
    return;
  }
  cell->Setup(std::move(picture), name, tourText, amount, showAmount);
}

void CustomOfferContentsView::AddCardReward(const std::string& itemId, const std::string& name,
                                            assets::SpritePromisePtr picture, const engine::Gradient& gradient,
                                            int32_t amount) {
  if (OfferCellView* cell = NextPrize()) {
    // The pivot and scale are virtual, so the bag layout moves and enlarges its cards without
    // overriding this add.
    cell->SetupItem(itemId, name, CardPivot(), CardScale(), std::move(picture), amount, false, gradient);
  }
}

void SkinOfferContentsView::AddSkinReward(const std::string& itemId, const std::string& skinId, const std::string&,
                                          assets::IItemAssetsFactory& itemAssetsFactory) {
  // There is a single skin cell and no search for a free one, so a second outfit sets up the same
  // cell again.
  if (OfferCellSkinView* cell = _skinView.Get()) cell->Setup(itemId, skinId, itemAssetsFactory);
}

void StringOfferContentsView::AddConsumableReward(RacketSource getRacket, const std::string&, const std::string&,
                                                  assets::SpritePromisePtr, int32_t amount) {
  // Stored before the registration below because the callback reads it from the view, and that may
  // happen as soon as the racket is registered.
  _amount = amount;
  // Ends the previous racket's registration first, so an older model cannot replace the new one in
  // the cell.
  if (_unregisterRacket) _unregisterRacket();
  const assets::AssetPromisePtr<assets::GameObjectAsset> racket = getRacket ? getRacket() : nullptr;
  if (!racket) return;
  // The callback can run after the view is gone, so it holds a weak reference and checks it on
  // each run.
  const engine::Weak<StringOfferContentsView> self(this);
  _unregisterRacket = assets::AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(
      racket, [self](const assets::GameObjectAsset& model) {
        StringOfferContentsView* contents = self.Get();
        engine::GameObject* object = model.Get();
        if (!contents || !object) return;
        if (OfferCellStringView* cell = contents->_stringView.Get()) cell->SetupAlternate(*object, contents->_amount);
      });
}

void StringOfferContentsView::OnDestroy() {
  // The member is emptied before the function runs, so the registration cannot be ended a second
  // time from here.
  if (_unregisterRacket) std::exchange(_unregisterRacket, nullptr)();
}

}  // namespace shop
