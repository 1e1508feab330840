#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

template <typename T>
void Require(const T& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

// The settings tab's view of the factory: no bag opening yet (null, the tab opens nothing).
class SettingsScreens final : public social::ISettingsScreens {
 public:
  explicit SettingsScreens(ViewControllerFactory& factory) : _factory(factory) {}

  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override {
    return _factory.CreateAccountSyncPopupViewController();
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return _factory.CreateGenericPopupViewController();
  }
  std::shared_ptr<social::SettingsContextMenuViewController> CreateSettingsContextMenuViewController(
      const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
      social::SettingsContextMenuViewController::ClosedAction closed) override {
    return _factory.CreateSettingsContextMenuViewController(title, options, currentIndex, std::move(closed));
  }
  std::shared_ptr<social::RedeemCodeViewController> CreateRedeemCodeViewController() override {
    return _factory.CreateRedeemCodeViewController();
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override { return nullptr; }

 private:
  ViewControllerFactory& _factory;
};

// The match-history tab's view of the factory: no profile hub yet (null, the tab opens nothing).
class MatchLogScreens final : public social::IMatchLogViewControllerFactory {
 public:
  explicit MatchLogScreens(ViewControllerFactory& factory) : _factory(factory) {}

  std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string&, int32_t) override {
    return nullptr;
  }
  std::shared_ptr<team::ComparePlayerViewController> CreateMatchLogComparePlayerViewController() override {
    return _factory.CreateMatchLogComparePlayerViewController();
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() override {
    return _factory.CreateUpgradeCardNoWalletViewController();
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() override {
    return _factory.CreateUpgradeCharacterNoWalletViewController();
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override {
    return _factory.CreateConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override {
    return _factory.CreateRookieConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionNoWalletViewController() override {
    return _factory.CreateGemsPromotionViewController(nullptr);
  }

 private:
  ViewControllerFactory& _factory;
};

}  // namespace

std::unique_ptr<social::ISettingsScreens> MakeSettingsScreens(ViewControllerFactory& factory) {
  return std::make_unique<SettingsScreens>(factory);
}

std::unique_ptr<social::IMatchLogViewControllerFactory> MakeMatchLogScreens(ViewControllerFactory& factory) {
  return std::make_unique<MatchLogScreens>(factory);
}

std::shared_ptr<social::SettingsViewController> ViewControllerFactory::CreateSettingsViewController(
    main_hub::ICurrencyAnimator& currencyAnimator) {
  constexpr const char* kOperation = "CreateSettingsViewController";
  Require(_overlayMessageDisplayer, kOperation, "the overlay messages");
  Require(_preferences, kOperation, "the preferences");
  Require(_cacheCollection.RegionCache, kOperation, "the region cache");
  Require(_configCollection.ToursConfig(), kOperation, "the tours config");
  const std::string viewTemplate = ViewTemplate(social::kSettingsViewTemplate);
  const metagame::CacheCollection& caches = _cacheCollection;
  return std::make_shared<social::SettingsViewController>(
      _world, viewTemplate,
      social::SettingsServices{*_settingsScreens, currencyAnimator, *_wireframe, _clientFactory->CreateSyncClient(),
                               _clientFactory->CreateBagsClient(), *caches.PlayerCache, *caches.RegionCache,
                               *caches.BagCache, _restartAction, *_overlayMessageDisplayer,
                               _clientFactory->CreatePlayerClient(), *_preferences, *_analytics, *_configuration,
                               *_configCollection.ToursConfig(), *caches.TutorialCache});
}

std::shared_ptr<social::SettingsContextMenuViewController>
ViewControllerFactory::CreateSettingsContextMenuViewController(
    const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
    social::SettingsContextMenuViewController::ClosedAction closed) {
  return std::make_shared<social::SettingsContextMenuViewController>(
      _world, ViewTemplate(social::kSettingsContextMenuTemplate), title, options, currentIndex, std::move(closed));
}

std::shared_ptr<social::AccountSyncPopupViewController> ViewControllerFactory::CreateAccountSyncPopupViewController() {
  return std::make_shared<social::AccountSyncPopupViewController>(_world,
                                                                  ViewTemplate(social::kAccountSyncPopupViewTemplate));
}

}  // namespace screens
