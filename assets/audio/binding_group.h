#pragma once

// BindingGroup is the shape every audio collection keeps its states and
// switches in: a Name (the key enumeration's simple name, set by the
// collection), the editor-filled ordered list `states` of {key, value}
// bindings, and `stateMap`, built from the list when the collection wakes
// up. A lookup through the list takes the first binding of a key; the map
// keeps the last. Both answer null for a key without a binding. A plain
// value; frame-loop only.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assets {

template <typename Key, typename Value>
class BindingGroup {
 public:
  struct Binding {
    Key key;
    Value value;
  };

  explicit BindingGroup(std::string name) : Name(std::move(name)) {}

  // The value of the first binding of `key` in the list, or null.
  const Value* Find(Key key) const {
    for (const Binding& binding : states) {
      if (binding.key == key) return &binding.value;
    }
    return nullptr;
  }
  // Rebuilds the map from the list, a later binding replacing an earlier one.
  void BuildMap() {
    stateMap.clear();
    for (const Binding& binding : states) stateMap.insert_or_assign(binding.key, binding.value);
  }
  // The map's value of `key`, or null.
  const Value* MapFind(Key key) const {
    const auto found = stateMap.find(key);
    return found == stateMap.end() ? nullptr : &found->second;
  }

  std::string Name;
  std::vector<Binding> states;
  std::map<Key, Value> stateMap;
};

}  // namespace assets
