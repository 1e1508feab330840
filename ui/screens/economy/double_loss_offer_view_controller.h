#pragma once

// The double-loss offer's two faces. The popup shows the offer's coins, its
// gem price against the normal price of those coins in the shop (with the
// whole percentage saved, down to a multiple of 5; none for a price of 0),
// the tour, and a buy button: with the gems it buys the offer through the
// shop client (the caches change at once), runs the buy callback (the
// hub's coin fly-in) and closes; the backend's answer sends the analytics
// and drops the offer. Short of gems it opens the gems promotion over itself
// and stays. A buy after the offer has gone closes the popup (logged).
// Notification banners cannot be tapped while it shows. The home tab's
// button shows the offer while it is valid and raises Expired once when it
// is not. The hub opens the popup as its IDoubleLossOfferViewController, the
// home tab the button as its IOfferButtonViewController. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/shop_assets_factory.h"
#include "core/event.h"
#include "match/networking/match_ended_message.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/economy_view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

class DoubleLossOfferView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _coins;
  engine::Weak<ui::Text> _newPrice;
  engine::Weak<ui::Text> _oldPrice;
  engine::Weak<ui::Text> _percentage;
  engine::Weak<ui::Text> _tourNumber;
  engine::Weak<ui::Text> _popupText;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  engine::Weak<framework::effects::FxActionPlayer> _contentEffect;

  // The texts as given; no percentage hides its text.
  void Setup(const std::string& coins, const std::string& oldPrice, const std::string& newPrice,
             const std::optional<std::string>& percentage, const std::string& tourNumber, const std::string& popupText,
             Action back, Action buy);
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);
  // The template's buttons.
  void ClickedBuy();
  void ClickedClose();

 private:
  Action _backAction;
  Action _buyAction;
};

// The percentage by which `oldPrice` exceeds `newPrice`, rounded down, then
// down to a multiple of 5; none for a new price of 0 or less.
std::optional<int32_t> DoubleLossOfferPercentage(int32_t oldPrice, int32_t newPrice);

// What the popup reads and writes. REQUIRES: every reference outlives the
// popup, and the shop client, the caches and the analytics its answer too.
struct DoubleLossOfferServices {
  metagame::IShopClient& shopClient;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::IOneTimeOfferCacheReadonly& oneTimeOfferCache;
  const metagame::IToursConfig& toursConfig;
  IEconomyViewControllerFactory& screens;
  telemetry::IAnalytics& analytics;
  main_hub::INotificationBannerHandler& bannerHandler;
  metagame::IMetagameLocalization& texts;
};

class DoubleLossOfferViewController final : public framework::ViewControllerImplementation<DoubleLossOfferView>,
                                            public main_hub::IDoubleLossOfferViewController {
 public:
  using BuyCallback = std::function<void(int32_t coins)>;
  using Action = std::function<void()>;
  static constexpr const char* kLocation = "DoubleLossOffer";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and fills it for `offer` in the tour `tourId`. `wallet` may
  // be null; REQUIRES: one given outlives the popup.
  DoubleLossOfferViewController(engine::World& world, const std::string& viewTemplate, const std::string& tourId,
                                networking::MatchEndOfferMessage offer, DoubleLossOfferServices services,
                                shared::IWalletViewController* wallet);

  // Each may be empty.
  void SetCallbacks(BuyCallback buy, Action finishedPresenting) override;

  // Banners silenced, DoubleDefeatOfferPopUpShow, the enter effect.
  void Present() override;
  // Banners restored, then the finished-presenting callback.
  void Dismiss() override;
  void Back() override { Close(); }
  // The enter effect in reverse, then the popup dismisses and destroys itself (once).
  void Close();
  void ClickedBuy();
  // DoubleDefeatOfferPopUpClickFail "CloseClicked", then Close.
  void ClickedClose();

 private:
  // The common arguments of the five analytics operations.
  struct Report {
    std::string highestTour;
    int32_t trophies = 0;
    std::string tour;
    int32_t entryFee = 0;
    int32_t coins = 0;
    int32_t price = 0;
  };
  Report ReportOf(const networking::MatchEndOfferMessage& offer) const;
  void Buy(const networking::MatchEndOfferMessage& offer);
  void ShowGemsPromotion(int32_t missingGems);

  // Fixed after construction.
  const DoubleLossOfferServices _services;
  shared::IWalletViewController* const _wallet;
  const networking::MatchEndOfferMessage _offer;
  const metagame::TourConfig _tour;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  BuyCallback _buyCallback;
  Action _finishedPresentingCallback;
  bool _closing = false;
};

class DoubleLossOfferButtonView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _picture;
  engine::Weak<ui::Text> _coins;
  engine::Weak<ui::Text> _gems;

  // Raised every frame while the view updates.
  core::Event<> Updated;
  core::Event<> Clicked;

  // Coins and gems grouped.
  void SetupOffer(std::optional<engine::Sprite> picture, int32_t coinsReward, int32_t gemCost);
  // The template's button.
  void OnClicked() { Clicked.Raise(); }
  // Stops the per-frame Updated.
  void StopUpdates() { _updating = false; }

 protected:
  void Update() override;

 private:
  bool _updating = true;
};

class DoubleLossOfferButtonViewController final
    : public framework::ViewControllerImplementation<DoubleLossOfferButtonView>,
      public main_hub::IOfferButtonViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and fills it from the cache's offer; an expired or missing
  // offer raises Expired at the first update. REQUIRES: every reference
  // outlives the button.
  DoubleLossOfferButtonViewController(engine::World& world, const std::string& viewTemplate,
                                      const metagame::IShopCacheReadonly& shopCache,
                                      const metagame::IOneTimeOfferCacheReadonly& oneTimeOfferCache,
                                      const assets::ShopCoinsAssetsFactory& coinsArt);

  void Present() override {}
  void Dismiss() override {}
  // Runs `expired` on Expired and `clicked` on Clicked (each may be empty);
  // the offer never sells out.
  void SetupCallbacks(Action expired, Action soldOut, Action clicked) override;

  core::Event<> Clicked;
  // Raised once, when the offer is no longer valid.
  core::Event<> Expired;

 private:
  void HandleUpdate();

  const metagame::IOneTimeOfferCacheReadonly& _oneTimeOfferCache;
  core::Subscription _clicked;
  core::Subscription _updated;
  core::Subscription _expiredCallback;
  core::Subscription _clickedCallback;
};

}  // namespace economy
