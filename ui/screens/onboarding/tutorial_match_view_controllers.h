#pragma once

// The two simple screens of a tutorial match. TutorialCoachMatchView-
// Controller ("TutorialCoachMatchView") shows the player's score as plain
// decimal digits. TutorialEndMatchViewController ("TutorialEndMatchView")
// opens with its entrance and then the continue button's appearance; the
// continue button (ButtonContinueClick, bound in the template) plays the exit
// and runs the continue action only when the exit has ended. Neither
// dismisses or destroys itself: the continue action's owner does.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace onboarding {

class TutorialCoachMatchView final : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _playerScore;

  void UpdatePlayerScore(int32_t curScore);
};

class TutorialCoachMatchViewController final : public framework::ViewControllerImplementation<TutorialCoachMatchView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialCoachMatchViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation(world, view_template) {}

  void Present() override {}
  void Dismiss() override {}
  void UpdatePlayerScore(int32_t curScore) {
    if (TutorialCoachMatchView* view = TView()) view->UpdatePlayerScore(curScore);
  }
};

class TutorialEndMatchView final : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _animPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _animButton;
  engine::Weak<framework::effects::FxActionPlayer> _animDismiss;

  void Setup(std::function<void()> continueClick) { _continueClick = std::move(continueClick); }
  // The entrance, then the button's appearance.
  void Open();
  // The exit, then the continue action (a press before Setup is logged and runs nothing).
  void ButtonContinueClick();

 private:
  void Continue();

  std::function<void()> _continueClick;
};

class TutorialEndMatchViewController final : public framework::ViewControllerImplementation<TutorialEndMatchView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialEndMatchViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation(world, view_template) {}

  void Present() override {}
  void Dismiss() override {}
  void Setup(std::function<void()> continueClick) {
    if (TutorialEndMatchView* view = TView()) view->Setup(std::move(continueClick));
  }
  // Shows the view, then its Open.
  void Open();
};

}  // namespace onboarding
