/*
 * Hands a component's calls on to its GameObject and World, and keeps a count of pending delayed
 * calls and a list of message handlers. Delayed calls sit in the world's invocations_ list, shared
 * between components and matched by owner. invoke_count_ must equal this component's entries there
 * that are not dead, because queries and cancels trust a zero and skip the scan. The forwarding
 * calls dereference their pointers unchecked, so a derived constructor cannot use them.
 */
#include "platform/engine/component.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace engine {

Transform& Component::GetTransform() const { return game_object_->GetTransform(); }

const std::string& Component::Name() const { return game_object_->Name(); }

void Component::SetEnabled(bool enabled) { world_->SetComponentEnabled(*this, enabled); }

bool Component::IsActiveAndEnabled() const { return enabled_ && game_object_->ActiveInHierarchy() && !destroying_; }

RoutineHandle Component::StartRoutine(Routine routine) { return world_->StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { world_->StopRoutine(*this, handle); }

void Component::StopAllRoutines() { world_->StopAllRoutines(*this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
  Schedule(std::move(name), seconds, -1.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float seconds, float rate_seconds, std::function<void()> call) {
  // The clamp keeps a negative rate from meaning "once": -2 becomes 0, which repeats every frame.
  Schedule(std::move(name), seconds, std::max(0.0f, rate_seconds), std::move(call));
}

void Component::Schedule(std::string name, float seconds, double rate, std::function<void()> call) {
  if (!call || destroying_) return;
  World& w = *world_;
  // At game time 10, a delay of 2.5 is due at 12.5 and one of -3 at 10; a NaN delay also counts as
  // 0.
  const double due = w.time_.GameTimeAsDouble() + std::max(0.0f, seconds);
  w.invocations_.push_back(
      {w.next_invocation_id_++, this, std::move(name), due, rate, w.time_.FrameCount(), std::move(call), false});
  ++invoke_count_;
}

void Component::CancelInvoke(const std::string& name) {
  if (invoke_count_ == 0) return;
  for (auto& inv : world_->invocations_) {
    if (!inv.dead && inv.owner == this && inv.name == name) {
      // Marked, not erased, so iterators into the shared list stay valid; passing over dead
      // entries keeps the unsigned count from dropping twice for one call.
      inv.dead = true;
      --invoke_count_;
    }
  }
}

void Component::CancelInvoke() {
  if (invoke_count_ == 0) return;
  for (auto& inv : world_->invocations_) {
    if (!inv.dead && inv.owner == this) inv.dead = true;
  }
  invoke_count_ = 0;
}

bool Component::IsInvoking(const std::string& name) const {
  if (invoke_count_ == 0) return false;
  return std::any_of(world_->invocations_.begin(), world_->invocations_.end(),
                     [&](const auto& inv) { return !inv.dead && inv.owner == this && inv.name == name; });
}

bool Component::IsInvoking() const { return invoke_count_ > 0; }

void Component::SetMessageHandler(std::string name, std::function<void(const std::any&)> handler) {
  for (auto& [n, h] : message_handlers_) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  message_handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::ReceiveMessage(const std::string& name, const std::any& argument) {
  for (auto& [n, h] : message_handlers_) {
    // A name registered with an empty function counts as having no handler, so the answer is
    // false.
    if (n == name && h) {
      auto handler = h;  // the handler may replace itself
      world_->GuardCall([&] { handler(argument); });
      return true;
    }
  }
  return false;
}

}  // namespace engine
