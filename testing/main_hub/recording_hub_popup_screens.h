/*
 * Lets a test drive the hub's popup flow without real screens. The factory at the end builds a
 * fake for each request, names it after the arguments it was given, keeps it in a public field and
 * returns the same object through its interface. The hub then sets its callbacks on that object,
 * and the test reaches it through the field to inspect or run them. Purchase handlers and the
 * piggy-bank purchase leave just a log line and get no field in the factory. Rating prompts follow
 * the same pattern in a class of their own.
 */
#pragma once

// Recording stand-ins of what the hub's popup presentations open, each a
// RecordingPopup that keeps the actions it was handed for the test to run:
// the rating prompts ("Rating", "GenericRating", and the lines
// "NativeRating", "NativeSoftRating"), the offer detail "OfferInfo(<unique
// id>)" with its purchase handler ("<Kind>Handler(<unique id>, <location>)"
// writes ".Bind"), the piggy-bank popup "PiggyBank(<location>)" and its
// purchase ("BuyPiggyBank"), the double-loss offer "DoubleLoss(<tour>)",
// the league and tournament transitions "LeagueTransition" and
// "TournamentTransition", the rank-up "RankUp" (".Setup(<new>, <previous>)"),
// the subscriber popup "Subscriber" (".WithSeasonStart", ".WithSeasonEnd"),
// the past season's track "PreviousSeason", the champion-badge popup
// "ChampionBadge", the maxed-card-trade popup "MaxedTrade", the profile
// hub "Profile(<player>, <tab>)" and the bag opening "BagOpen".
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"

namespace testing_main_hub {

using main_hub::PopupAction;

// The four prompts share one `finished` field, so a second prompt replaces the action of the
// first. A test that needs both must take the first action before the second prompt is requested.
class RecordingRatingPrompts final : public main_hub::IRatingPrompts {
 public:
  RecordingRatingPrompts(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  framework::ViewControllerPtr CreateAndSetupRatingViewController(PopupAction finishedAction) override {
    finished = std::move(finishedAction);
    // The assignment's result is what gets returned, so the caller and `popup` share one object.
    // The field's reference keeps the screen alive for the test even after the hub has let go of
    // its own.
    return popup = std::make_shared<RecordingPopup>(world_, "Rating", log_);
  }
  framework::ViewControllerPtr CreateAndSetupGenericRatingViewController(PopupAction finishedAction) override {
    finished = std::move(finishedAction);
    return popup = std::make_shared<RecordingPopup>(world_, "GenericRating", log_);
  }
  // Native prompts have no screen object, so `popup` is left as it was. After a "Rating" screen
  // followed by this call, `popup` still points at the "Rating" screen while `finished` already
  // belongs to the native prompt.
  void ShowNativeRatingPopup(PopupAction finishedAction) override {
    log_->push_back("NativeRating");
    finished = std::move(finishedAction);
  }
  void ShowNativeSoftRatingPopup(PopupAction finishedAction) override {
    log_->push_back("NativeSoftRating");
    finished = std::move(finishedAction);
  }
  PopupAction finished;
  // The last prompt screen made.
  std::shared_ptr<RecordingPopup> popup;

 private:
  engine::World& world_;
  const TabLog log_;
};

// Stands for the purchase handlers of remote, special and arena offers alike; the kind is told
// apart by the name passed in, not by the type.
class RecordingPurchaseHandler final : public main_hub::IOfferPurchaseHandler {
 public:
  RecordingPurchaseHandler(std::string name, TabLog log) : name_(std::move(name)), log_(std::move(log)) {}
  // Ignores the screen, the animator and the position, so the log proves that binding happened but
  // not what was bound. A handler named "RemoteHandler(o1, hub)" writes "RemoteHandler(o1,
  // hub).Bind".
  void Bind(framework::IViewController&, framework::ViewController&, main_hub::ICurrencyAnimator&,
            engine::Vector3) override {
    log_->push_back(name_ + ".Bind");
  }

 private:
  const std::string name_;
  // The const fixes which log this object writes to; lines can still be added through it.
  const TabLog log_;
};

class RecordingOfferInfo final : public RecordingPopup, public main_hub::IOfferInfoViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // The three actions have the same type, so a swapped pair still compiles. The order here is
  // closed, presented, backed, which differs from the piggy-bank popup's presented, finished,
  // purchased.
  void SetCallbacks(PopupAction closedAction, PopupAction presentedAction, PopupAction backedAction) override {
    closed = std::move(closedAction);
    presented = std::move(presentedAction);
    backed = std::move(backedAction);
  }
  // Takes a share in the handler without calling Bind, so a ".Bind" line appears only once
  // something else binds it.
  void SetPurchaseHandler(std::shared_ptr<main_hub::IOfferPurchaseHandler> purchaseHandler) override {
    handler = std::move(purchaseHandler);
  }
  PopupAction closed, presented, backed;
  // The way for a test to get at the handler, since the factory keeps no reference to the ones it
  // makes. Null until SetPurchaseHandler is called.
  std::shared_ptr<main_hub::IOfferPurchaseHandler> handler;
};

class RecordingPiggyBankPopup final : public RecordingPopup, public main_hub::IPiggyBankPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // Replaces the three actions together, so a second call leaves nothing of the first set.
  void SetCallbacks(PopupAction presentedAction, PopupAction finishedAction, PopupAction purchasedAction) override {
    presented = std::move(presentedAction);
    finished = std::move(finishedAction);
    purchased = std::move(purchasedAction);
  }
  PopupAction presented, finished, purchased;
};

