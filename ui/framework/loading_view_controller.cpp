/*
 * Takes the bar through three states: following the smoothed source, easing to full, and staying
 * full. Two flags tell the states apart, and Update moves from one to the next. Show is the single
 * writer of the bar and remembers the value even when no image is bound, so an ease always has a
 * starting point. The controller forwards to the view while there is one.
 */
#include "ui/framework/loading_view_controller.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace framework {

void LoadingView::BuildTemplate(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  auto* view = root.AddComponent<LoadingView>();
  auto* bar = ui::CreateUiObject(world, "ProgressBar", &root)->AddComponent<ui::Image>();
  bar->SetType(ui::Image::Type::kFilled);
  bar->SetFillMethod(ui::Image::FillMethod::kHorizontal);
  view->SetBar(bar);
  view->SetLabel(ui::CreateUiObject(world, "ProgressText", &root)->AddComponent<ui::Text>());
}

void LoadingView::Awake() { Show(smooth_progress_->LoadProgress()); }

void LoadingView::SetMessage(const std::string& message) {
  if (ui::Text* label = label_.Get()) label->SetText(message);
}

// Only records the ease; Update carries it out. It starts from the displayed value, not the
// source's, so the bar does not jump. Negative seconds count as 0, which fills the bar in the next
// Update.
void LoadingView::ForceCompletion(float seconds, std::function<void()> callback) {
  completing_ = true;
  completed_ = false;
  complete_from_ = displayed_;
  complete_seconds_ = std::max(seconds, 0.0f);
  complete_elapsed_ = 0.0f;
  complete_callback_ = std::move(callback);
}

void LoadingView::Update() {
  if (!completing_) {
    // Once full, the source is ignored, or the bar would fall back to its progress.
    if (!completed_) Show(smooth_progress_->LoadProgress());
    return;
  }
  complete_elapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
  // The zero case avoids a division by zero and finishes at once.
  const float t = complete_seconds_ > 0.0f ? std::min(complete_elapsed_ / complete_seconds_, 1.0f) : 1.0f;
  // From 0.6 over 2 seconds, 0.5 seconds in gives t = 0.25 and a bar at 0.7.
  Show(complete_from_ + (1.0f - complete_from_) * t);
  if (t < 1.0f) return;
  // Both flags settle before the callback runs, so a callback that starts another completion does
  // not have its state overwritten.
  completing_ = false;
  completed_ = true;
  // Moved out first: the callback usually dismisses and destroys this view.
  if (auto callback = std::exchange(complete_callback_, nullptr)) callback();
}

void LoadingView::Show(float progress) {
  displayed_ = progress;
  if (ui::Image* bar = bar_.Get()) bar->SetFillAmount(progress);
}

LoadingViewController::LoadingViewController(engine::World& world, const std::string& view_template,
                                             float force_completion_seconds)
    : ViewControllerImplementation<LoadingView>(world, view_template),
      force_completion_seconds_(force_completion_seconds) {}

void LoadingViewController::SetupLoadProgress(core::LoadProgressPtr load_progress) {
  assert(load_progress);
  if (LoadingView* view = TView()) view->SetProgress(std::move(load_progress));
}

void LoadingViewController::SetupProgressMessage(const std::string& message) {
  if (LoadingView* view = TView()) view->SetMessage(message);
}

void LoadingViewController::ForceCompletion(std::function<void()> callback) {
  if (LoadingView* view = TView()) {
    view->ForceCompletion(force_completion_seconds_, std::move(callback));
    return;
  }
  // No bar left to fill: dropping the callback would keep the loading phase open for good.
  if (callback) callback();
}

}  // namespace framework
