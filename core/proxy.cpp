/*
 * Carries one call from Proxy::Invoke through the interceptor to the operation. Invoke picks the
 * operation from the arguments' types and wraps it in an Invocation; the interceptor then decides
 * whether Proceed runs it. A name that resolves to nothing still reaches the interceptor and fails
 * only in Proceed.
 */
#include "core/proxy.h"

#include <algorithm>
#include <cassert>

namespace core {

const ProxyMethod* ProxyMethodTable::Resolve(std::string_view name, const ProxyArgs& args) const {
  const auto found = std::find_if(methods_.begin(), methods_.end(), [&](const ProxyMethod& method) {
    // Types must match exactly: a double does not find an int32_t parameter. The four-iterator
    // std::equal also rejects a different argument count, and of two identical entries the first
    // registered wins.
    return method.name == name &&
           std::equal(method.parameters.begin(), method.parameters.end(), args.begin(), args.end(),
                      [](const std::type_index& type, const std::any& arg) { return type == arg.type(); });
  });
  return found == methods_.end() ? nullptr : &*found;
}

std::any Invocation::Proceed() {
  if (method_ == nullptr) throw std::logic_error("No operation " + method_name_ + " accepts these arguments");
  // The interceptor may have replaced the arguments: never read past them.
  if (args_.size() != method_->parameters.size()) {
    throw std::invalid_argument(method_->name + " takes " + std::to_string(method_->parameters.size()) +
                                " arguments, not " + std::to_string(args_.size()));
  }
  return method_->call(args_);
}

Proxy::Proxy(std::any target, ProxyMethodTable methods, std::shared_ptr<IInterceptor> interceptor)
    : target_(std::move(target)), methods_(std::move(methods)), interceptor_(std::move(interceptor)) {
  assert(interceptor_ != nullptr);
}

std::any Proxy::Invoke(std::string_view method_name, ProxyArgs args) {
  for (const std::any& arg : args) {
    if (!arg.has_value()) throw std::invalid_argument("Argument of " + std::string(method_name) + " has no value");
  }
  // Resolve reads the arguments, so it must run before they are moved into the invocation. Its
  // result points into methods_ and is valid only while this proxy lives.
  const ProxyMethod* method = methods_.Resolve(method_name, args);
  Invocation invocation(std::string(method_name), method, target_, std::move(args));
  return interceptor_->Intercept(invocation);
}

}  // namespace core
