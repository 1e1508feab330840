#pragma once

// What the home tab needs of the screens that later libraries build, as
// narrow interfaces: the full-slots popup of the economy screens, the
// social screens' hubs (profile, inbox) and the name change, the replay
// player (made by a maker, so that the tab holds none of its factories),
// and the season and quests buttons' controllers as the screen factory
// builds them, the bag opening and bag-content screens and the gems
// promotion of the economy screens, the offer, piggy-bank and double-loss
// buttons of the shop and economy screens, and the champion-badge popup,
// the season screen and the quests popup of the progression screens.
// Recording fakes live in testing/main_hub.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "metagame/models/bags_config.h"
#include "metagame/models/offer.h"
#include "metagame/models/player_season.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "services/external_request_handler.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"

namespace shared {
class IWalletViewController;
}

namespace main_hub {

class QuestsButtonView;
class QuestsButtonViewController;
class SeasonButtonView;
class SeasonButtonViewController;

// The popup shown at Play while every match-bag slot is full.
class IBagSlotsFullViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  // The caller dismisses and destroys the popup in both.
  virtual void Setup(Action confirm, Action close) = 0;
};

// A screen that reports its own close; the opener dismisses and destroys it.
class IClosableViewController : public virtual framework::IViewController {
 public:
  virtual void SetCloseCallback(std::function<void()> closeCallback) = 0;
};

// What the bag-content popup shows of one match-bag slot.
struct BagContentViewInfo {
  bool IsEmpty = false;
  std::optional<engine::Sprite> Sprite;
  std::string TourName;
  // Unix seconds at which the unlock ends.
  int64_t TimeToOpen = 0;
  int64_t TotalTimeToOpen = 0;
  std::string BagDisplayName;
  std::string TourId;
};

// The popup of a slot that cannot be collected yet: it starts the unlock,
// speeds it up with a video and offers the open-now price itself.
class IBagContentViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  // The caller dismisses and destroys the popup in `forceOpen` and `close`;
  // `startOpen` may be empty. REQUIRES: `bagsConfig` outlives the popup.
  virtual void Setup(BagContentViewInfo info, const metagame::IBagsConfig& bagsConfig, const std::string& bagType,
                     int32_t slotIndex, bool anotherOpening, Action forceOpen, Action close, Action startOpen) = 0;
  // After Setup: the button to press (open now while the bag unlocks, else
  // start the unlock) and the close button; null without them.
  virtual engine::GameObject* GetActiveButton() const = 0;
  virtual engine::GameObject* GetCloseButton() const = 0;
};

// A side button of an offer (special, remote or arena), of the piggy bank
// or of the double-loss offer. Only an offer's button sells out.
class IOfferButtonViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  virtual void SetupCallbacks(Action expired, Action soldOut, Action clicked) = 0;
};

// The champion-badge popup; the caller dismisses and destroys it in `close`.
class IChampionBadgePopupViewController : public virtual framework::IViewController {
 public:
  virtual void Setup(std::function<void()> close, const std::string& location) = 0;
};

// The season screen's first tab.
enum class BattlePassTab : int32_t { Rewards = 0, Challenges = 1 };

// The season screen; the caller dismisses and destroys it in `close`.
class IBattlePassViewController : public virtual framework::IViewController {
 public:
  virtual void SetupCallbacks(std::function<void()> close) = 0;
};

// The quests popup. It runs `questsBagOpen` when the quests bag is tapped
// and presents the bag-opening screen it is handed over itself; the caller
// dismisses and destroys it in `close`.
class IQuestsPopupViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  virtual void Setup(Action questsBagOpen, Action close) = 0;
  // REQUIRES: `animator` outlives the popup.
  virtual void SetCurrencyAnimator(ICurrencyAnimator& animator) = 0;
};

// The screens the home tab builds through the screen factory; each call
// builds a new one, unpresented, or null when it cannot.
class IMainMenuScreens {
 public:
  virtual ~IMainMenuScreens() = default;
  // Over the view's own button view; REQUIRES: `hub` outlives the controller.
  virtual std::shared_ptr<SeasonButtonViewController> CreateSeasonButtonViewController(
      SeasonButtonView* view, const framework::ViewController& hub) = 0;
  virtual std::shared_ptr<QuestsButtonViewController> CreateQuestsButtonViewController(
      QuestsButtonView* view, const framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IBagSlotsFullViewController> CreateBagSlotsFullViewController() = 0;
  virtual std::shared_ptr<IClosableViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) = 0;
  // The profile hub of that player on that tab (1: the battle log).
  virtual std::shared_ptr<IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                       const std::string& playerId,
                                                                                       int32_t tab) = 0;
  // The inbox hub on its first tab.
  virtual std::shared_ptr<IClosableViewController> CreateInboxHubViewController(framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IBagOpenViewController> CreateBagOpenViewController() = 0;
  virtual std::shared_ptr<IBagContentViewController> CreateBagContentViewController(
      shared::IWalletViewController* wallet) = 0;
  virtual std::shared_ptr<IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
  virtual std::shared_ptr<FreeCoinsButtonViewController> CreateFreeCoinsButtonViewController() = 0;
  virtual std::shared_ptr<FreeStringsButtonViewController> CreateFreeStringsButtonViewController() = 0;
  // The button of that offer, which it reads at the call.
  virtual std::shared_ptr<IOfferButtonViewController> CreateOfferButtonViewController(
      const metagame::IOffer& offer) = 0;
  virtual std::shared_ptr<IOfferButtonViewController> CreatePiggyBankButtonViewController() = 0;
  virtual std::shared_ptr<IOfferButtonViewController> CreateDoubleLossOfferButtonViewController() = 0;
  virtual std::shared_ptr<IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController& hub) = 0;
  // REQUIRES: `season` outlives the screen.
  virtual std::shared_ptr<IBattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController* wallet, BattlePassTab initialTab) = 0;
  virtual std::shared_ptr<IQuestsPopupViewController> CreateQuestsViewController(framework::ViewController& hub) = 0;
  // A new replay player over the screens of this login.
  virtual std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer() = 0;
};

}  // namespace main_hub
