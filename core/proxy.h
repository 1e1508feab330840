#pragma once

// An interception proxy: a Proxy stands in front of a target, takes calls by
// operation name with boxed arguments, and hands each call to an interceptor
// as an Invocation before (and only if the interceptor decides) it reaches
// the target. There is no reflection: the target's operations are an explicit
// ProxyMethodTable of names, parameter types and calls. Single-threaded, like
// the objects it fronts.

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace core {

using ProxyArgs = std::vector<std::any>;

// One operation of a target: its name, parameter types and the call (bound to
// the target) that unboxes the arguments and boxes the result (empty for void).
struct ProxyMethod {
  std::string name;
  std::vector<std::type_index> parameters;
  std::function<std::any(ProxyArgs&)> call;
};

class ProxyMethodTable {
 public:
  // Registers `fn` (a callable of exactly Params...) under `name`. Overloads
  // are entries of one name with other parameter types.
  template <typename... Params, typename Fn>
  ProxyMethodTable& Add(std::string name, Fn fn) {
    methods_.push_back(
        {std::move(name), {std::type_index(typeid(Params))...}, [fn = std::move(fn)](ProxyArgs& args) -> std::any {
           return CallUnboxed<Params...>(fn, args, std::index_sequence_for<Params...>{});
         }});
    return *this;
  }

  // The operation of that name whose parameter types are exactly the
  // arguments' runtime types, or nullptr.
  const ProxyMethod* Resolve(std::string_view name, const ProxyArgs& args) const;

 private:
  template <typename... Params, typename Fn, size_t... I>
  static std::any CallUnboxed(const Fn& fn, ProxyArgs& args, std::index_sequence<I...>) {
    using Result = std::invoke_result_t<const Fn&, Params...>;
    if constexpr (std::is_void_v<Result>) {
      fn(std::any_cast<Params>(args[I])...);
      return {};
    } else {
      return std::any(fn(std::any_cast<Params>(args[I])...));
    }
  }

  std::vector<ProxyMethod> methods_;
};

// One intercepted call. Method, Target and Args may be changed by the
// interceptor before it proceeds.
class Invocation {
 public:
  Invocation(std::string method_name, const ProxyMethod* method, std::any target, ProxyArgs args)
      : method_name_(std::move(method_name)), method_(method), target_(std::move(target)), args_(std::move(args)) {}

  const std::string& MethodName() const { return method_name_; }
  // nullptr when the name resolved to no operation.
  const ProxyMethod* Method() const { return method_; }
  void SetMethod(const ProxyMethod* method) { method_ = method; }
  const std::any& Target() const { return target_; }
  void SetTarget(std::any target) { target_ = std::move(target); }
  ProxyArgs& Args() { return args_; }
  void SetArgs(ProxyArgs args) { args_ = std::move(args); }

  // Performs the operation with the arguments and returns its result (empty
  // for an operation without one). Throws std::logic_error when no operation
  // was resolved, std::invalid_argument when Args no longer has the
  // operation's number of arguments, std::bad_any_cast when one is of another
  // type, and what the operation throws.
  std::any Proceed();

 private:
  std::string method_name_;
  const ProxyMethod* method_;
  std::any target_;
  ProxyArgs args_;
};

class IInterceptor {
 public:
  virtual ~IInterceptor() = default;
  // Sees the call first; returning without Proceed() leaves the target untouched.
  virtual std::any Intercept(Invocation& invocation) = 0;
};

class IProxy {
 public:
  virtual ~IProxy() = default;
  virtual std::any Invoke(std::string_view method_name, ProxyArgs args) = 0;
};

class Proxy : public IProxy {
 public:
  // `target` is what Invocation::Target shows; `methods` are its operations.
  // REQUIRES: interceptor != nullptr.
  Proxy(std::any target, ProxyMethodTable methods, std::shared_ptr<IInterceptor> interceptor);

  // Resolves the operation by name and the arguments' runtime types and
  // returns what the interceptor returns. REQUIRES: every argument has a
  // value (throws std::invalid_argument otherwise, since the types choose
  // the operation).
  std::any Invoke(std::string_view method_name, ProxyArgs args) override;

 private:
  const std::any target_;
  const ProxyMethodTable methods_;
  const std::shared_ptr<IInterceptor> interceptor_;
};

}  // namespace core
