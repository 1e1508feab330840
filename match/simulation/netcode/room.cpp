#include "match/simulation/netcode/room.h"

namespace netcode {

void Room::Step() {
  // Wraps instead of overflowing: the tick only counts.
  tick_ = static_cast<int32_t>(static_cast<uint32_t>(tick_) + 1);
  if (tick_ % kTicksPerRaise == 0) on_tick_.Raise();
}

}  // namespace netcode
