#pragma once

// MainHubViewController is the root screen of the metagame: a tab bar over
// MainHubView with the tabs the screen factory adds (one show-tab action
// each, run by a tap, a swipe between neighbours or Show), the wallet bar,
// and a first-in, first-out queue of the screens presented over it: one is
// shown, the others wait with their views off, and dismissing the shown one
// shows the next. Each frame it starts the refresh of an expired shop, bag,
// quest, ticket or maxed-trade cache unless its client is still refreshing.
//
// Behind the screens lies the backdrop of the hub's tour (chosen once): its
// background image while an arena loads, and the arena loaded into the
// scene pool through the tour loader. Arena loads are serialised: one runs,
// at most one waits, and a newer request drops the waiting one with its
// completion. The menu character follows the active deck's items and skin;
// two seconds after Present the hub checks whether the signed-in platform
// account belongs to another game account and offers the switch on the
// initial tab only.
//
// Lifecycle: built, set up by the factory (wallet attached, tabs added),
// presented once by the wireframe, dismissed, destroyed. Delayed checks,
// delayed popups and late load callbacks do nothing once the hub is
// dismissed. A load that fails, an unknown tour and an arena that does not
// reset are logged and leave the hub as it was. Frame-loop only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "match/networking/gameplay_client.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tickets_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/quests_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/tickets_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/rect.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/gesture_recognizer.h"
#include "services/external_request_handler.h"
#include "services/mailbox_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/gamecenter_sync.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/main_hub_presenter.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/main_hub_tour_scene_loader.h"
#include "ui/screens/main_hub/main_hub_view.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/connection_monitor.h"
#include "ui/screens/shared/i_reward_handler.h"

namespace main_hub {

// What a hub is built over. References and pointers outlive the hub; a
// null pointer is a service this hub goes without.
struct MainHubViewControllerDependencies {
  // Player-state caches.
  metagame::IInventoryCacheReadonly& inventory;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IBagCacheReadonly& bagCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::IPiggyBankCacheReadonly& piggyBankCache;
  const metagame::IQuestsCacheReadonly& questsCache;
  const metagame::ITicketsCacheReadonly& ticketsCache;
  const metagame::IMaxedCardTradeCacheReadOnly& maxedCardTradeCache;
  // Backend clients.
  metagame::IShopClient& shopClient;
  metagame::IBagsClient& bagsClient;
  metagame::IQuestsClient& questsClient;
  metagame::ITicketsClient& ticketsClient;
  metagame::IMaxedCardTradeClient& maxedCardTradeClient;
  std::shared_ptr<metagame::IEventsClient> eventsClient;
  // New clients for one account check each, and the health check's.
  std::function<std::shared_ptr<metagame::ISyncClient>()> createSyncClient;
  std::function<std::shared_ptr<metagame::IPlayerClient>()> createPlayerClient;
  std::function<std::shared_ptr<networking::IHealthcheckClient>()> createHealthcheckClient;
  // Configs.
  const metagame::IToursConfig& toursConfig;
  // Screens and services.
  IMainHubViewControllerFactory& viewControllerFactory;
  IMainHubScreens& screens;
  framework::ISceneWireframe& sceneWireframe;
  core::CoroutineWrapper& routineHost;
  const core::IRuntimeConfiguration& configuration;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
  services::IMailbox* mailbox = nullptr;
  services::IFriendInviteRequestHandler* friendInvites = nullptr;
  INotificationBannerHandler& bannerHandler;
  shared::IRewardHandler& rewardHandler;
  // The automatic-popup chooser and what this hub hands it; both or neither.
  MainHubPresentRequestPool* mainHubPresentRequestPool = nullptr;
  const MainHubPresentRequestPoolDependencies* presentRequestPoolDependencies = nullptr;
  // Restarts the game initializer.
  std::function<void()> restartAction;
  // The device's preferences (the one-time Game Center prompt).
  engine::Preferences& devicePreferences;
  // Assets.
  assets::IAssetBundleLibrary& assetBundleLibrary;
  const assets::TourAssetsCollection& tourAssetsCollection;
  assets::ScenePool<assets::ArenaSceneType>& scenePool;
  IMenuCharacterFactory& itemAssetsFactory;
  const assets::MetagameAudioCollection::Player* audioPlayer = nullptr;
  // The hub's camera rig, whose object the hub destroys; may be null.
  MainHubCamera* mainHubCamera = nullptr;
  // The builder of the hub's view.
  std::string viewTemplate;
};

class MainHubViewController : public TabBarViewController<MainHubView>, public IMainHubTourSceneLoader {
 public:
  // The location of every automatic popup the hub opens.
  static constexpr const char* Location = "MainScreenForced";
  static constexpr const char* kMenuSource = "Menu";
  static constexpr const char* kWalletSource = "Wallet";
  // The name the screen factory gives the events tab.
  static constexpr const char* kEventsTabName = "Events";
  // The loading views the hub closes once its arena is there.
  static constexpr const char* kMainMenuLoading = "main_menu";
  static constexpr const char* kMainMenuOrRejoinLoading = "main_menu_or_rejoin_match";
  // Why these: a deliberate flick, in the recognizer's units.
  static constexpr float kSwipeMinimumDistance = 0.5f;
  static constexpr float kSwipeMinimumSpeed = 1.5f;
  // Why 2 s: the hub settles before the account check or a next request shows.
  static constexpr float kAccountCheckDelaySeconds = 2.0f;
  static constexpr float kFriendlyMatchNextRequestDelaySeconds = 2.0f;

