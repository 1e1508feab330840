#pragma once

// The loading screen: LoadingView shows a progress bar (an optional filled
// image) and a message label, and LoadingViewController drives it for the
// scene wireframe. The bar shows its progress source smoothed onto 50 %..99 %
// every frame, and only ForceCompletion fills it: it eases the bar from
// where it stands to full over the given seconds of unscaled time and then
// runs its callback once, in the update phase of the frame the bar gets
// full (never inside the call); a controller whose view the engine already
// destroyed runs it at once. The loading hints are left to the screen
// factory. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/load_progress.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace framework {

class LoadingView : public CanvasView {
 public:
  // The template's builder: a LoadingView, a child "ProgressBar" with a
  // horizontally filled Image and a child "ProgressText" with a Text.
  static void BuildTemplate(engine::GameObject& root);

  // The bar and label it writes to (either may be none).
  void SetBar(ui::Image* bar) { bar_ = bar; }
  void SetLabel(ui::Text* label) { label_ = label; }
  // REQUIRES: progress is not null.
  void SetProgress(core::LoadProgressPtr progress) { smooth_progress_->SetProgress(std::move(progress)); }
  void SetMessage(const std::string& message);
  // A later call replaces an earlier callback still waiting and starts
  // again from where the bar stands.
  void ForceCompletion(float seconds, std::function<void()> callback);

  // What the bar shows now, 0..1.
  float DisplayedProgress() const { return displayed_; }
  bool Completing() const { return completing_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(float progress);

  engine::Weak<ui::Image> bar_;
  engine::Weak<ui::Text> label_;
  std::shared_ptr<core::SmoothProgress> smooth_progress_ = std::make_shared<core::SmoothProgress>();
  float displayed_ = core::SmoothProgress::kStart;
  bool completing_ = false;
  bool completed_ = false;
  float complete_from_ = 0.0f;
  float complete_seconds_ = 0.0f;
  float complete_elapsed_ = 0.0f;
  std::function<void()> complete_callback_;
};

class LoadingViewController : public ViewControllerImplementation<LoadingView>, public ILoadingViewController {
 public:
  // `force_completion_seconds`: how long ForceCompletion fills the bar (the
  // remote configuration's LoadingForceCompletionTime). Throws as the base
  // does for an unknown template.
  LoadingViewController(engine::World& world, const std::string& view_template, float force_completion_seconds);

  void Present() override {}
  void Dismiss() override {}
  void SetupLoadProgress(core::LoadProgressPtr load_progress) override;
  void SetupProgressMessage(const std::string& message) override;
  void ForceCompletion(std::function<void()> callback) override;

 private:
  const float force_completion_seconds_;
};

}  // namespace framework
