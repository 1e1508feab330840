/*
 * Builds the upgrade popups, the deck name popup, and the equip and comparison screens for cards
 * and characters. The four card and character upgrade methods go through UpgradePopup and differ
 * in template and wallet. The equip screens first have their services gathered by
 * EquipCardServicesFor or CharacterDeckServicesFor, which take the wallet and camera from the main
 * hub, and then move them into the controller. The regular and the tutorial character screens
 * share both services and template.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/team/view_templates.h"

namespace screens {

namespace {

// The card and the character upgrade popups are one controller over two
// templates; the wallet, when there is one, is set after construction.
std::shared_ptr<team::UpgradeCardViewController> UpgradePopup(engine::World& world, const std::string& view,
                                                              framework::ISceneWireframe& wireframe,
                                                              metagame::IMetagameLocalization& texts,
                                                              shared::IWalletViewController* walletVc) {
  auto popup = std::make_shared<team::UpgradeCardViewController>(world, view, wireframe, texts);
  // With a null wallet the setter is not called at all, so passing nullptr to a wallet variant
  // gives the same popup as its no-wallet counterpart.
  if (walletVc != nullptr) popup->SetWalletViewController(walletVc);
  return popup;
}

}  // namespace

std::shared_ptr<team::UpgradeCardViewController> ViewControllerFactory::CreateUpgradeCardViewController(
    shared::IWalletViewController* walletVc) {
  return UpgradePopup(_world, ViewTemplate(team::kUpgradeCardViewTemplate), *_wireframe, *_texts, walletVc);
}

std::shared_ptr<team::UpgradeCardViewController> ViewControllerFactory::CreateUpgradeCardNoWalletViewController() {
  return UpgradePopup(_world, ViewTemplate(team::kUpgradeCardViewTemplate), *_wireframe, *_texts, nullptr);
}

// The character popup has the same controller type as the card popup; only the template sets them
// apart, so a caller cannot tell them apart by type.
std::shared_ptr<team::UpgradeCardViewController> ViewControllerFactory::CreateUpgradeCharacterViewController(
    shared::IWalletViewController* walletVc) {
  return UpgradePopup(_world, ViewTemplate(team::kUpgradeCharacterViewTemplate), *_wireframe, *_texts, walletVc);
}

std::shared_ptr<team::UpgradeCardViewController> ViewControllerFactory::CreateUpgradeCharacterNoWalletViewController() {
  return UpgradePopup(_world, ViewTemplate(team::kUpgradeCharacterViewTemplate), *_wireframe, *_texts, nullptr);
}

// Requests a player client on every call instead of sharing one held by the factory.
std::shared_ptr<team::ChangeDeckNameViewController> ViewControllerFactory::CreateChangeDeckNameViewController() {
  return std::make_shared<team::ChangeDeckNameViewController>(_world, ViewTemplate(team::kChangeDeckNameViewTemplate),
                                                              _clientFactory->CreatePlayerClient(), *_wireframe);
}

// Here the wallet goes through the constructor, null or not, and there is no setter step as in
// UpgradePopup.
std::shared_ptr<economy::UpgradeItemViewController> ViewControllerFactory::CreateUpgradeItemViewController(
    shared::IWalletViewController* walletVc) {
  return std::make_shared<economy::UpgradeItemViewController>(_world, ViewTemplate(economy::kUpgradeItemViewTemplate),
                                                              _metagameAudioPlayer, walletVc);
}

std::shared_ptr<team::EquipCardViewController> ViewControllerFactory::CreateEquipCardViewController(
    main_hub::MainHubViewController* mainHub) {
  // Gathered in a separate statement, so a missing attribute factory throws before the template is
  // looked up.
  team::EquipCardServices services = EquipCardServicesFor(mainHub, "CreateEquipCardViewController");
  return std::make_shared<team::EquipCardViewController>(_world, ViewTemplate(team::kEquipCardViewTemplate),
                                                         std::move(services));
}

// The operation is the name of the public method that called, so an error names the screen and not
// this helper. The hub must not be null, because its camera is read further down.
team::EquipCardServices ViewControllerFactory::EquipCardServicesFor(main_hub::MainHubViewController* mainHub,
                                                                    std::string_view operation) {
  // Resolved first, so a problem with the hub or its wallet comes up before the attribute factory
  // is looked at and before a player client is requested.
  shared::IWalletViewController& wallet = HubWallet(mainHub, operation);
  if (_itemAttributeFactory == nullptr) {
    // The view is turned into a string first because a string_view cannot be joined to a literal
    // with +. The result reads, for example, "CreateEquipCardViewController needs the item
    // attribute factory: none given".
    throw std::logic_error(std::string(operation) + " needs the item attribute factory: none given");
  }
  // The factory passes itself along as one of the services. The items config goes in as the
  // pointer it is, while the tours config is dereferenced and so must be present. The elements
  // follow the field order of EquipCardServices.
  return team::EquipCardServices{*_wireframe,
                                 *this,
                                 *_itemAssetsFactory,
                                 *_itemAttributeFactory,
                                 _configCollection.ItemsConfig(),
                                 *_configCollection.ToursConfig(),
                                 *_cacheCollection.InventoryCache,
                                 *_cacheCollection.PlayerCache,
                                 *_cacheCollection.ShopCache,
                                 _clientFactory->CreatePlayerClient(),
                                 mainHub->GetMainHubCamera(),
                                 *_analytics,
                                 wallet,
                                 *_texts};
}

// Follows the same steps as EquipCardServicesFor and keeps the same rules for the hub and the
// operation name. It adds the view assets, the audio player and a card sprite callback, so a
// change to one helper often concerns the other.
team::CharacterDeckServices ViewControllerFactory::CharacterDeckServicesFor(main_hub::MainHubViewController* mainHub,
                                                                            std::string_view operation) {
  shared::IWalletViewController& wallet = HubWallet(mainHub, operation);
  if (_itemAttributeFactory == nullptr) {
    throw std::logic_error(std::string(operation) + " needs the item attribute factory: none given");
  }
  // The callback captures this copy and so keeps the art factory alive by itself. The services
  // take the art twice, once as the object and once behind the callback.
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  return team::CharacterDeckServices{*_wireframe,
                                     *this,
                                     *art,
                                     [art](const std::string& itemId) { return art->GetCharacterCardSprite(itemId); },
                                     *_viewAssetsFactory,
                                     *_itemAttributeFactory,
                                     _configCollection.ItemsConfig(),
                                     *_configCollection.ToursConfig(),
                                     *_cacheCollection.InventoryCache,
                                     *_cacheCollection.PlayerCache,
                                     *_cacheCollection.ShopCache,
                                     _clientFactory->CreatePlayerClient(),
                                     mainHub->GetMainHubCamera(),
                                     *_analytics,
                                     _metagameAudioPlayer,
                                     wallet,
                                     *_texts};
}

std::shared_ptr<team::CharacterDeckViewController> ViewControllerFactory::CreateEquipCharacterViewController(
    main_hub::MainHubViewController* mainHub) {
  team::CharacterDeckServices services = CharacterDeckServicesFor(mainHub, "CreateEquipCharacterViewController");
  return std::make_shared<team::CharacterDeckViewController>(_world, ViewTemplate(team::kCharacterDeckViewTemplate),
                                                             std::move(services));
}

std::shared_ptr<team::TutorialCharacterDeckViewController>
ViewControllerFactory::CreateTutorialEquipCharacterViewController(main_hub::MainHubViewController* mainHub,
                                                                  team::ITutorialMainHub& tutorialHub) {
  // Passes its own name, so a failure in the tutorial is told apart from one in
  // CreateEquipCharacterViewController although both run the same helper.
  team::CharacterDeckServices services =
      CharacterDeckServicesFor(mainHub, "CreateTutorialEquipCharacterViewController");
  return std::make_shared<team::TutorialCharacterDeckViewController>(
      _world, ViewTemplate(team::kCharacterDeckViewTemplate), std::move(services), tutorialHub);
}

// Takes no services, and the characters to compare do not pass through here either.
std::shared_ptr<team::CharacterCompareViewController> ViewControllerFactory::CreateCharacterCompareViewController() {
  return std::make_shared<team::CharacterCompareViewController>(_world,
                                                                ViewTemplate(team::kCharacterCompareViewTemplate));
}

}  // namespace screens
