#pragma once

// What the hub's popup presentations need of the screens that later
// libraries build, as narrow interfaces: the rating prompts, the offer
// detail screen with its purchase handlers, the piggy-bank popup and its
// purchase, the double-loss offer, the league, tournament and season
// screens, the champion-badge and maxed-card-trade popups. Each Create call
// builds a new screen, unpresented, or null when it cannot. Recording fakes
// live in testing/main_hub. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/player_season.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/special_offer_pack_data.h"
#include "platform/engine/vector.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/battle_pass_popup_view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"

namespace shared {
class IWalletViewController;
}

namespace main_hub {

using PopupAction = std::function<void()>;

// The rating prompts; each runs `finished` once the player is done with it.
class IRatingPrompts {
 public:
  virtual ~IRatingPrompts() = default;
  virtual framework::ViewControllerPtr CreateAndSetupRatingViewController(PopupAction finished) = 0;
  virtual framework::ViewControllerPtr CreateAndSetupGenericRatingViewController(PopupAction finished) = 0;
  virtual void ShowNativeRatingPopup(PopupAction finished) = 0;
  virtual void ShowNativeSoftRatingPopup(PopupAction finished) = 0;
};

// Buys one offer from its detail screen.
class IOfferPurchaseHandler {
 public:
  virtual ~IOfferPurchaseHandler() = default;
  // Coins and gems won fly in from `position`. REQUIRES: all outlive the handler.
  virtual void Bind(framework::IViewController& offerScreen, framework::ViewController& rootScreen,
                    ICurrencyAnimator& currencyAnimator, engine::Vector3 position) = 0;
};

// An offer's detail screen: closed (after a purchase or not), presented,
// and backed (the player leaves it; the opener dismisses and destroys it).
class IOfferInfoViewController : public virtual framework::IViewController {
 public:
  virtual void SetCallbacks(PopupAction closed, PopupAction presented, PopupAction backed) = 0;
  virtual void SetPurchaseHandler(std::shared_ptr<IOfferPurchaseHandler> purchaseHandler) = 0;
};

// How the piggy-bank popup is opened: from a button or as the hub's own
// popup (Standard), or for a piggy-bank offer a remote action marked (Offer).
enum class PiggyBankPopupMode : int32_t { Standard = 0, Offer = 1 };

class IPiggyBankPopupViewController : public virtual framework::IViewController {
 public:
  virtual void SetCallbacks(PopupAction presented, PopupAction finishedPresenting, PopupAction purchased) = 0;
};

// Breaks the full piggy bank open for gems.
class IBuyPiggyBankUseCase {
 public:
  virtual ~IBuyPiggyBankUseCase() = default;
  virtual void Buy(IPiggyBankPopupViewController& popup, engine::Vector2 currencyAnimationSpawnPoint) = 0;
};

class IDoubleLossOfferViewController : public virtual framework::IViewController {
 public:
  // `buy` gets the coins bought; `finished` runs once the offer is over.
  virtual void SetCallbacks(std::function<void(int32_t currencyQuantity)> buy, PopupAction finished) = 0;
};

// A screen that runs its finished callback itself when it is over (the
// league and tournament transitions).
class IFinishingViewController : public virtual framework::IViewController {
 public:
  virtual void SetFinishedPresentingCallback(PopupAction finished) = 0;
};

class ILeagueRankingUpViewController : public virtual framework::IViewController {
 public:
  virtual void Setup(const metagame::LeagueRanking& ranking, int32_t newPosition, int32_t previousPosition,
                     PopupAction exit) = 0;
};

// The season subscriber popup with its season-start or season-end content;
// it raises Presented and runs its close action as the season popup does.
class IBattlePassSubscriberPopupViewController : public IBattlePassPopupViewController {
 public:
  virtual void WithSeasonStart() = 0;
  virtual void WithSeasonEnd() = 0;
  virtual void SetupPopupActionClick(std::function<void(const std::string& clickType)> action) = 0;
};

class IMaxedCardTradeAvailablePopupViewController : public virtual framework::IViewController {
 public:
  // The caller dismisses and destroys the popup in `close`.
  virtual void Setup(PopupAction close) = 0;
};

class IMainHubPopupScreens {
 public:
  virtual ~IMainHubPopupScreens() = default;
  virtual std::shared_ptr<IOfferInfoViewController> CreateOfferInfoViewController(framework::ViewController& hub,
                                                                                  const metagame::IOffer& offer) = 0;
  virtual std::shared_ptr<IOfferPurchaseHandler> CreateRemoteOfferPurchaseHandler(const metagame::RemoteOffer& offer,
                                                                                  const std::string& location) = 0;
  virtual std::shared_ptr<IOfferPurchaseHandler> CreateSpecialOfferPurchaseHandler(
      const metagame::SpecialOfferPackData& offer, const std::string& location) = 0;
  virtual std::shared_ptr<IOfferPurchaseHandler> CreateArenaOfferPurchaseHandler(
      const metagame::ArenaOfferPackData& offer, const std::string& location) = 0;
  virtual std::shared_ptr<IPiggyBankPopupViewController> CreatePiggyBankPopupViewController(
      shared::IWalletViewController& wallet, const std::string& location, PiggyBankPopupMode mode) = 0;
  // With the hub as its root screen and no parent screen.
  virtual std::unique_ptr<IBuyPiggyBankUseCase> CreateBuyPiggyBankUseCase(framework::ViewController& hub,
                                                                          const std::string& location) = 0;
  virtual std::shared_ptr<IDoubleLossOfferViewController> CreateDoubleLossOfferViewController(
      const std::string& tourId, framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IBagOpenViewController> CreateBagOpenViewController() = 0;
  virtual std::shared_ptr<IFinishingViewController> CreateLeagueTransitionViewController(
      framework::ViewController& hub) = 0;
  virtual std::shared_ptr<ILeagueRankingUpViewController> CreateLeagueRankingUpViewController() = 0;
  virtual std::shared_ptr<IFinishingViewController> CreateTournamentTransitionViewController(
      framework::ViewController& hub, std::shared_ptr<const metagame::PlayerTournament> tournament) = 0;
  // REQUIRES: `season` outlives the popup.
  virtual std::shared_ptr<IBattlePassSubscriberPopupViewController> CreateBattlePassSubscriberPopupViewController(
      const metagame::PlayerSeason& season) = 0;
  // The reward track of a past season; REQUIRES: `season` outlives the screen.
  virtual std::shared_ptr<IBattlePassViewController> CreatePendingSeasonBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController& wallet) = 0;
  virtual std::shared_ptr<IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IMaxedCardTradeAvailablePopupViewController> CreateMaxedCardTradeAvailablePopupViewController(
      framework::ViewController& hub) = 0;
  // The profile popup hub of that player on that tab.
  virtual std::shared_ptr<IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                       const std::string& playerId,
                                                                                       int32_t tab) = 0;
};

}  // namespace main_hub
