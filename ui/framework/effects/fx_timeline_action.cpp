#include "ui/framework/effects/fx_timeline_action.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "platform/engine/method_registry.h"
#include "platform/engine/world.h"
#include "ui/framework/effects/fx_action.h"

namespace framework::effects {
namespace {

// The bound object's component served by `type_name`.`method`, or null.
engine::Component* ComponentNamed(const engine::GameObject& bound, const engine::MethodRegistry& registry,
                                  const std::string& type_name, const std::string& method) {
  for (const auto& component : bound.Components()) {
    const std::string* name = registry.TypeNameFor(*component, method);
    if (name && *name == type_name) return component.get();
  }
  return nullptr;
}

}  // namespace

void FxTimelineAction::SetBinding(engine::GameObject* bound) {
  _boundTransform = bound;
  _timelineBinding = bound ? bound->GetComponent<FxTimelineBinding>() : nullptr;
}

void FxTimelineAction::SetControlTransforms(engine::GameObject* origin, engine::GameObject* target) {
  _moveTowardsOrigin = origin;
  _moveTowardsTarget = target;
}

void FxTimelineAction::SetEventAction(const StartWithDelayEvent* event) {
  _eventAction = std::make_shared<StartWithDelayEvent>();
  if (!event) return;
  engine::GameObject* bound = _boundTransform.Get();
  for (const StartWithDelayEvent::PersistentListener& listener : event->PersistentListeners()) {
    engine::Component* target = listener.target.Get();
    const std::string* type_name =
        target ? engine::MethodRegistry::Of(target->GetWorld()).TypeNameFor(*target, listener.method) : nullptr;
    engine::Component* component =
        type_name && bound
            ? ComponentNamed(*bound, engine::MethodRegistry::Of(bound->GetWorld()), *type_name, listener.method)
            : nullptr;
    if (!component) {
      core::Logger::LogWarning("Timeline start listener {Method} finds no component on the bound object; dropped",
                               listener.method);
      continue;
    }
    _eventAction->AddPersistentListener(component, listener.method);
  }
}

void FxTimelineAction::SetInitialState() {
  if (effects.empty()) return;
  for (size_t i = 0; i < _effectImpl.size(); ++i) _effectImpl[i]->ResetState(*_payloads[i]);
  const size_t count =
      static_cast<size_t>(std::count_if(effects.begin(), effects.end(), [](const auto& e) { return e != nullptr; }));
  std::vector<std::shared_ptr<IFxImplementation>> implementations;
  std::vector<std::shared_ptr<FxPayload>> payloads;
  implementations.reserve(count);
  payloads.reserve(count);
  for (const std::shared_ptr<const FxEffect>& effect : effects) {
    if (!effect) continue;
    // Timeline effects always play forwards.
    auto payload = std::make_shared<FxPayload>(FxPayload{.Binding = _boundTransform,
                                                         .EffectData = effect,
                                                         .onActionStartWithDelay = _eventAction,
                                                         .OriginTransform = _moveTowardsOrigin,
                                                         .Revert = false,
                                                         .TargetTransform = _moveTowardsTarget});
    std::shared_ptr<IFxImplementation> implementation = MakeCheckedImplementation(effect, *payload, "timeline clip");
    implementation->SetInitialState(*payload);
    implementations.push_back(std::move(implementation));
    payloads.push_back(std::move(payload));
  }
  _effectImpl = std::move(implementations);
  _payloads = std::move(payloads);
}

void FxTimelineAction::PrepareToPlay() {
  FxTimelineBinding* binding = _timelineBinding.Get();
  if (!binding) return;
  for (size_t i = 0; i < _effectImpl.size(); ++i) {
    // Weak: the binding may outlive this clip's lists.
    std::weak_ptr<IFxImplementation> implementation = _effectImpl[i];
    std::weak_ptr<FxPayload> payload = _payloads[i];
    binding->AddRestState([implementation, payload] {
      const auto impl = implementation.lock();
      const auto p = payload.lock();
      if (impl && p) impl->Complete(*p);
    });
    _effectImpl[i]->Prepare(*_payloads[i]);
  }
}

void FxTimelineAction::ProcessFrame(double frameTime, double clipDuration) {
  FxTimelineBinding* binding = _timelineBinding.Get();
  if (!binding) return;
  for (size_t i = 0; i < _effectImpl.size(); ++i) _effectImpl[i]->ExecuteClip(*_payloads[i], frameTime, clipDuration);
  binding->SetAnimating();
}

void FxTimelineAction::CompleteAction() {
  for (size_t i = 0; i < _effectImpl.size(); ++i) _effectImpl[i]->Complete(*_payloads[i]);
}

void FxTimelineAction::Reset() {
  for (size_t i = 0; i < _effectImpl.size(); ++i) _effectImpl[i]->ResetState(*_payloads[i]);
  CleanUp();
}

void FxTimelineAction::CleanUp() {
  if (FxTimelineBinding* binding = _timelineBinding.Get()) binding->CleanUpRestState();
  _effectImpl.clear();
  _payloads.clear();
}

}  // namespace framework::effects
