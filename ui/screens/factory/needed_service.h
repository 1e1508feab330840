#pragma once

// The services a Create operation cannot go without: a missing one is the
// caller's wiring fault, reported before the screen is built.

#include <memory>
#include <stdexcept>
#include <string>

namespace screens {

// The service, or std::logic_error "<operation> needs <what>: none given".
template <typename T>
T& Needed(const std::shared_ptr<T>& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
  return *service;
}

// The factory a screens adapter holds weakly, or std::logic_error "<adapter>: the screen factory is gone".
template <typename Factory>
Factory& LockedFactory(const std::weak_ptr<Factory>& factory, const char* adapter) {
  const std::shared_ptr<Factory> locked = factory.lock();
  if (!locked) throw std::logic_error(std::string(adapter) + ": the screen factory is gone");
  return *locked;
}

}  // namespace screens
