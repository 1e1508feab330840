#pragma once

// BagOpenViewController is the bag opening screen: the full-screen sequence
// of an opened bag or of a fixed reward, over BagOpenView and its
// BagPresenter. It opens nothing on the server itself: its caller starts
// the request in the open callback (run once, at the first presentation),
// hands the answer over with ShowDrawnPrizes (ShowFinalPrizes for a prize
// already credited) and credits the possibly rerolled prize in the close
// callback. The screen sends only rerolls ("BagOpen") and adds the bag's
// piggy-bank points on close.
//
// Lifecycle: every presentation switches the hub camera off (its state
// kept) and holds the banners back (taps do nothing, new ones only queued),
// then runs the post-present callback; Dismiss restores both. The back key
// does nothing. Closing runs the close callback (once), the dismiss action,
// then the piggy-bank points. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/leagues_config.h"
#include "platform/engine/weak.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/bag_open_view.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/notification_banner_handler.h"

namespace economy {

// What the screen takes from the screen factory. REQUIRES: everything
// referred to outlives the screen; the bags client and the audio player
// (may be null) are shared with it.
struct BagOpenServices {
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::ILeagueCacheReadonly& leagueCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::PiggyBankCache& piggyBankCache;
  const metagame::ILeaguesConfig& leaguesConfig;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  assets::IItemAssetsFactory& itemAssetsFactory;
  const assets::ItemAttributeFactory& itemAttributeFactory;
  const assets::BagAssetsFactory& bagAssetsFactory;
  main_hub::INotificationBannerHandler& bannerHandler;
  BagPresenter::AudioPlayer audioPlayer;
  telemetry::IAnalytics& analytics;
};

class BagOpenViewController final : public framework::ViewControllerImplementation<BagOpenView>,
                                    public main_hub::IBagOpenViewController {
 public:
  static constexpr const char* Location = "BagOpen";
  // The look of prizes that come from no bag, and of a bag type the art table lacks.
  static constexpr const char* kWithoutBagLook = "wooden";

  // Builds the view from `view_template` (throws as the base does).
  BagOpenViewController(engine::World& world, const std::string& view_template, BagOpenServices services);

  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) override;
  void SetupMetagameBag(std::string type) override { _metagameBagType = std::move(type); }
  void SetupWithoutBag() override;
  void ShowDrawnPrizes(metagame::BagPrize prize, Action dismiss) override {
    ShowPrizes(std::move(prize), std::move(dismiss), false);
  }
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismiss) override {
    ShowPrizes(std::move(prize), std::move(dismiss), true);
  }
  bool ShowLeagueRewards() const override { return _showLeagueRewards; }
  void SetShowLeagueRewards(bool show) override { _showLeagueRewards = show; }

  void Present() override;
  void Dismiss() override;
  void Back() override {}

  // ---- Test hooks ----
  const std::optional<metagame::BagPrize>& Prize() const { return _bagPrize; }

 private:
  void ShowPrizes(metagame::BagPrize prize, Action dismiss, bool updatedCache);
  std::optional<BagItemPrizeData> PrizeData(const std::string& itemId, int32_t quantity, bool updatedCache);
  // The look's template and material, "wooden" for a type the table lacks.
  assets::BagAssetsPtr LookOf(const std::string& bagType) const;
  void SetupBag(const std::string& bagType);
  void ShowLeagueLine();
  // RerollItem while this screen lives.
  BagPresenter::RerollAction RerollRequest();
  void RerollItem(const std::string& itemId);
  void UpdateRerolledItem(const std::string& oldItemId, const std::string& newItemId, int32_t quantity);
  void RerollFailed(const std::string& code);
  void Close();
  main_hub::MainHubCamera* MainCamera();

  // Fixed after construction.
  BagOpenServices _services;

  // Frame-loop state.
  bool _showLeagueRewards = true;
  std::optional<metagame::BagPrize> _bagPrize;
  std::optional<std::string> _metagameBagType;
  OpenCallback _openCallback;
  CloseCallback _closeCallback;
  Action _postPresentCallback;
  Action _dismissAction;
  engine::Weak<main_hub::MainHubCamera> _mainCamera;
  bool _mainCameraLookedUp = false;
  bool _mainCameraOriginalState = false;
};

}  // namespace economy
