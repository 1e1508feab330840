#pragma once

// Cheap component look-ups by type. Every C++ type used in a look-up gets a
// small number of its own, handed out on first use (ComponentTypeIdOf), and
// every component records the number of the type it was made as. A world's
// ComponentTypeCache remembers, for each (made-as type, asked-for type) pair,
// whether the one is the other or derives from it, and where in the object
// the asked-for part starts: the first look-up of a pair asks the language
// (dynamic_cast) once, every later one reads a table.
// Look-ups that answer "no", the common case when scanning an object's
// components, then cost two indexed reads. The answers depend only on the
// program's types, so a cache never goes stale. The numbers are the same
// within one run, not across runs. Frame-loop only (the cache is per world).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

using ComponentTypeId = uint32_t;

namespace detail {
// 0 is never handed out: it marks a component of unknown type.
ComponentTypeId NewComponentTypeId();
}  // namespace detail

template <typename T>
ComponentTypeId ComponentTypeIdOf() {
  static const ComponentTypeId id = detail::NewComponentTypeId();
  return id;
}

class ComponentTypeCache {
 public:
  // `component` as a T, or null when it is none; the same answer as
  // dynamic_cast<T*>.
  template <typename T>
  T* Cast(Component& component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
      return &component;
    } else {
      const ComponentTypeId made_as = component.type_id_;
      if (made_as == 0) return dynamic_cast<T*>(&component);
      Answer& known = Slot(made_as, ComponentTypeIdOf<std::remove_cv_t<T>>());
      if (known.kind == kNo) return nullptr;
      if (known.kind == kUnknown) {
        T* as = dynamic_cast<T*>(&component);
        known.kind = as ? kYes : kNo;
        if (as) known.offset = reinterpret_cast<const char*>(as) - reinterpret_cast<const char*>(&component);
        return as;
      }
      if constexpr (requires(Component * c) { static_cast<T*>(c); }) {
        return static_cast<T*>(&component);
      } else {
        // An interface beside Component: within one made-as type it always
        // sits at the same distance from the Component part.
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + known.offset);
      }
    }
  }

 private:
  enum : uint8_t { kUnknown = 0, kNo = 1, kYes = 2 };
  struct Answer {
    uint8_t kind = kUnknown;
    // On a yes, where the asked-for type starts, from the Component part.
    std::ptrdiff_t offset = 0;
  };

  Answer& Slot(ComponentTypeId made_as, ComponentTypeId asked) {
    if (made_as < rows_.size()) {
      std::vector<Answer>& row = rows_[made_as];
      if (asked < row.size()) return row[asked];
    }
    return Grow(made_as, asked);
  }
  Answer& Grow(ComponentTypeId made_as, ComponentTypeId asked);

  // rows_[made-as type][asked-for type].
  std::vector<std::vector<Answer>> rows_;
};

}  // namespace engine
