/*
 * Runs the champion-badge guidance as a storyboard that stops at two blocking items and is resumed
 * from outside by calling Run again. The first block ends when ValidateTrigger, called by the
 * tutorial cache observer, finds a badge to explain; the second ends when the badge popup closes
 * or the tour selection shows. Between them the step presents a new hub and lays a hidden overlay
 * over it. Hub events then show or hide that overlay, with _setupCompleted and _done deciding
 * whether guidance may act. Callbacks capture the step as a raw pointer and test the _alive token
 * before using it.
 */
#include "ui/screens/onboarding/champion_badge_tutorial_step.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/onboarding/tutorial_actions.h"

namespace onboarding {
namespace {

constexpr metagame::Tutorials kTutorial = metagame::Tutorials::ChampionBadgeTutorial;
// The step this one finishes, counted from 0.
constexpr int32_t kGuidedStep = 1;
// The badge button's message sits left of the button, its tip on the right.
constexpr DialogAnchorType kBadgeMessageAnchor = DialogAnchorType::Right;

}  // namespace

ChampionBadgeTutorialStep::ChampionBadgeTutorialStep(framework::ISceneWireframe& wireframe,
                                                     IChampionBadgeTutorialScreens& viewControllerFactory,
                                                     const assets::MetagameAudioCollection::Player* metagameAudioPlayer,
                                                     metagame::IChampionBadgeCacheReadonly& championBadgeCache,
                                                     metagame::ITutorialCacheReadonly& tutorialCache,
                                                     std::shared_ptr<metagame::ITutorialClient> tutorialClient,
                                                     metagame::IMetagameLocalization& texts)
    : _championBadgeCache(championBadgeCache),
      _tutorialCache(tutorialCache),
      _tutorialClient(std::move(tutorialClient)),
      _viewControllerFactory(viewControllerFactory),
      _wireframe(wireframe),
      _metagameAudioPlayer(metagameAudioPlayer),
      _texts(texts) {
  // Checked where asserts are enabled; FinishBadgeTutorialStep later calls through this pointer
  // without a test of its own.
  assert(_tutorialClient);
  // Held for the step's sounds, which it plays none of yet.
  (void)_metagameAudioPlayer;
}

// The cache outlives the step, so the observer is taken out here too, in case neither OnFinish nor
// OnDestroy has run.
ChampionBadgeTutorialStep::~ChampionBadgeTutorialStep() { RemoveTutorialObserver(); }

bool ChampionBadgeTutorialStep::IsChampionBadgeAvailable() const {
  // HasBadge and CurrentBadge are tested separately because the cache can hold a badge without a
  // current one, a case ValidateTrigger logs.
  return _championBadgeCache.HasBadge() && _championBadgeCache.CurrentBadge() != nullptr &&
         _tutorialCache.IsChampionBadgeTutorialActive();
}

bool ChampionBadgeTutorialStep::ShouldSkipTutorial() const {
  // Past step 1 there is nothing left to skip, and without a badge there is nothing to judge yet.
  if (_tutorialCache.GetTutorialStep(kTutorial) > kGuidedStep || !_championBadgeCache.HasBadge()) return false;
  const metagame::ChampionBadge* current = _championBadgeCache.CurrentBadge();
  const bool full = current && _championBadgeCache.HardCurrency() == current->MaxHardCurrency();
  // One reason is enough. A new first-level badge with 20 of 50 gems gives false and gets its
  // explanation; with 50 of 50 it gives true. Without a current badge, full is false and the level
  // and newness decide.
  return !_championBadgeCache.IsFirstLevel() || full || !_championBadgeCache.IsNewLevel();
}

void ChampionBadgeTutorialStep::OnInitialize() {
  // This finishes the tutorial's step through the client, not this object: the storyboard below
  // still starts and observes, and it triggers if the cache goes on reporting the tutorial as
  // active.
  if (ShouldSkipTutorial()) FinishBadgeTutorialStep();
  _storyboard = StoryboardPresenter::Begin(nullptr, _viewControllerFactory);
  // Set before Run, because the first storyboard item registers the observer and is called back
  // during that registration.
  _ignoreAutoTriggerFromCache = true;
  const std::weak_ptr<bool> alive = Alive();
  // Wraps a member function as a storyboard callback. The weak token is tested first, since the
  // raw pointer is no longer valid once the step is gone.
  auto live = [this, alive](void (ChampionBadgeTutorialStep::*action)()) {
    return [this, alive, action] {
      if (!alive.expired()) (this->*action)();
    };
  };
  _storyboard
      ->BlockingAsyncAfter([this, alive](const std::shared_ptr<StoryboardPresenter>&) {
        if (alive.expired()) return;
        // Drops an observer left from an earlier run of this item, so the cache does not notify
        // the step twice.
        RemoveTutorialObserver();
        _tutorialObserver = core::MakeCacheObserver<metagame::ITutorialCacheReadonly>(
            [this, alive](const metagame::ITutorialCacheReadonly&) {
              if (!alive.expired()) ValidateTrigger();
            });
        // Calls it at once: that call never triggers.
        _tutorialCache.AddCacheObserverCallback(_tutorialObserver);
      })
      .Wait(kTriggerDelaySeconds)
      .After(live(&ChampionBadgeTutorialStep::GoToMainMenu))
      .Wait(kOverlayDelaySeconds)
      .After(live(&ChampionBadgeTutorialStep::SetupOverlay))
      .BlockingAsyncAfter([this, alive](const std::shared_ptr<StoryboardPresenter>&) {
        if (!alive.expired()) ChampionBadgeButtonTutorial();
      })
      .After([this, alive] {
        if (alive.expired()) return;
        // Set before completing, so that a cache or hub callback set off by the completion finds
        // the step done and guides nothing.
        _done = true;
        RemoveTutorialObserver();
        CompleteTutorialStep();
      });
  _storyboard->Run();
}

// Runs on each cache notification. Before the trigger it decides whether to resume the storyboard;
// afterwards it refreshes the guidance, provided the overlay is set up and the hub still exists.
void ChampionBadgeTutorialStep::ValidateTrigger() {
  if (_done) return;
  if (!_triggered) {
    if (_championBadgeCache.HasBadge() && !_championBadgeCache.CurrentBadge()) {
      core::Logger::LogWarning(kNoCurrentBadgeLog);
    } else if (!_ignoreAutoTriggerFromCache && IsChampionBadgeAvailable()) {
      // Set before Run, so a notification arriving while the storyboard advances takes the other
      // branch and does not resume it a second time.
      _triggered = true;
      _storyboard->Run();
    }
  } else if (_setupCompleted && !_hubTabVc.expired()) {
    ChampionBadgeButtonTutorial();
  }
  // Cleared after any call that gets this far, so the flag swallows one call: the one made by the
  // registration itself.
  _ignoreAutoTriggerFromCache = false;
}

void ChampionBadgeTutorialStep::GoToMainMenu() {
  // The new request goes in before the old one is dismissed, so one requester holds the loading
  // view throughout the switch.
  _wireframe.PresentLoadingView(kMainMenuRequester);
  _wireframe.DismissLoading(kLoadingRequester, nullptr);
  _wireframe.SetActiveScene(framework::Framework::RootScene(_viewControllerFactory.World()));
  const std::shared_ptr<main_hub::MainHubViewController> hub = _viewControllerFactory.CreateMainHubViewController();
  // With no hub, SetupOverlay and the guidance return early as well, and the storyboard rests at
  // its second block.
  if (!hub) return;
  // Hub and menu are held weakly and stored before presenting, so the step does not keep a
  // replaced hub alive; a failed lock later means the guidance has lost its screen.
  _hubTabVc = hub;
  _mainMenu = std::dynamic_pointer_cast<main_hub::MainMenuViewController>(
      hub->FindViewController<main_hub::MainMenuViewController>());
  _wireframe.PresentViewController(hub, nullptr);
}

void ChampionBadgeTutorialStep::SetupOverlay() {
  const std::shared_ptr<main_hub::MainHubViewController> hub = _hubTabVc.lock();
  if (!hub) return;
  _overlay = _viewControllerFactory.CreateTutorialOverlayViewController();
  framework::View* view = _overlay ? _overlay->View() : nullptr;
  if (!view) return;
  // As a subview of the hub the overlay is removed along with it, which is why later code tests
  // TView before using the overlay.
  view->AddAsSubview(hub->View());
  _overlay->SetVisible(false);
  // Reached just when hub, overlay and view all exist; the guidance and the teardown of the
  // overlay depend on it.
  _setupCompleted = true;
}

// Called again and again: by the storyboard, cache notifications, dismissed screens and tab
// changes. It therefore checks the whole situation anew each time.
void ChampionBadgeTutorialStep::ChampionBadgeButtonTutorial() {
  // Done, or the overlay went with its hub: a late call guides nothing.
  if (_done || !_setupCompleted || !_overlay || !_overlay->TView()) return;
  const std::shared_ptr<main_hub::MainMenuViewController> menu = _mainMenu.lock();
  const std::shared_ptr<main_hub::MainHubViewController> hub = _hubTabVc.lock();
  if (!menu || !hub) return;
  // Something covers the menu or is still queued to. The overlay is hidden and a later dismissal
  // or notification brings the call back.
  if (menu->Presenting() || !menu->FinishedPresentingRequestPool()) {
    SetOverlayVisible(false);
    return;
  }
  // While the cache reports the tutorial active, a call runs this whole block, finish request
  // included. Once it no longer does, a call merely shows the overlay prepared earlier.
  if (IsChampionBadgeAvailable()) {
    FinishBadgeTutorialStep();
    _overlay->SetVisible(true);
    ui::RectTransform* button = menu->ChampionBadgeButtonTransform();
    _overlay->PrepareHighlightImage(menu->ChampionBadgeHighlightImage())
        .WithHandOffset({0.0f, 0.0f, 0.0f})
        .WithHandState(TutorialOverlayView::HandState::Pointing)
        .WithHandRotation(0)
        .WithCondition(button != nullptr,
                       [this, button](TutorialOverlayConfig config) {
                         return config.WithMessage(_texts.GetLocalizedString(kBadgeButtonTextKey, {}))
                             .WithMessagePosition(button, {0.0f, 0.0f, 0.0f}, kBadgeMessageAnchor);
                       })
        .Display();

    const std::weak_ptr<bool> alive = Alive();
    _hubPresented = hub->ViewControllerPresented.Subscribe([this, alive](framework::ViewControllerPtr vc) {
      if (!alive.expired()) OnHubViewViewControllerPresented(vc);
    });
    _hubDismissed = hub->ViewControllerDismissed.Subscribe([this, alive](framework::ViewControllerPtr vc) {
      if (!alive.expired()) OnHubViewViewControllerDismissed(vc);
    });
    _hubTabIndexChanged = hub->TabIndexChanged.Subscribe([this, alive](int32_t index) {
      if (!alive.expired()) OnHubViewTabIndexChanged(index);
    });
    _hubOnDismiss = hub->OnDismiss.Subscribe([this, alive] {
      if (!alive.expired()) DismissTutorialStep();
    });
    menu->SetOnDisplayTourSelectionCallback([this, alive](main_hub::TourSelectionViewController&) {
      if (!alive.expired()) OnTourSelectionDisplayed();
    });
  }
  _overlay->SetVisible(true);
}

void ChampionBadgeTutorialStep::OnHubViewViewControllerPresented(const framework::ViewControllerPtr& vc) {
  // Any screen over the hub hides the hand; the coach message further down is for the badge popup
  // alone.
  SetOverlayVisible(false);
  if (!vc || !_viewControllerFactory.IsChampionBadgePopup(*vc)) return;
  const metagame::ChampionBadge* badge = _championBadgeCache.CurrentBadge();
  const std::shared_ptr<framework::ViewController> popup = std::dynamic_pointer_cast<framework::ViewController>(vc);
  // Returns before the wallet bar is touched, so a popup that gets no message keeps its bar.
  if (!badge || !popup) return;
  _viewControllerFactory.SetChampionBadgePopupWalletVisibility(*vc, false);
  const std::string text =
      _texts.GetLocalizedString(kBadgePopupTextKey, {badge->MinHardCurrency(), badge->MaxHardCurrency()});
  // Weak, so the callback that restores the wallet bar does not itself keep a closed popup alive.
  const std::weak_ptr<framework::ViewController> shown = popup;
  _popupStoryboard = StoryboardPresenter::Begin(popup, _viewControllerFactory);
  _popupStoryboard->After(text, kPopupMessageTimeToAllowSkip).After([this, alive = Alive(), shown] {
    const std::shared_ptr<framework::ViewController> screen = shown.lock();
    if (!alive.expired() && screen) _viewControllerFactory.SetChampionBadgePopupWalletVisibility(*screen, true);
  });
  _popupStoryboard->Run();
}

void ChampionBadgeTutorialStep::OnHubViewViewControllerDismissed(const framework::ViewControllerPtr& vc) {
  if (vc && _viewControllerFactory.IsChampionBadgePopup(*vc)) {
    // Closing the popup resumes the main storyboard past its second block, on to the completing
    // item. Closing another screen points at the button again, if nothing else is still presented.
    _storyboard->Run();
  } else {
    ChampionBadgeButtonTutorial();
  }
}

void ChampionBadgeTutorialStep::OnHubViewTabIndexChanged(int32_t index) {
  const std::shared_ptr<main_hub::MainHubViewController> hub = _hubTabVc.lock();
  // With an initial index of 2, switching to tab 3 hides the overlay and returning to 2 asks for
  // the guidance again.
  if (hub && index == hub->InitialIndex()) {
    ChampionBadgeButtonTutorial();
  } else {
    SetOverlayVisible(false);
  }
}

// Opening the tour selection ends the guidance just as closing the popup does, even if the badge
// was never tapped.
void ChampionBadgeTutorialStep::OnTourSelectionDisplayed() { _storyboard->Run(); }

// Can run more than once, from the hub's dismissal and again from OnFinish or OnDestroy.
// Subscriptions go first, so destroying the overlay cannot call back through them.
void ChampionBadgeTutorialStep::DismissTutorialStep() {
  _hubPresented.Reset();
  _hubDismissed.Reset();
  _hubTabIndexChanged.Reset();
  _hubOnDismiss.Reset();
  if (const std::shared_ptr<main_hub::MainMenuViewController> menu = _mainMenu.lock()) {
    // An empty callback replaces the one that captured this step, leaving the menu something to
    // call.
    menu->SetOnDisplayTourSelectionCallback([](main_hub::TourSelectionViewController&) {});
  }
  if (_setupCompleted && _overlay) {
    if (TutorialOverlayView* view = _overlay->TView()) {
      view->GetGameObject().SetActive(false);
      _overlay->Destroy();
    }
  }
}

void ChampionBadgeTutorialStep::OnFinish() {
  RemoveTutorialObserver();
  // Hub, overlay and subscriptions are created after the trigger, so an untriggered step has just
  // its observer to remove.
  if (_triggered) DismissTutorialStep();
}

void ChampionBadgeTutorialStep::OnDestroy() {
  RemoveTutorialObserver();
  if (_triggered) DismissTutorialStep();
}

void ChampionBadgeTutorialStep::FinishBadgeTutorialStep() {
  // Sent on the skip path and when the hand is shown; completing this object is left to the
  // storyboard's last item.
  _tutorialClient->FinishTutorialStep(kTutorial, kGuidedStep, nullptr);
}

void ChampionBadgeTutorialStep::RemoveTutorialObserver() {
  // Makes repeated calls harmless: completion, OnFinish, OnDestroy and the destructor can each get
  // here.
  if (!_tutorialObserver) return;
  _tutorialCache.RemoveObserverCallback(_tutorialObserver);
  _tutorialObserver = nullptr;
}

void ChampionBadgeTutorialStep::SetOverlayVisible(bool visible) {
  if (_overlay) _overlay->SetVisible(visible);
}

}  // namespace onboarding