  // A show-tab action: (alreadyShowing, sourceLocation).
  using ShowTabAction = std::function<void(bool alreadyShowing, const std::string& sourceLocation)>;

  // Builds the view (throws as the screen base does for a bad template),
  // chooses the hub's tour and sets up the swipe recognizer and, when the
  // remote configuration enables it, the connection monitor.
  MainHubViewController(engine::World& world, MainHubViewControllerDependencies dependencies);
  ~MainHubViewController() override;

  // ---- Set-up by the factory ----
  // Appends the tab under `tabName`. Throws std::invalid_argument for a
  // name already used.
  void AddTab(std::shared_ptr<IMainHubTabBarItemViewController> tab, ShowTabAction showTabAction,
              const std::string& tabName);
  void SetInitialViewController(const TabBarItemViewControllerPtr& tab);
  template <typename T>
  void SetInitialViewController() {
    SetInitialViewController(FindViewController<T>());
  }
  // The first tab that is a T, or null.
  template <typename T>
  TabBarItemViewControllerPtr FindViewController() const {
    const int32_t index = GetViewControllerIndex<T>();
    return index < 0 ? nullptr : ViewControllerAtIndex(index);
  }
  void SetDeckViewController(TabBarItemViewControllerPtr tab) { _deckViewController = std::move(tab); }
  void SetFriendlyMatchPopupViewController(std::shared_ptr<IFriendlyMatchPopupViewController> popup) {
    _friendlyMatchPopupViewController = std::move(popup);
  }
  void SetTourSelectionViewController(ITourSelectionViewController* screen);
  // The wallet bar; attach it too (AttachViewController). REQUIRES: not null.
  void SetWallet(std::shared_ptr<shared::IWalletViewController> wallet);
  // The chooser's presenter (the hub's popup presentations); null opens nothing.
  void SetPresenter(IMainHubPresenter* presenter) { presenter_ = presenter; }
  IMainHubPresenter* Presenter() const { return presenter_; }
  virtual void SetupWallet(std::shared_ptr<IMainHubShopTabViewController> shopTab, ShowTabAction showTabAction);

  // ---- The screen base ----
  void Present() override;
  void Dismiss() override;
  void Destroy() override;
  using framework::ViewController::DismissViewController;
  // Shown at once when nothing is over the hub, else queued with its view off.
  void PresentViewController(framework::ViewControllerPtr screen) override;
  // Then shows the next queued screen.
  void DismissViewController(framework::ViewControllerPtr screen) override;
  // Runs the show-tab callback of `index`. Throws std::out_of_range for an
  // index without one.
  void Show(int32_t index) override;
  void Back() override {}

  // ---- IMainHubTourSceneLoader ----
  void LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                     std::function<void()> cancelCallback,
                     std::optional<engine::ThreadPriority> threadPriority) override;
  // As LoadTourArena, for a request that waits for the arena before it goes on (a match about to start, whose
  // matchmaking screen loads the match arena itself): when there is nothing to load (previews load no arenas)
  // `completionCallback` runs, the arena in place left as it is; only a download the player cancels (or a tour
  // whose name the tours config cannot give) runs `cancelCallback`.
  void LoadTourArenaBeforeMatch(const std::string& tourId, std::function<void()> completionCallback,
                                std::function<void()> cancelCallback,
                                std::optional<engine::ThreadPriority> threadPriority);
  void StartLoadingTour() override;
  void FinishLoadingTour() override;

