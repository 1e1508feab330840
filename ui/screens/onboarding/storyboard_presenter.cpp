/*
 * Plays a list of queued closures one after another, with Run as the only thing that advances the
 * index. Building methods append a closure; when reached, it either calls Run itself or hands out
 * a continuation from Once that does so later. Items that show something create an overlay through
 * the factory, give it such a continuation and present it on the container. Stored items capture a
 * plain this, because a shared pointer inside the presenter's own list would keep it alive
 * forever; Run and Once hold the shared reference while work is under way.
 */
#include "ui/screens/onboarding/storyboard_presenter.h"

#include <utility>

#include "core/coroutine_wrapper.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace onboarding {
namespace {

// Shares ownership of its presenters, so one that has finished stays here until the registry is
// emptied.
struct StoryboardRegistry {
  std::vector<std::shared_ptr<StoryboardPresenter>> presenters;
};

std::vector<std::shared_ptr<StoryboardPresenter>>& Presenters(engine::World& world) {
  return world.PerWorld<StoryboardRegistry>().presenters;
}

// Dismisses the overlay from its container, then destroys it.
void Close(const std::shared_ptr<framework::ViewController>& overlay) {
  if (overlay) framework::ViewController::DismissViewControllerInternal(overlay);
}

// Callers may leave an action empty, and calling an empty std::function throws.
void RunIfGiven(const StoryboardPresenter::Action& action) {
  if (action) action();
}

}  // namespace

StoryboardPresenter::StoryboardPresenter(IStoryboardScreenFactory& factory) : _viewControllerFactory(factory) {}

std::shared_ptr<StoryboardPresenter> StoryboardPresenter::Begin(
    std::shared_ptr<framework::ViewController> presentingViewController, IStoryboardScreenFactory& factory) {
  auto presenter = std::make_shared<StoryboardPresenter>(factory);
  Presenters(factory.World()).push_back(presenter);
  presenter->SetPresentingViewController(std::move(presentingViewController));
  return presenter;
}

// ---- Running and ending ----

void StoryboardPresenter::SetPresentingViewController(
    std::shared_ptr<framework::ViewController> newPresentingViewController) {
  // Kept as a weak pointer, so a storyboard does not prolong the life of the screen it plays over.
  // The flag beside it stays true when that screen goes away.
  _presentingViewController = newPresentingViewController;
  _hasPresentingViewController = newPresentingViewController != nullptr;
  if (_hasPresentingViewController) {
    _storyboardPresenterViewController = _viewControllerFactory.CreateStoryboardPresenterViewController();
  }
}

// Advances by one item per call. Items that continue at once call Run from inside their own
// closure, so a row of them nests on the stack until one waits for something.
void StoryboardPresenter::Run() {
  if (!_stopped && _currentStoryBoard < _storyboards.size()) {
    // The index is 0 only on the first call that finds an item, so the wrapping happens once. With
    // A and B queued the list becomes present, A, B, close, and the index moves to 1 below.
    if (_currentStoryBoard == 0 && _hasPresentingViewController) {
      _storyboards.insert(_storyboards.begin(), [this] {
        const std::shared_ptr<framework::ViewController> screen = _presentingViewController.lock();
        // If the screen is already gone, presenting is skipped but the sequence still runs on.
        if (screen && _storyboardPresenterViewController) {
          screen->PresentViewController(_storyboardPresenterViewController);
        }
        Run();
      });
      _storyboards.push_back([this] {
        CloseContainer();
        Run();
      });
    }
    // A copy: the item may append items, which moves the list.
    const Action item = _storyboards[_currentStoryBoard++];
    // The item may empty the registry or drop the last outside reference; this keeps the presenter
    // alive until the item returns.
    const auto keep = shared_from_this();
    item();
    return;
  }
  // Reached past the end or after Stop. In a full run the closing item has already taken the
  // container, so this finds null; it matters for an empty storyboard, which never gets wrapped.
  if (_hasPresentingViewController) CloseContainer();
}

void StoryboardPresenter::CloseContainer() {
  _attachedViewController = nullptr;
  // The member is emptied before the container is closed, so a nested call during the dismissal
  // finds nothing to close again.
  if (const auto container = std::exchange(_storyboardPresenterViewController, nullptr)) Close(container);
}

