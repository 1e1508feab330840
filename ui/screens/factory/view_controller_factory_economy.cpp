/*
 * Builds the gems promotion popup, for which both gem art tables are required and the item art is
 * optional.
 */
#include <stdexcept>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace screens {

std::shared_ptr<economy::GemsPromotionViewController> ViewControllerFactory::CreateGemsPromotionViewController(
    shared::IWalletViewController* wallet) {
  // One missing table is enough to throw, and the message is the same whichever it is.
  if (!_shopGemsFactory || !_gemsPromotionFactory) {
    throw std::logic_error("CreateGemsPromotionViewController needs both gem-pack art tables: none given");
  }
  economy::GemsPromotionServices::RandomCharacterCard card;
  // The lambda holds its own shared pointer to the art factory. Without item art, card keeps its
  // default value and the popup is built all the same.
  if (_itemAssetsFactory) card = [art = _itemAssetsFactory] { return art->GetRandomCharacterCardSprite(); };
  const std::string viewTemplate = ViewTemplate(economy::kGemsPromotionViewTemplate);
  economy::GemsPromotionServices services{*_analytics,
                                          *_cacheCollection.PlayerCache,
                                          *_cacheCollection.ShopCache,
                                          *_configCollection.ToursConfig(),
                                          *_shopGemsFactory,
                                          *_gemsPromotionFactory,
                                          *_configuration,
                                          std::move(card)};
  return std::make_shared<economy::GemsPromotionViewController>(_world, viewTemplate, std::move(services), wallet);
}

}  // namespace screens
