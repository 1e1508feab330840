/*
 * Runs the tutorial's home tab from presentation to hand-over. Present finds the tutorial hub,
 * registers the cache observers and sets up the view, and SetupTutorialStep then gates Play by the
 * tutorial cache. PlayCallback leads either to the coach match, whose completion builds a new
 * tutorial hub, or to the regular hub. Work that may outlast the tab goes through WhileAlive, weak
 * pointers or captured services. The lost-match flag passes from one tab to the next through the
 * tutorial cache.
 */
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "metagame/models/tutorial_utils.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

namespace onboarding {

namespace {

using metagame::Tutorials;
using metagame::TutorialUtils;
using Music = assets::MetagameAudioCollection::MusicState;

// Both the step count given to the coach match and the value its completion compares against, so
// the two agree on what a finished tutorial is.
int32_t StepCount(Tutorials tutorial) { return TutorialUtils::GetSteps(TutorialUtils::GetTutorialId(tutorial)); }

}  // namespace

TutorialMainMenuViewController::TutorialMainMenuViewController(
    engine::World& world, main_hub::MainMenuViewControllerDependencies dependencies, TutorialMainMenuServices services)
    : MainMenuViewController(world,
                             [&dependencies] {
                               // The handler must be cleared before the move, since the base
                               // constructor takes the moved struct and `dependencies` is not to
                               // be read after it.
                               dependencies.externalRequestHandler = nullptr;
                               return std::move(dependencies);
                             }()),
      _world(world),
      _services(std::move(services)) {}

TutorialMainMenuViewController::~TutorialMainMenuViewController() {
  *_alive = false;
  // Covers a tab destroyed without Dismiss: the observers capture a plain `this` and must not stay
  // registered. After Dismiss this finds empty fields and does nothing.
  RemoveObservers();
}

std::function<void()> TutorialMainMenuViewController::WhileAlive(
    std::function<void(TutorialMainMenuViewController&)> action) {
  // `this` is captured raw but used only after the flag check, so the returned action neither
  // keeps the tab alive nor touches it once it is gone.
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    const std::shared_ptr<bool> tab = alive.lock();
    // Two tests: the lock fails once the tab is destroyed, and the flag is already false while the
    // destructor is still running and the lock would succeed.
    if (tab && *tab) action(*this);
  };
}

int32_t TutorialMainMenuViewController::StepOf(Tutorials tutorial) const {
  return d().tutorialCache.GetTutorialStep(tutorial);
}

std::string TutorialMainMenuViewController::Localized(const char* key) const {
  return d().texts.GetLocalizedString(key, {});
}

// ---- Presenting and dismissing ----

void TutorialMainMenuViewController::Present() {
  d().gameMonitor.Start(kHomeTutorialSource);
  d().sceneWireframe.DismissLoading(kMainMenuOrRejoinRequester, nullptr);
  const std::shared_ptr<main_hub::ITabBarViewController> bar = TabBarViewController();
  const std::shared_ptr<TutorialMainHubViewController> hub =
      std::dynamic_pointer_cast<TutorialMainHubViewController>(bar ? bar->ViewController() : nullptr);
  // Without a tab bar, or with one owned by another controller, the cast gives null. The throw
  // comes before any observer is registered.
  if (!hub) throw std::logic_error(kNotInTutorialHubError);
  _hub = hub;

  // A repeated Present replaces the observers; without this the earlier ones would stay registered
  // with no field left to remove them by.
  RemoveObservers();
  _leagueObserver =
      core::MakeCacheObserver<metagame::ILeagueCacheReadonly>([this](const auto&) { SetupLeagueButton(); });
  _playerObserver = core::MakeCacheObserver<metagame::IPlayerCacheReadonly>([this](const auto&) {
    SetupFreeCoinsButton();
    SetupFreeStringsButton();
    SetupInboxButton();
  });
  _bagObserver = core::MakeCacheObserver<metagame::IBagCacheReadonly>([this](const auto&) { BagCacheChanged(); });
  d().leagueCache.AddCacheObserverCallback(_leagueObserver);
  d().playerCache.AddCacheObserverCallback(_playerObserver);
  d().bagCache.AddCacheObserverCallback(_bagObserver, true);

  // Needs `_hub` set above: the try-again message and the wrap-up messages started from here are
  // presented over it.
  SetupView();
  // On a later frame: after the tab is set up and Present has returned.
  _services.routineHost.DispatchAsync(WhileAlive([](TutorialMainMenuViewController& tab) {
                                        if (const auto shown = tab._hub.lock()) shown->SetLoaded();
                                      }),
                                      0.0f);
  if (d().tutorialCache.GetCurrentTutorial() == Tutorials::MetagameUpgradeTutorial &&
      StepOf(Tutorials::MetagameUpgradeTutorial) == 0) {
    d().analytics.OnboardingMetagameBagCoachPopup();
  }
  // The pool is optional; without one no bag request is presented here.
  if (main_hub::MainHubPresentRequestPool* pool = d().presentRequestPool) {
    pool->PresentAny(hub->Presenter(),
                     {main_hub::MainHubTrigger::InterruptedBagOpening, main_hub::MainHubTrigger::PendingChests});
  }
}

