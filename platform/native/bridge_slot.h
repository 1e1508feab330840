#pragma once

// BridgeSlot<I> is the per-world seat of one native facility: the object the
// app's code reaches when it would call the phone's bridge. A world starts
// with the desktop implementation the facility names; tests and composition
// roots install another (or none, for a facility that is missing on the
// device). Frame-loop only, like the world.

#include <memory>
#include <utility>

#include "platform/engine/world.h"

namespace native {

template <typename I>
struct BridgeSlot {
  std::shared_ptr<I> value;
  bool installed = false;
};

// The world's facility, made by `make_default` on first use when none was installed; null only
// when null was installed.
template <typename I, typename MakeDefault>
I* BridgeOf(engine::World& world, MakeDefault&& make_default) {
  auto& slot = world.PerWorld<BridgeSlot<I>>();
  if (!slot.installed) {
    slot.value = std::forward<MakeDefault>(make_default)();
    slot.installed = true;
  }
  return slot.value.get();
}

template <typename I>
void InstallBridge(engine::World& world, std::shared_ptr<I> value) {
  auto& slot = world.PerWorld<BridgeSlot<I>>();
  slot.value = std::move(value);
  slot.installed = true;
}

}  // namespace native
