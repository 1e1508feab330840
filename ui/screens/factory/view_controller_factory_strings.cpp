/*
 * Builds the consumable info popups and the equip-consumable screen, giving them the world, a view
 * template and the services they work with. A missing item factory or main hub becomes a
 * std::logic_error that names the operation, so a wiring mistake shows when the screen is asked
 * for rather than as a null dereference later. The equip screen's services are gathered in a
 * method of their own, apart from the construction of the screen.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/team/view_templates.h"

namespace screens {

namespace {

// Gives a plain reference and takes no share in ownership, so the factory's pointer has to keep
// the service alive while it is used. A missing art factory reads
// "CreateEquipConsumableViewController needs the item art factory: none given".
template <typename Service>
Service& Required(const std::shared_ptr<Service>& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs the " + what + ": none given");
  return *service;
}

}  // namespace

std::shared_ptr<economy::ConsumableInfoViewController> ViewControllerFactory::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  return std::make_shared<economy::ConsumableInfoViewController>(
      _world, ViewTemplate(economy::kConsumableInfoViewTemplate), wallet, showMyStrings);
}

// Uses the same controller class as the method above with another template, so a change to that
// controller reaches both popups.
std::shared_ptr<economy::ConsumableInfoViewController> ViewControllerFactory::CreateRookieConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  return std::make_shared<economy::ConsumableInfoViewController>(
      _world, ViewTemplate(economy::kRookieConsumableInfoViewTemplate), wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableSimpleInfoViewController>
ViewControllerFactory::CreateConsumableSimpleInfoViewController(const std::string& itemId) {
  constexpr const char* kOperation = "CreateConsumableSimpleInfoViewController";
  assets::ItemAssetsFactory& itemAssets = Required(_itemAssetsFactory, kOperation, "item art factory");
  const assets::ItemAttributeFactory& attributes =
      Required(_itemAttributeFactory, kOperation, "item attribute factory");
  const gameplay_data::ItemConfigPtr config = _configCollection.ItemsConfig()->GetItemConfig(itemId);
  auto popup = std::make_shared<economy::ConsumableSimpleInfoViewController>(
      _world, ViewTemplate(economy::kConsumableSimpleInfoViewTemplate));
  popup->Setup(itemAssets.GetItemName(itemId), itemId, itemAssets, *_cacheCollection.InventoryCache);
  popup->SetupAttributes(attributes.GetConsumableRelevantAttributes(*config));
  // A strong pointer in the callback would make the popup own itself and never be freed.
  std::weak_ptr<economy::ConsumableSimpleInfoViewController> weak = popup;
  popup->SetCallbacks([weak] {
    // The lock holds the popup through both calls, even if dismissing it releases the last other
    // owner. Once the popup is gone the callback does nothing.
    if (auto live = weak.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  });
  return popup;
}

std::shared_ptr<team::EquipConsumableViewController> ViewControllerFactory::CreateEquipConsumableViewController(
    main_hub::MainHubViewController* mainHub) {
  team::EquipConsumableViewControllerDependencies services =
      EquipConsumableServicesFor(mainHub, "CreateEquipConsumableViewController");
  return std::make_shared<team::EquipConsumableViewController>(_world, ViewTemplate(team::kEquipConsumableViewTemplate),
                                                               std::move(services));
}

team::EquipConsumableViewControllerDependencies ViewControllerFactory::EquipConsumableServicesFor(
    main_hub::MainHubViewController* mainHub, const char* operation) {
  // The hub is checked here first, which is what lets the camera line below dereference it.
  shared::IWalletViewController& wallet = HubWallet(mainHub, operation);
  // Braced initialisers run left to right, so with both item factories missing the art factory is
  // the one reported, and no client is created before both checks pass.
  return team::EquipConsumableViewControllerDependencies{
      *this,
      Required(_itemAssetsFactory, operation, "item art factory"),
      Required(_itemAttributeFactory, operation, "item attribute factory"),
      *_configCollection.ItemsConfig(),
      *_cacheCollection.InventoryCache,
      *_cacheCollection.PlayerCache,
      *_cacheCollection.ShopCache,
      _clientFactory->CreatePlayerClient(),
      _clientFactory->CreateShopClient(),
      *_analytics,
      mainHub->GetMainHubCamera(),
      &wallet};
}

}  // namespace screens
