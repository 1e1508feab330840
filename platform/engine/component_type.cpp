#include "platform/engine/component_type.h"

namespace engine {

namespace detail {

ComponentTypeId NewComponentTypeId() {
  // Process-wide like the types themselves; atomic because worlds may run on
  // different threads.
  static std::atomic<ComponentTypeId> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

ComponentTypeCache::Answer& ComponentTypeCache::Grow(ComponentTypeId made_as, ComponentTypeId asked) {
  if (made_as >= rows_.size()) rows_.resize(made_as + 1);
  std::vector<Answer>& row = rows_[made_as];
  if (asked >= row.size()) row.resize(asked + 1);
  return row[asked];
}

}  // namespace engine
