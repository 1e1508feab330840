/*
 * Builds the real maxed-card trade popups and a recording prism bag, logging each creation before
 * it happens. Each create method stores its result in a field and returns the same object, so a
 * test can drive the popup that the screen under test received. The services given to the
 * constructor are kept and reused for every popup built later.
 */
#include "testing/shop/recording_shop_view_controller_factory.h"

#include <utility>

#include "ui/screens/economy/view_templates.h"

namespace testing_shop {

RecordingPrismBag::RecordingPrismBag(engine::World& world, testing_main_hub::TabLog log)
    : RecordingPopup(world, "PrismBag", std::move(log)) {}

void RecordingPrismBag::Setup(const std::string& tradedItemId, int32_t tradedQuantity,
                              const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
                              OptionSelected onOptionSelected) {
  std::string ids;
  // The separator depends on whether `ids` is still empty, so options "a" and "b" for 3 of "card"
  // give "Setup(card x3: a,b)", and no options give "Setup(card x3: )".
  for (const metagame::PlayerMaxedCardTradeOption& option : options) ids += (ids.empty() ? "" : ",") + option.Id();
  Note("Setup(" + tradedItemId + " x" + std::to_string(tradedQuantity) + ": " + ids + ")");
  // Kept and not called here, so the choice is made only when the test runs it; another Setup
  // replaces it.
  _onOptionSelected = std::move(onOptionSelected);
}

RecordingShopViewControllerFactory::RecordingShopViewControllerFactory(
    engine::World& world, testing_main_hub::TabLog log,
    economy::MaxedCardTradeOpenConfirmationDependencies confirmationServices,
    const metagame::IMaxedCardTradeConfig* tradeConfig, metagame::IMetagameLocalization& texts)
    : _world(world),
      _log(std::move(log)),
      _confirmation(confirmationServices),
      _tradeConfig(tradeConfig),
      _texts(texts) {}

std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
RecordingShopViewControllerFactory::CreateMaxedCardTradeOpenConfirmationPopupViewController() {
  _log->push_back("Create OpenConfirmation");
  confirmation = std::make_shared<economy::MaxedCardTradeOpenConfirmationPopupViewController>(
      _world, economy::kMaxedCardTradeOpenConfirmationPopupViewBuilder, _confirmation);
  return confirmation;
}

std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController>
RecordingShopViewControllerFactory::CreateMaxedCardTradeInfoPopupViewController() {
  _log->push_back("Create Info");
  // Takes its analytics from the confirmation popup's services, so the popups report to the same
  // place.
  info = std::make_shared<economy::MaxedCardTradeInfoPopupViewController>(
      _world, economy::kMaxedCardTradeInfoPopupViewBuilder, _confirmation.analytics, _tradeConfig, _texts);
  return info;
}

std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
RecordingShopViewControllerFactory::CreateMaxedCardTradeBuyRefreshPopupViewController() {
  _log->push_back("Create BuyRefresh");
  // Uses the same view builder as the info popup; the controller's class, the log line and the
  // field tell the two apart.
  buyRefresh = std::make_shared<economy::MaxedCardTradeBuyRefreshPopupViewController>(
      _world, economy::kMaxedCardTradeInfoPopupViewBuilder, _confirmation.analytics, _tradeConfig, _texts);
  return buyRefresh;
}

std::shared_ptr<economy::IPrismBagOpenViewController>
RecordingShopViewControllerFactory::CreatePrismBagOpenViewController() {
  _log->push_back("Create PrismBag");
  // The bag writes into the factory's own log, so its "Setup(...)" note follows "Create PrismBag"
  // in one sequence.
  prismBag = std::make_shared<RecordingPrismBag>(_world, _log);
  return prismBag;
}

}  // namespace testing_shop
