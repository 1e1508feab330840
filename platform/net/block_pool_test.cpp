/*
 * Checks that freed blocks are reused for the same sizes, that they are aligned and writable over
 * their full length, and that oversized and null blocks are handled.
 */
#include "platform/net/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace net {
namespace {

TEST(BlockPool, AWarmPoolServesEverySizeWithoutTheSystem) {
  // The sizes sit on class edges: 1 and 32 share the first class, and 33 needs the next.
  const std::vector<size_t> sizes{1, 32, 33, 200, 1500, 4096};
  for (int round = 0; round < 2; ++round) {
    const uint64_t before = BlockPool::SystemAllocations();
    std::vector<void*> blocks;
    for (size_t size : sizes) {
      void* block = BlockPool::Allocate(size);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
      std::memset(block, 0xab, size);  // the whole size is usable
      blocks.push_back(block);
    }
    // Freed only after all are taken, so 1 and 32 need two separate blocks and the first round
    // counts six.
    for (void* block : blocks) BlockPool::Free(block);
    EXPECT_EQ(BlockPool::SystemAllocations() - before, round == 0 ? sizes.size() : 0u) << "round " << round;
  }
  // Larger blocks bypass the pool and are still usable and freed.
  void* large = BlockPool::Allocate(BlockPool::kLargestPooledBytes + 1);
  std::memset(large, 0, BlockPool::kLargestPooledBytes + 1);
  BlockPool::Free(large);
  BlockPool::Free(nullptr);
}

}  // namespace
}  // namespace net
