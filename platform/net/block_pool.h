#pragma once

// BlockPool is the allocator the UDP library's hosts get their memory from:
// blocks in a few size classes, kept on per-thread free lists after they are
// freed, so a host that has been running a while (packets, commands and
// acknowledgements of a steady stream) allocates nothing from the system.
// Larger blocks go straight to the system. Each thread keeps at most
// kMaxCachedPerClass blocks of a class; a block freed on another thread
// than it came from joins that thread's lists. Never returns null: when the
// system has no memory it ends the process, as the library's own default
// allocator does. Thread-safe.

#include <cstddef>
#include <cstdint>

namespace net {

class BlockPool {
 public:
  static constexpr size_t kMaxCachedPerClass = 1024;
  static constexpr size_t kLargestPooledBytes = 4096;

  static void* Allocate(size_t bytes);
  // REQUIRES: `block` came from Allocate, or is null.
  static void Free(void* block);

  // Blocks taken from the system so far by this thread (pooled classes
  // only): a warm pool stops counting. For benchmarks and tests.
  static uint64_t SystemAllocations();
};

}  // namespace net
