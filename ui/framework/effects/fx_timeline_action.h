#pragma once

// FxTimelineAction is the effect list of one timeline clip: it makes one
// implementation and one payload per non-empty description (always played
// forwards), shows them at the clip's local time while the clip is
// processed, and leaves their completion to the bound object's
// FxTimelineBinding, which calls every Complete once the clip stops being
// processed. Life within one timeline graph:
//   SetBinding, SetControlTransforms, SetEventAction, SetInitialState
//   PrepareToPlay (each entry into the clip: rest callbacks, then Prepare)
//   ProcessFrame* (ExecuteClip on each, then the binding is animating)
//   Reset (ResetState on each), CleanUp (rest callbacks and lists dropped)
// Without a binding nothing is registered or shown. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_effect.h"
#include "ui/framework/effects/fx_timeline_binding.h"
#include "ui/framework/effects/start_with_delay_event.h"

namespace framework::effects {

class FxTimelineAction {
 public:
  // ---- Template field ----
  // The clip's descriptions; null entries are skipped.
  std::vector<std::shared_ptr<const FxEffect>> effects;

  // ---- Operations ----
  // The bound object and its FxTimelineBinding (none when it has none).
  void SetBinding(engine::GameObject* bound);
  void SetControlTransforms(engine::GameObject* origin, engine::GameObject* target);
  // Rebuilds `event`'s persistent listeners for the bound object: each calls
  // the same method, registered for the same type name in the world's
  // engine::MethodRegistry, on the bound object's component of that type
  // name, with 0.0. A listener whose target, method or component is not
  // found is dropped with a log. None gives an empty event.
  void SetEventAction(const StartWithDelayEvent* event);
  // Nothing for an empty list; otherwise any earlier implementations are
  // reset and new ones made and initialised.
  void SetInitialState();
  void PrepareToPlay();
  void ProcessFrame(double frameTime, double clipDuration);
  void CompleteAction();
  // ResetState on each implementation, then CleanUp.
  void Reset();
  void CleanUp();

  // ---- Test hooks ----
  size_t ImplementationCount() const { return _effectImpl.size(); }
  const std::vector<std::shared_ptr<FxPayload>>& Payloads() const { return _payloads; }
  const std::shared_ptr<StartWithDelayEvent>& EventAction() const { return _eventAction; }
  FxTimelineBinding* TimelineBinding() const { return _timelineBinding.Get(); }

 private:
  engine::Weak<engine::GameObject> _boundTransform;
  std::vector<std::shared_ptr<IFxImplementation>> _effectImpl;
  std::shared_ptr<StartWithDelayEvent> _eventAction = std::make_shared<StartWithDelayEvent>();
  engine::Weak<engine::GameObject> _moveTowardsOrigin;
  engine::Weak<engine::GameObject> _moveTowardsTarget;
  std::vector<std::shared_ptr<FxPayload>> _payloads;
  engine::Weak<FxTimelineBinding> _timelineBinding;
};

}  // namespace framework::effects
