/*
 * Drives a tournament match request from the first check to a presented matchmaking screen, as a
 * chain of callbacks handed to popups, arena loads and view transitions. A request stops at the
 * first check that needs the player: a starter-item or string popup restarts the chain from its
 * beginning, while a paid coin popup continues behind the fee check. After the checks the hub is
 * hidden and the arena loads; the load's completion replaces an exhausted string and presents
 * matchmaking, whose cancel callback brings the hub back. Callbacks that touch the flow are
 * wrapped by WhileAlive, which tests the shared _alive flag first.
 */
#include "ui/screens/tournaments/tournament_play_flow.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "platform/engine/resources.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/purchase_broker.h"

namespace tournaments {
namespace {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using Sound = assets::ButtonSoundType;
using Music = ITournamentMatchHub::Music;

}  // namespace

TournamentPlayFlow::TournamentPlayFlow(TournamentPlayServices services,
                                       std::shared_ptr<const metagame::PlayerTournament> tournament,
                                       const metagame::TournamentBracket& bracket,
                                       TournamentPlayTransitions transitions)
    : _s(std::move(services)),
      _tournament(std::move(tournament)),
      _tournamentBracket(bracket),
      _transitions(std::move(transitions)) {}

// The flag is cleared although _alive is released right after: a wrapper that is still running
// holds a strong reference, so an expired weak pointer alone would not stop a second wrapper
// called from within it.
TournamentPlayFlow::~TournamentPlayFlow() { *_alive = false; }

// Captures a raw `this` beside the weak flag and uses it only after the flag was found set. The
// check runs once, before the action, so an action that destroys the flow must not touch `self`
// afterwards.
TournamentPlayFlow::Action TournamentPlayFlow::WhileAlive(std::function<void(TournamentPlayFlow&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    const std::shared_ptr<bool> live = alive.lock();
    if (live && *live) action(*this);
  };
}

std::string TournamentPlayFlow::Text(std::string_view key, const services::LocalizationArguments& arguments) const {
  return _s.texts.GetLocalizedString(key, arguments);
}

// For screens that need no further setup. `what` only names the screen in the error log when the
// factory returned null.
void TournamentPlayFlow::PresentOnHub(framework::ViewControllerPtr screen, const char* what) {
  if (!screen) {
    core::Logger::LogError("The screen factory gave the tournament screen no {screen}", std::string(what));
    return;
  }
  _s.hub.PresentViewController(std::move(screen));
}

// Callbacks hold their popup weakly, since a strong pointer inside a callback the popup itself
// stores would keep the popup alive. The local strong pointer keeps the screen valid for Destroy
// even if the hub drops its reference on dismissal. An expired screen is ignored.
void TournamentPlayFlow::CloseOnHub(const std::weak_ptr<framework::IViewController>& screen) {
  const std::shared_ptr<framework::IViewController> shown = screen.lock();
  if (!shown) return;
  _s.hub.DismissViewController(shown);
  shown->Destroy();
}

const metagame::TournamentLeague* TournamentPlayFlow::League() const {
  const metagame::TournamentLeague* league = _tournament->League();
  if (!league) core::Logger::LogError("The tournament {id} has no league of the player's", _tournament->Id());
  return league;
}

int32_t TournamentPlayFlow::CapLevel() const {
  // Asks the tournament directly instead of through League(), so a missing league gives 0 without
  // an error in the log.
  const metagame::TournamentLeague* league = _tournament->League();
  return league ? _s.eventsConfig.GetCapLevel(league->Type()) : 0;
}

// ---- Requests ----

void TournamentPlayFlow::RequestMatch(bool burnWorstMatch, int32_t gemsCost) {
  // The balance check comes first, so a player with a negative balance sees none of the later
  // popups or offers.
  if (!_s.playerCache.CanEnterMatchMaking()) {
    ShowUnableToEnterMatchMakingPopup();
    return;
  }
  // This query also spends the one showing per inventory, so the popup's Play button can run the
  // whole request again without opening the same popup.
  if (_s.inventoryCache.ShouldShowStartItemEquippedPopup()) {
    ShowStarterItemPopup(burnWorstMatch, gemsCost);
    return;
  }
  if (_s.outOfStringHandler.IsLacking()) {
    PresentOnHub(
        _s.outOfStringHandler.GetPopup(shared::OutOfAnyStringsHandler::kTournamentLocation, kOutOfStringsTourNumber,
                                       _s.walletVc, WhileAlive([burnWorstMatch, gemsCost](TournamentPlayFlow& self) {
                                         // Runs the full request with the same arguments, so the
                                         // balance and the fee are checked again after the
                                         // purchase.
                                         self.RequestMatch(burnWorstMatch, gemsCost);
                                       }),
                                       [] {}),
        "out-of-strings popup");
    return;
  }
  const metagame::TournamentLeague* league = League();
  if (!league) return;
  const int32_t fee = league->MatchRegistrationFee();
  const shared::PurchaseBroker broker(_s.playerCache, _s.shopCache);
  // Coins equal to the fee are enough. Nothing is deducted here; the fee is handed on to the
  // matchmaking screen later.
  if (broker.HasSoftCurrency(fee)) {
    PrepareMatchmaking(burnWorstMatch);
    return;
  }
  // With a fee of 100 and 40 coins, CoinsMissing is 60. `gemsCost` travels along so that gems
  // meant for the extra match are not counted as free for buying coins.
  const shared::CurrencyValues values = broker.CalculateCurrencyValues(fee);
  // Local references let the nested callback capture the service objects themselves; reaching them
  // through `_s` would need a flow that may already be destroyed.
  telemetry::IAnalytics& analytics = _s.analytics;
  metagame::IShopClient& shopClient = _s.shopClient;
  ShowBuyCoins(values.CoinsMissing, gemsCost, kEntryFeeLocation,
               WhileAlive([&analytics, &shopClient, fee, values, burnWorstMatch](TournamentPlayFlow& self) {
                 // The analytics outlive every screen: the answer may come after the flow is gone.
                 shopClient.ConvertGemsToPayCoins(fee, [&analytics, fee, values] {
                   analytics.ConvertedGemsToCoins(fee, values.CoinsMissing, values.GemsNeeded, kConvertedLocation);
                 });
                 // The shop client tops the coins up at once; matchmaking need not wait for the answer.
                 self.PrepareMatchmaking(burnWorstMatch);
               }));
}

void TournamentPlayFlow::ShowStarterItemPopup(bool burnWorstMatch, int32_t gemsCost) {
  std::shared_ptr<framework::IGenericPopupViewController> popup =
      _s.viewControllerFactory.CreateGenericPopupViewController();
  if (!popup) {
    core::Logger::LogError("The screen factory gave the tournament screen no generic popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->SetupSingleButton(GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
                               Text(kStarterItemTitleKey), Text(kStarterItemDescriptionKey)),
                           GenericPopupFactory::CreateConfirmButton(
                               Text(kPlayKey), WhileAlive([weak, burnWorstMatch, gemsCost](TournamentPlayFlow& self) {
                                 // Closed before the request repeats, so the next popup is not
                                 // stacked over this one.
                                 self.CloseOnHub(weak);
                                 self.RequestMatch(burnWorstMatch, gemsCost);
                               }),
                               GenericPopupButtonStyle::kBlue, Sound::kConfirm),
                           GenericPopupFactory::CreateCloseButton(
                               WhileAlive([weak](TournamentPlayFlow& self) { self.CloseOnHub(weak); }), Sound::kBack));
  _s.hub.PresentViewController(popup);
}

void TournamentPlayFlow::ShowUnableToEnterMatchMakingPopup() {
  PresentOnHub(_s.viewControllerFactory.CreateNegativeGemsPopupViewController(_s.hub.HubViewController()),
               "negative-balance popup");
}

void TournamentPlayFlow::RequestContinueMatch() {
  // A tournament without a league ends here, before a price is worked out.
  if (!League()) return;
  const int32_t cost = _tournament->CalculateNextMatchCost(_tournamentBracket);
  // Widened to 64 bits because subtracting a negative balance enlarges the result: a cost of 10
  // with a balance of -1 leaves 11 missing. At a cost of 22, 21 gems leave 1 missing and open the
  // promotion, while 22 gems let the request go on.
  const int64_t missing = int64_t{cost} - _s.playerCache.HardCurrency();
  if (missing < 1) {
    RequestMatch(true, cost);
  } else {
    ShowBuyGems(static_cast<int32_t>(std::min<int64_t>(missing, std::numeric_limits<int32_t>::max())),
                kContinueMatchLocation);
  }
}

// ---- Currency popups ----

void TournamentPlayFlow::ShowBuyCoins(int32_t missingCoins, int32_t reservedHardCurrencyCost,
                                      const std::string& location, Action callback) {
  // Priced before the popup is created, as both the view and the buy callback need the amount.
  const std::optional<int32_t> gemPrice =
      metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(_s.shopCache, missingCoins);
  if (!gemPrice) {
    core::Logger::LogError("The shop gives no gem price for {coins} coins", missingCoins);
    return;
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> popup =
      _s.viewControllerFactory.CreateBuyCoinsPopupViewController(_s.walletVc);
  if (!popup) {
    core::Logger::LogError("The screen factory gave the tournament screen no buy-coins popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  const int32_t price = *gemPrice;
  popup->SetupView(missingCoins, price);
  popup->SetupCallbacks(
      WhileAlive([weak, price, reservedHardCurrencyCost, location, callback](TournamentPlayFlow& self) {
        self.CloseOnHub(weak);
        // Uses the balance at the moment of the press, not when the popup opened. With 22 gems
        // held and 22 reserved, the whole coin price is missing; with nothing reserved and one gem
        // less than the price, 1 is missing.
        const int64_t missingGems =
            int64_t{price} + reservedHardCurrencyCost - int64_t{self._s.playerCache.HardCurrency()};
        if (missingGems > 0) {
          self.ShowBuyGems(static_cast<int32_t>(std::min<int64_t>(missingGems, std::numeric_limits<int32_t>::max())),
                           location);
        } else if (callback) {
          callback();
        }
      }),
      WhileAlive([weak](TournamentPlayFlow& self) { self.CloseOnHub(weak); }), [] {});
  _s.hub.PresentViewController(popup);
}

// Closing the promotion does not resume the match request; the player has to start it again.
void TournamentPlayFlow::ShowBuyGems(int32_t missingGems, const std::string& location) {
  std::shared_ptr<main_hub::IGemsPromotionViewController> promotion =
      _s.viewControllerFactory.CreateGemsPromotionViewController(_s.walletVc);
  if (!promotion) {
    core::Logger::LogError("The screen factory gave the tournament screen no gems promotion");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = promotion;
  promotion->SetupView(missingGems, location);
  promotion->SetupCallbacks(WhileAlive([weak](TournamentPlayFlow& self) { self.CloseOnHub(weak); }), [] {});
  _s.hub.PresentViewController(promotion);
}

// ---- Matchmaking ----

void TournamentPlayFlow::PrepareMatchmaking(bool burnWorstMatch) {
  // Both switches go off before the load begins. The load's cancel callback and the end of
  // matchmaking turn them on again.
  _s.hub.DisplayMainHub(false);
  _s.hub.SetCameraActive(false);
  _s.hub.SetTourImage(TourId());
  _s.hub.StartLoadingTour();
  _s.hub.LoadTourArena(TourId(), WhileAlive([burnWorstMatch](TournamentPlayFlow& self) {
                         // Matchmaking is presented before the loading state ends, so the screen
                         // is already up when loading finishes.
                         self.PresentMatchmaking(burnWorstMatch);
                         self._s.hub.FinishLoadingTour();
                       }),
                       WhileAlive([](TournamentPlayFlow& self) {
                         self._s.hub.DisplayMainHub(true);
                         self._s.hub.SetCameraActive(true);
                       }),
                       engine::ThreadPriority::kLow);
}

void TournamentPlayFlow::PresentMatchmaking(bool burnWorstMatch) {
  const metagame::TournamentLeague* league = League();
  if (!league) return;
  _s.analytics.PressedEnterTournamentMatch(*_tournament);
  if (_transitions.play) _transitions.play();
  gameplay_data::PlayerItemInfoPtr replaced;
  // Read before EquipItem, because afterwards the inventory's active string is the replacement,
  // while matchmaking has to be told which one ran out. `replaced` stays null when no swap was
  // needed.
  const gameplay_data::PlayerItemInfoPtr active = _s.inventoryCache.ActiveString();
  if (active && _s.inventoryCache.CannotConsume(*active)) {
    const gameplay_data::PlayerItemInfoPtr replacement = _s.inventoryCache.GetReplacementString(_s.shopCache);
    if (!replacement || !replacement->ItemId()) {
      core::Logger::LogError("No string replaces the one that ran out: no tournament matchmaking");
      return;
    }
    const std::string& itemId = *replacement->ItemId();
    _s.playerClient.EquipItem(itemId, _s.inventoryCache.ActiveDeckId(), kAutoEquipLocation, nullptr, false);
    _s.wireframe.ShowMessage(Text(kStringOutKey, {_s.itemAssetsFactory.GetItemName(itemId)}), nullptr);
    replaced = active;
  }
  _s.hub.SetMusicState(Music::kSearchingForOpponent);
  std::shared_ptr<ITournamentMatchmakingViewController> matchmaking =
      _s.viewControllerFactory.CreateTournamentMatchmakingViewControllerWithWallet(_tournament, _tournamentBracket,
                                                                                   burnWorstMatch, _s.walletVc);
  // A null screen skips the setup and still reaches PresentOnHub, which logs it.
  if (matchmaking) {
    matchmaking->Setup(league->MatchRegistrationFee(), TourId(), std::move(replaced),
                       WhileAlive([](TournamentPlayFlow& self) { self.DismissedMatchmaking(); }), [] {});
    matchmaking->SetupTournamentCap(CapLevel());
  }
  PresentOnHub(matchmaking, "matchmaking screen");
}

void TournamentPlayFlow::DismissedMatchmaking() {
  _s.hub.SetMusicState(Music::kEvents);
  _s.hub.StartLoadingTour();
  _s.hub.LoadHubArena(WhileAlive([](TournamentPlayFlow& self) { self._s.hub.FinishLoadingTour(); }));
  // Showing the hub waits for the view's transition, while the arena load above ends the loading
  // state on its own. The two completions may arrive in either order.
  Action shown = WhileAlive([](TournamentPlayFlow& self) {
    self._s.hub.SetCameraActive(true);
    self._s.hub.DisplayMainHub(true);
  });
  if (_transitions.leavePlay) {
    _transitions.leavePlay(std::move(shown));
  } else {
    shown();
  }
}

}  // namespace tournaments
