#pragma once

// The full-screen loading view. LoadingBarView is its progress bar: a slider
// over 0..1 with a "<n>%" label (the slider value x 100, truncated) that
// only moves forward, easing to each new value over 1.5 s, until
// ForceCompletion takes it linearly past the end. LoadingView passes its
// progress source to the bar every frame and shows a progress message and a
// hint line. LoadingViewController drives it for the scene wireframe: the
// bar shows the attached source smoothed onto 50 %..99 %, and while it is
// presented with hints enabled the hint line walks through the twenty hint
// texts, from a random one, one every 5 s. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "core/load_progress.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"

namespace shared {

class LoadingBarView : public engine::Component {
 public:
  // Why 1.5 s: the bar's ease towards each new value.
  static constexpr float kValueTweenSeconds = 1.5f;
  // Beyond the slider's end, so a forced completion is certain to reach it.
  static constexpr float kForcedEndValue = 1.01f;

  // ---- Template fields ----
  engine::Weak<ui::Slider> slider;
  engine::Weak<ui::Text> label;

  // SetValue(percentage / 100).
  void SetPercentage(float percentage) { SetValue(percentage / 100.0f); }
  // Ignored once forced, and for a value about equal to or below the last
  // one. Animated: the slider eases to it; else it is set at once and the
  // label refreshed.
  void SetValue(float value);
  // Stops the running ease, takes the slider linearly to 1.01 over `seconds`
  // and then calls `callback` (when given), later on the frame loop. Later
  // SetValue calls do nothing.
  void ForceCompletion(std::function<void()> callback, float seconds);
  bool Animate() const { return animate_; }
  // While animated the label is refreshed every frame.
  void SetAnimate(bool animate) { animate_ = animate; }

  // ---- Test hooks ----
  float LastValue() const { return last_value_; }
  bool Forced() const { return force_completion_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshLabel();
  void TweenSlider(float end, float seconds, ui::Ease ease, std::function<void()> callback);

  // Frame-loop state.
  bool force_completion_ = false;
  float last_value_ = 0.0f;
  bool animate_ = false;
  ui::Tween tween_;
};

class LoadingView : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<LoadingBarView> loadingBar;
  // The hint line.
  engine::Weak<ui::Text> loadingMessageLabel;
  engine::Weak<ui::Text> progressLabel;

  // ---- State ----
  // Read every frame and handed to the bar; none: the bar is left alone.
  core::LoadProgressPtr progress;

  void SetupLoadProgress(core::LoadProgressPtr source) { progress = std::move(source); }
  void SetupProgressMessage(const std::string& message);
  void SetupLoadingMessage(const std::string& message);
  void ForceCompletion(std::function<void()> callback, float seconds);

 protected:
  void Awake() override;
  void Update() override;
};

class LoadingViewController : public framework::ViewControllerImplementation<LoadingView>,
                              public framework::ILoadingViewController {
 public:
  static constexpr int kHintCount = 20;
  // Why 5 s: long enough to read a hint.
  static constexpr float kHintSeconds = 5.0f;

  // Builds a copy of `view_template` (a builder's name) in the root scene and
  // gives its view the smoothed progress. `configuration` (EnableHints,
  // LoadingForceCompletionTime, read when used) must outlive the controller;
  // the hints run on `routine_host`. Throws std::invalid_argument for an
  // unknown template or one without a LoadingView, building nothing.
  LoadingViewController(engine::World& world, const std::string& view_template,
                        const core::IRuntimeConfiguration& configuration, core::CoroutineWrapper routine_host);

  // The smoothed progress wraps `load_progress`. REQUIRES: not null.
  void SetupLoadProgress(core::LoadProgressPtr load_progress) override;
  void SetupProgressMessage(const std::string& message) override;
  // Fills the bar over LoadingForceCompletionTime seconds, then runs
  // `callback`; at once when the view is gone.
  void ForceCompletion(std::function<void()> callback) override;

  // Starts the hints: with EnableHints off the hint line is emptied; on, the
  // routine shows the text of a random key, then the next ones in order
  // (wrapping), one every 5 s, while the view exists.
  void Present() override;
  // Stops the hints.
  void Dismiss() override;

  // ---- Test hooks ----
  // "loading_message_1" .. "loading_message_20".
  const std::vector<std::string>& MessageKeys() const { return message_keys_; }
  const std::shared_ptr<core::SmoothProgress>& Progress() const { return progress_; }

 private:
  // Fixed after construction.
  engine::World& world_;
  const core::IRuntimeConfiguration& configuration_;
  core::CoroutineWrapper routine_host_;
  const std::vector<std::string> message_keys_;
  const std::shared_ptr<core::SmoothProgress> progress_ = std::make_shared<core::SmoothProgress>();

  // Frame-loop state.
  engine::RoutineHandle hint_routine_;
};

}  // namespace shared