  // ---- The hub's own ----
  virtual void ShowTab(int32_t index, const ShowTabAction& showTabAction);
  // The profile popup hub on that tab, through the action the hub's popup
  // presentations set (nothing without one).
  virtual void ShowProfilePopup(int32_t tab) {
    if (showProfilePopup_) showProfilePopup_(tab);
  }
  void SetShowProfilePopup(std::function<void(int32_t tab)> action) { showProfilePopup_ = std::move(action); }
  virtual void CreateSyncAccountConfirmationPopup(IAccountSyncPopupFactory& popupFactory,
                                                  std::shared_ptr<metagame::ISyncProvider> provider,
                                                  const metagame::PlayerRecoveryInfo& recoverInfo,
                                                  std::function<void()> popupPresented);

  // Presents at once through the base, bypassing the queue (throws as the base does).
  void PresentNextViewController(framework::ViewControllerPtr screen);
  // The shown screen is dismissed (true); a queued one leaves the queue
  // (whether it was queued).
  bool DequeueViewController(const framework::ViewControllerPtr& screen);
  const std::deque<framework::ViewControllerPtr>& EnqueuedViewControllers() const { return _enqueuedViewControllers; }
  bool IsPresenting() const;
  bool IsCurrentViewPresenting() const { return ShownViewController()->Presenting(); }
  // Nothing when that tab is absent.
  void PresentSocialTab();
  void PresentLineUpTab();
  // The tab named kEventsTabName (the events tab lives in a screen set that builds on the hub).
  void PresentEventTab();
  void PresentInboxPopup();
  void DisplayMainHub(bool visible);
  // The hub view's rectangle, position and size each scaled by the view's local scale; empty without a view.
  engine::Rect rectScreenReference() const;
  void PlayEnterAnimation() { _wallet->PlayEnterAnimation(); }
  bool SuppressPresentRequestPool() const;
  void SetSuppressPresentRequestPool(bool suppress);
  void ResetSwipeRecognizer();
  void FriendlyMatchPopupSetupRequest(float delayTimer);
  void FriendlyMatchPopupSetupAndPlay(const std::string& opponentId);
  // Both account checks (Google Play, then Game Center).
  void CallEvaluateAccountConflicts();
  void ScheduleEvaluateAccountConflicts();

  // Backdrop.
  void LoadTourArena(std::function<void()> completionCallback);
  void LoadTourArena(std::shared_ptr<const assets::ArenaSceneCollection> arenaAssets,
                     std::function<void()> completionCallback, std::optional<engine::ThreadPriority> threadPriority);
  void SetupTourScene(bool resetVisuals);
  void SetupScenes();
  void CreateBackgroundScene();
  void DestroyBackgroundScene();
  void SetTourImage(const std::string& tourId);
  const std::string& GetMainHubTourId() const { return _tourId; }

  // Menu character.
  void SetupCameraCharacter();
  void ReplaceSkin(const std::string& replacement);
  void SetDownloadingViewTransform(engine::Transform* parent);

  // ---- Accessors ----
  shared::IWalletViewController& Wallet() const { return *_wallet; }
  MainHubCamera* GetMainHubCamera() const { return _mainHubCamera.Get(); }
  const TabBarItemViewControllerPtr& DeckViewController() const { return _deckViewController; }
  const std::shared_ptr<IMainHubShopTabViewController>& WalletShopViewController() const { return _shopTab; }
  const std::string& MainHubTourId() const { return _tourId; }
  bool WaitingTourSceneLoad = false;
  framework::widgets::BackgroundSceneView* BackgroundScene() const { return _backgroundSceneView.Get(); }
  const std::shared_ptr<ui::SwipeGestureRecognizer>& SwipeRecognizer() const { return _swipeRecognizer; }
  const shared::ConnectionMonitor* GetConnectionMonitor() const { return _connectionMonitor.get(); }
  // The tab index of a name given to AddTab, or -1.
  int32_t TabIndex(const std::string& tabName) const;

  core::Event<int32_t> TabIndexChanged;
  core::Event<> OnDismiss;

 protected:
  // ---- For a hub that replaces Present or SetupWallet ----
  // From now on the hub is live: its delayed checks and callbacks run.
  void MarkPresented() { presented_ = true; }
  void SubscribeCacheCallbacks();
  // The tab the factory chose as initial (SetInitialViewController).
  int32_t InitialTabIndex() const { return _initialIndex; }
  void SetWalletShopViewController(std::shared_ptr<IMainHubShopTabViewController> shopTab) {
    _shopTab = std::move(shopTab);
  }

