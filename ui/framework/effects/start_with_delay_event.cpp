/*
 * Keeps the two listener lists and fires them. Invoke resolves a persistent target through its
 * weak reference, calls the method by name through the registry of the target's world, and
 * collects the failures. These are removed after the walk, before the run-time listeners are
 * raised.
 */
#include "ui/framework/effects/start_with_delay_event.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "platform/engine/method_registry.h"
#include "platform/engine/world.h"

namespace framework::effects {

void StartWithDelayEvent::AddPersistentListener(engine::Component* target, std::string method) {
  persistent_.push_back({target, std::move(method)});
}

engine::Subscription StartWithDelayEvent::AddListener(std::function<void(double)> listener) {
  return runtime_.Subscribe(std::move(listener));
}

void StartWithDelayEvent::Invoke(double argument) {
  // A copy: a listener may add listeners to this event.
  const std::vector<PersistentListener> listeners = persistent_;
  std::vector<std::pair<engine::Component*, std::string>> dropped;  // a null target: gone
  for (const PersistentListener& listener : listeners) {
    engine::Component* target = listener.target.Get();
    if (!target) {
      core::Logger::LogError("Effect start listener {Method} has no target; dropped", listener.method);
      dropped.emplace_back(nullptr, listener.method);
      continue;
    }
    if (!engine::MethodRegistry::Of(target->GetWorld()).Invoke(*target, listener.method, argument)) {
      core::Logger::LogError("Effect start listener {Method} on {Target} is not a registered method; dropped",
                             listener.method, target->Name());
      dropped.emplace_back(target, listener.method);
    }
  }
  if (!dropped.empty()) {
    // Works on the live list, not the copy, so listeners added during the calls are kept. Matching
    // is by target and method, so duplicates of a failed pair go together.
    std::erase_if(persistent_, [&](const PersistentListener& l) {
      return std::find(dropped.begin(), dropped.end(), std::make_pair(l.target.Get(), l.method)) != dropped.end();
    });
  }
  runtime_.Raise(argument);
}

}  // namespace framework::effects
