#pragma once

// An offer purchase handler buys one offer when the player presses its buy
// button: it refuses an offer that is sold out ("offer_sold_out_error",
// tested first) or expired ("offer_expired_error") with a short message,
// asks first when the reward holds an outfit the player already owns, makes
// sure the coins or gems are there (missing coins can be paid in gems after
// the buy-coins popup; missing gems open the gems promotion, and the player
// presses buy again), then raises Succeeded, sends the purchase and shows
// the prizes through the reward presenter, reporting the purchase and every
// bag it opens to analytics. A handler keeps no purchase state between
// presses; each popup it opens is destroyed when dismissed (a popup the
// screen factory does not build is not opened). Bind before the first
// RequestPurchase. A handler owned by a shared_ptr keeps itself, and what
// its owner made it hold, alive through every call that starts from outside
// (the buy press, a popup's confirm), so that a Succeeded listener may drop
// it; one owned otherwise copies what the sending needs first. Frame-loop
// only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "core/event.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/special_offer_pack_data.h"
#include "platform/engine/vector.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/i_reward_handler.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace shop {

class IOfferPurchaseHandler {
 public:
  virtual ~IOfferPurchaseHandler() = default;
  // Raised when the purchase goes ahead, before anything is sent.
  virtual core::Event<>& Succeeded() = 0;
  virtual void RequestPurchase() = 0;
  // The handler's popups go over `viewController`; the prizes over
  // `rootViewController`, the currencies flying from `position` into
  // `currencyAnimator`. REQUIRES: all three outlive the handler.
  virtual void Bind(framework::IViewController& viewController, framework::IViewController& rootViewController,
                    main_hub::ICurrencyAnimator& currencyAnimator, engine::Vector3 position) = 0;
};

// REQUIRES: every reference outlives the handler; `wallet` may be null.
struct OfferPurchaseServices {
  framework::ISceneWireframe& wireframe;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::IShopClient& shopClient;
  IShopViewControllerFactory& viewControllerFactory;
  const metagame::ISkinConfigCollection& skinsConfig;
  shared::IWalletViewController* wallet;
  assets::IBasicItemAssetFactory& itemAssetsFactory;
  telemetry::IAnalytics& analytics;
  shared::IRewardHandler& rewardHandler;
  metagame::IMetagameLocalization& texts;
};

// The checks and popups every offer type shares; T is an IOffer and
// Request sends the purchase of its own kind.
template <typename T>
class BaseOfferPurchaseHandler : public IOfferPurchaseHandler,
                                 public std::enable_shared_from_this<BaseOfferPurchaseHandler<T>> {
 public:
  // Subscribes to the presenter's opened bags for the handler's life.
  BaseOfferPurchaseHandler(T& offer, OfferPurchaseServices services, std::string location);

  void RequestPurchase() override;
  void Bind(framework::IViewController& viewController, framework::IViewController& rootViewController,
            main_hub::ICurrencyAnimator& currencyAnimator, engine::Vector3 position) override;

 protected:
  virtual void Request() = 0;
  // The first skin of the reward the player owns, described; none otherwise.
  std::optional<std::string> FindOwnedUniquePrize() const;
  void ConfirmPurchase(const std::string& description);
  // Presents `popup` over the bound screen.
  void Present(const framework::ViewControllerPtr& popup);
  // Dismisses and destroys `popup` when it still exists.
  static void Close(const std::weak_ptr<framework::IViewController>& popup);
  // The handler while a shared_ptr owns it; null otherwise.
  std::shared_ptr<BaseOfferPurchaseHandler> Keep() { return this->weak_from_this().lock(); }

  // Fixed after construction.
  T& _offer;
  const OfferPurchaseServices _services;
  const std::string _location;
  // Popup callbacks that outlive the handler find it expired.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  framework::IViewController* _viewController = nullptr;
  main_hub::ICurrencyAnimator* _animator = nullptr;

 private:
  core::Subscription _bagOpened;
};

// The handler of remote offers, sold for coins, for gems or for free.
class RemoteOfferPurchaseHandler final : public BaseOfferPurchaseHandler<metagame::RemoteOffer> {
 public:
  // The promotion's location when gems lack.
  static constexpr const char* kGemsPromotionLocation = "Offer";

  RemoteOfferPurchaseHandler(metagame::RemoteOffer& offer, OfferPurchaseServices services, std::string location)
      : BaseOfferPurchaseHandler(offer, services, std::move(location)) {}

  core::Event<>& Succeeded() override { return _succeeded; }

 protected:
  void Request() override;

 private:
  void RequestPurchaseWithGems();
  void RequestPurchaseWithCoins();
  void ShowBuyCoins(int32_t gemsCost, int32_t missingCoins, int32_t missingGems);
  void ShowBuyGems(int32_t missingGems);
  // Raises Succeeded, then sends; the rest runs even when a listener drops the handler.
  void RequestPurchaseWithCurrency(bool forceGems);

  core::Event<> _succeeded;
};

// The handlers of the starter (special) and tour (arena) offers. The backend names no purchase route for either
// kind, so after the shared checks the offer is shown as not for sale (the short message "offer_not_for_sale"),
// and the handler logs the first refusal; nothing is charged or sent and Succeeded is never raised, so the popup
// that holds the offer stays open.
template <typename T>
class NotForSaleOfferPurchaseHandler : public BaseOfferPurchaseHandler<T> {
 public:
  static constexpr const char* kNotForSaleKey = "offer_not_for_sale";

  NotForSaleOfferPurchaseHandler(T& offer, OfferPurchaseServices services, std::string location)
      : BaseOfferPurchaseHandler<T>(offer, services, std::move(location)) {}

  core::Event<>& Succeeded() override { return _succeeded; }

 protected:
  void Request() override;

 private:
  core::Event<> _succeeded;
  bool _logged = false;
};

class SpecialOfferPurchaseHandler final : public NotForSaleOfferPurchaseHandler<metagame::SpecialOfferPackData> {
 public:
  using NotForSaleOfferPurchaseHandler::NotForSaleOfferPurchaseHandler;
};

class ArenaOfferPurchaseHandler final : public NotForSaleOfferPurchaseHandler<metagame::ArenaOfferPackData> {
 public:
  using NotForSaleOfferPurchaseHandler::NotForSaleOfferPurchaseHandler;
};

}  // namespace shop
