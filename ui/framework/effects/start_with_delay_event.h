#pragma once

// StartWithDelayEvent is an effect action's event with one double argument.
// Its listeners are persistent, set in a template as a target component and
// a public method name, or added at run time; firing it calls the
// persistent ones (in the order set) and then the run-time ones (in the
// order added). A persistent listener reaches its method only through the
// world's engine::MethodRegistry: one whose method has no entry there, or
// whose target is gone, is dropped with a log at its first firing.
// Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"

namespace framework::effects {

class StartWithDelayEvent {
 public:
  struct PersistentListener {
    engine::Weak<engine::Component> target;
    std::string method;
  };

  void AddPersistentListener(engine::Component* target, std::string method);
  const std::vector<PersistentListener>& PersistentListeners() const { return persistent_; }
  // The listener stays until the subscription is reset.
  [[nodiscard]] engine::Subscription AddListener(std::function<void(double)> listener);

  void Invoke(double argument);

 private:
  std::vector<PersistentListener> persistent_;
  engine::Event<double> runtime_;
};

}  // namespace framework::effects
