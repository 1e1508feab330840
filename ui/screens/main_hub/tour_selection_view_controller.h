#pragma once

// TourSelectionViewController is the screen on which the player picks a
// tour and starts a match in it: one card per configured tour in the
// carousel (TourSelectionView), the background image following the card in
// focus, and the chain of checks behind a card's Play that ends in the
// matchmaking screen (locked, relocked, practice, free-entry ticket, the
// one-time cap popup, strings, then the tour's bundles and the entry fee,
// converting gems to coins when the coins are short). Around it: the
// practice match, the arena preview and the unlock preview, the tour info
// and cap popups, the free-coins video and the free buttons.
//
// Built once per hub; the home tab presents it as its own child, and every
// popup it opens goes through the hub's queue. The cards are rebuilt at
// every Present. A tour without assets, or a deck the inventory lacks, is
// logged and ends the request with nothing shown. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tickets_cache.h"
#include "metagame/clients/matchmaking_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_highscore.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "services/i_ads.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/background_scene_view.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/tour_selection_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/out_of_strings_handler.h"

namespace main_hub {

// What a tour selection is built over. References and pointers outlive the
// screen. REQUIRES: the audio player, the wallet and the button-state source
// are set; the item art may be null (items show their ids).
struct TourSelectionViewControllerDependencies {
  MainHubViewController& hub;
  ITourSelectionScreens& viewControllerFactory;
  front_end::IPracticeFactory& practiceFactory;
  // Player-state caches.
  metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::ITicketsCacheReadonly& ticketsCache;
  const metagame::IInventoryCacheReadonly& inventory;
  // Backend clients.
  metagame::IPlayerClient& playerClient;
  metagame::IShopClient& shopClient;
  // Configs and art.
  const metagame::IToursConfig& toursConfig;
  assets::ItemAssetsFactory* itemAssetsFactory = nullptr;
  const assets::TourAssetsCollection& tourAssetsCollection;
  assets::IAssetBundleLibrary& assetBundleLibrary;
  assets::ScenePool<assets::ArenaSceneType>& scenePool;
  // Services.
  INotificationBannerHandler& bannerHandler;
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  framework::ISceneWireframe& sceneWireframe;
  telemetry::IAnalytics& analytics;
  services::IAds& ads;
  core::CoroutineWrapper& routineHost;
  shared::IOutOfStringsHandler& outOfStringsHandler;
  std::shared_ptr<shared::IWalletViewController> wallet;
  const core::IClock& clock;
  metagame::IMetagameLocalization& texts;
  const metagame::PlayerHighscore& highscore;
  // The free-button state source (the progression screens' handler).
  std::unique_ptr<ITourButtonsStateHandler> buttonsStateHandler;
  // The builder of the screen's view.
  std::string viewTemplate;
};

class TourSelectionViewController : public framework::ViewControllerImplementation<TourSelectionView>,
                                    public ITourSelectionViewController {
 public:
  // The location of the screen's analytics events and conversions.
  static constexpr const char* Location = "TourSelection";
  // The gems promotion's source when the entry fee is short.
  static constexpr const char* kEnterFeeLocation = "EnterFee";
  static constexpr const char* kEquipLocation = "Matchmaking auto-equip";
  // The texts of the checks.
  static constexpr const char* kRelockedTourKey = "relocked_tour_label";
  static constexpr const char* kRelockedDependsKey = "relocked_tour_depends_label_new";
  static constexpr const char* kMatchLogTourKey = "matchlog_tour_label";
  static constexpr const char* kTicketExpiredKey = "ticket_expired";
  static constexpr const char* kStringOutKey = "string_out_message";
  static constexpr const char* kFreeCoinsKey = "popup_coins_description";
  static constexpr const char* kAdsVariation = "Ads";
  // The loading views of the practice match and of the way back.
  static constexpr const char* kSceneLoading = "scene_load";
  static constexpr const char* kPracticeLoading = "loading";
  static constexpr const char* kMainMenuLoading = "main_menu";
  // Why 0.5 s: the carousel fades out while the next screen comes in.
  static constexpr float kHideSeconds = 0.5f;

  // Builds the view (throws as the screen base does for a bad template)
  // and fixes the tour the player would normally play.
  TourSelectionViewController(engine::World& world, TourSelectionViewControllerDependencies dependencies);
  ~TourSelectionViewController() override;

  // ---- The screen base ----
  void Present() override;
  void Dismiss() override;

  // ---- Set-up ----
  // Makes the (deactivated) view a child of `parent`, stretched over it.
  void SetUpTransform(engine::Transform& parent);
  void SetupExitCallback(std::function<void()> exitCallback) { _exitCallback = std::move(exitCallback); }
  void SetBackgroundSceneView(framework::widgets::BackgroundSceneView* view) override { _backgroundSceneView = view; }
  // May be null: no preview camera can be made.
  void SetTourFactory(const assets::TourAssetsFactory* tourFactory) { _tourFactory = tourFactory; }
  // Starts the unlock celebration on that tour's card.
  void SetUnlockTour(const std::string& tourId);
  bool IsPresenting() const override { return _isPresenting; }

  // ---- The screen's entries ----
  // Brings the screen back after matchmaking or the out-of-strings popup closed.
  void OnMatchmakingCancelled();
  void OnConsumableSuggestion();
  void OnCardSelectedUpdate(const metagame::TourConfig& tour);
  void OnCardPlayClick(const metagame::TourConfig& tour, const TourCardData& card);
  void OnFreeEntryClicked(const metagame::TourConfig& tour, const TourCardData& card);
  void OnCardInfoClick(const metagame::TourConfig& tour);
  void OnAttributesClick(const metagame::TourConfig& tour);
  void OnShowPreviewClicked(const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock, float seconds);
  void OnReturnFromPreviewClicked(const metagame::TourConfig& tour);
  void FreeTicketsClick();
  // `completion` gets whether the free-coins button stays.
  void WatchVideo(std::function<void(bool)> completion);

  // ---- Accessors ----
  const metagame::TourConfig& CurrentTour() const { return _currentTour; }
  const metagame::TourConfig& SelectedTour() const { return _selectedTour; }

 private:
  using Payment = metagame::MatchPaymentMethod;

  const TourSelectionViewControllerDependencies& d() const { return deps_; }
  std::string Text(std::string_view key, const services::LocalizationArguments& arguments = {}) const;
  // A callback that runs `action` only while this screen exists.
  std::function<void()> WhileAlive(std::function<void(TourSelectionViewController&)> action);
  void PresentOnHub(framework::ViewControllerPtr screen);
  // Dismisses `screen` from the hub and destroys it.
  void CloseOnHub(const std::weak_ptr<framework::IViewController>& screen);

  void SetupToursCells();
  void RefreshFreeButtons();
  void TicketsUpdated();
  void CellUpdated(TourCardView& card);

  void PreparePlay(const metagame::TourConfig& tour, const TourCardData& card, Payment payment);
  void ShowTourCapInfo(const metagame::TourConfig& tour, std::function<void()> continueAction);
  void LoadTourAssetBundle(const metagame::TourConfig& tour, Payment payment);
  void CanEnterTourBroker(const metagame::TourConfig& tour, Payment payment);
  void OfferCoinConversion(const metagame::TourConfig& tour, Payment payment);
  void BuyCoins(const metagame::TourConfig& tour, Payment payment, int32_t missingCoins, int32_t gemCost);
  void PresentNegativeGems();
  void ShowMatchmaking(const metagame::TourConfig& tour, Payment payment);
  void PresentMatchmaking(const metagame::TourConfig& tour, Payment payment,
                          gameplay_data::PlayerItemInfoPtr replacedString);

  void PlayPractice();
  void StartPractice();
  void ExitPractice();

  void ShowArenaPreview(const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock, float seconds);
  void SetCamerasForPreview(const metagame::TourConfig& tour, bool isUnlock, float seconds);
  void ReturnFromPreview(const assets::TourCourtAssetsPtr& previewed);
  bool IsHubArena(const assets::TourCourtAssetsPtr& tourAssets) const;
  // Loads `_currentTour`'s arena into the hub unless it needs a download.
  void ReloadCurrentArena();
  void HideInterface();
  void ShowInterface();
  void ShowBackground(const metagame::TourConfig& tour, std::function<void()> completion);
  void DismissBackground();

  // Fixed after construction.
  engine::World& world_;
  TourSelectionViewControllerDependencies deps_;
  metagame::TourConfig _currentTour;
  // Owned by the screen from construction to destruction.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  metagame::TourConfig _selectedTour;
  bool _loaded = false;
  bool _isPresenting = false;
  std::function<void()> _exitCallback;
  engine::Weak<framework::widgets::BackgroundSceneView> _backgroundSceneView;
  const assets::TourAssetsFactory* _tourFactory = nullptr;
  engine::Weak<engine::GameObject> _previewCam;
  std::function<void()> _skipPreview;
  core::CacheObserver<metagame::ITicketsCacheReadonly> ticketsObserver_;
  core::Subscription previewTimerEnded_;
  core::Subscription downloadCancel_;
};

}  // namespace main_hub
