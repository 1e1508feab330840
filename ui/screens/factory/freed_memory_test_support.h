#pragma once

// FreedMemoryPoisoned fills the memory the allocator frees with a pattern while it lives, so that a test's call
// through an object already freed crashes at once rather than running on what the allocator left in place.

#include <malloc.h>

namespace screens::testing {

class FreedMemoryPoisoned {
 public:
  FreedMemoryPoisoned() { mallopt(M_PERTURB, kPattern); }
  ~FreedMemoryPoisoned() { mallopt(M_PERTURB, 0); }
  FreedMemoryPoisoned(const FreedMemoryPoisoned&) = delete;
  FreedMemoryPoisoned& operator=(const FreedMemoryPoisoned&) = delete;

 private:
  // No pointer or vtable entry of this process holds it.
  static constexpr int kPattern = 0xa5;
};

}  // namespace screens::testing
