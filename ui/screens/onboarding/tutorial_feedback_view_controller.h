#pragma once

// Two small tutorial screens the screen factory offers beside the dialog:
// TutorialFeedbackViewController ("TutorialFeedbackView") shows a short
// feedback text whose card opens when presented and closes when dismissed
// (the triggers "Open" and "Close"); TutorialGoalViewController
// ("TutorialGoalView") shows a goal card that plays its effect when set up
// and runs the owner's callback when tapped (OnDismiss, bound in the
// template). AnimatedImageView places an animated image in the frame of its
// reference point. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"

namespace onboarding {

class TutorialFeedbackView final : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _text;
  engine::Weak<ui::Animator> _animator;

  void Setup(const std::string& text) {
    if (ui::Text* label = _text.Get()) label->SetText(text);
  }
  void SetTrigger(const char* trigger) {
    if (ui::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
  }
};

class TutorialFeedbackViewController final : public framework::ViewControllerImplementation<TutorialFeedbackView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialFeedbackViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation(world, view_template) {}

  void Present() override {
    if (TutorialFeedbackView* view = TView()) view->SetTrigger("Open");
  }
  void Dismiss() override {
    if (TutorialFeedbackView* view = TView()) view->SetTrigger("Close");
  }
  void Setup(const std::string& text) {
    if (TutorialFeedbackView* view = TView()) view->Setup(text);
  }
};

class TutorialGoalView final : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _goal;
  engine::Weak<framework::effects::FxActionPlayer> _anim;

  // Sets the goal text, plays the card's effect and stores the callback.
  void Setup(const std::string& goal, std::function<void()> onDismissCallback);
  // Bound to the card's tap: the stored callback (a tap before Setup is logged and ignored).
  void OnDismiss();

 private:
  std::function<void()> _onDismissCallback;
};

class TutorialGoalViewController final : public framework::ViewControllerImplementation<TutorialGoalView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialGoalViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation(world, view_template) {}

  void Present() override {}
  void Dismiss() override {}
  void Setup(const std::string& goal, std::function<void()> onDismissCallback) {
    if (TutorialGoalView* view = TView()) view->Setup(goal, std::move(onDismissCallback));
  }
};

class AnimatedImageView final : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _referenceTransform;

  // Re-parents `animatedImage` under the reference without keeping its world placement, so it takes the
  // reference's local frame. Nothing without a reference.
  void SetAnimatedImage(engine::GameObject& animatedImage);
};

}  // namespace onboarding
