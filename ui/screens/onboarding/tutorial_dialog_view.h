#pragma once

// The tutorial's coach card: a title text on a card driven by the triggers
// "Open" and "Close", a coach figure whose animator takes the bool
// "CallAttention", and a background whose tap (OnDismiss) closes the card.
// SetNextText swaps the text behind a close-and-open: the template's closing
// clip calls ChangeText when it ends. The delayed variant (SetupHiddenView)
// starts hidden and locked: after `timeToAppear` the card shows (the
// remembered background colour returns unless it was transparent black),
// after `timeToAcceptInput` the background takes taps; both waits are
// routines of the view and end with it. A tap before any callback is stored
// is logged and ignored. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"

namespace onboarding {

// Runs an owner's callback that must have been set before its button can be tapped; without one, logs `missing`.
void RunOwnersCallback(const std::function<void()>& callback, const char* missing);

class TutorialDialogView final : public framework::MainCanvasView {
 public:
  static constexpr const char* kOpenTrigger = "Open";
  static constexpr const char* kCloseTrigger = "Close";
  static constexpr const char* kCallAttention = "CallAttention";

  // ---- Template fields ----
  engine::Weak<ui::Text> _dialogTitle;
  engine::Weak<ui::Animator> _animator;
  engine::Weak<ui::Animator> _callAttentionAnimator;
  engine::Weak<framework::effects::FxActionPlayer> _enterTransition;
  engine::Weak<framework::effects::FxActionPlayer> _leaveTransition;
  engine::Weak<ui::Image> bgImage;
  engine::Weak<ui::Button> bgButton;
  engine::Weak<engine::GameObject> characterSpriteObject;
  engine::Weak<engine::GameObject> clickToExitText;

  // Sets the text, stores the callback and calls attention.
  void Setup(const std::string& dialogTitle, std::function<void()> onDismissCallback);
  // Bound to the background button: runs the stored callback.
  void OnDismiss();
  // Stores `onDismissCallback`, run after the leave effect when `playTransition`, else at once.
  void SetDismissCallback(std::function<void()> onDismissCallback, bool playTransition);
  // The text shown once the card has closed (trigger "Close"); ChangeText () then shows it.
  void SetNextText(const std::string& nextText);
  void ChangeText(const std::string& newText);
  void ChangeText() { ChangeText(_nextText); }
  void PlayEnterTransition();
  void PlayLeaveTransition(std::function<void()> onComplete);
  void SetupHiddenView(const std::string& dialogText, std::function<void()> dismissCall, float timeToAppear,
                       float timeToAcceptInput);

  const std::string& NextText() const { return _nextText; }

 private:
  engine::Routine ShowAfter(float seconds);
  engine::Routine UnlockAfter(float seconds);

  std::function<void()> _onDismissCallback;
  std::function<void()> _dismissAction;
  std::string _text;
  std::string _nextText;
  engine::Color _oldBgImageColor;
};

}  // namespace onboarding
