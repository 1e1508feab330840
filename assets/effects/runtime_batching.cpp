/*
 * Walks groupParents in order and gives each object that still exists to engine::StaticBatching as
 * a root.
 */
#include "assets/effects/runtime_batching.h"

#include "platform/engine/static_batching.h"

namespace effects {

void RuntimeBatching::Start() {
  for (const engine::Weak<engine::GameObject>& weak : groupParents) {
    if (engine::GameObject* parent = weak.Get()) engine::StaticBatching::Combine(GetWorld(), *parent);
  }
}

}  // namespace effects
