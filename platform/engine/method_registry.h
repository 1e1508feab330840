#pragma once

// MethodRegistry is one world's table of (component type, public method)
// entries: the only way a listener set in a template, written as a target
// component and a method name, reaches code. Game code registers the methods
// that templates may name; a name without an entry reaches nothing. A method
// takes no argument (the event's argument is then ignored) or one, which
// must arrive as exactly that type. An entry for a type serves components of
// that type and of types derived from it. Frame-loop only.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

class World;

class MethodRegistry {
 public:
  // The registry of `world`, made on first use.
  static MethodRegistry& Of(World& world);

  // Registers `method` of T as `type_name`.`method_name`; a later
  // registration of the same pair replaces it.
  template <typename T>
  void Register(std::string type_name, std::string method_name, void (T::*method)()) {
    Add(std::move(type_name), std::move(method_name), &Matches<T>, [method](Component& target, const std::any&) {
      (static_cast<T&>(target).*method)();
      return true;
    });
  }
  template <typename T, typename Arg>
  void Register(std::string type_name, std::string method_name, void (T::*method)(Arg)) {
    using Value = std::remove_cvref_t<Arg>;
    Add(std::move(type_name), std::move(method_name), &Matches<T>,
        [method](Component& target, const std::any& argument) {
          const Value* value = std::any_cast<Value>(&argument);
          if (!value) return false;
          (static_cast<T&>(target).*method)(*value);
          return true;
        });
  }

  // Whether an entry serves `target` under `method_name`.
  bool Has(const Component& target, std::string_view method_name) const { return Find(target, method_name) != nullptr; }
  // The type name of the entry that serves `target` under `method_name`;
  // null when none does.
  const std::string* TypeNameFor(const Component& target, std::string_view method_name) const {
    const Entry* entry = Find(target, method_name);
    return entry ? &entry->type_name : nullptr;
  }
  // Calls the entry's method on `target`. False (nothing called) when no
  // entry serves it or the argument is not of the method's type.
  bool Invoke(Component& target, std::string_view method_name, const std::any& argument = {}) const;

 private:
  using Invoker = std::function<bool(Component& target, const std::any& argument)>;
  struct Entry {
    std::string type_name;
    std::string method_name;
    bool (*matches)(const Component&);
    Invoker invoke;
  };
  template <typename T>
  static bool Matches(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  void Add(std::string type_name, std::string method_name, bool (*matches)(const Component&), Invoker invoke);
  const Entry* Find(const Component& target, std::string_view method_name) const;

  std::vector<Entry> entries_;
};

}  // namespace engine