void TutorialMainMenuViewController::Dismiss() {
  RemoveObservers();
  d().gameMonitor.Complete();
}

void TutorialMainMenuViewController::RemoveObservers() {
  // The exchange empties the field as it unregisters, so calling this again, as the destructor
  // does after Dismiss, removes nothing twice.
  if (_leagueObserver) d().leagueCache.RemoveObserverCallback(std::exchange(_leagueObserver, nullptr));
  if (_playerObserver) d().playerCache.RemoveObserverCallback(std::exchange(_playerObserver, nullptr));
  if (_bagObserver) d().bagCache.RemoveObserverCallback(std::exchange(_bagObserver, nullptr));
}

void TutorialMainMenuViewController::SetupView() {
  main_hub::MainMenuView* view = TView();
  view->Setup([this](bool tutorial) { ChangePlayerName(tutorial); }, [this](int32_t tab) { OpenRanking(tab); },
              [this] { OpenBattleLog(); }, [this] { PlayCallback(); }, [this] { CantPlayCallback(); });
  if (d().tutorialCache.IsOnboardingTutorial()) view->HideUITillAfter1stMatch();
  SetupPlayButtons();
  SetupMatchBags();
  SetupFreeBags();
  // Read once, so at most one of the two special set-ups below runs.
  const Tutorials current = d().tutorialCache.GetCurrentTutorial();
  if (current == Tutorials::GameplayMatchTutorial) SetupMatchTutorialView();
  if (current == Tutorials::MetagameWrapupTutorial) SetupWrapupTutorialView(current);
}

void TutorialMainMenuViewController::SetupPlayButtons() {
  main_hub::MainMenuView* view = TView();
  view->EnablePlayButton();
  view->CallAttentionToPlayButton();
}

void TutorialMainMenuViewController::BagCacheChanged() {
  // Resolves to this class's override, so slots without art or config are drawn empty again after
  // each bag change.
  SetupMatchBags();
  SetupFreeBags();
}

// ---- The Play gating ----

void TutorialMainMenuViewController::SetupTutorialStep() {
  main_hub::MainMenuView* view = TView();
  if (!view) return;
  switch (d().tutorialCache.GetCurrentTutorial()) {
    case Tutorials::GameplayStartupTutorial:
    case Tutorials::FinishedOnboarding:
      view->EnablePlayButton();
      break;
    case Tutorials::MetagameUpgradeTutorial:
      view->DisablePlayButton();
      // Only step 0 points at the bag; at later steps Play stays disabled with no highlight from
      // here.
      if (StepOf(Tutorials::MetagameUpgradeTutorial) == 0) HighlightBag();
      break;
    case Tutorials::GameplayMatchTutorial:
      // Play is open only at step 0, the same condition PlayCallback checks before it starts the
      // match.
      if (StepOf(Tutorials::GameplayMatchTutorial) != 0) {
        view->DisablePlayButton();
        break;
      }
      HighlightPlayButton();
      SetDarkTutorialBackgroundState(false);
      view->EnablePlayButton();
      break;
    case Tutorials::MetagameWrapupTutorial:
      // Step 0 is still taken up by the closing messages and the name entry. Step 1 is the one
      // PresentMainHub accepts, so Play is enabled exactly there.
      if (StepOf(Tutorials::MetagameWrapupTutorial) == 1) {
        view->EnablePlayButton();
      } else {
        view->DisablePlayButton();
      }
      break;
    // A tutorial not listed above keeps Play disabled, so a new one needs its own case to open it.
    default:
      view->DisablePlayButton();
      break;
  }
}

void TutorialMainMenuViewController::HighlightPlayButton() {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  hub->TutorialOverlay().PrepareHighlightImage(TView()->GetPlayButtonVisual()).Display();
}

void TutorialMainMenuViewController::SetDarkTutorialBackgroundState(bool state) {
  if (const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock()) {
    hub->TutorialOverlay().SetDarkBackgroundMaskActiveState(state);
  }
}

// ---- Play ----