void StoryboardPresenter::Stop() {
  _attachedViewController = nullptr;
  _currentStoryBoard = _storyboards.size();
  // Set before the container closes, so a Run triggered by the dismissal starts no further item,
  // and items appended later are ignored too.
  _stopped = true;
  CloseContainer();
}

// Passing null only removes the current helper. The member is cleared before the earlier helper is
// detached, so it never points at one being torn down.
void StoryboardPresenter::Attach(std::shared_ptr<framework::ViewController> viewController) {
  if (const auto earlier = std::exchange(_attachedViewController, nullptr)) {
    if (_storyboardPresenterViewController) {
      _storyboardPresenterViewController->DettachViewController(earlier);
    } else {
      earlier->Destroy();
    }
  }
  _attachedViewController = std::move(viewController);
  if (_attachedViewController && _storyboardPresenterViewController) {
    _storyboardPresenterViewController->AttachViewController(_attachedViewController);
  }
}

void StoryboardPresenter::ClearAllPresenters(engine::World& world) {
  // The list is taken out before any Stop runs, so a presenter begun or a registry emptied during
  // the loop cannot disturb the iteration.
  const auto presenters = std::exchange(Presenters(world), {});
  for (const auto& presenter : presenters) presenter->Stop();
}

void StoryboardPresenter::Dispose(engine::World& world) { Presenters(world).clear(); }

// Tells whether any presenter is registered, not whether one is running: a storyboard that has
// played to its end still counts until the registry is emptied.
bool StoryboardPresenter::ArePresentersActive(engine::World& world) { return !Presenters(world).empty(); }

// ---- Items ----

StoryboardPresenter::Continuation StoryboardPresenter::Once(Action then) {
  // Copies of the returned function share one fired flag, so calling two copies still advances the
  // storyboard once. The captured self keeps the presenter alive until the last copy is gone.
  return [self = shared_from_this(), then = std::move(then), fired = std::make_shared<bool>(false)] {
    if (*fired) return;
    *fired = true;
    // Runs before the next item starts, so an overlay closed in it is gone before the following
    // one is presented.
    RunIfGiven(then);
    self->Run();
  };
}

void StoryboardPresenter::PresentOnContainer(const std::shared_ptr<framework::ViewController>& overlay) {
  if (_storyboardPresenterViewController) _storyboardPresenterViewController->PresentViewController(overlay);
}

StoryboardPresenter& StoryboardPresenter::After(Action callback) {
  Append([this, callback = std::move(callback)] {
    RunIfGiven(callback);
    Run();
  });
  return *this;
}

void StoryboardPresenter::ShowCoach(const std::shared_ptr<CoachOverlayViewController>& overlay, const std::string& key,
                                    bool checkTime, float timeToAllowSkip) {
  overlay->SetupMessage(key);
  // The overlay stores the callback, so a strong pointer in it would form a cycle and neither
  // would be freed.
  const std::weak_ptr<CoachOverlayViewController> weak = overlay;
  // The continuation is made once, when the callback is set up, and not per tap; repeated taps
  // therefore share its fired flag.
  overlay->SetupClickCallback([weak, checkTime, timeToAllowSkip, next = Once([weak] { Close(weak.lock()); })] {
    const auto shown = weak.lock();
    // The comparison is strict: with a limit of 2 seconds, a tap at exactly 2.0 is ignored and one
    // at 2.1 goes through. An ignored tap does not use up the continuation, so the player can tap
    // again.
    if (!shown || (checkTime && !(shown->TimeVisible() > timeToAllowSkip))) return;
    next();
  });
  PresentOnContainer(overlay);
}

