#pragma once

// InboxPopupView is the one-time inbox popup's canvas view: a title, a
// message and one button, a close control, and one transition played
// forwards to enter and backwards to leave. It raises Continue from the
// button and Close from the close control; it decides nothing else.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace social {

class InboxPopupView : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _titleText;
  engine::Weak<ui::Text> _messageText;
  engine::Weak<ui::Text> _buttonText;
  engine::Weak<framework::effects::FxActionPlayer> _transition;
  // The controls bound to OnContinueClicked and OnCloseClicked when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> continueButton;
  engine::Weak<framework::widgets::AnimatedButton> closeButton;

  engine::Event<> Continue;
  engine::Event<> Close;

  void Setup(const std::string& title, const std::string& message, const std::string& button);
  void OnContinueClicked() { Continue.Raise(); }
  void OnCloseClicked() { Close.Raise(); }
  // Play the transition forwards or backwards; `onComplete` runs at its end,
  // at once without a transition. A transition already playing drops it.
  void TransitionEnter(double delay, std::function<void()> onComplete);
  void TransitionExit(double delay, std::function<void()> onComplete);

 protected:
  void Awake() override;

 private:
  void PlayTransition(bool forwards, double delay, std::function<void()> onComplete);
};

}  // namespace social
