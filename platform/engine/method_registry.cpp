#include "platform/engine/method_registry.h"

#include "platform/engine/world.h"

namespace engine {

MethodRegistry& MethodRegistry::Of(World& world) { return world.PerWorld<MethodRegistry>(); }

void MethodRegistry::Add(std::string type_name, std::string method_name, bool (*matches)(const Component&),
                         Invoker invoke) {
  for (Entry& e : entries_) {
    if (e.type_name == type_name && e.method_name == method_name) {
      e.matches = matches;
      e.invoke = std::move(invoke);
      return;
    }
  }
  entries_.push_back({std::move(type_name), std::move(method_name), matches, std::move(invoke)});
}

const MethodRegistry::Entry* MethodRegistry::Find(const Component& target, std::string_view method_name) const {
  // Newest first, so an entry for a derived type registered later wins.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->method_name == method_name && it->matches(target)) return &*it;
  }
  return nullptr;
}

bool MethodRegistry::Invoke(Component& target, std::string_view method_name, const std::any& argument) const {
  const Entry* entry = Find(target, method_name);
  if (!entry) return false;
  // A copy: the method may register entries and move the table.
  const Invoker invoke = entry->invoke;
  return invoke(target, argument);
}

}  // namespace engine
