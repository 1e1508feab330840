#pragma once

// BuyPiggyBankUseCase opens the piggy bank for gems when its popup's open
// button is pressed. Short of gems, it reports the click as failed
// ("NotEnoughGems") and shows the gems promotion for the shortfall over the
// popup; nothing else changes. Otherwise it dismisses the parent screen
// (when one was given), closes the popup and presents the bag opening over
// the root screen; when that screen asks for its bag the gems are debited at
// once and the open request is sent. A success reports the click, the buy,
// the opening and the currency variations (coins only when the prize holds
// some), shows the prize, and when the player leaves it flies the coins and
// gems into the wallet and closes the bag opening. A failure reports the
// code, gives the debited gems back, closes the bag opening and shows
// "generic_error" with the code. An opening in progress outlives the use
// case. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/piggy_bank_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/vector.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/shop/display_gems_promotion_use_case.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace shop {

// REQUIRES: everything outlives every opening the use case starts;
// `parentView` may be null (the hub passes none).
struct BuyPiggyBankServices {
  framework::ISceneWireframe& wireframe;
  IShopViewControllerFactory& viewControllerFactory;
  metagame::PlayerCache& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IPiggyBankCacheReadonly& piggyBankCache;
  metagame::IPiggyBankClient& piggyBankClient;
  main_hub::ICurrencyAnimator& currencyAnimator;
  DisplayGemsPromotionUseCase& gemsPromotionUseCase;
  // Presents the bag opening: the shop's tab-bar root, or the hub.
  framework::IViewController& rootView;
  framework::IViewController* parentView;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
};

class BuyPiggyBankUseCase final : public main_hub::IBuyPiggyBankUseCase {
 public:
  static constexpr const char* Type = "popup";
  static constexpr const char* Kind = "PiggyBank";
  static constexpr const char* FailureNotEnoughGems = "NotEnoughGems";
  // The promotion's location, whatever the use case's own.
  static constexpr const char* kGemsPromotionLocation = "Shop";

  // `location` goes to analytics: "Shop" from the shop, the hub's otherwise.
  BuyPiggyBankUseCase(BuyPiggyBankServices services, std::string location);

  void Buy(main_hub::IPiggyBankPopupViewController& popup, engine::Vector2 currencyAnimationSpawnPoint) override;
  // Without a popup (null) none is closed, and a promotion goes over the root screen.
  void Buy(main_hub::IPiggyBankPopupViewController* popup, engine::Vector2 currencyAnimationSpawnPoint);

 private:
  struct Opening;
  struct Shared {
    BuyPiggyBankServices services;
    std::string location;
  };
  static void Open(const std::shared_ptr<const Shared>& shared, const std::shared_ptr<Opening>& opening);
  static void Succeeded(const std::shared_ptr<const Shared>& shared, const std::shared_ptr<Opening>& opening,
                        const metagame::BagPrize& prize);
  static void Failed(const std::shared_ptr<const Shared>& shared, const std::shared_ptr<Opening>& opening,
                     const std::string& code);

  // Fixed after construction; the openings share it.
  const std::shared_ptr<const Shared> _shared;
};

}  // namespace shop
