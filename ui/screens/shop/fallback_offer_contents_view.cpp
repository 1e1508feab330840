/*
 * Builds one new cell per reward: an add gets it from NewCell and fills it with the setup that
 * fits the reward. There is no fixed set of cells to run out of. NewCell reads the stored art, so
 * Customization has to come before the adds it should affect.
 */
#include "ui/screens/shop/fallback_offer_contents_view.h"

#include <utility>

#include "core/logging/logger.h"

namespace shop {

OfferCellView* FallbackOfferContentsView::NewCell() {
  OfferCellView* cell = GetWorld().Instantiate<OfferCellView>(_cellTemplate, _cellHolder.Get());
  if (!cell) {
    core::Logger::LogWarning("Offer cell template {Template} builds no prize cell", _cellTemplate);
    return nullptr;
  }
  // Until Customization has stored some art this is empty, and the cell keeps its template look.
  if (_customization) cell->Customization(_customization);
  Wire(*cell);
  return cell;
}

void FallbackOfferContentsView::AddHardReward(std::optional<engine::Sprite> picture, int32_t amount) {
  if (OfferCellView* cell = NewCell()) cell->SetupHard(std::move(picture), amount);
}

void FallbackOfferContentsView::AddSoftReward(std::optional<engine::Sprite> picture, int32_t amount) {
  if (OfferCellView* cell = NewCell()) cell->SetupSoft(std::move(picture), amount);
}

void FallbackOfferContentsView::AddConsumableReward(RacketSource, const std::string& itemId, const std::string& name,
                                                    assets::SpritePromisePtr picture, int32_t amount) {
  if (OfferCellView* cell = NewCell()) {
    cell->SetupItem(itemId, name, kCentredPicturePivot, kCentredPictureScale, std::move(picture), amount, true);
  }
}

void FallbackOfferContentsView::AddBagReward(const std::string& name, std::optional<engine::Sprite> picture,
                                             const std::string& tourText, int32_t amount, bool showAmount) {
  // Bags use the same cell type as the other rewards here, through SetupBag, so one template
  // serves every add.
  if (OfferCellView* cell = NewCell()) cell->SetupBag(name, std::move(picture), tourText, amount, showAmount);
}

void FallbackOfferContentsView::AddCardReward(const std::string& itemId, const std::string& name,
                                              assets::SpritePromisePtr picture, const engine::Gradient& gradient,
                                              int32_t amount) {
  if (OfferCellView* cell = NewCell()) {
    // Cards take the bag layout's pivot and scale, while strings above stay centred.
    cell->SetupItem(itemId, name, kBagCardPivot, kBagCardScale, std::move(picture), amount, false, gradient);
  }
}

}  // namespace shop
