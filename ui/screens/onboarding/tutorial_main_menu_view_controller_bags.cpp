// The tutorial home tab's match bags: the first-bag highlight, the bag info
// popup with the overlay on the button to press, and the tutorial openings.

#include <memory>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"

namespace onboarding {

namespace {

using metagame::Tutorials;

// These two labels go to analytics only, on the forced opening path.
constexpr const char* kMenuLocation = "Menu";
constexpr const char* kForceOpenVariation = "ForceOpenMatchBag";

}  // namespace

void TutorialMainMenuViewController::SetupMatchBags() {
  // The regular tab draws every slot first; the loop below only corrects those that cannot be
  // shown, so the order matters.
  main_hub::MainMenuViewController::SetupMatchBags();
  main_hub::MainMenuView* view = TView();
  if (!HasBagServices() || !view) return;
  const std::vector<metagame::MatchBag>& bags = d().bagCache.MatchBags();
  for (int32_t i = 0; i < static_cast<int32_t>(bags.size()); ++i) {
    const metagame::MatchBag& bag = bags[static_cast<size_t>(i)];
    main_hub::BagViewCell* cell = view->GetMatchBagViewAtIndex(i);
    if (!cell || bag.IsEmpty()) continue;
    // Both lookups must succeed: a type with art but no config, or the reverse, is drawn empty as
    // well.
    if (d().bagAssets->GetBagAssetsByType(bag.Type()) && d().bagsConfig->GetMatchBagConfigWithType(bag.Type())) {
      continue;
    }
    core::Logger::LogError("Bag slot {index} of type {type} has no art or config: drawn empty", i, bag.Type());
    // Replaces the layout the regular tab just drew and gives the slot the click action of an
    // empty one.
    cell->SetupEmptyLayout([this] { ClickEmptyMatchBag(); });
  }
}

bool TutorialMainMenuViewController::IsUpgradeTutorialBagOpening() const {
  // Read from the cache at each call, so the answer turns false as soon as the step is finished.
  // Callers that act later ask again instead of keeping an earlier answer.
  return d().tutorialCache.GetCurrentTutorial() == Tutorials::MetagameUpgradeTutorial &&
         StepOf(Tutorials::MetagameUpgradeTutorial) == 0;
}

void TutorialMainMenuViewController::HighlightBag() {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  main_hub::MainMenuView* view = TView();
  ui::Image* background = view ? view->GetBagBg(0) : nullptr;
  // A background implies a view, so `view` can be used below without another check.
  if (!hub || !background) return;
  hub->TutorialOverlay()
      .PrepareHighlightImages(background, view->GetBagTapToUnlock(0))
      .WithHandOffset(kBagHandOffset)
      .WithMessage(Localized(kBagKey))
      .WithMessagePosition(ui::RectTransform::Of(background->GetGameObject()), kBagMessageOffset,
                           DialogAnchorType::Left)
      .Display();
}

void TutorialMainMenuViewController::ClickLockedMatchBag(int32_t index) {
  const metagame::MatchBag* bag = MatchBagAt(index);
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!bag || !hub || !HasBagServices()) return;
  const std::shared_ptr<main_hub::IBagContentViewController> popup =
      d().viewControllerFactory.CreateBagContentViewController(d().wallet.get());
  if (!popup) return;
  // Made once and copied into both button actions, so either one can close the popup.
  const std::function<void()> close = DismissAndDestroyAction(popup);
  const auto check = [weakHub = std::weak_ptr<TutorialMainHubViewController>(hub)] {
    if (const auto shown = weakHub.lock()) shown->CheckTutorialStep();
  };
  // The three actions are, in order, opening the bag now, closing the popup, and an analytics
  // event for starting the unlock during the tutorial step.
  popup->Setup(
      ContentInfo(*bag), *d().bagsConfig, bag->Type(), index, d().bagCache.IsAlreadyUnlocking(),
      [close, open = WhileAlive([index](TutorialMainMenuViewController& tab) {
                // Tested when the button is pressed, not when the popup opened, since the step may
                // have moved on in between.
                if (tab.IsUpgradeTutorialBagOpening()) {
                  tab.d().analytics.OnboardingMetagameBagForceOpen();
                  // This path has no step check here: it comes later, when the prize screen is
                  // dismissed.
                  tab.ForceOpenMatchBag(index);
                  return;
                }
                // The qualified name skips this class's override and goes straight to the regular
                // opening; the step check follows at once.
                tab.MainMenuViewController::ForceOpenMatchBag(index);
                if (const auto shown = tab._hub.lock()) shown->CheckTutorialStep();
              })] {
        // Closing destroys the popup and this action with it: what runs after is copied first.
        const std::function<void()> run = open;
        const std::function<void()> dismiss = close;
        // The popup goes before the opening starts, so the opening screen is not presented over
        // it.
        dismiss();
        run();
      },
      [close, check] {
        // The step is checked while this action still exists. `close` is then copied to a local,
        // because dismissing destroys the popup and the captures with it.
        check();
        const std::function<void()> dismiss = close;
        dismiss();
      },
      WhileAlive([](TutorialMainMenuViewController& tab) {
        if (tab.IsUpgradeTutorialBagOpening()) tab.d().analytics.OnboardingMetagameBagStartOpen();
      }));
  TutorialOverlayViewController& overlay = hub->TutorialOverlay();
  // In the tutorial step the overlay points at the popup's active button, otherwise at its close
  // button. A missing button hands null to the overlay.
  if (IsUpgradeTutorialBagOpening()) {
    engine::GameObject* button = popup->GetActiveButton();
    overlay.PrepareHighlightTransform(button ? ui::RectTransform::Of(*button) : nullptr).Display();
  } else {
    engine::GameObject* button = popup->GetCloseButton();
    overlay.PrepareHighlightImage(button ? button->GetComponent<ui::Image>() : nullptr).Display();
  }
  hub->PresentViewController(popup);
}

