/*
 * Puts the popup's three texts in place, turns its two buttons into continue and close calls, and
 * plays one transition forwards to open and backwards to close. Labels and buttons the template
 * lacks are skipped.
 */
#include "ui/screens/social/inbox_popup_view.h"

#include <utility>

namespace social {

namespace {

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* live = label.Get()) live->SetText(text);
}

}  // namespace

void InboxPopupView::Awake() {
  MainCanvasView::Awake();
  // The template's wiring: for the view's whole life.
  if (framework::widgets::AnimatedButton* button = continueButton.Get()) {
    button->AddListener([this] { OnContinueClicked(); });
  }
  if (framework::widgets::AnimatedButton* button = closeButton.Get()) {
    button->AddListener([this] { OnCloseClicked(); });
  }
}

void InboxPopupView::Setup(const std::string& title, const std::string& message, const std::string& button) {
  SetText(_titleText, title);
  SetText(_messageText, message);
  SetText(_buttonText, button);
}

void InboxPopupView::TransitionEnter(double delay, std::function<void()> onComplete) {
  PlayTransition(true, delay, std::move(onComplete));
}

void InboxPopupView::TransitionExit(double delay, std::function<void()> onComplete) {
  PlayTransition(false, delay, std::move(onComplete));
}

void InboxPopupView::PlayTransition(bool forwards, double delay, std::function<void()> onComplete) {
  // One player serves both directions, so opening and closing cannot overlap.
  framework::effects::FxActionPlayer* player = _transition.Get();
  if (!player) {
    // Without a transition the popup still opens and closes.
    if (onComplete) onComplete();
  } else if (!player->IsPlaying()) {
    // Reached only while nothing is playing. A call during a running transition starts nothing and
    // does not run its `onComplete`, so a second close during the exit does not restart it.
    if (forwards) {
      player->Play(delay, std::move(onComplete));
    } else {
      player->PlayReverse(delay, std::move(onComplete));
    }
  }
}

}  // namespace social
