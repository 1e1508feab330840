/*
 * Runs the events tab: it picks which screen to host (teaser, loading, sign-up or tournament),
 * keeps the tab button's badge and message current, and reports refreshed tournaments to
 * analytics. Cache changes drive it through two observers: one is registered for the tab's whole
 * life, the other just while the tab is presented. Each change rebuilds the hosted controller
 * through CreateViewController and UpdateViewController. The tab must be owned by a shared_ptr,
 * because its callbacks hold weak references taken from shared_from_this.
 */
#include "ui/screens/progression/events_view_controller.h"

#include <limits>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"

namespace progression {

namespace {

using TournamentObserver = std::function<void(const metagame::ITournamentCacheReadonly&)>;

// An observer that reaches the tab while it lives.
template <typename Call>
core::CacheObserver<metagame::ITournamentCacheReadonly> Observer(EventsViewController* tab, Call call) {
  // The lambda holds a raw pointer to the tab, so each observer made here has to be removed from
  // the cache before the tab is destroyed.
  return core::MakeCacheObserver<metagame::ITournamentCacheReadonly>(
      TournamentObserver([tab, call](const metagame::ITournamentCacheReadonly&) { call(*tab); }));
}

}  // namespace

EventsViewController::EventsViewController(engine::World& world, const std::string& view_template,
                                           EventsServices services, EventsHub hub)
    : main_hub::TabBarItemViewController<EventsView>(world, view_template),
      _services(services),
      _hub(std::move(hub)),
      _refreshedObserver(Observer(this, [](EventsViewController& tab) { tab.SendRefreshedTournamentEvent(); })),
      _eventsChangedObserver(Observer(this, [](EventsViewController& tab) { tab.EventsChanged(); })),
      _animator(std::make_shared<main_hub::NullCurrencyAnimator>()) {
  // Registered at construction so that refreshes are reported even while the tab is not presented.
  // The observer is kept as a member because removal needs the same object.
  _services.tournamentCache.AddCacheObserverCallback(_refreshedObserver, false);
}

EventsViewController::~EventsViewController() {
  // The cache outlives the tab: no observer may reach it once gone.
  RemovePresentationCallbacks();
  _services.tournamentCache.RemoveObserverCallback(_refreshedObserver);
}

std::string EventsViewController::GetName() { return _services.texts.GetLocalizedString("tab_events_label", {}); }

std::optional<engine::Sprite> EventsViewController::GetIcon() {
  EventsView* view = TView();
  return view ? view->_icon : std::nullopt;
}

void EventsViewController::SetupTabItemView(main_hub::MainHubTabBarItemView* tab_item_view) {
  _tabItemView = tab_item_view;
  UpdateTabBarItem();
}

std::optional<metagame::TourConfig> EventsViewController::MinTournamentTour() const {
  const std::string& id = _services.eventsConfig.MinTournamentTourId();
  metagame::TourConfig tour = _services.toursConfig.GetTourById(id);
  // An empty tour id in the result is taken as "no such tour", so callers get nullopt instead of a
  // blank configuration.
  if (tour.TourId().empty()) return std::nullopt;
  return tour;
}

bool EventsViewController::UnlockedTournaments() const {
  const std::optional<metagame::TourConfig> min_tour = MinTournamentTour();
  const std::optional<metagame::TourConfig> highest = _services.playerCache.HighestUnlockedTour(_services.toursConfig);
  // With a minimum tour number of 5, a highest unlocked tour of 5 or 6 passes and 4 does not. If
  // either tour is unknown, tournaments count as locked.
  return min_tour && highest && highest->TourNumber() >= min_tour->TourNumber();
}

void EventsViewController::UpdateTabBarItem() {
  // While tournaments are locked the button is left exactly as it is; nothing is cleared.
  if (!UnlockedTournaments()) return;
  main_hub::MainHubTabBarItemView* button = _tabItemView.Get();
  if (!button) return;
  const metagame::TournamentCache& cache = _services.tournamentCache;
  if (cache.ShouldShowTournamentTeaser()) {
    button->ActivateBadge("!", main_hub::BadgeType::Red);
  } else {
    button->DeactivateBadge();
  }
  // The message is decided apart from the badge above, so both can be active. Registration takes
  // precedence over the highlight when the cache asks for both.
  if (cache.ShouldShowTournamentRegistration()) {
    button->ActivateMessage(_services.texts.GetLocalizedString("tab_bar_event_available", {}));
  } else if (cache.ShouldShowTournamentHighlight()) {
    button->ActivateHighlight();
  } else {
    button->DeactivateMessage();
  }
}

void EventsViewController::Present() {
  _services.fpsMonitor.Start(kMonitorSource);
  _services.wireframe.DismissLoading(kMainMenuLoading, nullptr);
  _services.wireframe.DismissLoading(kMainMenuOrRejoinLoading, nullptr);
  // Clears callbacks left by an earlier Present without a Dismiss, so the observer is not added
  // twice.
  RemovePresentationCallbacks();
  _services.tournamentCache.AddCacheObserverCallback(_eventsChangedObserver, true);
  // Captures the tab directly, which holds as long as RemovePresentationCallbacks resets the
  // subscription before the tab goes.
  _seenTransition = _services.tournamentCache.SeenTransition().Subscribe([this] { UpdateTabBarItem(); });
  if (EventsView* view = TView()) {
    // The enter effect may finish after the tab is gone, so its callback locks a weak reference
    // and does nothing if that fails.
    const std::weak_ptr<framework::ViewController> self = shared_from_this();
    view->TransitionEnter([self] {
      if (auto tab = std::static_pointer_cast<EventsViewController>(self.lock())) tab->UpdateTabBarItem();
    });
  }
  UpdateState();
  _services.mainHubPresentRequestPool.PresentAny(&_hub.presenter, {main_hub::MainHubTrigger::TournamentTransition});
  // The camera is switched off for as long as the tab is presented; Dismiss switches it on again,
  // so the two calls must stay paired.
  SetCameraActive(false);
}

void EventsViewController::Dismiss() {
  RemovePresentationCallbacks();
  if (EventsView* view = TView()) view->PlayExit();
  SetCameraActive(true);
  _services.fpsMonitor.Complete();
}

void EventsViewController::Destroy() {
  // The exchange empties the member before detaching, so code that runs during the detach no
  // longer finds the old controller there. The destructor repeats the callback removals below,
  // which covers a tab released without Destroy.
  if (_viewController) DettachViewController(std::exchange(_viewController, nullptr));
  main_hub::TabBarItemViewController<EventsView>::Destroy();
  RemovePresentationCallbacks();
  _services.tournamentCache.RemoveObserverCallback(_refreshedObserver);
}

void EventsViewController::EventsChanged() {
  UpdateTabBarItem();
  UpdateState();
}

void EventsViewController::UpdateState() { UpdateViewController(CreateViewController()); }

void EventsViewController::SendRefreshedTournamentEvent() {
  const std::shared_ptr<const metagame::PlayerTournament> tournament = _services.tournamentCache.SignedTournament();
  if (!tournament) return;
  // LastBracket below needs at least one bracket, so an empty list is logged and not reported.
  if (tournament->Brackets().empty()) {
    core::Logger::LogWarning("Signed tournament {Tournament} has no bracket to report", tournament->Id());
    return;
  }
  const metagame::TournamentBracket& bracket = tournament->LastBracket();
  const metagame::TournamentPlayerEntry& entry = bracket.PlayerEntry();
  // Both must hold: the tournament is in its qualifying state and the player's rank qualifies in
  // the last bracket.
  const bool qualifying =
      tournament->State() == metagame::PlayerTournamentState::Qualify && bracket.IsQualified(entry.Rank);
  const metagame::TournamentRound* active = tournament->GetTournament().ActiveRound();
  _services.analytics.RefreshedTournament(
      entry.TotalMatches, metagame::TournamentRoundExtensions::TypeName(bracket.Round().RoundType()), qualifying,
      active ? active->RemainingActiveTime() : std::numeric_limits<int64_t>::min());
}

// Picks the screen by a fixed order of checks: tournaments enabled, events unlocked, cache
// available, then a signed tournament before the next one. The first failing check yields a
// teaser. If the minimum tour is number 5 and events are locked, the teaser names 5; if that tour
// is not found, it says "coming soon" instead.
std::shared_ptr<tournaments::IEventViewController> EventsViewController::CreateViewController() {
  const metagame::TournamentCache& cache = _services.tournamentCache;
  if (!_services.configuration.RemoteConfig()->EnableTournaments()) return CreateTeaser(std::nullopt);
  if (!UnlockedEvents()) {
    const std::optional<metagame::TourConfig> min_tour = MinTournamentTour();
    if (!min_tour) {
      core::Logger::LogWarning("No tour has the minimum tournament tour id {Tour}",
                               _services.eventsConfig.MinTournamentTourId());
      return CreateTeaser(std::nullopt);
    }
    return CreateTeaser(min_tour->TourNumber());
  }
  if (!cache.IsAvailable()) return CreateTeaser(std::nullopt);
  IProgressionViewControllerFactory& factory = _services.viewControllerFactory;
  if (const std::shared_ptr<const metagame::PlayerTournament> signed_tournament = cache.SignedTournament()) {
    // A loading screen takes precedence over the tournament itself until the assets it is drawn
    // with are downloaded.
    if (auto loading =
            CreateLoadingViewControllerIfNecessary(signed_tournament->GetTournament().CustomizationAsset())) {
      return loading;
    }
    return factory.CreateTournamentViewController(signed_tournament);
  }
  const std::shared_ptr<const metagame::Tournament> next = cache.NextTournament();
  if (auto loading = CreateLoadingViewControllerIfNecessary(next->CustomizationAsset())) return loading;
  return factory.CreateTournamentSignUpViewController(next);
}

std::shared_ptr<tournaments::IEventViewController> EventsViewController::CreateTeaser(
    std::optional<int32_t> locked_tour_number) {
  const std::shared_ptr<EventTeaserViewController> teaser =
      _services.viewControllerFactory.CreateEventTeaserViewController();
  // A null result is passed on, and UpdateViewController then leaves the tab without a hosted
  // screen.
  if (!teaser) return nullptr;
  if (locked_tour_number) {
    teaser->SetUpEventsLocked(*locked_tour_number);
  } else {
    teaser->SetUpComingSoon();
  }
  return teaser;
}

std::shared_ptr<tournaments::IEventViewController> EventsViewController::CreateLoadingViewControllerIfNecessary(
    const metagame::Asset& asset) {
  shared::AssetLoader& loader = _services.assetLoader;
  // Null means no loading screen is needed: either the asset has no bundle or its assets are
  // already downloaded. The caller then goes on to the real screen.
  if (!loader.BundleExists(asset) || loader.IsTournamentAssetsDownloaded(asset)) return nullptr;
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  metagame::TournamentCache& cache = _services.tournamentCache;
  return _services.viewControllerFactory.CreateTournamentLoadingViewController(
      asset.Bundle().value_or(""), [&cache] { cache.NotifyObservers(); },
      [self] {
        if (auto tab = std::static_pointer_cast<EventsViewController>(self.lock())) tab->ShowMainMenu();
      });
}

// Detaches the old controller before attaching the new one, so at most one is hosted. A null
// argument just removes the current screen.
void EventsViewController::UpdateViewController(std::shared_ptr<tournaments::IEventViewController> view_controller) {
  if (_viewController) DettachViewController(std::exchange(_viewController, nullptr));
  _viewController = std::move(view_controller);
  if (_viewController) AttachViewController(_viewController);
}

void EventsViewController::ShowMainMenu() {
  const std::shared_ptr<main_hub::ITabBarViewController> hub = TabBarViewController();
  const std::shared_ptr<main_hub::ITabBarItemViewController> main_menu = _hub.mainMenuTab.lock();
  if (!hub || !main_menu) return;
  const auto& tabs = hub->GetViewControllers();
  // The hub shows tabs by position, so the main menu is looked up in its list: if it is the third
  // entry, Show gets 2.
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i] == main_menu) {
      hub->Show(static_cast<int32_t>(i));
      return;
    }
  }
  core::Logger::LogWarning("The events tab's hub does not hold the main-menu tab");
}

// Ends what Present started. It also runs before the first registration and again on teardown, so
// it must tolerate having nothing to remove.
void EventsViewController::RemovePresentationCallbacks() {
  _services.tournamentCache.RemoveObserverCallback(_eventsChangedObserver);
  _seenTransition.Reset();
}

void EventsViewController::SetCameraActive(bool active) {
  if (main_hub::MainHubCamera* camera = _hub.camera.Get()) camera->SetCameraActive(active);
}

}  // namespace progression
