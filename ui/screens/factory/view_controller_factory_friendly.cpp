/*
 * Builds the friendly-match popup of the game hub. CreateFriendlyMatchPopupViewController checks
 * what the popup needs, wraps the hub and the factory in two small adapters, and hands these over
 * with the clients, configs and art. Calls from the popup then run through the adapters, back to
 * the hub for its wallet, its popup setup and the arena loading, or to the factory for the next
 * screen. Both adapters hold their target weakly, so neither keeps the hub or the factory alive.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// The game hub as the friendly-match popup reads it. The hub keeps the popup, so it is held weakly: a popup left
// over after the hub went asks nothing of it.
class FriendlyMatchHub final : public social::IFriendlyMatchMainHub {
 public:
  // The hub must already be owned by a shared_ptr: shared_from_this throws std::bad_weak_ptr
  // otherwise, so the popup cannot be made from within the hub's constructor.
  explicit FriendlyMatchHub(main_hub::MainHubViewController& hub)
      : _hub(std::dynamic_pointer_cast<main_hub::MainHubViewController>(hub.shared_from_this())) {}

  // The lock ends with this call, so the returned pointer does not keep the wallet alive. Use it
  // while the hub is held elsewhere, and expect null once the hub is gone.
  shared::IWalletViewController* Wallet() const override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    return hub ? &hub->Wallet() : nullptr;
  }
  void FriendlyMatchPopupSetupRequest(float delaySeconds) override {
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) {
      hub->FriendlyMatchPopupSetupRequest(delaySeconds);
    }
  }
  void LoadTourArena(const std::string& tourId, std::function<void()> loaded,
                     std::function<void()> cancelled) override {
    // With the hub gone, neither loaded nor cancelled is called here; the request just ends.
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) {
      hub->LoadTourArenaBeforeMatch(tourId, std::move(loaded), std::move(cancelled), std::nullopt);
    }
  }

 private:
  std::weak_ptr<main_hub::MainHubViewController> _hub;
};

// What the friendly-match popup opens, through the factory.
class FriendlyMatchScreens final : public social::IFriendlyMatchScreens {
 public:
  explicit FriendlyMatchScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}

  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return Factory().CreateRemoteDownloadPopupViewController();
  }
  std::shared_ptr<social::FriendsMatchmakingViewController> CreateFriendsMatchmakingViewController(
      shared::IWalletViewController* wallet, const gameplay_data::FriendMatchConfiguration& configuration) override {
    return Factory().CreateFriendMatchmakingViewControllerWithWallet(wallet, configuration);
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    return Factory().CreateMainHubViewController();
  }

 private:
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The friendly-match popup's screens"); }
  std::weak_ptr<ViewControllerFactory> _factory;
};

}  // namespace

std::shared_ptr<social::FriendlyMatchPopupViewController> ViewControllerFactory::CreateFriendlyMatchPopupViewController(
    main_hub::MainHubViewController& mainHub) {
  constexpr const char* kOperation = "CreateFriendlyMatchPopupViewController";
  // The template, the tours config and the tour art are looked up before a client is made or the
  // popup is built, so a missing one ends the call with nothing to undo.
  const std::string viewTemplate = ViewTemplate(social::kFriendlyMatchPopupViewTemplate);
  const metagame::IToursConfig& toursConfig = Needed(_configCollection.ToursConfig(), kOperation, "the tours config");
  const assets::TourAssetsCollection& tourAssets = Needed(_tourAssetsCollection, kOperation, "the tour art");
  auto hub = std::make_shared<FriendlyMatchHub>(mainHub);
  // The hub adapter goes in as a plain object, while the screens go in as a shared_ptr, so whoever
  // takes a copy of that pointer can still open a screen after the popup is gone.
  social::FriendlyMatchPopupViewController::Services services{*_wireframe,
                                                              *hub,
                                                              std::make_shared<FriendlyMatchScreens>(weak_from_this()),
                                                              _clientFactory->CreateFriendsClient(),
                                                              _clientFactory->CreatePlayerClient(),
                                                              _clientFactory->CreateBattleRequestsClient(),
                                                              _clientFactory->CreatePictureClient(),
                                                              toursConfig,
                                                              _configCollection.ItemsConfig(),
                                                              *_cacheCollection.InventoryCache,
                                                              tourAssets,
                                                              *_bundleLibrary,
                                                              *_configuration,
                                                              *_analytics,
                                                              *_texts};
  // The popup is made to hold the hub adapter its services refer to. Moving hub moves just the
  // pointer: the object that services names stays at its address.
  auto popup = MakeHolding<social::FriendlyMatchPopupViewController>(std::make_tuple(std::move(hub)), _world,
                                                                     viewTemplate, std::move(services));
  // The hub keeps it unpresented for long: its view must not take the hub's taps until it is presented.
  if (framework::View* view = popup->View()) view->GetGameObject().SetActive(false);
  return popup;
}

}  // namespace screens
