#pragma once

// The coach message as a screen: built from "CoachOverlayView" (or the
// intro variant "CoachOverlayIntroView", same view), it starts the reveal
// when presented and ignores the back key. A tap on the complete text runs
// the click action: by default ExecuteDismiss, which runs OnDismiss;
// SetupClickCallback replaces it. TimeVisible adds up the scaled game time
// of every frame the view is active. The owner dismisses and destroys it.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/coach_overlay_view.h"

namespace onboarding {

class CoachOverlayViewController final : public framework::ViewControllerImplementation<CoachOverlayView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  CoachOverlayViewController(engine::World& world, const std::string& view_template);
  ~CoachOverlayViewController() override;

  // Starts the reveal, no callback.
  void Present() override;
  void Dismiss() override {}
  // The back key does nothing while a coach message is up.
  void OnApplicationBackKeyPressed() override {}

  void SetupMessage(const std::string& message);
  // Replaces the view's click action (run by a tap on the complete text).
  void SetupClickCallback(std::function<void()> callback);
  // Deactivates the backdrop, so taps reach the screen underneath.
  void HideOverlay();
  // The default click action: the first tap completes the text, the next
  // one runs OnDismiss (nothing when empty).
  void ExecuteDismiss();

  float TimeVisible() const { return time_visible_; }
  void SetTimeVisible(float seconds) { time_visible_ = seconds; }

  std::function<void()> OnDismiss;

 private:
  // Frame-loop state.
  float time_visible_ = 0.0f;
};

}  // namespace onboarding