StoryboardPresenter& StoryboardPresenter::After(std::string key, float timeToAllowSkip) {
  Append([this, key = std::move(key), timeToAllowSkip] {
    ShowCoach(_viewControllerFactory.CreateCoachOverlayViewController(), key, true, timeToAllowSkip);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::AfterIntro(std::string key) {
  Append([this, key = std::move(key)] {
    // With checkTime false the zero limit is never compared, so even a tap in the first instant
    // counts.
    ShowCoach(_viewControllerFactory.CreateCoachOverlayIntroViewController(), key, false, 0.0f);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::After(std::string key, RunContinue runContinue, bool shouldExecute) {
  // Decided while the storyboard is being built, unlike the predicates of ConditionalAfter, which
  // are read when the item is reached.
  if (!shouldExecute) return *this;
  Append([this, key = std::move(key), runContinue = std::move(runContinue)] {
    const std::shared_ptr<CoachOverlayViewController> overlay =
        _viewControllerFactory.CreateCoachOverlayViewController();
    overlay->SetupMessage(key);
    overlay->HideOverlay();
    // Shared with the continuation, which can outlive this closure when the caller keeps it for
    // later.
    const auto continued = std::make_shared<bool>(false);
    const std::weak_ptr<CoachOverlayViewController> weak = overlay;
    const Continuation next = Once([weak, continued] {
      *continued = true;
      Close(weak.lock());
    });
    if (runContinue) runContinue(next);
    // A continuation called inside runContinue has closed the overlay already.
    if (!*continued) PresentOnContainer(overlay);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::After(RunContinue runContinue, bool shouldExecute) {
  if (!shouldExecute) return *this;
  Append([this, runContinue = std::move(runContinue)] {
    // There is no overlay to close, so the continuation only advances the storyboard.
    const Continuation next = Once(nullptr);
    if (runContinue) runContinue(next);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::Wait(float seconds) {
  Append([this, seconds] {
    core::CoroutineWrapper host(_viewControllerFactory.World(), kWaitHostName);
    // The host is captured by value so that the callback can find its component when the time is
    // up. The game object is destroyed before the next item starts, so waits in a row do not pile
    // up hosts.
    host.DispatchAsync(Once([host] {
                         if (engine::Component* component = host.Host()) {
                           component->GetWorld().Destroy(&component->GetGameObject());
                         }
                       }),
                       seconds);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::BlockingAsyncAfter(PresenterAction action) {
  Append([this, action = std::move(action)] {
    // An empty action continues nothing; the storyboard then rests here until Run is called from
    // elsewhere.
    if (action) action(shared_from_this());
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::Intercept(PresenterAction action) {
  Append([this, action = std::move(action)] {
    if (action) action(shared_from_this());
    Run();
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::ConditionalAfter(Predicate predicate, Action trueAction, Action falseAction) {
  Append([this, predicate = std::move(predicate), trueAction = std::move(trueAction),
          falseAction = std::move(falseAction)] {
    // The conjunction binds tighter than the conditional, so a missing predicate selects
    // falseAction in the same way as one that returns false.
    RunIfGiven(predicate && predicate() ? trueAction : falseAction);
    Run();
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::ConditionalAfter(Predicate predicate, std::string trueKey,
                                                           std::string falseKey, float timeToAllowSkip) {
  Append([this, predicate = std::move(predicate), trueKey = std::move(trueKey), falseKey = std::move(falseKey),
          timeToAllowSkip] {
    // The text is chosen when the item runs, so the predicate sees what earlier items have
    // changed.
    ShowCoach(_viewControllerFactory.CreateCoachOverlayViewController(), predicate && predicate() ? trueKey : falseKey,
              true, timeToAllowSkip);
  });
  return *this;
}

void StoryboardPresenter::ShowHandPopup(const std::string& title, const std::string& subtitle, int repetitions,
                                        bool serve) {
  const std::shared_ptr<TutorialHandWithPopupViewController> popup =
      _viewControllerFactory.CreateTutorialHandPopupViewController();
  popup->SetupTitle(title);
  popup->SetupSubtitle(subtitle);
  PresentOnContainer(popup);
  // Zero repetitions skip the swipe and the dismiss callback, so this branch has to close the
  // popup and continue by itself.
  if (repetitions == 0) {
    Close(popup);
    Run();
    return;
  }
  if (serve) {
    popup->AnimateServeSwipe();
  } else {
    popup->AnimateSwipe();
  }
  const std::weak_ptr<TutorialHandWithPopupViewController> weak = popup;
  popup->SetupDismissCallback(Once([weak] {
    if (const auto shown = weak.lock()) {
      // The animation is cancelled while the popup still exists, since Close destroys it.
      shown->CancelAnimation();
      Close(shown);
    }
  }));
}

StoryboardPresenter& StoryboardPresenter::BlockingBigSwipeWithPopupAnimation(std::string title, std::string subtitle,
                                                                             int repetitions) {
  Append([this, title = std::move(title), subtitle = std::move(subtitle), repetitions] {
    ShowHandPopup(title, subtitle, repetitions, false);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::BlockingBigSwipeServeAnimation(int repetitions, std::string title,
                                                                         std::string subtitle) {
  Append([this, title = std::move(title), subtitle = std::move(subtitle), repetitions] {
    ShowHandPopup(title, subtitle, repetitions, true);
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::BlockingTransitionOverlay(Action onFadeOut, Action onFadeIn) {
  Append([this, onFadeOut = std::move(onFadeOut), onFadeIn = std::move(onFadeIn)] {
    const std::shared_ptr<TransitionOverlayViewController> overlay =
        _viewControllerFactory.CreateTransitionOverlayViewController();
    const std::weak_ptr<TransitionOverlayViewController> weak = overlay;
    // Only the end of the fade gets a continuation; onFadeOut runs midway and must not advance the
    // storyboard. At the end onFadeIn runs while the overlay is still up, the reverse of the order
    // in ShowFade.
    overlay->AnimateFade(onFadeOut, Once([weak, onFadeIn] {
                           RunIfGiven(onFadeIn);
                           Close(weak.lock());
                         }));
    PresentOnContainer(overlay);
  });
  return *this;
}

void StoryboardPresenter::ShowFade(bool fromBlack, Action onAnimationOver) {
  const std::shared_ptr<TransitionOverlayViewController> overlay =
      _viewControllerFactory.CreateTransitionOverlayViewController();
  const std::weak_ptr<TransitionOverlayViewController> weak = overlay;
  // The overlay is closed before the caller's action runs, so that action already sees the screen
  // without it.
  Continuation over = Once([weak, onAnimationOver = std::move(onAnimationOver)] {
    Close(weak.lock());
    RunIfGiven(onAnimationOver);
  });
  if (fromBlack) {
    overlay->AnimateFadeIn(std::move(over));
  } else {
    overlay->AnimateFadeOut(std::move(over));
  }
  PresentOnContainer(overlay);
}

StoryboardPresenter& StoryboardPresenter::BlockingFadeOut(Action onAnimationOver) {
  Append([this, onAnimationOver = std::move(onAnimationOver)] { ShowFade(false, onAnimationOver); });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::BlockingFadeIn(Action onAnimationOver) {
  Append([this, onAnimationOver = std::move(onAnimationOver)] { ShowFade(true, onAnimationOver); });
  return *this;
}

void StoryboardPresenter::ShowSwipeHelper(bool animateIn, int repetitions) {
  const std::shared_ptr<SwipeHelperViewController> helper = _viewControllerFactory.CreateSwipeHelperViewController();
  if (animateIn) {
    // No end callback is passed: the helper never advances the storyboard, and its two callers
    // differ only in whether they call Run.
    helper->AnimateInAndSwipe(repetitions, nullptr);
  } else {
    helper->AnimateSwipe(repetitions, nullptr);
  }
  // Attached and not presented, so the helper can stay up while later items show their overlays,
  // until another Attach, Stop or the container's closing removes it.
  Attach(helper);
}

StoryboardPresenter& StoryboardPresenter::NonBlockingSwipeHelperAnimation(bool animateIn, int repetitions) {
  Append([this, animateIn, repetitions] {
    ShowSwipeHelper(animateIn, repetitions);
    Run();
  });
  return *this;
}

StoryboardPresenter& StoryboardPresenter::BlockingSwipeHelperAnimation(bool animateIn, int repetitions) {
  // Without a Run here the storyboard rests on this item, typically until the caller has seen the
  // player's swipe and calls Run.
  Append([this, animateIn, repetitions] { ShowSwipeHelper(animateIn, repetitions); });
  return *this;
}

}  // namespace onboarding