 private:
  // Whether this hub is still up: presented and neither dismissed nor destroyed.
  bool Live() const { return presented_ && !dismissed_; }
  // A callback that runs `action` only while the hub object exists and is live.
  std::function<void()> WhileLive(std::function<void()> action);

  void AddTab(int32_t index, const std::shared_ptr<IMainHubTabBarItemViewController>& tab, ShowTabAction showTabAction);
  void ValidateInitialTabIndex();
  void SetupSwipeRecognizer();
  void SwipeCallback(ui::GestureRecognizer& gesture);
  bool CapturesTouch(const engine::Touch& touch) const;
  void PresentEnqueuedViewController();
  void DestroyEnqueuedViewControllers();
  void CheckRefreshes();
  void UnsubscribeCacheCallbacks();
  void PiggyBankCacheChanged();
  void OnPiggyBankSliderAnimationFinished();
  void FriendlyMatchPopupClose();
  void SetupConnectionMonitor();
  std::string ChooseMainHubTourId() const;
  void UpdateDeviceAnalyticsLoading(bool loading) { deps_.analytics.UpdateLoadingState(loading); }
  void ResetArenaVisuals(const assets::ArenaSceneCollection& collection);
  // Both LoadTourArena of a tour; `goOnWhenNothingToLoad` picks what a load with nothing to load runs.
  void LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                     std::function<void()> cancelCallback, std::optional<engine::ThreadPriority> threadPriority,
                     bool goOnWhenNothingToLoad);
  // The Google Play or the Game Center check.
  void EvaluateAccountConflicts(metagame::SyncProviderType type);
  void UpdateShopViews();
  void CheckOverridePlayerName(const std::string& nameOnProvider);
  // The active deck, or null (logged) when the inventory names none.
  const gameplay_data::Deck* ActiveDeck() const;
  // Puts the character on the camera rig; nothing without a rig, a character or its config.
  void PlaceCharacter(engine::GameObject* character, const gameplay_data::ItemConfigPtr& config) const;
  IMainMenuTabViewController* HomeTab() const;
  ILineupTabViewController* LineupTab() const;
  int32_t HomeTabIndex() const;

  // Fixed after construction.
  engine::World& world_;
  MainHubViewControllerDependencies deps_;
  GamecenterSync _gamecenterSync;
  std::string _tourId;
  // Owned by the hub from construction to destruction.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::deque<framework::ViewControllerPtr> _enqueuedViewControllers;
  std::map<std::string, int32_t> _tabNameToIndex;
  std::vector<std::function<void()>> _showTabActionList;
  std::shared_ptr<shared::IWalletViewController> _wallet;
  std::shared_ptr<IMainHubShopTabViewController> _shopTab;
  TabBarItemViewControllerPtr _deckViewController;
  std::shared_ptr<IFriendlyMatchPopupViewController> _friendlyMatchPopupViewController;
  ITourSelectionViewController* _tourSelectionViewController = nullptr;
  IMainHubPresenter* presenter_ = nullptr;
  std::function<void(int32_t)> showProfilePopup_;
  engine::Weak<MainHubCamera> _mainHubCamera;
  std::shared_ptr<ui::SwipeGestureRecognizer> _swipeRecognizer;
  std::unique_ptr<shared::ConnectionMonitor> _connectionMonitor;
  engine::Weak<framework::widgets::BackgroundSceneView> _backgroundSceneView;
  std::shared_ptr<const assets::ArenaSceneCollection> _loadingTourArenaCur;
  std::shared_ptr<const assets::ArenaSceneCollection> _loadingTourArenaNext;
  std::function<void()> _loadingTourArenaNextCallback;
  std::vector<std::string> _itemIds;
  std::string _skinId;
  engine::Weak<assets::ILoaderView> _loaderView;
  // Counts the character requests; only the last one's replacement counts.
  uint64_t characterRequest_ = 0;
  std::function<void(const std::string&)> _replaceSkinCallback;
  int32_t _initialIndex = 0;
  std::vector<core::Subscription> viewSubscriptions_;
  core::Subscription loadedShopSubscription_;
  core::CacheObserver<metagame::IInventoryCacheReadonly> inventoryObserver_;
  core::CacheObserver<metagame::IPiggyBankCacheReadonly> piggyBankObserver_;
  bool presented_ = false;
  bool dismissed_ = false;
};

}  // namespace main_hub
