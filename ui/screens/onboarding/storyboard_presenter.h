#pragma once

// StoryboardPresenter runs a short scripted sequence over a screen: coach
// messages the player taps away, pauses, the caller's actions, waits for
// the caller, and visual helpers (a swiping hand, fades). Building
// operations append one item each and return the presenter for chaining;
// nothing runs before Run. Each item decides when the next one starts: it
// continues (calls Run) at once, from a tap, a fade's end or a wait, or
// leaves that to its owner (the blocking items).
//
// Built over a presenting screen, the presenter owns a container screen:
// the first Run puts "present the container on the screen" in front of the
// items and "close the container" behind them, so the storyboard reads:
// container up, the items in order, container gone; items queued after the
// first Run come behind the closing one. Every overlay is presented on the
// container, one at a time, and closing one dismisses and destroys it.
// Without a presenting screen there is no container, and the items may only
// be ones that present nothing (actions, waits, conditions).
//
// Stop forgets the attached helper, skips every item left and takes the
// container away with its overlay and helpers; a stopped storyboard
// ignores Run. Every continuation (a tap, a fade's end, a wait, the one a
// caller is handed) continues once: a late or repeated one does nothing.
// Each wait's "StoryboardWait" host is destroyed once it has fired.
//
// The registry of presenters is per world: every presenter built since it
// was last emptied. Start-up empties it (Dispose) on teardown; a presenter
// it forgets runs on. A running storyboard is kept alive by what will
// continue it (its overlay's tap, its fade, its wait, its caller).
// Frame-loop only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/onboarding/coach_overlay_view_controller.h"
#include "ui/screens/onboarding/storyboard_presenter_view_controller.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"

namespace onboarding {

class StoryboardPresenter final : public std::enable_shared_from_this<StoryboardPresenter> {
 public:
  using Action = std::function<void()>;
  // Handed to the caller's action: calling it continues the storyboard.
  using Continuation = std::function<void()>;
  using RunContinue = std::function<void(Continuation)>;
  using PresenterAction = std::function<void(const std::shared_ptr<StoryboardPresenter>&)>;
  using Predicate = std::function<bool()>;

  // The name of each wait's routine host.
  static constexpr const char* kWaitHostName = "StoryboardWait";

  // A new registered presenter; with a presenting screen it builds its
  // container through `factory`. REQUIRES: the factory outlives the presenter.
  static std::shared_ptr<StoryboardPresenter> Begin(std::shared_ptr<framework::ViewController> presentingViewController,
                                                    IStoryboardScreenFactory& factory);

  // ---- Building (each appends one item unless said) ----
  // Runs the action, continues.
  StoryboardPresenter& After(Action callback);
  // A coach overlay showing `key` as it stands (callers pass the localized
  // text); a tap on its complete text once it has been visible for more
  // than `timeToAllowSkip` seconds closes it and continues.
  StoryboardPresenter& After(std::string key, float timeToAllowSkip);
  // The intro coach overlay; any tap on its complete text closes and continues.
  StoryboardPresenter& AfterIntro(std::string key);
  // Only when `shouldExecute`: a coach overlay without its backdrop (taps
  // reach the screen); `runContinue` receives the continuation, which
  // closes the overlay and continues.
  StoryboardPresenter& After(std::string key, RunContinue runContinue, bool shouldExecute);
  // Only when `shouldExecute`: `runContinue` receives the continuation.
  StoryboardPresenter& After(RunContinue runContinue, bool shouldExecute);
  // Continues after `seconds` of game time (the next frame for 0 or less).
  StoryboardPresenter& Wait(float seconds);
  // Calls `action`; continues only when somebody calls Run.
  StoryboardPresenter& BlockingAsyncAfter(PresenterAction action);
  // Calls `action`, continues.
  StoryboardPresenter& Intercept(PresenterAction action);
  // Reads `predicate` when reached, runs the chosen action (may be empty), continues.
  StoryboardPresenter& ConditionalAfter(Predicate predicate, Action trueAction, Action falseAction);
  // Reads `predicate` when reached and shows the chosen text as After(key, timeToAllowSkip).
  StoryboardPresenter& ConditionalAfter(Predicate predicate, std::string trueKey, std::string falseKey,
                                        float timeToAllowSkip);
  // The hand-with-popup hint; with 0 repetitions it closes at once and
  // continues, otherwise it swipes and the player's dismissal cancels its
  // animation, closes it and continues. Any other count means the same.
  StoryboardPresenter& BlockingBigSwipeWithPopupAnimation(std::string title, std::string subtitle, int repetitions);
  // The same with the serve swipe.
  StoryboardPresenter& BlockingBigSwipeServeAnimation(int repetitions, std::string title, std::string subtitle);
  // A fade to black and back: `onFadeOut` runs when the screen is black; at
  // the end `onFadeIn` runs, the overlay closes and the storyboard continues.
  StoryboardPresenter& BlockingTransitionOverlay(Action onFadeOut, Action onFadeIn);
  // A fade to black; at the end the overlay closes, `onAnimationOver` runs,
  // the storyboard continues.
  StoryboardPresenter& BlockingFadeOut(Action onAnimationOver);
  // A fade from black, ending as BlockingFadeOut.
  StoryboardPresenter& BlockingFadeIn(Action onAnimationOver);
  // The swipe helper (sliding in first with `animateIn`), attached under
  // the container; continues at once. The count has no effect.
  StoryboardPresenter& NonBlockingSwipeHelperAnimation(bool animateIn, int repetitions);
  // The same; continues only when somebody calls Run.
  StoryboardPresenter& BlockingSwipeHelperAnimation(bool animateIn, int repetitions);

