#pragma once

// What the tour selection needs of the screens and services that later
// libraries build, as narrow interfaces: the free-button state source of the
// progression screens, the buy-coins and gems-promotion popups of the
// economy screens, the card-level cap popup as the screen factory wraps it,
// the matchmaking screen of the match-flow screens, and the screens the tour
// selection asks the screen factory for. Recording fakes live in
// testing/main_hub. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gameplay_data/deck.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/clients/matchmaking_client.h"
#include "metagame/models/tours_configs.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/tour_card_data.h"

namespace shared {
class IWalletViewController;
}

namespace main_hub {

class TourInfoViewController;

// Which free button the screen and its cards show.
class ITourButtonsStateHandler {
 public:
  virtual ~ITourButtonsStateHandler() = default;
  virtual FreeButtonState GetState() const = 0;
};

// The popup that sells the missing coins for gems.
class IBuyCoinsPopUpViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  virtual void SetupView(int32_t coinsQuantity, int32_t gemPrice) = 0;
  // Each runs on its control; the caller dismisses and destroys the popup in them.
  virtual void SetupCallbacks(Action buy, Action close, Action open) = 0;
};

// The popup shown when the gems are short.
class IGemsPromotionViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  virtual void SetupView(int32_t gemsNeeded, const std::string& location) = 0;
  virtual void SetupCallbacks(Action close, Action open) = 0;
};

// The card-level cap popup: each callback runs once its exit has played;
// the caller dismisses and destroys the popup in them.
class ICapLevelPopupViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  virtual void SetupCallbacks(Action closed, Action continued, Action openedLineUp) = 0;
};

// The matchmaking screen of a tour match, as the tour selection sets it up.
class ITourMatchmakingViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  // `replacedString` is the string that ran out and was replaced, or null.
  virtual void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replacedString,
                     Action cancel, Action prepareMatch) = 0;
  virtual void SetupTourCap(int32_t capLevel) = 0;
};

// The screens the tour selection builds through the screen factory; each
// call builds a new one, unpresented, or null when it cannot.
class ITourSelectionScreens : public IMainHubViewControllerFactory {
 public:
  using Wallet = shared::IWalletViewController;
  virtual framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet* wallet) = 0;
  virtual std::shared_ptr<IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet* wallet) = 0;
  virtual std::shared_ptr<ICapLevelPopupViewController> CreateCapLevelViewController(const gameplay_data::Deck& deck,
                                                                                     int32_t capLevel) = 0;
  virtual std::shared_ptr<TourInfoViewController> CreateTourInfoViewController(const metagame::TourConfig& tour) = 0;
  virtual std::shared_ptr<ITourMatchmakingViewController> CreateMatchmakingViewControllerWithWallet(
      const metagame::TourConfig& tour, metagame::MatchPaymentMethod paymentMethod, Wallet* wallet) = 0;
  virtual std::shared_ptr<framework::ViewController> CreateMainHubViewController() = 0;
  // Builds new main hubs, like CreateMainHubViewController, for a way out that outlives these screens and the tour
  // selection (a match's exit); it answers null once the screen factory is gone.
  using MainHubMaker = std::function<std::shared_ptr<framework::ViewController>()>;
  virtual MainHubMaker GetMainHubMaker() = 0;
};

}  // namespace main_hub
