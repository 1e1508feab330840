#pragma once

// The tutorial dialog as a screen (template "TutorialDialogView"): presenting
// it plays the card's enter effect; dismissing it through the screen base
// plays nothing, the owner's callback decides; the back key never closes it.
// ScoreTutorialViewController is the delayed variant over the same template:
// the card shows 2.75 s after Setup and takes the closing tap from 5.0 s on.
// The owner dismisses and destroys the dialog. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/tutorial_dialog_view.h"

namespace onboarding {

class TutorialDialogViewController : public framework::ViewControllerImplementation<TutorialDialogView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialDialogViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation(world, view_template) {}

  void Present() override;
  void Dismiss() override {}
  void OnApplicationBackKeyPressed() override {}

  void Setup(const std::string& title, std::function<void()> onDismiss);
  void SetNextText(const std::string& text);
  void SetDismissCallback(std::function<void()> callback, bool playTransition);
};

class ScoreTutorialViewController final : public TutorialDialogViewController {
 public:
  static constexpr float TimeToShowView = 2.75f;
  static constexpr float TimeToUnlockInput = 5.0f;

  using TutorialDialogViewController::TutorialDialogViewController;

  // The card hidden and locked, shown after TimeToShowView, closable after TimeToUnlockInput.
  void Setup(const std::string& dialogText, std::function<void()> dismissAction);
  void ChangeCurrentText(const std::string& newText);
};

}  // namespace onboarding
