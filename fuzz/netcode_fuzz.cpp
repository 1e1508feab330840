// The netcode catalogue's unfold and its field serializer: bytes become a
// message or nothing; a message unfolded folds again and unfolds to the same
// bytes, and a loop-back's inner message unfolds too.

#include <cstddef>
#include <cstdint>
#include <span>

#include "match/simulation/netcode/kestrum_sync.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  netcode::NullLog log;
  const netcode::Protocol& protocol = netcode::KestrumSync::Protocol();
  auto message = protocol.Unfold(std::span<const uint8_t>(data, size), log);
  if (!message) return 0;
  if (auto* loopback = dynamic_cast<netcode::SyncLoopback*>(message.get())) (void)loopback->UnfoldInner(log);
  auto folded = protocol.Fold(*message, log);
  if (!folded) return 0;
  auto again = protocol.Unfold(*folded, log);
  if (!again) __builtin_trap();
  auto refolded = protocol.Fold(*again, log);
  if (!refolded || *refolded != *folded) __builtin_trap();
  return 0;
}
