/*
 * Hands out blocks that carry a hidden header naming their size class, so Free needs no size.
 * Allocate rounds a request up to its class and takes the head of this thread's free list, or asks
 * the system when the list is empty; Free pushes the block back. The lists are thread-local, so no
 * locks are needed.
 */
#include "platform/net/block_pool.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

namespace net {
namespace {

// The smallest class holds 32 bytes; each next one twice as much.
constexpr size_t kClassCount = 8;
constexpr size_t kSmallestBytes = 32;
// 32 << 7 is 4096, so the last class ends exactly at the pooled limit.
static_assert(kSmallestBytes << (kClassCount - 1) == BlockPool::kLargestPooledBytes);
constexpr uint32_t kUnpooled = 0xffffffffu;

// In front of every block: its class, and room to keep the block aligned.
struct alignas(std::max_align_t) Header {
  uint32_t size_class;
};
static_assert(sizeof(Header) % alignof(std::max_align_t) == 0);

// The link lives in the freed block's own payload, so a cached block costs no extra memory.
struct FreeBlock {
  FreeBlock* next;
};

struct ThreadLists {
  std::array<FreeBlock*, kClassCount> heads{};
  std::array<size_t, kClassCount> counts{};
  uint64_t system_allocations = 0;
  bool gone = false;  // a block freed during the thread's end goes to the system

  ~ThreadLists() {
    gone = true;
    for (FreeBlock*& head : heads) {
      while (head != nullptr) {
        FreeBlock* next = head->next;
        // The system knows the block by its header's address, one Header before the payload.
        std::free(reinterpret_cast<Header*>(head) - 1);
        head = next;
      }
    }
  }
};

thread_local ThreadLists lists;

uint32_t ClassOf(size_t bytes) {
  uint32_t size_class = 0;
  // For 33 bytes the capacity goes from 32 to 64, giving class 1; 4096 gives class 7, and 4097
  // reaches 8, which is unpooled.
  for (size_t capacity = kSmallestBytes; capacity < bytes; capacity <<= 1) ++size_class;
  return size_class < kClassCount ? size_class : kUnpooled;
}

Header* SystemBlock(size_t payload_bytes) {
  void* raw = std::malloc(sizeof(Header) + payload_bytes);
  if (raw == nullptr) std::abort();
  return static_cast<Header*>(raw);
}

}  // namespace

void* BlockPool::Allocate(size_t bytes) {
  const uint32_t size_class = ClassOf(bytes);
  if (size_class == kUnpooled) {
    Header* header = SystemBlock(bytes);
    header->size_class = kUnpooled;
    return header + 1;
  }
  if (FreeBlock* block = lists.gone ? nullptr : lists.heads[size_class]) {
    lists.heads[size_class] = block->next;
    --lists.counts[size_class];
    return block;
  }
  ++lists.system_allocations;
  // Takes the full class capacity, not the requested bytes, so the block can later serve any size
  // of its class.
  Header* header = SystemBlock(kSmallestBytes << size_class);
  header->size_class = size_class;
  return header + 1;
}

void BlockPool::Free(void* block) {
  if (block == nullptr) return;
  Header* header = static_cast<Header*>(block) - 1;
  const uint32_t size_class = header->size_class;
  if (size_class == kUnpooled || lists.gone || lists.counts[size_class] >= kMaxCachedPerClass) {
    std::free(header);
    return;
  }
  auto* free_block = static_cast<FreeBlock*>(block);
  free_block->next = lists.heads[size_class];
  lists.heads[size_class] = free_block;
  ++lists.counts[size_class];
}

uint64_t BlockPool::SystemAllocations() { return lists.system_allocations; }

}  // namespace net
