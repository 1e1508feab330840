#pragma once

// SettingsViewController is the settings tab of the own player's profile
// hub: a list of rows built once, at the first presentation (sound
// switches, the stroke-type indicator switch, one row per enabled sign-in
// provider, redeem code, language, region and graphics menus, terms,
// privacy and customer support; remote switches decide the optional ones),
// and kept for the controller's whole life.
//
// Menus open a context menu over the hub; a choice applies when the menu
// closes. Choosing another language or graphics level stores it and
// restarts the game; the same one does nothing. Every popup of the tab is
// presented by the profile hub (PresentViewController).
//
// Account sync: a provider row's tap signs in, asks the backend through the
// sync client whose account the provider's user is, links it to this
// player, offers the account-found popup for another player (confirm
// stores that account and restarts), signs out, or reports an error popup;
// a new link with pending bags opens the account-link chest. While the
// view is active the provider rows are refreshed every frame from the
// providers' signed-in state, except a row whose own sync is waiting for
// an answer: it stays disabled until the answer is in, so a second tap
// cannot start a second sync. Answers that arrive after the tab is gone do
// nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "services/app_preferences.h"
#include "services/localization_language.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/social/account_sync_popup_factory.h"
#include "ui/screens/social/profile_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/settings_neighbours.h"
#include "ui/screens/social/settings_view.h"

namespace social {

// What the tab takes from the screen factory. REQUIRES: everything referred to outlives the tab.
struct SettingsServices {
  ISettingsScreens& viewControllerFactory;
  main_hub::ICurrencyAnimator& currencyAnimator;
  framework::ISceneWireframe& wireframe;
  std::shared_ptr<metagame::ISyncClient> syncClient;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  metagame::PlayerCache& playerCache;
  metagame::RegionCache& regionCache;
  metagame::BagCache& bagCache;
  std::function<void()> restartAction;
  framework::IOverlayMessageDisplayer& overlayMessages;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  services::IAppPreferences& preferences;
  telemetry::IAnalytics& analytics;
  const core::IRuntimeConfiguration& configuration;
  const metagame::IToursConfig& toursConfig;
  const metagame::ITutorialCacheReadonly& tutorialCache;
};

class SettingsViewController final : public main_hub::TabBarItemViewController<SettingsView>,
                                     public IProfileMenuTabBarItemViewController {
 public:
  using Row = SettingsButtonView;

  static constexpr const char* kAnalyticsLocation = "settings";
  static constexpr const char* kAccountLinkBagPrefix = "FacebookAccountLinkBag";
  static constexpr const char* kCustomerSupportPlacement = "SettingsViewController";
  // The first value of the region menu: no region chosen.
  static constexpr const char* kAutomaticRegion = "automatic";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does) and reads the providers
  // from the sync client once. REQUIRES: the clients are set.
  SettingsViewController(engine::World& world, const std::string& viewTemplate, SettingsServices services);

  // The languages the build carries and the selected one's id; the world's localization manager by default.
  std::function<std::vector<services::LocalizationLanguage>()> BuildTimeLanguagesDelegate;
  std::function<std::string()> SelectedLanguageDelegate;

  // ---- The tab ----
  // The localized "settings_title".
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(ProfileMenuTabBarItemView*) override {}
  // Keeps the hub (weakly: the hub owns the tab) and makes RefreshProviders the view's per-frame action.
  void SetProfileHubViewController(const std::shared_ptr<ISettingsProfileHub>& hub);
  // Builds the rows the first time; later presentations do nothing.
  void Present() override;
  void Dismiss() override {}
  using framework::ViewController::DismissViewController;
  // Dismisses and destroys what the tab itself presents, then presents `screen` through the profile hub
  // (nothing without a hub).
  void PresentViewController(framework::ViewControllerPtr screen) override;
  void PresentContextMenu(const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
                          SettingsButtonView::MenuClosed closed);

  // ---- Row callbacks ----
  void MusicToggle(Row& row);
  void SoundFxToggle(Row& row);
  void StrokeTypeIndicatorToggle(Row& row);
  void ProviderToggle(Row& row);
  void OnRedeemCodeClick(Row& row);
  void LanguageChange(Row& row);
  void GraphicsChange(Row& row);
  void RegionChange(Row& row);
  void TermsOfServiceClick(Row& row);
  void PrivacyPolicyClick(Row& row);
  void CustomerSupportClick(Row& row);

