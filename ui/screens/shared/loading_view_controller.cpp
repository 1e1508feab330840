/*
 * Runs the loading screen: a bar with a percentage that follows the load progress, and a hint that
 * changes while the screen is up. The view polls the progress in its Update and passes it to the
 * bar, which accepts only rising values and glides to them. ForceCompletion goes from controller
 * to view to bar, after which the bar ignores reported progress and runs to its end. Present
 * starts the hint routine and Dismiss stops it.
 */
#include "ui/screens/shared/loading_view_controller.h"

#include <cassert>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/shared/ui_extensions.h"

namespace shared {

namespace {

// The keys count from 1 but the list from 0, so index 0 holds "loading_message_1".
std::vector<std::string> HintKeys() {
  std::vector<std::string> keys;
  for (int i = 1; i <= LoadingViewController::kHintCount; ++i) keys.push_back("loading_message_" + std::to_string(i));
  return keys;
}

// Ends once the view is gone (its object destroyed).
engine::Routine RotateHints(engine::World& world, engine::Weak<LoadingView> view, std::vector<std::string> keys,
                            size_t index) {
  // The view is fetched again after every wait, since it may be destroyed meanwhile. The
  // parameters are taken by value so that they live on in the coroutine across the waits.
  while (LoadingView* shown = view.Get()) {
    shown->SetupLoadingMessage(UIExtensions::Localized(world, keys[index]));
    index = (index + 1) % keys.size();
    co_await engine::WaitSeconds{LoadingViewController::kHintSeconds};
  }
}

}  // namespace

// ---- Bar.

void LoadingBarView::Start() {
  if (ui::Slider* bar = slider.Get()) bar->SetValue(0.0f);
  RefreshLabel();
}

void LoadingBarView::Update() {
  // While animating, the tween moves the slider between calls to SetValue, so the label has to
  // follow frame by frame.
  if (animate_) RefreshLabel();
}

void LoadingBarView::OnDestroy() { tween_.Kill(); }

void LoadingBarView::RefreshLabel() {
  ui::Slider* bar = slider.Get();
  ui::Text* text = label.Get();
  if (!bar || !text) return;
  // The cast truncates: 0.999 shows as 99%, and 100% needs the slider at 1.
  text->SetText(std::to_string(static_cast<int>(bar->Value() * 100.0f)) + "%");
}

void LoadingBarView::TweenSlider(float end, float seconds, ui::Ease ease, std::function<void()> callback) {
  // Stops the tween under way, so that two tweens never pull the slider at once.
  tween_.Kill();
  ui::Slider* bar = slider.Get();
  if (!bar) {
    if (callback) callback();
    return;
  }
  // The tween's functions run in later frames, so they hold the slider weakly and cope with its
  // being gone.
  engine::Weak<ui::Slider> target = bar;
  tween_ = ui::TweenTo<float>(
               GetWorld(), [target] { return target ? target.Get()->Value() : 0.0f; },
               [target](float value) {
                 if (ui::Slider* s = target.Get()) s->SetValue(value);
               },
               end, seconds)
               .SetEase(ease)
               .SetTarget(bar)
               .SetLink(GetGameObject());
  if (callback) tween_.OnComplete(std::move(callback));
}

void LoadingBarView::SetValue(float value) {
  // Keeps the bar from moving back: after 0.5 a report of 0.3 is dropped and 0.7 is taken.
  if (force_completion_ || engine::mathf::Approximately(value, last_value_) || value < last_value_) return;
  if (animate_) {
    TweenSlider(value, kValueTweenSeconds, ui::Ease::kOutExpo, nullptr);
  } else if (ui::Slider* bar = slider.Get()) {
    bar->SetValue(value);
    RefreshLabel();
  }
  // Holds the value asked for and not the slider's position, which lags behind while the tween
  // runs.
  last_value_ = value;
}

void LoadingBarView::ForceCompletion(std::function<void()> callback, float seconds) {
  // Set before the tween starts; from here on SetValue returns early and cannot replace the final
  // tween, which carries the callback.
  force_completion_ = true;
  TweenSlider(kForcedEndValue, seconds, ui::Ease::kLinear, std::move(callback));
}

// ---- View.

void LoadingView::Awake() {
  MainCanvasView::Awake();
  if (LoadingBarView* bar = loadingBar.Get()) bar->SetAnimate(true);
}

void LoadingView::Update() {
  LoadingBarView* bar = loadingBar.Get();
  if (progress && bar) bar->SetValue(progress->LoadProgress());
}

void LoadingView::SetupProgressMessage(const std::string& message) {
  if (ui::Text* text = progressLabel.Get()) text->SetText(message);
}

void LoadingView::SetupLoadingMessage(const std::string& message) {
  if (ui::Text* text = loadingMessageLabel.Get()) text->SetText(message);
}

void LoadingView::ForceCompletion(std::function<void()> callback, float seconds) {
  if (LoadingBarView* bar = loadingBar.Get()) {
    bar->ForceCompletion(std::move(callback), seconds);
  } else if (callback) {
    // No bar to fill: dropping the callback would keep the loading phase open for good.
    callback();
  }
}

// ---- Controller.

LoadingViewController::LoadingViewController(engine::World& world, const std::string& view_template,
                                             const core::IRuntimeConfiguration& configuration,
                                             core::CoroutineWrapper routine_host)
    : ViewControllerImplementation<LoadingView>(world, view_template),
      world_(world),
      configuration_(configuration),
      routine_host_(std::move(routine_host)),
      message_keys_(HintKeys()) {
  // The view keeps this one progress object; SetupLoadProgress later changes the source inside it,
  // so the view need not be told.
  TView()->SetupLoadProgress(progress_);
}

void LoadingViewController::SetupLoadProgress(core::LoadProgressPtr load_progress) {
  assert(load_progress);
  progress_->SetProgress(std::move(load_progress));
}

void LoadingViewController::SetupProgressMessage(const std::string& message) {
  if (LoadingView* view = TView()) view->SetupProgressMessage(message);
}

void LoadingViewController::ForceCompletion(std::function<void()> callback) {
  if (LoadingView* view = TView()) {
    view->ForceCompletion(std::move(callback), configuration_.RemoteConfig()->LoadingForceCompletionTime());
  } else if (callback) {
    // No bar left to fill: dropping the callback would keep the loading phase open for good.
    callback();
  }
}

void LoadingViewController::Present() {
  LoadingView* view = TView();
  if (!view) return;
  // With hints off the label is blanked and no routine is started.
  if (!configuration_.RemoteConfig()->EnableHints()) {
    view->SetupLoadingMessage("");
    return;
  }
  // Presenting twice must not leave two routines writing to the same label.
  routine_host_.StopRoutine(hint_routine_);
  // Only the starting hint is random; from there RotateHints goes through the list in order and
  // wraps at its end.
  const auto first = static_cast<size_t>(engine::Random::Of(world_).Range(0, static_cast<int32_t>(kHintCount)));
  hint_routine_ = routine_host_.StartRoutine(RotateHints(world_, view, message_keys_, first));
}

void LoadingViewController::Dismiss() {
  if (hint_routine_) routine_host_.StopRoutine(hint_routine_);
  // Clearing the handle makes a second Dismiss do nothing.
  hint_routine_ = {};
}

}  // namespace shared
