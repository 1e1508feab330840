#pragma once

// What the tutorial actions ask of the screen factory: the screens they
// present. The screen factory implements it; each call builds a new
// controller from its view template. Frame-loop only.

#include <functional>
#include <memory>

#include "ui/framework/view_controller.h"

namespace onboarding {

class CharacterSelectTutorialViewController;

class ITutorialScreenFactory {
 public:
  virtual ~ITutorialScreenFactory() = default;
  // The regular main hub.
  virtual std::shared_ptr<framework::ViewController> CreateMainHubViewController() = 0;
  // The tutorial main hub, `complete` handed to it (its SetCompleteCallback).
  virtual std::shared_ptr<framework::ViewController> CreateTutorialMainHubViewController(
      std::function<void()> complete) = 0;
  // The starter-character screen, from the template "OnboardingCharacterSelect".
  virtual std::shared_ptr<CharacterSelectTutorialViewController> CreateCharacterSelectTutorialViewController() = 0;
};

}  // namespace onboarding