  // The build's languages in the localization service's order, only those the remote list EnableLanguages names
  // when it is not empty.
  std::vector<services::LocalizationLanguage> AvailableLanguages() const;
  // "-" for an empty id, else the localized "region_" with the id in lower case.
  std::string GetRegionName(const std::string& regionId) const;
  // The coins fly in from the settings view without gems, else only the gems; the amounts are in the cache already.
  void RedeemCodeCurrencyAnimation(int32_t coins, int32_t gems);

  // ---- Account sync ----
  // Asks the backend about the signed-in provider's user and acts on the answer.
  void Synchronize(const std::shared_ptr<metagame::ISyncProvider>& provider);
  // Signs the provider out, clears the player's stored link for it, refreshes the rows.
  void LogOut(metagame::SyncProviderType type);
  // Enables every provider row (but one whose sync waits for an answer) and shows its provider's signed-in state;
  // nothing before the rows are built or once the view is gone.
  void RefreshProviders();
  // Opens the next pending bag, granted for the new link with `type`, in the bag opening screen over the hub.
  void CollectAndShowAccountLinkChest(metagame::SyncProviderType type);
  // The toast "generic_error" with the code.
  void ShowUnexpectedError(const std::string& code);

  // ---- Test hooks ----
  bool Loaded() const { return _loaded; }
  // The provider rows still alive, in order.
  std::vector<Row*> ProviderRows() const;
  bool Syncing(metagame::SyncProviderType type) const { return _syncing.count(type) > 0; }

 private:
  using AccountAction = std::function<void()>;
  using ProviderPtr = std::shared_ptr<metagame::ISyncProvider>;
  using PopupFactoryPtr = std::shared_ptr<AccountSyncPopupFactory>;

  void BuildRows();
  void AddStrokeTypeIndicatorRow(SettingsView& view);
  void AddProviderRows(SettingsView& view);
  void AddLanguageRow(SettingsView& view);
  void AddRegionRow(SettingsView& view);
  void AddGraphicsRow(SettingsView& view);
  // A row callback that reaches this controller while it lives.
  SettingsButtonView::Callback RowCallback(void (SettingsViewController::*method)(Row&));
  SettingsButtonView::MenuOpener MenuOpener();
  // `action` run with this controller while it lives.
  std::function<void()> WhileAlive(std::function<void(SettingsViewController&)> action);
  std::weak_ptr<SettingsViewController> Self();
  std::string Text(const std::string& key) const;
  engine::World& World() const { return world_; }
  PopupFactoryPtr NewPopupFactory();
  // Flips a toggle row and answers its new state.
  static bool Flip(Row& row);
  // The answer to a sync of `type` is in.
  void Answered(metagame::SyncProviderType type) { _syncing.erase(type); }
  void PresentAccountFound(const PopupFactoryPtr& popups, const ProviderPtr& provider,
                           const metagame::PlayerRecoveryInfo& account, AccountAction cancel, AccountAction confirm);
  void PresentTwoAccounts(const PopupFactoryPtr& popups, const ProviderPtr& provider,
                          const metagame::PlayerRecoveryInfo& first, const metagame::PlayerRecoveryInfo& second);
  void PresentError(const PopupFactoryPtr& popups, const ProviderPtr& provider, const std::string& message);
  // LogOut for the type, then RefreshProviders.
  AccountAction LogOutAction(metagame::SyncProviderType type);
  void DismissPresentedOverHub();
  void SendFacebookSync(metagame::SyncProviderType type, bool successful, bool newLink);

  // Fixed after construction.
  engine::World& world_;
  SettingsServices services_;
  std::vector<ProviderPtr> _syncProviders;

  // Frame-loop state.
  std::vector<engine::Weak<Row>> _btProvider;
  std::weak_ptr<ISettingsProfileHub> _hub;
  bool _loaded = false;
  std::vector<std::string> _regionValues;
  // Provider types whose sync waits for an answer.
  std::set<metagame::SyncProviderType> _syncing;
};

}  // namespace social