// Records the request to buy and does nothing more. The popup's `purchased` action is not run from
// here, so a test that wants a completed purchase has to run that action itself.
class RecordingBuyPiggyBank final : public main_hub::IBuyPiggyBankUseCase {
 public:
  explicit RecordingBuyPiggyBank(TabLog log) : log_(std::move(log)) {}
  void Buy(main_hub::IPiggyBankPopupViewController&, engine::Vector2) override { log_->push_back("BuyPiggyBank"); }

 private:
  const TabLog log_;
};

class RecordingDoubleLossOffer final : public RecordingPopup, public main_hub::IDoubleLossOfferViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // The buy action takes an int32_t that the test must supply; the fake neither picks nor checks a
  // value.
  void SetCallbacks(std::function<void(int32_t)> buyAction, PopupAction finishedAction) override {
    buy = std::move(buyAction);
    finished = std::move(finishedAction);
  }
  // Empty until SetCallbacks is called, and calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(int32_t)> buy;
  PopupAction finished;
};

// Serves both the league and the tournament transition. The type is the same for the two, so only
// the name given at creation tells them apart.
class RecordingFinishingScreen final : public RecordingPopup, public main_hub::IFinishingViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetFinishedPresentingCallback(PopupAction finishedAction) override { finished = std::move(finishedAction); }
  PopupAction finished;
};

class RecordingRankUp final : public RecordingPopup, public main_hub::ILeagueRankingUpViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // The new position comes first, then the previous one: a move from 4 to 2 notes "Setup(2, 4)".
  // RecordingMainHubPresenter writes the same move the other way round, as "PresentLeagueRankUp(4,
  // 2, ...", so expected lines can't be copied between the two. The ranking itself is not
  // recorded.
  void Setup(const metagame::LeagueRanking&, int32_t newPosition, int32_t previousPosition,
             PopupAction exitAction) override {
    Note("Setup(" + std::to_string(newPosition) + ", " + std::to_string(previousPosition) + ")");
    exit = std::move(exitAction);
  }
  PopupAction exit;
};

class RecordingSubscriberPopup final : public RecordingPopup,
                                       public main_hub::IBattlePassSubscriberPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void WithSeasonStart() override { Note("WithSeasonStart"); }
  void WithSeasonEnd() override { Note("WithSeasonEnd"); }
  // Setting the click action, the close action or the event leaves no line in the log; just the
  // two season calls below the constructor do. Tests check the others through the fields.
  void SetupPopupActionClick(std::function<void(const std::string&)> action) override { click = std::move(action); }
  // Hands out the member itself, so listeners attach to the very event the test raises through
  // `presented`. The popup has to stay alive while anyone uses the reference.
  engine::Event<>& Presented() override { return presented; }
  void SetupCallback(PopupAction closeAction) override { close = std::move(closeAction); }
  std::function<void(const std::string&)> click;
  engine::Event<> presented;
  PopupAction close;
};

class RecordingMaxedTradePopup final : public RecordingPopup,
                                       public main_hub::IMaxedCardTradeAvailablePopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(PopupAction closeAction) override { close = std::move(closeAction); }
  PopupAction close;
};

