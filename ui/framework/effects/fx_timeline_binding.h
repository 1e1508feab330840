#pragma once

// FxTimelineBinding is the component on the object an FxTrack is bound to.
// It completes a timeline clip's effects once the clip stops being played:
// each processed frame marks it animating, and its check, after every
// LateUpdate (World::AddPostLateUpdateHook) while it is enabled, fires the
// rest callbacks at the end of the first frame without one, in registration
// order, and then forgets them:
//   resting -> AddRestState -> resting, callbacks pending
//   SetAnimating (a processed frame) -> animating
//   check: animating -> cleared; not animating -> callbacks fire -> resting
// Frame-loop only.

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace framework::effects {

class FxTimelineBinding : public engine::Component {
 public:
  using RestCallback = std::function<void()>;

  void AddRestState(RestCallback callback);
  void SetAnimating();
  // Forgets every pending rest callback, leaving the flags alone.
  void CleanUpRestState() { resetToRest_.clear(); }

  bool Animating() const { return animating_; }
  bool Resting() const { return resting_; }
  size_t PendingRestCallbacks() const { return resetToRest_.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Check();

  // Frame-loop state.
  std::vector<RestCallback> resetToRest_;
  bool animating_ = false;
  bool resting_ = false;
  engine::Subscription check_;
};

}  // namespace framework::effects
