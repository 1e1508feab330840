/*
 * Builds the hub's popups through the injected factories, wires their callbacks and hands them to
 * the hub to present. Two callbacks steer the caller: `callback` generally runs once a popup has
 * been handed over, and `finished` moves the popup sequence on, either from the screen when it is
 * done or at once when no screen could be made. Offers, chests and season popups add their own
 * conditions before that step. The callbacks stored in screens hold those screens weakly, and
 * those that go back to this object first check that the hub still exists.
 */
#include "ui/screens/main_hub/main_hub_presentations.h"

#include <utility>

#include "ui/screens/main_hub/main_menu_view_controller.h"

namespace main_hub {

namespace {

using PopupType = telemetry::BattlePassSubscriptionPopupType;

// Lets an empty callback mean "nothing to do". Calling an empty std::function directly throws
// std::bad_function_call, and several callers here pass nullptr.
void Run(const std::function<void()>& action) {
  if (action) action();
}

// Dismisses and destroys the screen while it exists.
template <typename T>
std::function<void()> Closer(const std::shared_ptr<T>& screen) {
  // The screen usually stores this closure itself, so a shared pointer here would form a cycle and
  // keep the screen alive. Once the screen is gone the call does nothing. While it runs, `shown`
  // keeps the object valid for Destroy even if dismissing drops the last other reference.
  return [weak = std::weak_ptr<T>(screen)] {
    if (const std::shared_ptr<T> shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
}

// A screen that has no view gives a default-constructed vector, so callers need no null check of
// their own.
engine::Vector3 PositionOf(framework::IViewController& screen) {
  framework::View* view = screen.View();
  return view ? view->GetGameObject().GetTransform().Position() : engine::Vector3{};
}

}  // namespace

// The hub must already be owned by a shared_ptr: otherwise hub_ is empty and counts as expired
// from the start, which would turn the guarded callbacks into no-ops and make the destructor skip
// its clean-up. hub_ is read out of deps_, so deps_ has to be declared before it in the class.
MainHubPresentations::MainHubPresentations(MainHubPresentationsDependencies dependencies)
    : deps_(std::move(dependencies)), hub_(deps_.hub.weak_from_this()) {
  deps_.hub.SetPresenter(this);
  deps_.hub.SetShowProfilePopup([this](int32_t tab) { ShowProfilePopup(tab); });
}

MainHubPresentations::~MainHubPresentations() {
  // The hub can be destroyed before this object. deps_.hub may not be touched then, and the weak
  // pointer is what tells the two cases apart.
  if (hub_.expired()) return;
  // Another presenter may have registered since; it stays in place because the pointer is cleared
  // only while it still points here.
  if (deps_.hub.Presenter() == this) deps_.hub.SetPresenter(nullptr);
  deps_.hub.SetShowProfilePopup(nullptr);
}

void MainHubPresentations::ShowProfilePopup(int32_t initialTab) {
  const std::shared_ptr<IClosableViewController> popup =
      deps_.screens.CreateProfilePopupHubViewController(deps_.hub, deps_.playerCache.PlayerId(), initialTab);
  if (!popup) return;
  popup->SetCloseCallback(Closer(popup));
  deps_.hub.PresentViewController(popup);
}

// Wraps an action so that it does nothing once the hub is gone. The check covers the hub alone, so
// an action that captures `this` also needs this object to live as long as the hub does.
MainHubPresentations::Callback MainHubPresentations::WhileHub(Callback action) const {
  return [hub = hub_, action = std::move(action)] {
    if (!hub.expired()) Run(action);
  };
}

// ---- Rating, events, inbox ----

bool MainHubPresentations::PresentOrFinish(framework::ViewControllerPtr screen, const Callback& finished) {
  // The result tells who runs `finished`. On false it has already run here; on true it is left to
  // the screen, and a caller that ran it as well would move the sequence on twice.
  if (!screen) {
    Run(finished);
    return false;
  }
  deps_.hub.PresentViewController(std::move(screen));
  return true;
}

// The first enabled flag wins, in the order custom, custom soft, native, native soft. With both
// custom flags off and both native flags on, the plain native popup is used. `callback` runs in
// every branch, even when no flag is set, and in that case `finished` has run before it.
void MainHubPresentations::PresentRating(Callback callback, Callback finished) {
  const core::RemoteConfigPtr remote = deps_.configuration.RemoteConfig();
  if (remote->EnableCustomRatingPopup()) {
    // `finished` is passed twice on purpose: the factory wires it into the screen it makes, and
    // PresentOrFinish runs it when there is no screen.
    PresentOrFinish(deps_.rating.CreateAndSetupRatingViewController(finished), finished);
  } else if (remote->EnableCustomSoftRatingPopup()) {
    PresentOrFinish(deps_.rating.CreateAndSetupGenericRatingViewController(finished), finished);
  } else if (remote->EnableNativeRatingPopup()) {
    deps_.rating.ShowNativeRatingPopup(finished);
  } else if (remote->EnableNativeSoftRatingPopup()) {
    deps_.rating.ShowNativeSoftRatingPopup(finished);
  } else {
    Run(finished);
  }
  Run(callback);
}

void MainHubPresentations::PresentTourUnlock(const metagame::TourConfig& tour, Callback callback) {
  const auto home =
      std::dynamic_pointer_cast<MainMenuViewController>(deps_.hub.FindViewController<MainMenuViewController>());
  TourSelectionViewController* selection = home ? home->DisplayTourSelection() : nullptr;
  // With no home screen, or no selection from it, the method returns without running `callback`,
  // so that callback means the tour was really handed to the selection screen.
  if (!selection) return;
  selection->SetUnlockTour(tour.TourId());
  Run(callback);
}

void MainHubPresentations::PresentTournamentEvent(Callback callback, Callback finished) {
  // Unlike the rating popup, `callback` is tied to success here: when the factory returns no
  // screen, only `finished` runs. The inbox popup below follows the same rule.
  if (PresentOrFinish(deps_.tournamentEvent.CreateAndSetupViewController(deps_.hub, finished), finished)) {
    Run(callback);
  }
}

void MainHubPresentations::PresentInboxPopup(Callback callback, Callback finished) {
  if (PresentOrFinish(deps_.inboxPopupEvent.CreateAndSetupViewController(deps_.hub, finished), finished)) {
    Run(callback);
  }
}

// ---- Offers ----

bool MainHubPresentations::CanShowOffersAutomatically() const {
  const core::RemoteConfigPtr remote = deps_.configuration.RemoteConfig();
  // All three conditions must hold, and the match limit is inclusive: with a minimum of 10, a
  // player with 10 matches passes and one with 9 does not.
  return remote->EnableOffers() && deps_.playerCache.IsShopUnlocked() &&
         deps_.playerCache.TotalMatches() >= remote->MinimumMatchesToShowAutomaticPopupOffers();
}

bool MainHubPresentations::OfferAssetsAreReady(const metagame::IOffer& offer) {
  // Asks the loader for the art and looks at the promise without waiting for it. A missing loader
  // or a null promise counts as ready, so an offer is not held back when there is nothing to wait
  // for.
  if (!deps_.assetLoader) return true;
  const shared::CustomizationPromisePtr<assets::OfferAssets> promise =
      deps_.assetLoader->LoadOfferAssets(offer.CustomizationAsset());
  return !promise || promise->HasCompleted();
}

void MainHubPresentations::PresentOffers(Callback callback, Callback finished) {
  // The hook is the sole difference from PresentIntrusiveOffers: it selects which offers are
  // considered. `callback` runs afterwards whether or not an offer was found.
  TriggerOffersPopup(metagame::HookType::Automatic, std::move(finished));
  Run(callback);
}

void MainHubPresentations::PresentIntrusiveOffers(Callback callback, Callback finished) {
  TriggerOffersPopup(metagame::HookType::Intrusive, std::move(finished));
  Run(callback);
}

void MainHubPresentations::TriggerOffersPopup(metagame::HookType hook, Callback finished) {
  // `finished` is copied into the call, not moved, because a false result means it still has to
  // run on the next line.
  if (CanShowOffersAutomatically() && TriggerRemoteOfferPopupIfNeeded(hook, finished)) return;
  Run(finished);
}

bool MainHubPresentations::TriggerRemoteOfferPopupIfNeeded(metagame::HookType hook, Callback finished) {
  const metagame::RemoteOffer* chosen = nullptr;
  // The first match in the cache's order wins, so that order acts as the priority. An offer must
  // be purchasable, carry the hook and not have been seen in a popup before.
  for (const metagame::RemoteOffer& offer : deps_.shopCache.RemoteOffers()) {
    if (metagame::OfferExtensions::CanPurchase(offer) && offer.Pack().HasHook(hook) &&
        !deps_.shopCache.HasSeenOfferPopup(offer.UniqueId())) {
      chosen = &offer;
      break;
    }
  }
  // The art may still be loading: the offer stays unseen and is tried again on a later call.
  if (!chosen || !OfferAssetsAreReady(*chosen)) return false;
  // The offer is marked as seen from the presented callback, not here, so one still waiting to be
  // shown stays unseen. The id is copied into the closure because `chosen` points at the cache's
  // own entry.
  ShowRemoteOffer(
      nullptr, *chosen, MainHubViewController::Location,
      [&shop = deps_.shopCache, id = chosen->UniqueId()] { shop.SeenOfferPopup(id); }, std::move(finished));
  // True even if ShowOffer could not make a screen: it has then run `finished` itself, and
  // returning false would make TriggerOffersPopup run it again.
  return true;
}

// Shared path of the special, remote and arena offers. Those wrappers copy the offer into a
// shared_ptr, since the callbacks below read it long after the caller's reference may have ended.
// A null offer or handler is treated like a screen that could not be made.
void MainHubPresentations::ShowOffer(engine::Transform* positionReference,
                                     std::shared_ptr<const metagame::IOffer> offer,
                                     std::shared_ptr<IOfferPurchaseHandler> purchaseHandler,
                                     const std::string& location, Callback presented, Callback finished) {
  const std::shared_ptr<IOfferInfoViewController> screen =
      offer && purchaseHandler ? deps_.screens.CreateOfferInfoViewController(deps_.hub, *offer) : nullptr;
  if (!screen) {
    Run(finished);
    return;
  }
  // The position is read once and passed by value, so the reference transform need not outlive
  // this call. Without a transform the screen's own position is used.
  const engine::Vector3 position = positionReference ? positionReference->Position() : PositionOf(*screen);
  // Binding has to come before the next line, which moves the handler into the screen and leaves
  // this pointer null.
  purchaseHandler->Bind(*screen, deps_.hub, deps_.hub.Wallet(), position);
  screen->SetPurchaseHandler(std::move(purchaseHandler));
  telemetry::IAnalytics& analytics = deps_.analytics;
  // These closures capture the analytics object and the shared offer instead of `this`, so they
  // need no hub check. The analytics object has to outlive the screen.
  screen->SetCallbacks([&analytics, offer, location] { analytics.ClosedOffer(*offer, location); },
                       [&analytics, offer, location, presented = std::move(presented)] {
                         analytics.ShownOffer(*offer, location);
                         Run(presented);
                       },
                       [close = Closer(screen), finished = std::move(finished)] {
                         // Closing destroys the screen and this callback with it: what runs after is copied first.
                         const Callback done = finished;
                         close();
                         Run(done);
                       });
  deps_.hub.PresentViewController(screen);
}

void MainHubPresentations::ShowSpecialOffer(engine::Transform* positionReference,
                                            const metagame::SpecialOfferPackData& offer, const std::string& location,
                                            Callback presented, Callback finished) {
  ShowOffer(positionReference, std::make_shared<const metagame::SpecialOfferPackData>(offer),
            deps_.screens.CreateSpecialOfferPurchaseHandler(offer, location), location, std::move(presented),
            std::move(finished));
}

void MainHubPresentations::ShowRemoteOffer(engine::Transform* positionReference, const metagame::RemoteOffer& offer,
                                           const std::string& location, Callback presented, Callback finished) {
  ShowOffer(positionReference, std::make_shared<const metagame::RemoteOffer>(offer),
            deps_.screens.CreateRemoteOfferPurchaseHandler(offer, location), location, std::move(presented),
            std::move(finished));
}

void MainHubPresentations::ShowArenaOffer(engine::Transform* positionReference,
                                          const metagame::ArenaOfferPackData& offer, const std::string& location,
                                          Callback presented, Callback finished) {
  ShowOffer(positionReference, std::make_shared<const metagame::ArenaOfferPackData>(offer),
            deps_.screens.CreateArenaOfferPurchaseHandler(offer, location), location, std::move(presented),
            std::move(finished));
}

void MainHubPresentations::PresentPiggyBank(Callback callback, Callback finished) {
  TriggerPiggyBankPopup(std::move(finished));
  Run(callback);
}

void MainHubPresentations::TriggerPiggyBankPopup(Callback finished) {
  // Applies the shop and match limits of CanShowOffersAutomatically but does not consult
  // EnableOffers, so switching offers off does not stop the piggy bank popups.
  const core::RemoteConfigPtr remote = deps_.configuration.RemoteConfig();
  // A locked shop or too few matches hold back the marked offer too.
  if (!deps_.playerCache.IsShopUnlocked() ||
      deps_.playerCache.TotalMatches() < remote->MinimumMatchesToShowAutomaticPopupOffers()) {
    Run(finished);
    return;
  }
  // A marked offer goes first; the bank's own popup waits for a later call.
  if (TriggerPiggyBankContextualOfferIfNeeded(finished)) return;
  ShowPiggyBankOffer(kAutomaticLocation, nullptr, std::move(finished));
}

bool MainHubPresentations::TriggerPiggyBankContextualOfferIfNeeded(const Callback& finished) {
  metagame::IShopCacheReadonly& shop = deps_.shopCache;
  if (!shop.PiggyBankContextualOffer() || shop.HasSeenPiggyBankContextualOfferPopup()) return false;
  // Seen once queued, so a second call before it shows queues no second popup.
  if (ShowPiggyBankPopup(MainHubViewController::Location, PiggyBankPopupMode::Offer, nullptr, finished)) {
    shop.SeenPiggyBankContextualOfferPopup();
  }
  // True also when the popup could not be made: `finished` has run by then, so the caller must not
  // go on to the standard popup. The offer stays unseen in that case and is tried again on a later
  // call.
  return true;
}

void MainHubPresentations::ShowPiggyBankOffer(const std::string& location, Callback presented, Callback finished) {
  ShowPiggyBankPopup(location, PiggyBankPopupMode::Standard, std::move(presented), std::move(finished));
}

bool MainHubPresentations::ShowPiggyBankPopup(const std::string& location, PiggyBankPopupMode mode, Callback presented,
                                              Callback finished) {
  const std::shared_ptr<IPiggyBankPopupViewController> popup =
      deps_.screens.CreatePiggyBankPopupViewController(deps_.hub.Wallet(), location, mode);
  if (!popup) {
    Run(finished);
    return false;
  }
  // The buy callback shares ownership of the use case, which keeps it alive as long as the popup
  // holds the callback. The popup itself is held weakly, as it would otherwise own itself.
  std::shared_ptr<IBuyPiggyBankUseCase> buy = deps_.screens.CreateBuyPiggyBankUseCase(deps_.hub, location);
  popup->SetCallbacks(std::move(presented), std::move(finished),
                      [buy, weak = std::weak_ptr<IPiggyBankPopupViewController>(popup)] {
                        const std::shared_ptr<IPiggyBankPopupViewController> shown = weak.lock();
                        if (!buy || !shown) return;
                        // Read at the time of purchase, so it matches where the popup is then.
                        // Just x and y are passed on.
                        const engine::Vector3 position = PositionOf(*shown);
                        buy->Buy(*shown, engine::Vector2{position.x, position.y});
                      });
  deps_.hub.PresentViewController(popup);
  return true;
}

void MainHubPresentations::PresentDoubleLossOffer(Callback callback, Callback finished) {
  ShowDoubleLossOffer(std::move(finished));
  Run(callback);
}

void MainHubPresentations::ShowDoubleLossOffer(Callback finished) {
  const std::shared_ptr<IDoubleLossOfferViewController> screen =
      deps_.screens.CreateDoubleLossOfferViewController(deps_.oneTimeOfferCache.GetTourId(), deps_.hub);
  if (!screen) {
    Run(finished);
    return;
  }
  const engine::Vector3 position = PositionOf(*screen);
  screen->SetCallbacks(
      [this, hub = hub_, position](int32_t coins) {
        if (hub.expired()) return;
        // The animation starts from the balance before the prize, which relies on the cache
        // already including it: with 1500 in the cache and 500 coins won, it starts at 1000 and
        // adds 500.
        deps_.hub.Wallet().RunCoinsAnimation(deps_.playerCache.SoftCurrency() - coins, coins, position, nullptr);
      },
      std::move(finished));
  deps_.hub.PresentViewController(screen);
}

// ---- League, tournament ----

void MainHubPresentations::PresentFinishing(const std::shared_ptr<IFinishingViewController>& screen, Callback callback,
                                            Callback finished) {
  // Set before presenting, so the screen has its callback by the time it is shown. It is passed as
  // a copy because PresentOrFinish still needs `finished` for the null case.
  if (screen) screen->SetFinishedPresentingCallback(finished);
  if (PresentOrFinish(screen, finished)) Run(callback);
}

void MainHubPresentations::PresentChangeLeague(Callback callback, Callback finished) {
  PresentFinishing(deps_.screens.CreateLeagueTransitionViewController(deps_.hub), std::move(callback),
                   std::move(finished));
}

void MainHubPresentations::PresentTournamentTransition(Callback callback, Callback finished) {
  PresentFinishing(
      deps_.screens.CreateTournamentTransitionViewController(deps_.hub, deps_.tournamentCache.SignedTournament()),
      std::move(callback), std::move(finished));
}

void MainHubPresentations::PresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t previousPosition,
                                               int32_t currentPosition, Callback callback, Callback finished) {
  const std::shared_ptr<ILeagueRankingUpViewController> screen = deps_.screens.CreateLeagueRankingUpViewController();
  if (!screen) {
    Run(finished);
    return;
  }
  // Setup takes the current position before the previous one, the reverse of this method and of
  // the analytics call below. Moving from 3 to 1 passes 1, then 3; both are int32_t, so the
  // compiler would not notice a swap.
  screen->Setup(ranking, currentPosition, previousPosition, [close = Closer(screen), finished = std::move(finished)] {
    const Callback done = finished;  // closing destroys this callback
    close();
    Run(done);
  });
  // Reported when the screen is handed to the hub, not when the player closes it. Without a screen
  // nothing is reported.
  deps_.analytics.RankingChangeAfterMatch(previousPosition, currentPosition);
  deps_.hub.PresentViewController(screen);
  Run(callback);
}

// ---- Bags ----

void MainHubPresentations::ShowUnexpectedError(const std::string& code) {
  deps_.sceneWireframe.ShowMessage(deps_.texts.GetLocalizedString("generic_error", {code}), nullptr);
}

void MainHubPresentations::PresentPendingChests(Callback callback, Callback finished) {
  TriggerPendingChest(std::move(finished));
  Run(callback);
}

// Opens one chest per screen and calls itself when that screen closes. With two chests pending,
// the third call finds none and runs `finished`, once for the whole chain. This relies on
// HasPendingChest turning false after the last chest is collected.
void MainHubPresentations::TriggerPendingChest(Callback finished) {
  const std::shared_ptr<IBagOpenViewController> screen =
      deps_.bagCache.HasPendingChest() ? deps_.screens.CreateBagOpenViewController() : nullptr;
  if (!screen) {
    Run(finished);
    return;
  }
  const std::weak_ptr<IBagOpenViewController> weak = screen;
  // The prize can arrive after the player has left, so both the screen and the hub are checked
  // before either is used.
  const auto success = [this, hub = hub_, weak, finished](const metagame::BagPrize& prize) {
    const std::shared_ptr<IBagOpenViewController> shown = weak.lock();
    if (!shown || hub.expired()) return;
    deps_.analytics.OpenPendingBag(prize, kPendingChestPrefix);
    shown->ShowDrawnPrizes(
        prize, [close = Closer(shown), next = WhileHub([this, finished] { TriggerPendingChest(finished); })] {
          close();
          next();
        });
  };
  // A failure ends the chain: it runs `finished` instead of calling TriggerPendingChest again, so
  // a chest that cannot be collected is not requested over and over.
  const auto failure = [this, hub = hub_, finished](const std::string& code) {
    if (hub.expired()) return;
    ShowUnexpectedError(code);
    Run(finished);
  };
  screen->Setup(
      [&client = deps_.bagsClient, success, failure] {
        // Collecting starts when the screen calls this function, not while the popup is being set
        // up. The returned bag describes what to show, while the prize comes separately through
        // `success`.
        const std::optional<metagame::MatchBag> bag = client.CollectPendingChest(success, failure);
        return bag ? BagData(*bag, 0) : BagData(std::string());
      },
      [&client = deps_.bagsClient](const metagame::BagPrize& prize) {
        client.ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  deps_.hub.PresentViewController(screen);
}

void MainHubPresentations::PresentInterruptedBag(Callback callback, Callback finished) {
  TriggerInterruptedBag(std::move(finished));
  Run(callback);
}

// Chains like TriggerPendingChest, one bag per screen, until the cache reports no interrupted bag.
// The cache therefore has to drop a bag once it is dealt with, or the same one would come up
// again.
void MainHubPresentations::TriggerInterruptedBag(Callback finished) {
  const metagame::OpeningBag* next =
      deps_.bagCache.HasInterruptedBagToOpen() ? deps_.bagCache.NextOpeningBagInQueue() : nullptr;
  const std::shared_ptr<IBagOpenViewController> screen = next ? deps_.screens.CreateBagOpenViewController() : nullptr;
  if (!screen) {
    Run(finished);
    return;
  }
  // Copied because `next` points to an entry owned by the cache, whose queue may change while the
  // screen is open.
  const metagame::OpeningBag bag = *next;
  const std::weak_ptr<IBagOpenViewController> weak = screen;
  // The reward is already stored in the bag, so nothing is collected here. The first function
  // reports the opening and describes the bag, the second applies the rewards, and the last shows
  // the stored prize.
  screen->Setup(
      [&analytics = deps_.analytics, bag] {
        analytics.OpenPendingBag(bag.Reward(), kInterruptedChestPrefix);
        return BagData(bag.ContentType(), bag.ContentType(), bag.RerollsLeft());
      },
      [&client = deps_.bagsClient](const metagame::BagPrize& prize) {
        client.ApplyOpeningChestRewards(prize, nullptr);
      },
      [this, hub = hub_, weak, bag, finished] {
        const std::shared_ptr<IBagOpenViewController> shown = weak.lock();
        if (!shown || hub.expired()) return;
        shown->ShowDrawnPrizes(bag.Reward(), [close = Closer(shown),
                                              again = WhileHub([this, finished] { TriggerInterruptedBag(finished); })] {
          close();
          again();
        });
      });
  deps_.hub.PresentViewController(screen);
}

// ---- Season ----

void MainHubPresentations::PresentSeasonStart(Callback /*callback*/, Callback finished) {
  // `callback` is not run by the season methods, so callers have to wait for `finished`.
  PresentSeasonPopup(true, std::move(finished));
}

void MainHubPresentations::PresentSeasonEnd(Callback /*callback*/, Callback finished) {
  PresentSeasonPopup(false, std::move(finished));
}

void MainHubPresentations::PresentSeasonPopup(bool start, Callback finished) {
  const metagame::PlayerSeason* season = deps_.seasonCache.CurrentSeason();
  const std::shared_ptr<IBattlePassSubscriberPopupViewController> popup =
      season ? deps_.screens.CreateBattlePassSubscriberPopupViewController(*season) : nullptr;
  // No current season and no popup from the factory end the same way: `finished` runs at once and
  // neither analytics nor the seen flags are touched.
  if (!popup) {
    Run(finished);
    return;
  }
  if (start) {
    popup->WithSeasonStart();
  } else {
    popup->WithSeasonEnd();
  }
  const PopupType kind =
      start ? PopupType::BattlePassSubscriberPopupWithSeasonStart : PopupType::BattlePassSubscriberPopupWithSeasonEnd;
  telemetry::IAnalytics& analytics = deps_.analytics;
  popup->SetupPopupActionClick([&analytics, kind](const std::string& clickType) {
    analytics.SubscriptionPopupClick(kSeasonLocation, clickType, kind, true);
  });
  // Sent when the popup is queued, whereas the seen flag below waits until it is raised. A popup
  // that is queued but not raised is thus reported yet still counts as unseen.
  analytics.SubscriptionPopupShow(kSeasonLocation, start ? "PresentSeasonStart" : "PresentSeasonEnd", kind, true);
  // Read again when raised: a queued popup may show after the cache has replaced the season.
  popup->Presented()
      .Subscribe([&seasons = deps_.seasonCache, start] {
        const metagame::PlayerSeason* current = seasons.CurrentSeason();
        if (!current) return;
        if (start) {
          current->SetSeenSeasonStart(true);
        } else {
          current->SetSeenSeasonEnd(true);
        }
      })
      .Release();
  popup->SetupCallback([&analytics, kind, close = Closer(popup), finished = std::move(finished)] {
    // Closing destroys this callback: what runs after is copied first.
    telemetry::IAnalytics& sent = analytics;
    const auto closedKind = kind;
    const Callback done = finished;
    close();
    sent.SubscriptionPopupClose(kSeasonLocation, closedKind, true);
    Run(done);
  });
  deps_.hub.PresentViewController(popup);
}

void MainHubPresentations::PresentPreviousSeasonRewards(Callback /*callback*/, Callback finished) {
  const metagame::PlayerSeason* previous = deps_.seasonCache.PreviousSeason();
  const std::shared_ptr<IBattlePassViewController> screen =
      previous ? deps_.screens.CreatePendingSeasonBattlePassViewController(*previous, deps_.hub.Wallet()) : nullptr;
  // Without a previous season there are no rewards to show, and the sequence moves straight on.
  if (!screen) {
    Run(finished);
    return;
  }
  screen->SetupCallbacks([close = Closer(screen), finished = std::move(finished)] {
    const Callback done = finished;  // closing destroys this callback
    close();
    Run(done);
  });
  deps_.hub.PresentViewController(screen);
}

// ---- Champion badge, maxed-card trade ----

void MainHubPresentations::PresentChampionBadgePopup(Callback callback, Callback finished) {
  const metagame::IChampionBadgeCacheReadonly& badge = deps_.championBadgeCache;
  // An expired badge still gets its popup while the last chance is unused. Expired with the chance
  // used, or no badge at all, shows nothing, though both callbacks run regardless.
  if (badge.HasBadge() && (!badge.IsExpired() || !badge.UsedLastChance())) {
    if (const std::shared_ptr<IChampionBadgePopupViewController> popup =
            deps_.screens.CreateChampionBadgePopupViewController(deps_.hub)) {
      popup->Setup(Closer(popup), MainHubViewController::Location);
      deps_.hub.PresentViewController(popup);
    }
  }
  Run(callback);
  // Not at close: the chooser's next step runs behind the popup, its screens wait in the queue.
  Run(finished);
}

void MainHubPresentations::PresentMaxedTradeCardAvailablePopup(Callback finished) {
  if (const std::shared_ptr<IMaxedCardTradeAvailablePopupViewController> popup =
          deps_.screens.CreateMaxedCardTradeAvailablePopupViewController(deps_.hub)) {
    // The popup receives just its closer: as with the champion badge, `finished` runs right below
    // and does not wait for the player to close it.
    popup->Setup(Closer(popup));
    deps_.hub.PresentViewController(popup);
  }
  Run(finished);
}

void MainHubPresentations::PresentMaxedCardShopSection() {
  const int32_t index = deps_.hub.TabIndex(kShopTabName);
  // A negative index means the hub has no such tab, and the shown tab is left as it is.
  if (index < 0) return;
  const TabBarItemViewControllerPtr& tab = deps_.hub.ViewControllerAtIndex(index);
  const auto shop = std::dynamic_pointer_cast<IMainHubShopTabViewController>(tab);
  // Must be compared before Show, which changes the shown tab; afterwards the shop would look as
  // if it had been open already.
  const bool fromExternalView = deps_.hub.ShownViewController() != tab;
  deps_.hub.Show(index);
  // If the tab is of another type the cast gives null: the tab is still shown, just without
  // scrolling.
  if (shop) shop->ScrollToMaxedCard(fromExternalView);
}

}  // namespace main_hub
