/*
 * Assembles the team lineup screen and the skin selection and preview screens from the factory's
 * clients, caches, configs and art. Services passed through Needed stop the build with a logic
 * error when they are absent; those dereferenced directly must already be set. Skin selection is
 * built on the preview path with an empty skin id and then set up on the character of the active
 * deck. A small adapter also offers the factory's gems promotion screen through the economy
 * interface.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/team/view_templates.h"

namespace screens {

namespace {

class EconomyScreens final : public economy::IEconomyViewControllerFactory {
 public:
  explicit EconomyScreens(ViewControllerFactory& factory) : factory_(factory) {}

  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateGemsPromotionViewController(wallet);
  }

 private:
  // A plain reference, so the adapter does not keep the factory alive and must not be used after
  // it is gone.
  ViewControllerFactory& factory_;
};

// Turns an empty pointer into an error that names both the operation and the service. For example,
// an empty _bagFactory in the skin screen gives "CreateSkinSelectionViewController needs the bag
// art: none given". The result is a reference into the caller's pointer, so ownership stays where
// it was.
template <typename Service>
Service& Needed(const std::shared_ptr<Service>& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
  return *service;
}

}  // namespace

std::unique_ptr<economy::IEconomyViewControllerFactory> MakeEconomyScreens(ViewControllerFactory& factory) {
  return std::make_unique<EconomyScreens>(factory);
}

std::shared_ptr<team::LineupViewController> ViewControllerFactory::CreateLineupController(
    shared::IWalletViewController*, main_hub::MainHubViewController* mainHub) {
  return std::make_shared<team::LineupViewController>(_world, ViewTemplate(team::kLineupViewTemplate),
                                                      LineupServicesFor(mainHub, "CreateLineupController"));
}

// The operation is a parameter so that an error names the screen that was asked for and not this
// helper. The braced list is evaluated from left to right: with both the item art and the tour art
// absent, the item art is the one reported. A null mainHub is accepted and gives a null camera.
team::LineupServices ViewControllerFactory::LineupServicesFor(main_hub::MainHubViewController* mainHub,
                                                              const char* operation) {
  return team::LineupServices{_clientFactory->CreatePlayerClient(),
                              *this,
                              Needed(_itemAssetsFactory, operation, "the item art"),
                              Needed(_viewAssetsFactory, operation, "the view sprites"),
                              Needed(_itemAttributeFactory, operation, "the attribute rows"),
                              _configCollection.ItemsConfig(),
                              *_configCollection.ToursConfig(),
                              Needed(_tourAssetsCollection, operation, "the tour art"),
                              *_cacheCollection.InventoryCache,
                              *_cacheCollection.PlayerCache,
                              *_analytics,
                              *_fpsMonitor,
                              *_configuration,
                              *_texts,
                              mainHub,
                              mainHub ? mainHub->GetMainHubCamera() : nullptr};
}

std::shared_ptr<economy::SkinSelectionViewController> ViewControllerFactory::CreateSkinSelectionViewController(
    main_hub::MainHubViewController* mainHub, std::function<void()> exitCallback) {
  // The empty skin id makes the shared builder skip SetupPreview, which leaves the screen free for
  // SetupSelection below. The true passed for canBuy is not read on that path.
  auto screen = CreateSkinPreviewViewController("", true, mainHub, std::move(exitCallback));
  const auto& decks = _cacheCollection.InventoryCache->Decks();
  const int32_t active = _cacheCollection.InventoryCache->ActiveDeckId();
  std::string character;
  // The active id is used as an index into the decks. With three decks, 2 is accepted, while -1 or
  // 3 leaves the character empty.
  if (active >= 0 && static_cast<size_t>(active) < decks.size()) {
    // The deck may have no character, and the item may have no id. In both cases the character
    // stays empty, and SetupSelection is still called with it.
    const auto item = decks[static_cast<size_t>(active)].TryGetItemInfo(gameplay_data::ItemType::Character);
    if (item && item->ItemId()) character = *item->ItemId();
  }
  screen->SetupSelection(character);
  return screen;
}

std::shared_ptr<economy::SkinSelectionViewController> ViewControllerFactory::CreateSkinPreviewViewController(
    const std::string& skinId, bool canBuy, main_hub::MainHubViewController* mainHub,
    std::function<void()> exitCallback) {
  // Used for errors on both paths, so a failure in a plain preview is also reported as
  // CreateSkinSelectionViewController.
  constexpr const char* kOperation = "CreateSkinSelectionViewController";
  // Has to come before the services, whose list dereferences mainHub to get the camera.
  shared::IWalletViewController& wallet = HubWallet(mainHub, kOperation);
  economy::SkinSelectionServices services{mainHub,
                                          mainHub->GetMainHubCamera(),
                                          _clientFactory->CreateShopClient(),
                                          _clientFactory->CreatePlayerClient(),
                                          *_cacheCollection.PlayerCache,
                                          *_cacheCollection.InventoryCache,
                                          *_cacheCollection.ShopCache,
                                          *_cacheCollection.SeasonCache,
                                          *_configCollection.SkinsConfig(),
                                          _configCollection.ItemsConfig(),
                                          Needed(_itemAssetsFactory, kOperation, "the item art"),
                                          Needed(_bagFactory, kOperation, "the bag art"),
                                          _metagameAudioPlayer,
                                          *_wireframe,
                                          *_analytics,
                                          wallet,
                                          *_economyScreens,
                                          *_texts};
  // The exit callback and the services are moved into the screen, so neither may be used after
  // this point.
  auto screen = std::make_shared<economy::SkinSelectionViewController>(
      _world, ViewTemplate(economy::kSkinSelectionViewTemplate), std::move(services), std::move(exitCallback));
  // The selection sets itself up on its character; a preview shows the one skin.
  if (!skinId.empty()) screen->SetupPreview(skinId, canBuy);
  return screen;
}

}  // namespace screens
