/*
 * Forwards each request for a storyboard screen, and for the world, to a ViewControllerFactory
 * held by a weak pointer. The overrides all go through Factory(), which looks the factory up anew
 * for that one call, so a factory that has gone is noticed at the next request.
 */
#pragma once

// FactoryStoryboardScreens gives a screen-side interface that extends the
// storyboard's screen factory (onboarding::IStoryboardScreenFactory) its
// storyboard screens from the screen factory, which it does not keep alive.
// A call after the factory is gone throws std::logic_error. Frame-loop only.

#include <memory>
#include <stdexcept>
#include <utility>

#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace screens {

// Interface must declare World and the seven Create methods as virtual with these signatures,
// since each is marked override; a mismatch does not compile. A derived class adds whatever else
// the interface asks for.
template <typename Interface>
class FactoryStoryboardScreens : public Interface {
 public:
  explicit FactoryStoryboardScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}

  engine::World& World() override { return Factory().World(); }
  std::shared_ptr<onboarding::StoryboardPresenterViewController> CreateStoryboardPresenterViewController() override {
    return Factory().CreateStoryboardPresenterViewController();
  }
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayViewController() override {
    return Factory().CreateCoachOverlayViewController();
  }
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayIntroViewController() override {
    return Factory().CreateCoachOverlayIntroViewController();
  }
  std::shared_ptr<onboarding::TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() override {
    return Factory().CreateTutorialHandPopupViewController();
  }
  std::shared_ptr<onboarding::SwipeHelperViewController> CreateSwipeHelperViewController() override {
    return Factory().CreateSwipeHelperViewController();
  }
  std::shared_ptr<onboarding::TransitionOverlayViewController> CreateTransitionOverlayViewController() override {
    return Factory().CreateTransitionOverlayViewController();
  }
  std::shared_ptr<onboarding::IntroStoryViewController> CreateIntroStoryViewController() override {
    return Factory().CreateIntroStoryViewController();
  }

 protected:
  // Use the reference within the call that asked for it and do not store it: it does not extend
  // the factory's life.
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The tutorial's screens"); }

 private:
  const std::weak_ptr<ViewControllerFactory> _factory;
};

}  // namespace screens