void TutorialMainMenuViewController::PlayCallback() {
  // Play may put another screen in the hub's place: the tab and its hub go with the old root.
  const auto keep = shared_from_this();
  const std::shared_ptr<TutorialMainHubViewController> keepHub = _hub.lock();
  // Both events are sent on each press, before the branches below decide whether anything starts.
  d().analytics.GameplayTutorialStepFinished(kMetagameTutorialStep);
  d().analytics.PressedPlayOnMainMenu();
  const Tutorials current = d().tutorialCache.GetCurrentTutorial();
  if (current == Tutorials::GameplayMatchTutorial) {
    if (StepOf(current) == 0) StartLocalMatch(current);
  } else if (current == Tutorials::FinishedOnboarding || current == Tutorials::MetagameWrapupTutorial) {
    // Finished onboarding also passes the wrap-up tutorial, because PresentMainHub checks that
    // tutorial's step: the hand-over goes ahead only while it is 1.
    PresentMainHub(Tutorials::MetagameWrapupTutorial);
  }
}

void TutorialMainMenuViewController::StartLocalMatch(Tutorials tutorial) {
  framework::ISceneWireframe& wireframe = d().sceneWireframe;
  wireframe.PresentLoadingView(kSceneLoadRequester);
  // Music stays muted for the match; the completion below sets the volume back to 1.
  if (d().audioPlayer) d().audioPlayer->SetMusicVolume(0.0f);
  // Runs after this tab and its hub are gone from the screen; the screens it builds the next hub with are held by
  // this tab, so the tab is kept until then, and let go once it has run: the match keeps this callback.
  front_end::TutorialCompleteCallback complete =
      [keep = std::make_shared<std::shared_ptr<framework::ViewController>>(shared_from_this()),
       &cache = d().tutorialCache, &analytics = d().analytics, &wireframe, &world = _world, audio = d().audioPlayer,
       &screens = _services.viewControllerFactory, completeCallback = _completeCallback,
       tutorial](const std::shared_ptr<framework::ViewController>&) {
        // Copies of the callback share one box, so emptying it here makes any later call, through
        // whichever copy, return at the next line. The local pointer holds the tab until this run
        // ends.
        const std::shared_ptr<framework::ViewController> tab = std::move(*keep);
        if (!tab) return;  // ran before
        // Any step other than the full count is a loss: with 4 steps in all, ending at 2 sets the
        // flag, while ending at 4 leaves it untouched. The next tab reads it in
        // SetupMatchTutorialView.
        if (cache.GetTutorialStep(tutorial) != StepCount(tutorial)) cache.SetLostTutorialMatch(true);
        analytics.GameplayTutorialStepFinished(kCoachMatchStep);
        wireframe.PresentLoadingView(kMainMenuRequester);
        wireframe.SetActiveScene(framework::Framework::RootScene(world));
        if (audio) {
          audio->SetMusicState(Music::kMainMenu);
          audio->SetMusicVolume(1.0f);
        }
        const std::shared_ptr<TutorialMainHubViewController> hub = screens.CreateTutorialMainHubViewController();
        if (!hub) return;
        // Copied when the match started, so a callback set on the old tab after that does not
        // reach the new hub.
        hub->SetCompleteCallback(completeCallback);
        wireframe.PresentViewController(hub, nullptr);
      };
  front_end::Match match = _services.practiceFactory.CreateCoachMatch(_services.localMatchFactory, std::move(complete),
                                                                      StepCount(tutorial), tutorial);
  if (match.ViewController) wireframe.PresentViewController(match.ViewController, nullptr);
  // Uses the same requester as the loading view above, and runs even when the factory gave no view
  // controller.
  wireframe.DismissLoading(kSceneLoadRequester, nullptr);
}

void TutorialMainMenuViewController::PresentMainHub(Tutorials wrapupId) {
  // The step is read at the press; at any other step the press opens nothing.
  if (StepOf(wrapupId) != 1) return;
  const std::shared_ptr<main_hub::MainHubViewController> hub =
      _services.viewControllerFactory.CreateMainHubViewController();
  if (!hub) return;
  // Set before presenting and lifted at the end of the callback below, so the pool stays
  // suppressed until Play has been triggered on the new hub.
  hub->SetSuppressPresentRequestPool(true);
  // Runs when the first jump ends, long after this tab is gone.
  const auto completeOnboarding = [tutorialClient = _services.tutorialClient, leaguesClient = _services.leaguesClient,
                                   completeCallback = _completeCallback] {
    // The three calls go out in this order without waiting for results; the league change gets
    // empty handlers, so its outcome is ignored here.
    if (tutorialClient) tutorialClient->CompleteTutorial();
    if (leaguesClient) leaguesClient->ChangeLeague([](const auto&...) {}, [] {});
    if (completeCallback) completeCallback();
  };
  // The hub is held weakly, so this callback does not prolong its life; if the hub is gone by
  // then, nothing more happens.
  d().sceneWireframe.PresentViewController(hub, [weakHub = std::weak_ptr<main_hub::MainHubViewController>(hub),
                                                 completeOnboarding] {
    const std::shared_ptr<main_hub::MainHubViewController> shown = weakHub.lock();
    if (!shown) return;
    const auto menu = std::dynamic_pointer_cast<main_hub::MainMenuViewController>(
        shown->FindViewController<main_hub::MainMenuViewController>());
    if (menu) {
      // Must be set before PlayCallback below, which opens the tour selection. The menu is
      // captured weakly, as a strong pointer in its own callback would form a cycle.
      menu->SetOnDisplayTourSelectionCallback([weakMenu = std::weak_ptr<main_hub::MainMenuViewController>(menu),
                                               completeOnboarding](main_hub::TourSelectionViewController& selection) {
        main_hub::TourSelectionView* view = selection.TView();
        if (!view) return;
        view->InitialJumpSetAnimated([weakMenu, completeOnboarding] {
          // Cleared so that showing the tour selection again does not complete the onboarding a
          // second time. This lambda has its own copy of completeOnboarding, which stays valid
          // after the clearing.
          if (const auto tab = weakMenu.lock()) tab->SetOnDisplayTourSelectionCallback(nullptr);
          completeOnboarding();
        });
      });
      menu->PlayCallback();
    }
    // Reached with or without a menu, so a hub lacking the home tab does not stay suppressed.
    shown->SetSuppressPresentRequestPool(false);
  });
}

