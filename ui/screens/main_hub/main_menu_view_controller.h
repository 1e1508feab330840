#pragma once

// MainMenuViewController is the hub's home tab: the screen the player lands
// on after start-up and after every match. Each presentation refreshes the
// tab from the caches, plays the entrance (the view's and the ball jump of
// the home icon in the tab bar), and asks the hub's present-request pool
// for the first due automatic popup: a long list at the tab's first
// presentation, a short one afterwards. When the pool has nothing more to
// show, the post-presentation step flies the new season points to the
// season bar and asks the hub for a waiting friendly match.
//
// Play opens the tour selection as the tab's own child, once the one-time
// full-slots popup is out of the way; dismissing the tour selection brings
// the home screen back. The back key leaves the tour selection, or asks to
// quit the game.
//
// The match-bag slots follow the bag cache; a tap opens the bag-content
// popup or a bag-opening screen on the hub (never while another waits in
// its queue), and the prize flies into the wallet once dismissed. The side
// buttons follow the caches: free coins (which beat free strings) and free
// strings by rewarded video, one offer button chosen by a fixed order of
// rules and replaced when it expires or sells out, the champion badge, the
// league, and the inbox with the unread count once a match was played. The
// season or quests entry opens its screen unless a popup of the hub's
// chooser is due instead.
//
// Lifecycle: built with its hub, which it never outlives; presented and
// dismissed by the tab framework at will. The post-presentation step and the
// points flights do nothing once the tab or the hub is gone. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "services/external_request_handler.h"
#include "services/i_ads.h"
#include "services/mailbox_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/main_hub/home_button_neighbours.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_offer_presenter.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/main_menu_view.h"
#include "ui/screens/main_hub/quests_button_view_controller.h"
#include "ui/screens/main_hub/season_button_view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace main_hub {

// What a home tab is built over. References and pointers outlive the tab; a
// null pointer is a service this tab goes without.
struct MainMenuViewControllerDependencies {
  MainHubViewController& hub;
  // The hub's automatic-popup chooser; null requests no popups.
  MainHubPresentRequestPool* presentRequestPool = nullptr;
  IMainMenuScreens& viewControllerFactory;
  IMainHubScreens& hubScreens;
  framework::IBasicViewControllerFactory& basicScreens;
  framework::ISceneWireframe& sceneWireframe;
  std::shared_ptr<shared::IWalletViewController> wallet;
  // Player-state caches.
  metagame::IPlayerCacheReadonly& playerCache;
  metagame::IBagCacheReadonly& bagCache;
  metagame::IInventoryCacheReadonly& inventory;
  metagame::ILeagueCacheReadonly& leagueCache;
  metagame::IQuestsCacheReadonly& questsCache;
  metagame::ITutorialCacheReadonly& tutorialCache;
  metagame::IChampionBadgeCacheReadonly& championBadgeCache;
  metagame::IPictureCacheReadonly& pictureCache;
  const metagame::IPremiumCacheReadonly& premiumCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  IBattlePassStateHandler& battlePassStateHandler;
  // The profile picture's source; null shows none.
  metagame::IPictureClient* pictureClient = nullptr;
  // The quests' texts name items through these; without both they stay unlocalized.
  const gameplay_data::IItemConfigCollection* itemConfigs = nullptr;
  assets::IItemAssetsFactory* itemAssets = nullptr;
  // Services.
  std::shared_ptr<const core::IRuntimeConfiguration> configuration;
  services::IAds& ads;
  telemetry::IAnalytics& analytics;
  telemetry::IGameMonitor& gameMonitor;
  services::IMailbox* mailbox = nullptr;
  services::ExternalRequestHandler* externalRequestHandler = nullptr;
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  metagame::IMetagameLocalization& texts;
  // The bags: without the client, the configs, the art and the clock the
  // slots and the free bag stay as the view built them.
  metagame::IBagsClient* bagsClient = nullptr;
  const metagame::IBagsConfig* bagsConfig = nullptr;
  const metagame::IToursConfig* toursConfig = nullptr;
  const assets::BagAssetsFactory* bagAssets = nullptr;
  const core::IClock* clock = nullptr;
  // The side buttons: the hub's offer screens, the offers' caches, the art
  // and the device's preferences (the champion-badge memory). Without the
  // offer screens and the shop cache no offer button shows; without the art
  // no champion-badge button or league picture.
  IMainHubOfferPresenter* offers = nullptr;
  const metagame::IShopCacheReadonly* shopCache = nullptr;
  const metagame::IPiggyBankCacheReadonly* piggyBankCache = nullptr;
  const metagame::IOneTimeOfferCacheReadonly* oneTimeOfferCache = nullptr;
  const shared::ViewAssetsFactory* viewAssets = nullptr;
  const assets::ChampionBadgeAssetsFactory* championBadgeAssets = nullptr;
  engine::Preferences* devicePreferences = nullptr;
  // The builder of the tab's view.
  std::string viewTemplate;
};