void TutorialMainMenuViewController::OpenMatchBag(int32_t index) {
  if (!IsUpgradeTutorialBagOpening()) {
    MainMenuViewController::OpenMatchBag(index);
    return;
  }
  // An empty result means there is nothing to open, and the press ends here.
  if (const std::optional<MatchBagOpening> opening = TakeMatchBagOpening(index)) {
    PresentTutorialBagOpening(*opening, false);
  }
}

void TutorialMainMenuViewController::ForceOpenMatchBag(int32_t index) {
  if (!IsUpgradeTutorialBagOpening()) {
    MainMenuViewController::ForceOpenMatchBag(index);
    return;
  }
  const std::optional<MatchBagOpening> opening = TakeMatchBagOpening(index);
  // The gem check needs the opening's data, so it comes second. When it refuses, no screen is
  // created and the tutorial step stays as it is.
  if (!opening || RefuseForceOpenWithoutGems(*opening)) return;
  PresentTutorialBagOpening(*opening, true);
}

void TutorialMainMenuViewController::PresentTutorialBagOpening(const MatchBagOpening& opening, bool forced) {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  const std::shared_ptr<main_hub::IBagOpenViewController> screen =
      d().viewControllerFactory.CreateBagOpenViewController();
  // Checked before the monitor is restarted, so a failed start leaves the monitor on its current
  // source.
  if (!hub || !screen) return;
  RestartMonitor(kOpenBagTutorialSource);
  // The screen holds the callbacks built below; a strong pointer inside them would keep it alive
  // through itself.
  const std::weak_ptr<main_hub::IBagOpenViewController> weak = screen;
  // A copy, because the callbacks run later, when the cache's slot may already have changed.
  const metagame::MatchBag bag = *MatchBagAt(opening.index);
  // Taken before the opening, so analytics reports the state at the press and not the one after
  // it.
  const bool another = d().bagCache.IsAnotherAlreadyUnlocking(opening.index);
  const std::function<void(const metagame::BagPrize&)> dismiss = [this, alive = std::weak_ptr<bool>(_alive), weak,
                                                                  opening](const metagame::BagPrize& prize) {
    const std::shared_ptr<main_hub::IBagOpenViewController> opened = weak.lock();
    // Either the screen or the tab may go while the prizes are shown; `this` is used only after
    // both are known to exist.
    if (!opened || alive.expired()) return;
    opened->DismissViewController();
    opened->Destroy();
    RestartMonitor(kHomeSource);
    // Runs once the screen is gone, so the prize flies over the home tab from the slot where the
    // bag lay. The hub's step check comes last.
    FlyPrizeIn(prize, opening.origin);
    if (const std::shared_ptr<TutorialMainHubViewController> shown = _hub.lock()) shown->CheckTutorialStep();
  };
  metagame::ITutorialClient::OpenBagSuccess success = [this, alive = std::weak_ptr<bool>(_alive), weak, opening, forced,
                                                       another, bag, dismiss](const metagame::BagPrize* prize) {
    const std::shared_ptr<main_hub::IBagOpenViewController> shown = weak.lock();
    // Without a prize, screen or tab, nothing is counted, reported or shown.
    if (!prize || !shown || alive.expired()) return;
    telemetry::IAnalytics& analytics = d().analytics;
    analytics.IncrementOpenedMatchBagCount();
    if (forced) {
      analytics.BuyBagForcedOpen(opening.type, opening.cost, kMenuLocation);
      analytics.BuyOpenBagNow(opening.type, opening.tourId, opening.secondsRemaining, opening.initialSeconds,
                              opening.cost, another);
      analytics.TutorialBuyOpenBagNow(bag, opening.secondsRemaining, opening.initialSeconds, opening.cost, another);
      // Gems spent are reported as a negative change: a cost of 30 is sent as -30, and a free
      // opening sends nothing.
      if (opening.cost > 0) analytics.GemsVariation(-opening.cost, kForceOpenVariation);
    } else {
      // Worked out from the inventory as it stands at this call, and used by both events below.
      const std::vector<metagame::BagItemPrize> newCards =
          metagame::MetagameCacheUtils::GetNewAcquiredCardsOnAddedDeck(d().inventory, prize->Items());
      analytics.OpenBag(opening.type, opening.tourId, prize->HardCurrency(), prize->SoftCurrency(), prize->Items(),
                        newCards, opening.secondsRemaining, opening.initialSeconds);
      // Unlike OpenBag: the first-time cards first, then all of them.
      analytics.TutorialOpenBag(bag, *prize, prize->HardCurrency(), prize->SoftCurrency(), newCards, prize->Items(),
                                opening.secondsRemaining, opening.initialSeconds);
    }
    // The prize arrives as a pointer that may not outlast this call, so a copy is kept for the
    // dismissal, which comes after the showing.
    shown->ShowDrawnPrizes(*prize, [dismiss, drawn = *prize] { dismiss(drawn); });
  };
  screen->Setup(
      [client = _services.tutorialClient, &cache = d().tutorialCache, &clock = *d().clock, forced,
       index = opening.index, success, bag] {
        // Starts the tutorial step in place of a regular opening and reads the current tutorial at
        // that moment. The bag data is returned straight away, while the prize arrives separately
        // through `success`.
        client->FinishTutorialOpenBagStep(cache.GetCurrentTutorial(), forced, index, success, clock);
        return main_hub::BagData(bag, 0);
      },
      [client = d().bagsClient](const metagame::BagPrize& prize) { client->ApplyOpeningChestRewards(prize, nullptr); },
      nullptr);
  // Presented last, when all the screen's actions are in place.
  hub->PresentViewController(screen);
}

}  // namespace onboarding