// ---- Coach messages and the name entry ----

void TutorialMainMenuViewController::PlayCoachMessages(std::initializer_list<const char*> keys,
                                                       std::function<void()> before, std::function<void()> after) {
  // If the hub or the backdrop is missing, neither `before` nor `after` runs, so callers cannot
  // count on them.
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  ITutorialHubScreens& screens = _services.viewControllerFactory;
  const std::shared_ptr<IntroStoryViewController> backdrop = screens.CreateIntroStoryViewController();
  if (!backdrop) return;
  const std::shared_ptr<StoryboardPresenter> storyboard = StoryboardPresenter::Begin(backdrop, screens);
  for (const char* key : keys) storyboard->AfterIntro(Localized(key));
  // The close action is made now, while the backdrop is at hand. At the end `before` still runs
  // under the backdrop, and `after` runs once it has been closed, free to present the next screen.
  storyboard->After([before = std::move(before), close = DismissAndDestroyAction(backdrop), after = std::move(after)] {
    if (before) before();
    close();
    if (after) after();
  });
  storyboard->Run();
  hub->PresentViewController(backdrop);
}

void TutorialMainMenuViewController::SetupMatchTutorialView() {
  // The flag was set by the completion of an earlier tab's match; the cache carries it over to
  // this one.
  if (d().tutorialCache.GetLostTutorialMatch()) DisplayTryAgainPopup();
}

void TutorialMainMenuViewController::DisplayTryAgainPopup() {
  if (_tryAgainPopupDisplayed) return;
  // Set before the hub is looked up, so the first call uses up the one showing of this tab object,
  // and presenting the tab again does not repeat it.
  _tryAgainPopupDisplayed = true;
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  // Hidden while the coach speaks; the `before` action shows it again just ahead of the backdrop's
  // closing.
  hub->TutorialOverlay().SetVisible(false);
  PlayCoachMessages(
      {kMatchDefeatKey},
      [weakHub = std::weak_ptr<TutorialMainHubViewController>(hub)] {
        if (const auto shown = weakHub.lock()) shown->TutorialOverlay().SetVisible(true);
      },
      nullptr);
}

void TutorialMainMenuViewController::SetupWrapupTutorialView(Tutorials id) {
  // Clears the overlay before the coach's messages are presented over the hub.
  if (const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock()) hub->DismissOverlay();
  if (StepOf(id) == 0) ShowCoachSignUpMessage();
}

void TutorialMainMenuViewController::ShowCoachSignUpMessage() {
  PlayCoachMessages(
      {kTutorialOverKey, kToursKey},
      [&analytics = d().analytics] { analytics.OnboardingMetagameDismissFinalCoachPopup(); },
      WhileAlive([](TutorialMainMenuViewController& tab) { tab.ShowChangePlayerNameViewController(); }));
}

void TutorialMainMenuViewController::ShowChangePlayerNameViewController() {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  const std::shared_ptr<TutorialChangePlayerNameViewController> popup =
      _services.viewControllerFactory.CreateTutorialChangePlayerNameViewController(d().wallet.get());
  if (!popup) return;
  // The hub checks its step first, then both events are sent. They are sent even when the hub no
  // longer exists.
  popup->SetDismissCallback([weakHub = std::weak_ptr<TutorialMainHubViewController>(hub), &analytics = d().analytics] {
    if (const auto shown = weakHub.lock()) shown->CheckTutorialStep();
    analytics.TutorialCompleted();
    analytics.OnboardingMetagameNameRegistration();
  });
  hub->PresentViewController(popup);
}

}  // namespace onboarding