  // ---- Running and ending ----
  // Records the screen; with one, builds a new container (an earlier one is
  // dropped without being closed).
  void SetPresentingViewController(std::shared_ptr<framework::ViewController> newPresentingViewController);
  // Runs the next item; past the last one, takes the container away.
  void Run();
  void Stop();
  // Makes `viewController` the attached helper: the earlier one is detached
  // (dismissed and destroyed; destroyed when there is no container), the
  // new one attached under the container when there is one.
  void Attach(std::shared_ptr<framework::ViewController> viewController);

  // Stop of every registered presenter in registry order, then an empty registry.
  static void ClearAllPresenters(engine::World& world);
  // Empties the registry without stopping anything.
  static void Dispose(engine::World& world);
  static bool ArePresentersActive(engine::World& world);

  // ---- Test hooks ----
  const std::shared_ptr<StoryboardPresenterViewController>& Container() const {
    return _storyboardPresenterViewController;
  }
  const std::shared_ptr<framework::ViewController>& AttachedViewController() const { return _attachedViewController; }

  // Use Begin. Public only for std::make_shared.
  explicit StoryboardPresenter(IStoryboardScreenFactory& factory);

 private:
  void Append(Action item) { _storyboards.push_back(std::move(item)); }
  // Sets the text and the tap rule of a new coach overlay and presents it.
  void ShowCoach(const std::shared_ptr<CoachOverlayViewController>& overlay, const std::string& key, bool checkTime,
                 float timeToAllowSkip);
  void ShowHandPopup(const std::string& title, const std::string& subtitle, int repetitions, bool serve);
  void ShowSwipeHelper(bool animateIn, int repetitions);
  // A transition overlay fading to black, or from black; at its end it
  // closes, then `onAnimationOver` runs and the storyboard continues.
  void ShowFade(bool fromBlack, Action onAnimationOver);
  void PresentOnContainer(const std::shared_ptr<framework::ViewController>& overlay);
  void CloseContainer();
  // A continuation that runs `then` and continues, the first time only.
  Continuation Once(Action then);

  // Fixed after construction.
  IStoryboardScreenFactory& _viewControllerFactory;

  // Frame-loop state.
  std::vector<Action> _storyboards;
  size_t _currentStoryBoard = 0;
  bool _stopped = false;
  bool _hasPresentingViewController = false;
  std::weak_ptr<framework::ViewController> _presentingViewController;
  std::shared_ptr<framework::ViewController> _attachedViewController;
  std::shared_ptr<StoryboardPresenterViewController> _storyboardPresenterViewController;
};

}  // namespace onboarding