class MainMenuViewController : public TabBarItemViewController<MainMenuView>,
                               public virtual IMainHubTabBarItemViewController,
                               public IMainMenuTabViewController {
 public:
  // Analytics locations.
  static constexpr const char* Location = "MainScreen";
  static constexpr const char* ChampionBadgeLocation = "MainMenu";
  static constexpr const char* kInboxSource = "mainMenuInboxButton";
  // Performance-monitor sources.
  static constexpr const char* kHomeSource = "Home";
  static constexpr const char* kTourSelectionSource = "TourSelection";
  static constexpr const char* kTabNameKey = "tab_home_label";
  // Device-wide memory of the champion badge last reported.
  static constexpr const char* kChampionBadgeHasBadgeKey = "ChampionBadgeHasBadge";
  static constexpr const char* kChampionBadgeLevelKey = "ChampionBadgeLevel";
  static constexpr const char* kChampionBadgeRefuseCountKey = "ChampionBadgeRefuseCount";
  static constexpr const char* kFreeStringsLocation = "Main Screen";
  // Why 10: the strings a free-strings video pays, as the banner reports it.
  static constexpr int32_t kFreeStringsBannerQuantity = 10;

  // One beat of the home icon's jump: a relative move of its anchored height
  // (interface units) or a vertical scale, over seconds, with its easing.
  struct BallJumpStep {
    bool move;
    float value;
    float seconds;
    ui::Ease ease;
  };
  static const std::vector<BallJumpStep>& BallJumpSteps();

  // The popup lists of the tab's first presentation and of later ones.
  static const std::vector<MainHubTrigger>& FirstPresentationTriggers();
  static const std::vector<MainHubTrigger>& LaterPresentationTriggers();

  // Builds the view (throws as the screen base does for a bad template) and
  // the season or the quests entry, as the season track is on or off.
  MainMenuViewController(engine::World& world, MainMenuViewControllerDependencies dependencies);
  ~MainMenuViewController() override;

  // ---- The screen base and the tab ----
  void Present() override;
  void Dismiss() override;
  void Back() override;
  void SetupTabItemView(MainHubTabBarItemView* tabItemView) override { _tabItemView = tabItemView; }
  std::optional<engine::Sprite> GetIcon() override;
  std::string GetName() override;

  // ---- IMainMenuTabViewController ----
  bool IsPresenting() const override { return _isPresenting; }
  engine::Transform* GetDownloadingCharacterPanel() override;
  bool SuppressPresentRequestPool() const override { return _suppressPresentRequestPool; }
  void SetSuppressPresentRequestPool(bool suppress) override { _suppressPresentRequestPool = suppress; }
  void OpenInbox() override;

  // ---- Set-up and the tutorial ----
  // Stores the hub's tour selection and places its view over the tab's.
  void SetTourSelectionViewController(std::shared_ptr<TourSelectionViewController> tourSelection);
  void SetOnDisplayTourSelectionCallback(std::function<void(TourSelectionViewController&)> callback) {
    _onDisplayTourSelection = std::move(callback);
  }
  // Shows the tour selection; null when it is already shown.
  TourSelectionViewController* DisplayTourSelection();
  void PlayCallback();
  void CantPlayCallback() {}
  bool FinishedPresentingRequestPool() const { return _finishedPresentingRequestPool; }
  // Whether a bag-opening screen waits in the hub's queue.
  bool HasScheduledBagOpening() const;
  ui::RectTransform* ChampionBadgeButtonTransform() const;
  ui::Image* ChampionBadgeHighlightImage() const;
  SeasonButtonViewController* SeasonButton() const { return _seasonButtonVc.get(); }
  QuestsButtonViewController* QuestsButton() const { return _questsButtonVc.get(); }
  const ui::Sequence& BallJumpSequence() const { return _ballJumpSequence; }

  // ---- Screens opened from the view ----
  void ChangePlayerName(bool tutorial);
  void OpenRanking(int32_t tabIndex);
  void OpenBattleLog();
  void ShowUnexpectedError(int32_t errorCode);
  void ShowUnexpectedError(const std::string& errorCode);

  // ---- The bags ----
  void SetupAllBags() {
    SetupMatchBags();
    SetupFreeBags();
  }
  void ClickEmptyMatchBag();
  virtual void ClickLockedMatchBag(int32_t index);
  virtual void OpenMatchBag(int32_t index);
  virtual void ForceOpenMatchBag(int32_t index);
  void ShowGemsPromotionPopup(int32_t gemCost);
  virtual bool CanSpeedUpChestAt(int32_t index) const;
  void OpenFreeBag();

  // The quests popup's bag: opens a filled quests bag over `popup`.
  void OpenQuestsBag(framework::IViewController& popup);

  // ---- The bags and the side buttons ----
  virtual void SetupMatchBags();
  virtual void SetupFreeBags();
  virtual void SetupLeagueButton();
  virtual void SetupInboxButton();
  virtual void SetupOfferButtons();
  virtual void SetupChampionBadgeButton();
  virtual void CheckChampionBadgeReceived();
  virtual void SetupFreeCoinsButton();
  virtual void SetupFreeStringsButton();
  virtual void ClickedOnSeason(const metagame::PlayerSeason* season, SeasonState state);
  virtual void ClickedOnQuests(QuestsState state);

  // ---- Side buttons ----
  using KeepWatching = std::function<void(bool keepWatching)>;
  void WatchCoinsVideo(KeepWatching completion);
  void WatchStringsVideo(KeepWatching completion);
  void ClickedOnLeague();
  void OpenSeasonPopup(const metagame::PlayerSeason& season, SeasonState state);
  void OpenQuestsPopup(QuestsState state);
  // The offer button's rules; each answers whether it added a button.
  void SetupDoubleLossOfferButton();
  bool SetupSpecialOfferButton();
  bool SetupPiggyBankButton();
  bool SetupRemoteOfferButton();
  bool SetupArenaOfferButton();
  IOfferButtonViewController* OfferButton() const { return _offerButtonVc.get(); }

 protected:
  const MainMenuViewControllerDependencies& d() const { return deps_; }
  // The player's picture for the champion-badge button; null until the picture cache has answered.
  const std::optional<ui::Sprite>& ProfilePicture() const { return _profilePicture; }
  bool Loaded() const { return _loaded; }
  void DoPosPresentation();
  void RestartMonitor(const char* source);

  // ---- The match bags, for a tab that opens them its own way ----
  // What one opening of a match bag keeps from its start, for analytics and the fly-ins.
  struct MatchBagOpening {
    int32_t index = 0;
    std::string type;
    std::string tourId;
    int64_t initialSeconds = 0;
    int64_t secondsRemaining = 0;
    int32_t cost = 0;
    engine::Vector3 origin;
  };
  const metagame::MatchBag* MatchBagAt(int32_t index) const;
  bool HasBagServices() const;
  std::string TourName(const std::string& tourId) const;
  // None for an empty slot, without the bag services, or while a bag opening waits.
  std::optional<MatchBagOpening> TakeMatchBagOpening(int32_t index) const;
  // What the bag-content popup shows of that slot's bag.
  BagContentViewInfo ContentInfo(const metagame::MatchBag& bag) const;
  // Short of the opening's gems: the two cancel events and the gems promotion (true).
  bool RefuseForceOpenWithoutGems(const MatchBagOpening& opening);
  void FlyPrizeIn(const metagame::BagPrize& prize, engine::Vector3 origin);

 private:
  void SetupMainButton();
  void SendStringsAnalytics();
  void ReplaceReplayHandler();
  void SetupQuestsLocalization();
  void PictureCacheChanged();
  void AddObservers();
  void RemoveObservers();
  void SetupView();
  void SetupPlayButtons();
  void BuildBallJumpSequence();
  void ReturnFromTourSelection();
  void CancelPlayCallback();
  void ShowQuitPopup();
  void PresentMatchBagOpening(const MatchBagOpening& opening, bool forced);
  // Runs `before`, shows the code, then dismisses and destroys the screen.
  std::function<void(const std::string&)> BagOpeningFailure(std::weak_ptr<IBagOpenViewController> screen,
                                                            std::function<void()> before);
  // Dismisses and destroys the screen, then flies the prize in from `origin`.
  void FinishBagOpening(IBagOpenViewController& screen, const metagame::BagPrize& prize, engine::Vector3 origin);
  // Presents `screen` on the hub and dismisses and destroys it at its close.
  void PresentClosable(const std::shared_ptr<IClosableViewController>& screen, std::function<void()> onClose = {});
  bool CanGetFreeCoins() const;
  bool CanGetFreeStrings() const;
  // Builds the button into `slot`, binds its tap, attaches and places it; false without a button.
  template <typename Button>
  bool AddFreeVideoButton(std::shared_ptr<Button>& slot, std::shared_ptr<Button> button, std::function<void()> tap,
                          void (MainMenuView::*add)(ui::RectTransform*, bool));
  // The music is down while a video plays.
  void SetMusicVolume(float volume);
  void ShowVideoMessage(const std::string& messageKey, const services::LocalizationArguments& arguments);
  // A video that fails: its message; keeps the button unless the ads had too many requests.
  services::AdsError VideoError(KeepWatching completion);
  void OpenChampionBadgePopup();
  void AddDoubleLossOfferButton();
  void AddPiggyBankButton();
  // `show` gets the button's transform and the kept copy of the offer.
  template <typename Offer>
  void AddOfferButton(const Offer& offer,
                      void (IMainHubOfferPresenter::*show)(engine::Transform*, const Offer&, const std::string&,
                                                           IMainHubOfferPresenter::Callback,
                                                           IMainHubOfferPresenter::Callback));
  // Attaches the button and places it; expiry (and sell-out) runs the removal.
  void PlaceOfferButton(const std::shared_ptr<IOfferButtonViewController>& button, std::function<void()> clicked);
  void RemoveOfferButton();
  bool CanSetupOffers() const;
  // A callback that runs `action` only while this tab and its hub exist.
  std::function<void()> WhileAlive(std::function<void(MainMenuViewController&)> action);

  // Fixed after construction.
  engine::World& world_;
  MainMenuViewControllerDependencies deps_;
  const std::weak_ptr<framework::ViewController> hub_;
  // Owned by the tab from construction to destruction.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::shared_ptr<TourSelectionViewController> _tourSelectionViewController;
  std::function<void(TourSelectionViewController&)> _onDisplayTourSelection;
  std::shared_ptr<SeasonButtonViewController> _seasonButtonVc;
  std::shared_ptr<QuestsButtonViewController> _questsButtonVc;
  std::shared_ptr<FreeCoinsButtonViewController> _freeCoinsButtonVc;
  std::shared_ptr<FreeStringsButtonViewController> _freeStringsButtonVc;
  std::shared_ptr<IOfferButtonViewController> _offerButtonVc;
  engine::Weak<MainHubTabBarItemView> _tabItemView;
  ui::Sequence _ballJumpSequence;
  std::optional<ui::Sprite> _profilePicture;
  bool _loaded = false;
  bool _isPresenting = false;
  bool _suppressPresentRequestPool = false;
  bool _finishedPresentingRequestPool = false;
  core::CacheObserver<metagame::IPlayerCacheReadonly> _playerObserver;
  core::CacheObserver<metagame::ILeagueCacheReadonly> _leagueObserver;
  core::CacheObserver<metagame::IBagCacheReadonly> _bagObserver;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
  core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  core::CacheObserver<metagame::IChampionBadgeCacheReadonly> _championBadgeObserver;
  core::CacheObserver<metagame::IPictureCacheReadonly> _pictureObserver;
};

}  // namespace main_hub
