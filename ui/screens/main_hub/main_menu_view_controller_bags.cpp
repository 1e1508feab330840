// The home tab's match-bag slots and the openings of match bags.

#include <memory>
#include <string>
#include <utility>

#include "core/string_extensions.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/metagame_utils.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"

namespace main_hub {

namespace {

// Passed to RestartMonitor just before a bag screen is presented. FinishBagOpening passes
// kHomeSource once that screen has closed, so the two calls come in pairs around a successful
// match-bag or free-bag opening.
constexpr const char* kOpenBagSource = "OpenBag";
// The two menu labels are different strings for different events: this one goes with forced
// openings and the gems popup, the next with the speed-up button. Merging them would change what
// analytics receives.
constexpr const char* kMenuLocation = "Menu";
constexpr const char* kMainMenuLocation = "MainMenu";
// These two reasons separate the cancelled forced openings: the first is sent before a request is
// made, the second after a request has failed.
constexpr const char* kNotEnoughGems = "NotEnoughGems";
constexpr const char* kServerError = "ServerError";
constexpr const char* kForceOpenVariation = "ForceOpenMatchBag";
// The free bag screen is described by this type alone, since no match-bag slot stands behind it.
constexpr const char* kFreeBagType = "sponsor";

}  // namespace

// Guards the bag methods below. TourName and ContentInfo dereference these services without a
// check of their own, so their callers must have passed this test first.
bool MainMenuViewController::HasBagServices() const {
  return deps_.bagsClient && deps_.bagsConfig && deps_.toursConfig && deps_.bagAssets && deps_.clock;
}

// Turns a slot index into a pointer, or null when the index is negative or past the end. With four
// bags, 3 is the last valid index and 4 gives null. The pointer leads into the cache's own vector,
// so callbacks keep the index and look the bag up again instead of holding the pointer.
const metagame::MatchBag* MainMenuViewController::MatchBagAt(int32_t index) const {
  const std::vector<metagame::MatchBag>& bags = deps_.bagCache.MatchBags();
  return index >= 0 && static_cast<size_t>(index) < bags.size() ? &bags[static_cast<size_t>(index)] : nullptr;
}

// Needs toursConfig to be set. The label is a localized text with the tour's number as its single
// argument, not the tour's id.
std::string MainMenuViewController::TourName(const std::string& tourId) const {
  services::LocalizationArguments arguments;
  arguments.push_back(std::to_string(deps_.toursConfig->GetTourById(tourId).TourNumber()));
  return deps_.texts.GetLocalizedString("tour_label", arguments);
}

// Lays out one cell per cached bag. An empty or new bag is dealt with first and skips the rest of
// the loop; the others are drawn by their state at the current clock time.
void MainMenuViewController::SetupMatchBags() {
  if (!HasBagServices()) return;
  MainMenuView* view = TView();
  const std::vector<metagame::MatchBag>& bags = deps_.bagCache.MatchBags();
  for (int32_t i = 0; i < static_cast<int32_t>(bags.size()); ++i) {
    BagViewCell* cell = view->GetMatchBagViewAtIndex(i);
    // The view may have fewer cells than the cache has bags; a bag without a cell is passed over
    // and the later ones still get their turn.
    if (!cell) continue;
    const metagame::MatchBag& bag = bags[static_cast<size_t>(i)];
    if (bag.IsEmpty()) {
      cell->SetupEmptyLayout([this] { ClickEmptyMatchBag(); });
      continue;
    }
    const assets::BagAssetsPtr art = deps_.bagAssets->GetBagAssetsByType(bag.Type());
    // A type without art still gets a full layout, with a default sprite.
    const BagViewCell::BagSprite sprite = art ? art->bagSprite : BagViewCell::BagSprite{};
    const int64_t total = deps_.bagsConfig->GetTotalSecondsToOpen(bag.Type());
    const std::string tourName = TourName(bag.TourId());
    // Captures the slot index, so a tap acts on the bag that is in the slot at that moment, not on
    // the one drawn here.
    const auto locked = [this, i] { ClickLockedMatchBag(i); };
    const bool canUnlock = !deps_.bagCache.IsAlreadyUnlocking();
    // Tested ahead of the state, because a new bag gets the animated layout whatever GetBagState
    // would say. It is then reported as no longer new, and the switch is skipped.
    if (bag.IsNew()) {
      cell->AnimateLockedLayout(sprite, tourName, total, locked, canUnlock);
      deps_.bagsClient->MarkBagNotNew(i, nullptr);
      continue;
    }
    switch (bag.GetBagState(*deps_.clock)) {
      case metagame::MatchBagState::Collect:
        cell->SetupUnlocked(sprite, tourName, [this, i] { OpenMatchBag(i); });
        break;
      case metagame::MatchBagState::Opening: {
        const BagViewCell::Action open = [this, i] { OpenMatchBag(i); };
        // An opening bag needs both ways forward: the tap that shows its details while time
        // remains, and a switch to the unlocked layout, with the opening tap, when the wait is
        // over.
        cell->SetupUnlockingLayout(
            *deps_.bagsConfig, sprite, CanSpeedUpChestAt(i), locked,
            [this, i] {
              // The remaining time is worked out from the cache on each call, so a changed unlock
              // time shows up without a new setup. A slot that no longer exists counts as 0
              // seconds.
              const metagame::MatchBag* shown = MatchBagAt(i);
              return shown ? metagame::MetagameUtils::SecondsToCollect(shown->UnlockAt(), *deps_.clock) : 0;
            },
            [cell = engine::Weak<BagViewCell>(cell), sprite, tourName, open] {
              if (BagViewCell* shown = cell.Get()) shown->SetupUnlocked(sprite, tourName, open);
            });
        break;
      }
      case metagame::MatchBagState::ReadyToOpen:
        cell->SetupLockedLayout(sprite, tourName, total, locked, canUnlock);
        break;
      case metagame::MatchBagState::Empty:
        break;
    }
  }
}

// All conditions must hold: a bag in the slot, an ad service that allows speed-ups, and neither
// the daily nor the per-bag limit reached. The bag's state is not part of the answer, so callers
// that need an opening bag check that themselves.
bool MainMenuViewController::CanSpeedUpChestAt(int32_t index) const {
  const metagame::MatchBag* bag = MatchBagAt(index);
  return bag && deps_.ads.CanSpeedUpBags() && !deps_.bagCache.SpeedUpDailyLimitReached() &&
         !deps_.bagCache.SpeedUpPerBagLimitReached(*bag);
}

void MainMenuViewController::ClickEmptyMatchBag() {
  deps_.sceneWireframe.ShowMessage(deps_.texts.GetLocalizedString("overlay_empty_match_bag", {}), nullptr);
}

// Gathers all the popup needs by value, so the popup does not depend on the cached bag. Callers
// check HasBagServices first, as the configs and assets are dereferenced here.
BagContentViewInfo MainMenuViewController::ContentInfo(const metagame::MatchBag& bag) const {
  BagContentViewInfo info;
  info.IsEmpty = bag.IsEmpty();
  info.Sprite = deps_.bagAssets->GetBagSprite(bag.Type());
  info.TourName = core::ToInvariantTitleCase(TourName(bag.TourId()));
  info.TimeToOpen = bag.UnlockAt();
  info.TotalTimeToOpen = deps_.bagsConfig->GetTotalSecondsToOpen(bag.Type());
  const assets::BagAssetsPtr art = deps_.bagAssets->GetBagAssetsByType(bag.Type());
  services::LocalizationArguments name;
  name.push_back(art ? deps_.texts.GetLocalizedString(art->nameKey, {}) : std::string());
  info.BagDisplayName = deps_.texts.GetLocalizedString("bag_shop_cell_title", name);
  info.TourId = bag.TourId();
  return info;
}

// Opens the details popup for a slot. The popup gets two actions of the tab, forcing the bag open
// and refreshing the cell, and each closes the popup before it runs.
void MainMenuViewController::ClickLockedMatchBag(int32_t index) {
  const metagame::MatchBag* bag = MatchBagAt(index);
  if (!bag || !HasBagServices()) return;
  const std::shared_ptr<IBagContentViewController> popup =
      deps_.viewControllerFactory.CreateBagContentViewController(deps_.wallet.get());
  if (!popup) return;
  BagContentViewInfo info = ContentInfo(*bag);

  // The callbacks below are stored by the popup. A shared pointer in them would make the popup own
  // itself and never be freed, hence the weak one.
  const std::weak_ptr<IBagContentViewController> weak = popup;
  const auto close = [weak] {
    if (const auto shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
  popup->Setup(
      std::move(info), *deps_.bagsConfig, bag->Type(), index, deps_.bagCache.IsAlreadyUnlocking(),
      [close, open = WhileAlive([index](MainMenuViewController& tab) { tab.ForceOpenMatchBag(index); })] {
        // Closing comes first, so the bag screen or the gems popup that ForceOpenMatchBag may
        // present does not come up over this popup.
        close();
        open();
      },
      [close, refresh = WhileAlive([index](MainMenuViewController& tab) {
                // Everything is read again here, since the bag may have started to open, or the
                // speed-up limits may have been reached, while the popup was up.
                const metagame::MatchBag* shown = tab.MatchBagAt(index);
                if (!shown) return;
                const bool canSpeedUp = tab.CanSpeedUpChestAt(index);
                const bool opening = shown->GetBagState(*tab.deps_.clock) == metagame::MatchBagState::Opening;
                if (BagViewCell* cell = tab.TView()->GetMatchBagViewAtIndex(index)) {
                  cell->SetSpeedUpVisibility(opening && canSpeedUp);
                }
                if (canSpeedUp) tab.deps_.analytics.ShowSpeedUpButton(kMainMenuLocation);
              })] {
        close();
        refresh();
      },
      nullptr);
  deps_.hub.PresentViewController(popup);
}

// Checks that a slot may be opened and freezes its numbers in one value, so that the analytics
// sent before and after the server's reply agree. Returns nothing for a missing or empty bag, for
// missing services, or while another opening is scheduled.
std::optional<MainMenuViewController::MatchBagOpening> MainMenuViewController::TakeMatchBagOpening(
    int32_t index) const {
  const metagame::MatchBag* bag = MatchBagAt(index);
  if (!bag || bag->IsEmpty() || !HasBagServices() || HasScheduledBagOpening()) return std::nullopt;
  const metagame::MatchBagConfigPtr config = deps_.bagsConfig->GetMatchBagConfigWithType(bag->Type());
  const metagame::MatchBagState state = bag->GetBagState(*deps_.clock);
  MatchBagOpening opening;
  opening.index = index;
  opening.type = bag->Type();
  opening.tourId = bag->TourId();
  opening.initialSeconds = config ? config->SecondsToOpen() : 0;
  // A bag whose unlocking has not begun has its whole time left. With a configured 10800 seconds,
  // a ReadyToOpen bag gives 10800 of 10800, while an Opening one that is due in an hour gives 3600
  // of 10800.
  opening.secondsRemaining = state == metagame::MatchBagState::ReadyToOpen
                                 ? opening.initialSeconds
                                 : metagame::MetagameUtils::SecondsToCollect(bag->UnlockAt(), *deps_.clock);
  opening.cost = config ? metagame::MetagameUtils::GetHardCurrencyAmountToForceOpen(
                              *deps_.bagsConfig, state, bag->UnlockAt(), *config, *deps_.clock)
                        : 0;
  // The prize animation starts from the cell's position, which is read now because the reply
  // arrives later. Without a cell the origin keeps its default.
  if (BagViewCell* cell = TView()->GetMatchBagViewAtIndex(index)) {
    opening.origin = cell->GetTransform().Position();
  }
  return opening;
}

// The unforced path: no price is checked, and the request goes out with forced set to false.
void MainMenuViewController::OpenMatchBag(int32_t index) {
  if (const std::optional<MatchBagOpening> opening = TakeMatchBagOpening(index)) {
    PresentMatchBagOpening(*opening, false);
  }
}

// The gem check sits between taking the opening and presenting it, so a player who cannot pay
// never reaches the bag screen and no request is sent.
void MainMenuViewController::ForceOpenMatchBag(int32_t index) {
  const std::optional<MatchBagOpening> opening = TakeMatchBagOpening(index);
  if (!opening) return;
  if (RefuseForceOpenWithoutGems(*opening)) return;
  PresentMatchBagOpening(*opening, true);
}

// Returns true when the opening must stop. A balance equal to the price is enough: at a cost of
// 30, a player with 30 gems goes on, and one with 29 gets both cancel events and the gems popup.
bool MainMenuViewController::RefuseForceOpenWithoutGems(const MatchBagOpening& opening) {
  if (deps_.playerCache.HardCurrency() >= opening.cost) return false;
  deps_.analytics.CancelBuyBagForcedOpen(opening.type, opening.cost, kNotEnoughGems, kMenuLocation);
  deps_.analytics.CancelBuyOpenBagNow(opening.type, opening.tourId, opening.secondsRemaining, opening.initialSeconds,
                                      opening.cost, deps_.bagCache.IsAnotherAlreadyUnlocking(opening.index),
                                      kNotEnoughGems);
  ShowGemsPromotionPopup(opening.cost);
  return true;
}

// Builds the bag screen and the callbacks that carry the opening through: request, prizes,
// closing. The index must still be valid, as the bag is dereferenced at once; both callers have
// just checked it through TakeMatchBagOpening.
void MainMenuViewController::PresentMatchBagOpening(const MatchBagOpening& opening, bool forced) {
  const std::shared_ptr<IBagOpenViewController> screen = deps_.viewControllerFactory.CreateBagOpenViewController();
  if (!screen) return;
  RestartMonitor(kOpenBagSource);
  const std::weak_ptr<IBagOpenViewController> weak = screen;
  // A copy, because the screen asks for its data later, when the cached bag may have changed.
  const metagame::MatchBag bag = *MatchBagAt(opening.index);
  // Read before the request, so success and failure report the situation in which the player chose
  // to open the bag.
  const bool another = deps_.bagCache.IsAnotherAlreadyUnlocking(opening.index);

  const auto success = [this, alive = std::weak_ptr<bool>(alive_), weak, opening, forced, another](
                           const metagame::BagPrize& prize, int32_t gemsSpent) {
    const std::shared_ptr<IBagOpenViewController> shown = weak.lock();
    // The reply can outlive both the screen and the tab. The token has to be tested before any
    // member is touched, as `this` may dangle once it has expired.
    if (!shown || alive.expired()) return;
    telemetry::IAnalytics& analytics = deps_.analytics;
    analytics.IncrementOpenedMatchBagCount();
    if (forced) analytics.BuyBagForcedOpen(opening.type, opening.cost, kMenuLocation);
    analytics.OpenBag(opening.type, opening.tourId, prize.HardCurrency(), prize.SoftCurrency(), prize.Items(),
                      metagame::MetagameCacheUtils::GetNewAcquiredCardsOnAddedDeck(deps_.inventory, prize.Items()),
                      opening.secondsRemaining, opening.initialSeconds);
    if (forced) {
      analytics.BuyOpenBagNow(opening.type, opening.tourId, opening.secondsRemaining, opening.initialSeconds, gemsSpent,
                              another);
      // Spending is reported as a negative change, so 30 gems spent gives -30. An opening that
      // cost nothing sends no variation.
      if (gemsSpent > 0) analytics.GemsVariation(-gemsSpent, kForceOpenVariation);
    }
    shown->ShowDrawnPrizes(prize, [this, alive, weak, prize, origin = opening.origin] {
      const std::shared_ptr<IBagOpenViewController> opened = weak.lock();
      if (opened && !alive.expired()) FinishBagOpening(*opened, prize, origin);
    });
  };
  // Stays empty for a normal opening, which has no purchase to cancel; BagOpeningFailure skips an
  // empty function.
  std::function<void()> cancelled;
  if (forced) {
    cancelled = [&analytics = deps_.analytics, opening, another] {
      analytics.CancelBuyOpenBagNow(opening.type, opening.tourId, opening.secondsRemaining, opening.initialSeconds,
                                    opening.cost, another, kServerError);
      analytics.CancelBuyBagForcedOpen(opening.type, opening.cost, kServerError, kMenuLocation);
    };
  }
  const auto failure = BagOpeningFailure(weak, std::move(cancelled));
  screen->Setup(
      [this, bag, index = opening.index, forced, success, failure] {
        // The request leaves when the screen invokes this callback, not during Setup. The callback
        // returns the bag's data straight away, and the prizes follow through `success`.
        deps_.bagsClient->CollectBagPrize(index, forced, success, failure, *deps_.clock);
        return BagData(bag, 0);
      },
      [client = deps_.bagsClient](const metagame::BagPrize& prize) {
        client->ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  deps_.hub.PresentViewController(screen);
}

// Runs after the prizes have been shown. The screen is gone before the coins and gems fly, so the
// wallet animation plays on the home tab.
void MainMenuViewController::FinishBagOpening(IBagOpenViewController& screen, const metagame::BagPrize& prize,
                                              engine::Vector3 origin) {
  screen.DismissViewController();
  screen.Destroy();
  RestartMonitor(kHomeSource);
  FlyPrizeIn(prize, origin);
}

void MainMenuViewController::FlyPrizeIn(const metagame::BagPrize& prize, engine::Vector3 origin) {
  if (!deps_.wallet) return;
  // The start value is the balance minus the prize, which takes the prize as already added to the
  // balance. With 500 coins after a prize of 120, the counter starts at 380 and gains 120.
  deps_.wallet->RunCoinsAnimation(deps_.playerCache.SoftCurrency() - prize.SoftCurrency(), prize.SoftCurrency(), origin,
                                  nullptr);
  deps_.wallet->RunGemsAnimation(deps_.playerCache.HardCurrency() - prize.HardCurrency(), prize.HardCurrency(), origin,
                                 nullptr);
}

// Gives the view two unlock times, that of the next free bag and that of the last one; a missing
// bag is passed as 0.
void MainMenuViewController::SetupFreeBags() {
  FreeBagView* view = TView()->GetFreeBagView();
  if (!view || !deps_.clock) return;
  const metagame::FreeBag* next = deps_.bagCache.ClosestToOpenFreeBag();
  const metagame::FreeBag* farthest = deps_.bagCache.FarthestToOpenFreeBag();
  view->Setup(
      next ? next->UnlockAt() : 0, farthest ? farthest->UnlockAt() : 0, [this] { OpenFreeBag(); }, *deps_.clock);
}

void MainMenuViewController::OpenFreeBag() {
  if (!HasBagServices() || HasScheduledBagOpening()) return;
  if (deps_.bagCache.AvailableFreeChests() < 1) {
    services::LocalizationArguments arguments;
    // Whole hours, rounded down by the integer division: 14400 seconds read as 4, and 5400 as 1.
    arguments.push_back(std::to_string(deps_.bagsConfig->GetFreeBagConfig().ClaimInterval() / 3600));
    deps_.sceneWireframe.ShowMessage(deps_.texts.GetLocalizedString("overlay_sponsor_bag", arguments), nullptr);
    return;
  }
  const std::shared_ptr<IBagOpenViewController> screen = deps_.viewControllerFactory.CreateBagOpenViewController();
  if (!screen) return;
  FreeBagView* view = TView()->GetFreeBagView();
  // Taken before the screen comes up, for the prize animation at the end; without the view it
  // falls back to a default vector.
  const engine::Vector3 origin = view ? view->GetTransform().Position() : engine::Vector3{};
  RestartMonitor(kOpenBagSource);
  const std::weak_ptr<IBagOpenViewController> weak = screen;
  const auto success = [this, alive = std::weak_ptr<bool>(alive_), weak, origin](const metagame::BagPrize& prize) {
    const std::shared_ptr<IBagOpenViewController> shown = weak.lock();
    if (!shown || alive.expired()) return;
    deps_.analytics.OpenFreeBag(prize.SoftCurrency(), prize.HardCurrency(), prize.Items());
    shown->ShowDrawnPrizes(prize, [this, alive, weak, prize, origin] {
      const std::shared_ptr<IBagOpenViewController> opened = weak.lock();
      if (opened && !alive.expired()) FinishBagOpening(*opened, prize, origin);
    });
  };
  screen->Setup(
      [this, success, failure = BagOpeningFailure(weak, nullptr)] {
        // The free bag goes through its own request, with no index, price or forced flag, and
        // shares the failure and closing steps with match bags.
        deps_.bagsClient->CollectFreeChest(success, failure);
        return BagData(kFreeBagType);
      },
      [client = deps_.bagsClient](const metagame::BagPrize& prize) {
        client->ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  deps_.hub.PresentViewController(screen);
}

// Makes the error handler shared by the match, free and quest bags. `before` runs ahead of the
// error message and may be empty; forced openings use it for their cancel events.
std::function<void(const std::string&)> MainMenuViewController::BagOpeningFailure(
    std::weak_ptr<IBagOpenViewController> screen, std::function<void()> before) {
  return [this, alive = std::weak_ptr<bool>(alive_), screen = std::move(screen),
          before = std::move(before)](const std::string& code) {
    // This test also protects `before`, whose captured analytics reference comes from the tab's
    // dependencies.
    if (alive.expired()) return;
    if (before) before();
    ShowUnexpectedError(code);
    // The screen cannot close without prizes: it goes, so the queue goes on.
    if (const std::shared_ptr<IBagOpenViewController> shown = screen.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
}

// Shows the price the player could not pay. Its close callback holds the popup weakly, since the
// popup stores that callback itself.
void MainMenuViewController::ShowGemsPromotionPopup(int32_t gemCost) {
  const std::shared_ptr<IGemsPromotionViewController> popup =
      deps_.viewControllerFactory.CreateGemsPromotionViewController(deps_.wallet.get());
  if (!popup) return;
  popup->SetupView(gemCost, kMenuLocation);
  popup->SetupCallbacks(
      [weak = std::weak_ptr<IGemsPromotionViewController>(popup)] {
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
      },
      nullptr);
  deps_.hub.PresentViewController(popup);
}

}  // namespace main_hub
