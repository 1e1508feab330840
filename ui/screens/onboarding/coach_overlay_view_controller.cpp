/*
 * Connects the coach view to its owner: the view's tap ends in OnDismiss and its frame update
 * feeds the visible time. The text should be set before Present, which starts the reveal.
 */
#include "ui/screens/onboarding/coach_overlay_view_controller.h"

#include <utility>

namespace onboarding {

CoachOverlayViewController::CoachOverlayViewController(engine::World& world, const std::string& view_template)
    : ViewControllerImplementation(world, view_template) {
  CoachOverlayView* view = TView();
  // Raw `this`: the destructor clears both actions, so the view never calls a gone controller.
  view->OnOverlayClick = [this] { ExecuteDismiss(); };
  // Keeps a reference to `world`, so the world must outlive this action.
  view->OnUpdate = [this, &world] { time_visible_ += world.GetTime().DeltaTime(); };
}

CoachOverlayViewController::~CoachOverlayViewController() {
  if (CoachOverlayView* view = TView()) {
    view->OnOverlayClick = nullptr;
    view->OnUpdate = nullptr;
  }
}

void CoachOverlayViewController::Present() {
  if (CoachOverlayView* view = TView()) view->AnimateShowText(nullptr);
}

void CoachOverlayViewController::SetupMessage(const std::string& message) {
  if (CoachOverlayView* view = TView()) view->SetMessage(message);
}

void CoachOverlayViewController::SetupClickCallback(std::function<void()> callback) {
  if (CoachOverlayView* view = TView()) view->OnOverlayClick = std::move(callback);
}

void CoachOverlayViewController::HideOverlay() {
  if (CoachOverlayView* view = TView()) view->SetHideOverlay(true);
}

void CoachOverlayViewController::ExecuteDismiss() {
  // A backdrop tap has already passed this check in the view; it matters when ExecuteDismiss is
  // called directly.
  if (CoachOverlayView* view = TView(); view && view->CompleteTextOnTap()) return;
  // The copy keeps the running function alive if it reassigns OnDismiss.
  if (const std::function<void()> action = OnDismiss) action();
}

}  // namespace onboarding
