#pragma once

// A room clock: each Step advances the tick, and every sixth tick raises
// OnTick. Nothing in the match creates one. Frame-loop only.

#include <cstdint>

#include "core/event.h"

namespace netcode {

class Room {
 public:
  // Ticks between two OnTick raises.
  static constexpr int32_t kTicksPerRaise = 6;

  void Step();

  int32_t Tick() const { return tick_; }
  void SetTick(int32_t tick) { tick_ = tick; }
  core::Event<>& OnTick() { return on_tick_; }

 private:
  int32_t tick_ = 0;
  core::Event<> on_tick_;
};

}  // namespace netcode
