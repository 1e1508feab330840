#pragma once

// Remote is the table of methods that a member exposes to the cluster under one name: each method takes one
// Protocol Buffers message and answers one later, through the answer function it is given, from any thread and at
// most once (a dropped answer function answers an internal error). An argument that does not parse is answered
// with a bad-request error without reaching the method. Built on one thread, then read-only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

template <typename Answer>
using Answered = std::function<void(std::variant<Answer, RpcError>)>;

class Remote {
 public:
  using RawMethod = std::function<void(std::string data, RawDone reply)>;
  struct Method {
    std::string name;  // as written in code; the registration's name rule makes the route's method part
    RawMethod call;
  };

  template <typename Arg, typename Answer>
  Remote& Add(std::string name, std::function<void(const Arg&, Answered<Answer>)> method) {
    methods_.push_back({std::move(name), [method = std::move(method)](std::string data, RawDone reply) {
                          Arg arg;
                          if (!arg.ParseFromString(data)) {
                            reply(RpcError{std::string(ErrorCodes::BadRequest), "unreadable argument"});
                            return;
                          }
                          method(arg, [reply](std::variant<Answer, RpcError> answer) {
                            if (auto* error = std::get_if<RpcError>(&answer)) {
                              reply(std::move(*error));
                            } else {
                              reply(std::get<Answer>(answer).SerializeAsString());
                            }
                          });
                        }});
    return *this;
  }

  const std::vector<Method>& Methods() const { return methods_; }

 private:
  std::vector<Method> methods_;
};

// Turns a method's name in code into the route's method part.
using NameRule = std::function<std::string(std::string_view)>;

// "CreateMatch" -> "createMatch".
std::string LowerFirstLetter(std::string_view name);

}  // namespace veskel::cluster
