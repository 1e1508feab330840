#include "ui/framework/effects/fx_timeline_binding.h"

#include <utility>

#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace framework::effects {

void FxTimelineBinding::AddRestState(RestCallback callback) {
  resetToRest_.push_back(std::move(callback));
  resting_ = true;
}

void FxTimelineBinding::SetAnimating() {
  animating_ = true;
  resting_ = false;
}

void FxTimelineBinding::OnEnable() {
  engine::Weak<FxTimelineBinding> self(this);
  check_ = GetWorld().AddPostLateUpdateHook([self] {
    if (FxTimelineBinding* binding = self.Get()) binding->Check();
  });
}

void FxTimelineBinding::OnDisable() { check_.Reset(); }

void FxTimelineBinding::Check() {
  if (resting_) return;
  if (animating_) {
    animating_ = false;
    return;
  }
  // Taken out first: a callback may register the next clip's rest states.
  const std::vector<RestCallback> callbacks = std::exchange(resetToRest_, {});
  resting_ = true;
  for (const RestCallback& callback : callbacks) {
    if (callback) callback();
  }
}

}  // namespace framework::effects