// Creation methods overwrite their field, so each field shows just the latest screen of its kind.
// A test that needs an earlier one must copy the pointer before the next creation, because the
// field may hold the last reference. The world is held by reference and must outlive this factory.
class RecordingHubPopupScreens final : public main_hub::IMainHubPopupScreens {
 public:
  RecordingHubPopupScreens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}

  std::shared_ptr<main_hub::IOfferInfoViewController> CreateOfferInfoViewController(
      framework::ViewController&, const metagame::IOffer& offer) override {
    return offerInfo = std::make_shared<RecordingOfferInfo>(world_, "OfferInfo(" + offer.UniqueId() + ")", log_);
  }
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateRemoteOfferPurchaseHandler(
      const metagame::RemoteOffer& offer, const std::string& location) override {
    // The offer types differ, but Handler needs only the unique id from metagame::IOffer, so the
    // kind is passed as text.
    return Handler("Remote", offer, location);
  }
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateSpecialOfferPurchaseHandler(
      const metagame::SpecialOfferPackData& offer, const std::string& location) override {
    return Handler("Special", offer, location);
  }
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateArenaOfferPurchaseHandler(
      const metagame::ArenaOfferPackData& offer, const std::string& location) override {
    return Handler("Arena", offer, location);
  }
  std::shared_ptr<main_hub::IPiggyBankPopupViewController> CreatePiggyBankPopupViewController(
      shared::IWalletViewController&, const std::string& location, main_hub::PiggyBankPopupMode mode) override {
    // The mode shows up in the name only when it is Offer: location "hub" gives "PiggyBank(hub,
    // Offer)" in that mode and "PiggyBank(hub)" in any other.
    const char* shown = mode == main_hub::PiggyBankPopupMode::Offer ? ", Offer" : "";
    return piggyBank = std::make_shared<RecordingPiggyBankPopup>(world_, "PiggyBank(" + location + shown + ")", log_);
  }
  std::unique_ptr<main_hub::IBuyPiggyBankUseCase> CreateBuyPiggyBankUseCase(framework::ViewController&,
                                                                            const std::string&) override {
    // Ownership passes wholly to the caller, so there is no field for it and the log is the one
    // trace a test can check. The location argument is dropped.
    return std::make_unique<RecordingBuyPiggyBank>(log_);
  }
  std::shared_ptr<main_hub::IDoubleLossOfferViewController> CreateDoubleLossOfferViewController(
      const std::string& tourId, framework::ViewController&) override {
    return doubleLoss = std::make_shared<RecordingDoubleLossOffer>(world_, "DoubleLoss(" + tourId + ")", log_);
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return bagOpen = std::make_shared<RecordingBagOpenScreen>(world_, "BagOpen", log_);
  }
  std::shared_ptr<main_hub::IFinishingViewController> CreateLeagueTransitionViewController(
      framework::ViewController&) override {
    // Shares `finishing` with the tournament transition, so creating one replaces the other there.
    return finishing = std::make_shared<RecordingFinishingScreen>(world_, "LeagueTransition", log_);
  }
  std::shared_ptr<main_hub::ILeagueRankingUpViewController> CreateLeagueRankingUpViewController() override {
    return rankUp = std::make_shared<RecordingRankUp>(world_, "RankUp", log_);
  }
  std::shared_ptr<main_hub::IFinishingViewController> CreateTournamentTransitionViewController(
      framework::ViewController&, std::shared_ptr<const metagame::PlayerTournament>) override {
    return finishing = std::make_shared<RecordingFinishingScreen>(world_, "TournamentTransition", log_);
  }
  std::shared_ptr<main_hub::IBattlePassSubscriberPopupViewController> CreateBattlePassSubscriberPopupViewController(
      const metagame::PlayerSeason&) override {
    return subscriber = std::make_shared<RecordingSubscriberPopup>(world_, "Subscriber", log_);
  }
  std::shared_ptr<main_hub::IBattlePassViewController> CreatePendingSeasonBattlePassViewController(
      const metagame::PlayerSeason&, shared::IWalletViewController&) override {
    // Reuses the season screen's fake under another name; the season passed in does not reach the
    // log.
    return previousSeason = std::make_shared<RecordingBattlePassScreen>(world_, "PreviousSeason", log_);
  }
  std::shared_ptr<main_hub::IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController&) override {
    return championBadge = std::make_shared<RecordingChampionBadgePopup>(world_, "ChampionBadge", log_);
  }
  std::shared_ptr<main_hub::IMaxedCardTradeAvailablePopupViewController>
  CreateMaxedCardTradeAvailablePopupViewController(framework::ViewController&) override {
    return maxedTrade = std::make_shared<RecordingMaxedTradePopup>(world_, "MaxedTrade", log_);
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController&,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    // The tab is written as a plain number: player "p1" with tab 2 gives "Profile(p1, 2)".
    return profile = std::make_shared<RecordingClosablePopup>(
               world_, "Profile(" + playerId + ", " + std::to_string(tab) + ")", log_);
  }

  // Null until the matching creation method has run, so a null field also tells a test that the
  // screen was not requested from this factory.
  std::shared_ptr<RecordingOfferInfo> offerInfo;
  std::shared_ptr<RecordingPiggyBankPopup> piggyBank;
  std::shared_ptr<RecordingDoubleLossOffer> doubleLoss;
  std::shared_ptr<RecordingBagOpenScreen> bagOpen;
  std::shared_ptr<RecordingFinishingScreen> finishing;
  std::shared_ptr<RecordingRankUp> rankUp;
  std::shared_ptr<RecordingSubscriberPopup> subscriber;
  std::shared_ptr<RecordingBattlePassScreen> previousSeason;
  std::shared_ptr<RecordingChampionBadgePopup> championBadge;
  std::shared_ptr<RecordingMaxedTradePopup> maxedTrade;
  std::shared_ptr<RecordingClosablePopup> profile;

 private:
  // Builds the whole name up front, while the offer is at hand, so the handler keeps no reference
  // to the offer. Kind "Arena", id "a7" and location "hub" give "ArenaHandler(a7, hub)".
  std::shared_ptr<main_hub::IOfferPurchaseHandler> Handler(const std::string& kind, const metagame::IOffer& offer,
                                                           const std::string& location) {
    return std::make_shared<RecordingPurchaseHandler>(kind + "Handler(" + offer.UniqueId() + ", " + location + ")",
                                                      log_);
  }

  engine::World& world_;
  const TabLog log_;
};

}  // namespace testing_main_hub
